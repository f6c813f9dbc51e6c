/*
 * Drives the game from the activity's calls: Create wires log, assets, writable folder, links and
 * language before the application object is made, and the first usable SurfaceChanged builds the
 * backend and renderer and starts the loop. Later size changes only resize. Frames and touches
 * then flow through m_loop, with touches flipped from y down to y up for the view. Until the loop
 * has a view, touches and key events go nowhere.
 */
#include "android/android_host.h"

#include "android/android_asset_source.h"
#include "android/android_log.h"
#include "android/jni_exports.h"
#include "app/game_application.h"
#include "app/game_manager.h"
#include "app/game_scene.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/event_keyboard.h"
#include "engine/core/view.h"
#include "engine/render/gles2_backend.h"
#include "engine/render/renderer.h"
#include "engine/scene/texture_cache.h"
#include "engine/system/file_utils.h"
#include "engine/system/jni_helper.h"
#include "engine/system/open_url.h"
#include "engine/system/platform_info.h"
#include "game/play/play_layer.h"
#include "services/java_host.h"

namespace {

// Locale.getDefault().getLanguage(): "" when it cannot be asked. Every step clears what it
// may throw before the next one.
std::string JavaLanguage(JNIEnv* env) {
    jclass locale = env->FindClass("java/util/Locale");
    JniHelper::clearException(env);
    jmethodID getDefault =
        locale ? env->GetStaticMethodID(locale, "getDefault", "()Ljava/util/Locale;") : nullptr;
    JniHelper::clearException(env);
    jmethodID getLanguage =
        locale ? env->GetMethodID(locale, "getLanguage", "()Ljava/lang/String;") : nullptr;
    JniHelper::clearException(env);
    // A missing class, method or object turns the next step into null, so the function runs to its
    // end and releases what it got.
    jobject current = getDefault ? env->CallStaticObjectMethod(locale, getDefault) : nullptr;
    if (JniHelper::clearException(env))
        current = nullptr;
    jobject language =
        current && getLanguage ? env->CallObjectMethod(current, getLanguage) : nullptr;
    if (JniHelper::clearException(env))
        language = nullptr;
    const std::string code = JniHelper::jstring2string(env, static_cast<jstring>(language));
    JniHelper::deleteLocalRef(env, language);
    JniHelper::deleteLocalRef(env, current);
    JniHelper::deleteLocalRef(env, locale);
    return code;
}

bool OpenThroughActivity(const std::string& url) {
    bool opened = false;
    static const std::string kActivity = AndroidHost::kActivityClassPath;
    // Two different refusals: a call that cannot be made is logged, while an activity that answers
    // false is passed on silently.
    if (!CallJavaStaticBoolean(kActivity, "openURL", "(Ljava/lang/String;)Z", opened, {url}))
        engineLog("openURL: the activity cannot open links");
    return opened;
}

} // namespace

AndroidHost* AndroidHost::Instance() {
    // Lives as long as the process, as the application object does.
    static AndroidHost* host = new AndroidHost();
    return host;
}

AndroidHost::AndroidHost() = default;
// Defined where Gles2Backend and Renderer are complete; the header only declares them, and
// unique_ptr needs the full type to delete.
AndroidHost::~AndroidHost() = default;

bool AndroidHost::Create(JNIEnv* env, jobject assetManager, const std::string& filesDir) {
    if (m_bCreated)
        return true;
    // First, so that the messages of the steps below reach Android's log.
    InstallAndroidLog();
    AndroidAssetSource* assets = AndroidAssetSource::create(env, assetManager);
    if (assets == nullptr) {
        engineLog("E/zorblet: the activity handed over no usable asset manager");
        return false;
    }
    FileUtils* files = FileUtils::getInstance();
    // The file utilities own the source from here on.
    files->setAssetSource(std::unique_ptr<AssetSource>(assets));
    if (!filesDir.empty())
        files->setWritablePath(filesDir);
    else
        engineLog("W/zorblet: no files folder handed over; the progress is not kept");
    setOpenURLHandler(OpenThroughActivity);
    // Android sets no locale variables; the game speaks the device's language.
    PlatformInfo::setLanguageCode(JavaLanguage(env));
    zorblet_android_main(env, nullptr);
    // The entry function returns nothing, so the shared instance tells whether it worked; while
    // that is null, a later Create runs the steps again.
    m_bCreated = GameApplication::sharedInstance() != nullptr;
    return m_bCreated;
}

void AndroidHost::SurfaceCreated() {
    // For the first context there is no backend yet, and so nothing to upload again.
    if (m_pBackend)
        m_pBackend->contextLost();
}

void AndroidHost::SurfaceChanged(int width, int height, float density) {
    // A size such as 0 × 1080 is ignored and the last good one stays in force.
    if (!m_bCreated || width <= 0 || height <= 0)
        return;
    // A zero, negative or NaN density counts as 1.
    m_fDensity = density > 0.0f ? density : 1.0f;
    if (m_loop.isStarted()) {
        // m_pBackend is set here: the loop starts only after the code below has made it.
        m_pBackend->setOutputSize(width, height);
        m_loop.resize(static_cast<float>(width), static_cast<float>(height));
        return;
    }
    m_pBackend = std::make_unique<Gles2Backend>(width, height);
    // The renderer and the loop get bare pointers; the host keeps the ownership.
    m_pRenderer = std::make_unique<Renderer>(m_pBackend.get());
    // Fixed steps: a run plays the same on every display rate, as its proof and replays do.
    m_loop.setTiming(HostLoop::Timing::Fixed);
    if (!m_loop.start(GameApplication::sharedInstance(),
                      Size(static_cast<float>(width), static_cast<float>(height)),
                      m_pRenderer.get()))
        engineLog("E/zorblet: the game did not start");
}

void AndroidHost::Frame(double seconds) {
    m_loop.frame(seconds);
}

float AndroidHost::FlipY(float y) const {
    View* view = m_loop.getView();
    // In a frame 1920 high, y 100 from the top becomes 1820 from the bottom.
    return view ? view->getFrameSize().height - y : y;
}

void AndroidHost::TouchBegin(int id, float x, float y) {
    if (View* view = m_loop.getView())
        view->handleTouchesBegin(id, x, FlipY(y));
}

void AndroidHost::TouchMove(int id, float x, float y) {
    if (View* view = m_loop.getView())
        view->handleTouchesMove(id, x, FlipY(y));
}

void AndroidHost::TouchEnd(int id, float x, float y) {
    if (View* view = m_loop.getView())
        view->handleTouchesEnd(id, x, FlipY(y));
}

void AndroidHost::TouchCancel(int id, float x, float y) {
    if (View* view = m_loop.getView())
        view->handleTouchesCancel(id, x, FlipY(y));
}

void AndroidHost::BackKey() {
    // A run is paused by the key, as the desktop's Escape does (a device has no pause key).
    GameManager* manager = GameManager::Instance();
    // IsInitialised is asked first, so GetGameScene is not called on a manager that is not ready.
    if (manager->IsInitialised() &&
        Director::getInstance()->getRunningScene() == manager->GetGameScene()) {
        // Only a true answer uses the key up; otherwise it goes on to the view below.
        if (PlayLayer* play = PlayLayer::Current(); play && play->OnPauseButton())
            return;
    }
    // Menus and the play screen's own menus answer the key themselves.
    if (View* view = m_loop.getView()) {
        // The activity reports back as a single call, so press and release are sent together and
        // listeners for either can answer.
        view->handleKeyPressed(EventKeyboard::KeyCode::KEY_BACK);
        view->handleKeyReleased(EventKeyboard::KeyCode::KEY_BACK);
    }
}

void AndroidHost::Pause() {
    m_loop.enterBackground();
}

void AndroidHost::Resume() {
    m_loop.enterForeground();
}

void AndroidHost::LowMemory() {
    const size_t dropped = TextureCache::getInstance()->removeUnusedTextures();
    engineLog("W/zorblet: low memory: %zu unused textures dropped", dropped);
}
