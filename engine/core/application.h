#pragma once

#include <string>

// Languages as the engine numbers them.
enum class LanguageType {
    ENGLISH = 0,
    CHINESE,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    DUTCH,
    RUSSIAN,
    KOREAN,
    JAPANESE,
    HUNGARIAN,
    PORTUGUESE,
    ARABIC,
    NORWEGIAN,
    POLISH
};

// The game's application object. The front end creates the one instance, calls
// applicationDidFinishLaunching once, then runs the frame loop (HostLoop), and reports size
// changes, going to and returning from the background, and the end.
class Application {
public:
    enum class Platform { OS_LINUX = 1, OS_ANDROID = 3 };

    // The instance that is alive (null when none).
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The front end calls this when the surface got a new size in pixels (a window resized,
    // fullscreen entered or left, a device turned): the view takes the new frame size, and the
    // game lays every screen out again for it.
    virtual void applicationScreenSizeChanged(int width, int height);
    // The front end is about to end the program: the last chance to save.
    virtual void applicationWillTerminate();

    // Linux on the desktop build, Android when built with ZORBLET_ANDROID.
    Platform getTargetPlatform() const;
    // From LC_ALL, LC_MESSAGES, then LANG ("de_DE.UTF-8" gives German); English when unknown.
    LanguageType getCurrentLanguage() const;
    // The two-letter code of the locale ("en" when unknown).
    std::string getCurrentLanguageCode() const;
    // Opens an address through the platform (openURL); false when it was refused.
    bool openURL(const std::string& url);
    // The Director's frame interval.
    void setAnimationInterval(double seconds);
};
