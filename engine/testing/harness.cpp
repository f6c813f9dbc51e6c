/*
 * Builds a running engine around the process-wide singletons, steps it frame by frame and takes it
 * apart again. Each constructor ends in setUp, which resets the Director, installs the capturing
 * hooks, settles the writable folder, then connects audio, backend, renderer and view. Input goes
 * straight to the View, and step passes the fixed dt to the Director's main loop. The hooks and
 * the Director are given raw pointers to this object or its members, so the order of teardown
 * matters.
 */
#include "engine/testing/harness.h"

#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/view.h"
#include "engine/render/null_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/texture_cache.h"
#include "engine/system/file_utils.h"
#include "engine/system/jni_helper.h"
#include "engine/system/open_url.h"
#include "engine/system/user_default.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(const Options& options) {
    setUp(options);
}

// Whatever is not passed here keeps its Options default: dt of 1/60, a temporary folder, no extra
// search paths.
Harness::Harness(float width, float height, Backend backend) {
    Options options;
    options.frameSize = Size(width, height);
    options.backend = backend;
    setUp(options);
}

void Harness::setUp(const Options& options) {
    Director* director = Director::getInstance();
    director->reset();
    m_fDt = options.dt;
    m_backendKind = options.backend;

    // The three hooks capture this, so the destructor must take them off before the vectors die.
    // They go in before the folder is made, so a failure logged there is captured too.
    setEngineLogHook([this](const std::string& line) { m_logLines.push_back(line); });
    setOpenURLHook([this](const std::string& url) {
        m_openedURLs.push_back(url);
        return m_bOpenURLResult;
    });
    // A lookup of method "run" in class "a/B" with signature "()V" is stored as "a/B.run ()V".
    JniHelper::setLookupHook([this](const char* classPath, const char* method, const char* sig) {
        m_javaCalls.push_back(std::string(classPath) + "." + method + " " + sig);
    });

    m_writablePath = options.writablePath;
    if (m_writablePath.empty()) {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable string.
        // The ownership flag is set only on success, which keeps the destructor from deleting a
        // folder the caller supplied.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zorblet-harness-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            m_writablePath = pattern;
            m_bOwnsWritablePath = true;
        } else {
            engineLog("Harness: cannot make a temporary writable folder");
        }
    }
    // The empty test must come first, because back() on an empty string is undefined. "/tmp/x"
    // becomes "/tmp/x/".
    if (!m_writablePath.empty() && m_writablePath.back() != '/')
        m_writablePath += '/';
    FileUtils* files = FileUtils::getInstance();
    files->setWritablePath(m_writablePath);
    for (const std::string& path : options.searchPaths)
        files->addSearchPath(path);
    // Has to follow setWritablePath, since "" selects the settings file in the writable folder. It
    // also drops a store left from earlier use, with the values it had read.
    UserDefault::setFilePath("");

    // Ownership moves to the AudioEngine. m_pAudio is only borrowed and dangles once that backend
    // is replaced or destroyed.
    auto audio = std::make_unique<RecordingAudioBackend>();
    m_pAudio = audio.get();
    AudioEngine::getInstance()->setBackend(std::move(audio));

    // The software surface has whole pixels, so a width of 320.5 becomes 320; the null backend
    // keeps the fractional size.
    const int width = static_cast<int>(options.frameSize.width);
    const int height = static_cast<int>(options.frameSize.height);
    if (options.backend == Backend::Software)
        m_pBackend = std::make_unique<SoftwareBackend>(width, height);
    else
        m_pBackend = std::make_unique<NullBackend>(options.frameSize);
    m_pRenderer = std::make_unique<Renderer>(m_pBackend.get());

    m_pView = View::create(options.title, options.frameSize);
    // This reference belongs to the harness and is given back in the destructor.
    m_pView->retain();
    director->setView(m_pView);
    director->setRenderer(m_pRenderer.get());
}

Harness::~Harness() {
    Director* director = Director::getInstance();
    // Scenes go first: their sprites hold the frames and textures the caches then drop.
    director->reset();
    if (m_pView)
        m_pView->release();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    // Emptied while renderer and backend still exist, so whatever dies with the pool goes before
    // them. The renderer then goes before the backend it points to.
    AutoreleasePool::getInstance()->clear();
    m_pRenderer.reset();
    m_pBackend.reset();
    AudioEngine::destroyInstance();
    UserDefault::resetInstance();
    UserDefault::setFilePath("");
    FileUtils::destroyInstance();
    setOpenURLHook({});
    JniHelper::setLookupHook({});
    setEngineLogHook({});
    if (m_bOwnsWritablePath) {
        // The error_code overload reports a file system failure instead of throwing, which in a
        // destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(m_writablePath, ignored);
    }
}

// Pointers obtained earlier from getRenderer, getNullBackend or getSoftwareBackend are invalid
// after this call.
void Harness::resize(float width, float height) {
    std::unique_ptr<RenderBackend> backend;
    if (m_backendKind == Backend::Software)
        backend =
            std::make_unique<SoftwareBackend>(static_cast<int>(width), static_cast<int>(height));
    else
        backend = std::make_unique<NullBackend>(Size(width, height));
    auto renderer = std::make_unique<Renderer>(backend.get());
    // The Director gets the new renderer before the old one is freed, so it never holds a dead
    // pointer. The old renderer is then freed ahead of its backend.
    getDirector()->setRenderer(renderer.get());
    m_pRenderer = std::move(renderer);
    m_pBackend = std::move(backend);
    if (Application* app = Application::getInstance())
        app->applicationScreenSizeChanged(static_cast<int>(width), static_cast<int>(height));
    else
        m_pView->setFrameSize(width, height);
}

Director* Harness::getDirector() const {
    return Director::getInstance();
}

NullBackend* Harness::getNullBackend() const {
    // The cast relies on m_backendKind matching the object, so setUp and resize must both build
    // the backend by that kind.
    return m_backendKind == Backend::Null ? static_cast<NullBackend*>(m_pBackend.get()) : nullptr;
}

SoftwareBackend* Harness::getSoftwareBackend() const {
    return m_backendKind == Backend::Software ? static_cast<SoftwareBackend*>(m_pBackend.get())
                                              : nullptr;
}

// --- frames ---------------------------------------------------------------------------------

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i)
        Director::getInstance()->mainLoop(m_fDt);
}

void Harness::stepSeconds(float seconds) {
    // A dt of zero would divide by zero below, and time would never advance.
    if (m_fDt <= 0.0f)
        return;
    // Count frames rather than sum floats, so a duration gives the same frames every time.
    int frames = static_cast<int>(seconds / m_fDt);
    // The cast cuts the fraction, so 0.5 s at dt 0.2 gives 2 frames, which cover 0.4 s, and one
    // more is added. At dt 0.25 the 2 frames fit exactly.
    if (static_cast<float>(frames) * m_fDt < seconds)
        ++frames;
    step(frames);
}

void Harness::runScene(Scene* scene) {
    Director::getInstance()->runWithScene(scene);
    step(1);
}

Scene* Harness::getRunningScene() const {
    return Director::getInstance()->getRunningScene();
}

// --- input ----------------------------------------------------------------------------------

void Harness::touchBegin(float x, float y, int id) {
    // The View takes the id first. Mixed-up arguments would still compile, as int and float
    // convert silently.
    m_pView->handleTouchesBegin(id, x, y);
}
void Harness::touchMove(float x, float y, int id) {
    m_pView->handleTouchesMove(id, x, y);
}
void Harness::touchEnd(float x, float y, int id) {
    m_pView->handleTouchesEnd(id, x, y);
}
void Harness::touchCancel(float x, float y, int id) {
    m_pView->handleTouchesCancel(id, x, y);
}

// No frame runs between the two, so a test that needs a held touch calls touchBegin, step and
// touchEnd itself.
void Harness::tap(float x, float y, int id) {
    touchBegin(x, y, id);
    touchEnd(x, y, id);
}

void Harness::mouseDown(float x, float y, EventMouse::MouseButton button) {
    m_pView->handleMouseDown(button, x, y);
}
void Harness::mouseUp(float x, float y, EventMouse::MouseButton button) {
    m_pView->handleMouseUp(button, x, y);
}
void Harness::mouseMove(float x, float y) {
    m_pView->handleMouseMove(x, y);
}
void Harness::mouseScroll(float x, float y, float scrollX, float scrollY) {
    m_pView->handleMouseScroll(x, y, scrollX, scrollY);
}
void Harness::keyDown(EventKeyboard::KeyCode key) {
    m_pView->handleKeyPressed(key);
}
void Harness::keyUp(EventKeyboard::KeyCode key) {
    m_pView->handleKeyReleased(key);
}
void Harness::pressKey(EventKeyboard::KeyCode key) {
    keyDown(key);
    keyUp(key);
}
void Harness::gamepadConnect(int controllerId) {
    m_pView->handleControllerConnected(controllerId);
}
void Harness::gamepadDisconnect(int controllerId) {
    m_pView->handleControllerDisconnected(controllerId);
}
void Harness::gamepadButtonDown(int button, int controllerId) {
    // Both arguments are ints and the View wants the controller first, so a swap would go
    // unnoticed by the compiler.
    m_pView->handleControllerButtonPressed(controllerId, button);
}
void Harness::gamepadButtonUp(int button, int controllerId) {
    m_pView->handleControllerButtonReleased(controllerId, button);
}
void Harness::gamepadAxis(int axis, float value, int controllerId) {
    m_pView->handleControllerAxis(controllerId, axis, value);
}

// --- captures -------------------------------------------------------------------------------

std::vector<std::string> Harness::getPlayedEffects() const {
    // Returned by value, so the list survives clearCaptures, unlike the references from
    // getOpenedURLs and getLogLines.
    return m_pAudio->getPlayedEffects();
}
std::vector<std::string> Harness::getPlayedMusic() const {
    return m_pAudio->getPlayedMusic();
}
std::string Harness::getCurrentMusic() const {
    return m_pAudio->getCurrentMusic();
}

// Case-sensitive, and matched within one logged entry at a time. An empty text matches as soon as
// one entry exists.
bool Harness::logContains(const std::string& text) const {
    for (const std::string& line : m_logLines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// Only records are emptied; the answer set by setOpenURLResult stays in force.
void Harness::clearCaptures() {
    m_pAudio->clearCalls();
    m_openedURLs.clear();
    m_logLines.clear();
    m_javaCalls.clear();
}

// --- pictures -------------------------------------------------------------------------------

bool Harness::screenshot(const std::string& path) const {
    SoftwareBackend* software = getSoftwareBackend();
    if (!software) {
        engineLog("Harness::screenshot: needs the software backend (%s)", path.c_str());
        return false;
    }
    return software->saveScreenshot(path);
}

Color4B Harness::getPixel(int x, int y) const {
    SoftwareBackend* software = getSoftwareBackend();
    if (!software)
        return Color4B(0, 0, 0, 0);
    // Input is y up; the surface's rows run top-down.
    const int height = static_cast<int>(m_pView->getFrameSize().height);
    // With a height of 768, y 0 reads row 767 and y 767 reads row 0. The height is the view's, so
    // it must agree with the surface's.
    return software->getPixel(x, height - 1 - y);
}

// Counted by the renderer, so it works with either backend; resize replaces the renderer and its
// figures.
int Harness::getLastBatchCount() const {
    return m_pRenderer->getLastBatchCount();
}
int Harness::getLastQuadCount() const {
    return m_pRenderer->getLastQuadCount();
}
