/*
 * Tracks the live application object and forwards its requests to the Director, PlatformInfo and
 * the platform's URL opener.
 */
#include "engine/core/application.h"

#include "engine/core/director.h"
#include "engine/core/view.h"
#include "engine/system/open_url.h"
#include "engine/system/platform_info.h"

namespace {
Application* g_pApplication = nullptr;
} // namespace

Application* Application::getInstance() {
    return g_pApplication;
}

Application::Application() {
    g_pApplication = this;
}

Application::~Application() {
    // Another instance may have registered since; its pointer must survive this destructor.
    if (g_pApplication == this)
        g_pApplication = nullptr;
}

void Application::applicationScreenSizeChanged(int width, int height) {
    // Before a view is set, the size report is dropped.
    if (View* view = Director::getInstance()->getView())
        view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

void Application::applicationWillTerminate() {}

Application::Platform Application::getTargetPlatform() const {
    // The cast converts no values, so both sides must use the same numbers.
    return static_cast<Platform>(PlatformInfo::getTargetPlatform());
}

std::string Application::getCurrentLanguageCode() const {
    return PlatformInfo::getCurrentLanguageCode();
}

LanguageType Application::getCurrentLanguage() const {
    return PlatformInfo::getCurrentLanguage();
}

bool Application::openURL(const std::string& url) {
    // The leading :: selects the free function; without it this member would call itself
    // endlessly.
    return ::openURL(url);
}

void Application::setAnimationInterval(double seconds) {
    Director::getInstance()->setAnimationInterval(seconds);
}
