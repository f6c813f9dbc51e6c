// A whole session of the Android library as its activity runs it, inside a real Java VM started
// here with -Xcheck:jni: the activity's Java sources (compiled against small stand-ins for the
// framework classes) create the game, make its surface, draw frames with the GLES 2 back end on
// an EGL pbuffer (this thread plays the GL thread), and pass taps, the back key, a pause and a
// resume through the library's entry points.
#include "android/android_host.h"
#include "android/android_log.h"
#include "app/game_application.h"
#include "app/game_manager.h"
#include "app/game_scene.h"
#include "app/menu_scene.h"
#include "engine/core/director.h"
#include "engine/system/file_utils.h"
#include "engine/system/platform_info.h"
#include "engine/system/user_default.h"
#include "game/play/play_layer.h"
#include "menus/main_menu_layer.h"
#include "tests/support/egl_pbuffer.h"
#include "tests/support/jni_strings.h"
#include "tests/support/stdout_capture.h"
#include "tests/support/temp_dir.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The JVM handles SIGSEGV itself and keeps its memory for the life of the process.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

JNIEnv* g_pEnv = nullptr;
std::vector<AndroidLogLine> g_log;

void CaptureLog(int priority, const char* tag, const char* text) {
    g_log.push_back({priority, tag, text});
}

bool StartVm(std::string& problem) {
    void* lib = ::dlopen(ZORBLET_LIBJVM, RTLD_NOW | RTLD_GLOBAL);
    if (lib == nullptr) {
        problem = ::dlerror();
        return false;
    }
    using CreateFn = jint (*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<CreateFn>(::dlsym(lib, "JNI_CreateJavaVM"));
    std::string classPath = std::string("-Djava.class.path=") + ZORBLET_JAVA_CLASSES;
    std::string libraryPath = std::string("-Djava.library.path=") + ZORBLET_LIBRARY_DIR;
    // A device set to German: the game must take its language from Java's Locale.
    JavaVMOption options[] = {{const_cast<char*>("-Xcheck:jni"), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr},
                              {const_cast<char*>("-Duser.language=de"), nullptr},
                              {const_cast<char*>("-Duser.country=DE"), nullptr},
                              {classPath.data(), nullptr},
                              {libraryPath.data(), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 6;
    args.options = options;
    JavaVM* vm = nullptr;
    if (create == nullptr || create(&vm, reinterpret_cast<void**>(&g_pEnv), &args) != JNI_OK) {
        problem = "the Java VM did not start";
        return false;
    }
    return true;
}

// Raw JNI of the test itself: every local reference it makes is deleted here, so that any
// left over belongs to the library.
jvalue Arg(jint i) {
    jvalue v;
    v.i = i;
    return v;
}
jvalue Arg(jfloat f) {
    jvalue v;
    v.f = f;
    return v;
}
jvalue Arg(jdouble d) {
    jvalue v;
    v.d = d;
    return v;
}
jvalue Arg(bool z) {
    jvalue v;
    v.z = z ? JNI_TRUE : JNI_FALSE;
    return v;
}

// A static method of the session driver returning void; false when it threw.
bool Drive(const char* method, const char* signature, std::vector<jvalue> args = {}) {
    jclass cls = g_pEnv->FindClass("com/tamsik/zorblet/SessionDriver");
    if (cls == nullptr) {
        g_pEnv->ExceptionDescribe();
        g_pEnv->ExceptionClear();
        return false;
    }
    jmethodID id = g_pEnv->GetStaticMethodID(cls, method, signature);
    bool ok = id != nullptr;
    if (ok)
        g_pEnv->CallStaticVoidMethodA(cls, id, args.data());
    if (g_pEnv->ExceptionCheck()) {
        g_pEnv->ExceptionDescribe();
        g_pEnv->ExceptionClear();
        ok = false;
    }
    g_pEnv->DeleteLocalRef(cls);
    return ok;
}

bool DriveWithStrings(const char* method, const std::string& a, const std::string& b) {
    jstring ja = g_pEnv->NewStringUTF(a.c_str());
    jstring jb = g_pEnv->NewStringUTF(b.c_str());
    jvalue args[2];
    args[0].l = ja;
    args[1].l = jb;
    const bool ok = Drive(method, "(Ljava/lang/String;Ljava/lang/String;)V", {args[0], args[1]});
    g_pEnv->DeleteLocalRef(ja);
    g_pEnv->DeleteLocalRef(jb);
    return ok;
}

bool DriveBoolean(const char* method) {
    jclass cls = g_pEnv->FindClass("com/tamsik/zorblet/SessionDriver");
    jmethodID id = g_pEnv->GetStaticMethodID(cls, method, "()Z");
    const bool answer = g_pEnv->CallStaticBooleanMethod(cls, id) != JNI_FALSE;
    EXPECT_FALSE(g_pEnv->ExceptionCheck());
    g_pEnv->DeleteLocalRef(cls);
    return answer;
}

std::vector<std::string> TakeOpenedLinks() {
    return TakeStaticStrings(g_pEnv, g_pEnv->FindClass("com/tamsik/zorblet/SessionDriver"),
                             "takeOpenedLinks");
}

bool Frames(int n) {
    return Drive("frames", "(I)V", {Arg(jint{n})});
}

bool Tap(float x, float y) {
    return Drive("tap", "(FF)V", {Arg(jfloat{x}), Arg(jfloat{y})});
}

// Frames until `done` holds, at most `limit`; false when it never did.
template <typename Done> bool FramesUntil(Done done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done())
            return true;
        if (!Frames(1))
            return false;
    }
    return done();
}

// Distinct colours on a grid over what the GL context shows: a drawn menu has many, a
// surface left at its clear colour one.
size_t ShownColours() {
    std::vector<unsigned char> px(static_cast<size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    std::set<uint32_t> colours;
    for (int y = 0; y < kHeight; y += 24)
        for (int x = 0; x < kWidth; x += 24) {
            const unsigned char* p = &px[(static_cast<size_t>(y) * kWidth + x) * 4];
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    return colours.size();
}

bool SceneIs(Scene* scene) {
    return scene != nullptr && Director::getInstance()->getRunningScene() == scene;
}

struct SimResult {
    int score = -1;
    int finalScore = -1;
};

int JsonInt(const std::string& json, const std::string& key) {
    const size_t at = json.find("\"" + key + "\":");
    return at == std::string::npos ? -1 : std::atoi(json.c_str() + at + key.size() + 3);
}

// What the simulator makes of the same schedule.
SimResult RunSimulator(const std::string& inputs) {
    const std::string command =
        std::string("'") + ZORBLET_SIM + "' play --world 1 --level 1 --inputs '" + inputs + "'";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[512];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        out += buffer;
    if (pipe != nullptr)
        ::pclose(pipe);
    return {JsonInt(out, "score"), JsonInt(out, "finalScore")};
}

// World 1 level 1's proven schedule: frame -> big jump.
std::map<int, bool> LoadSchedule(std::string& inputs) {
    std::ifstream in(std::string(ZORBLET_SOURCE_DIR) + "/game/play/schedules/w1_l01.txt");
    std::map<int, bool> taps;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        inputs += line;
        std::stringstream items(line);
        std::string item;
        while (std::getline(items, item, ','))
            taps[std::atoi(item.c_str())] = item.find("big") != std::string::npos;
    }
    return taps;
}

TEST(ActivitySession, CreateSurfaceMenuPlayPauseResumeBackAndALink) {
    if (std::string(ZORBLET_LIBJVM).empty())
        GTEST_SKIP() << "no JDK installed (scripts/setup.sh installs one)";
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // No sound card here; the mixer plays into nothing.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<PbufferContext> context;
    {
        [[maybe_unused]] DriverAllocations driver;
        context = std::make_unique<PbufferContext>(kWidth, kHeight);
    }
    if (!context->IsReady())
        GTEST_SKIP() << "no EGL driver for an ES 2 pbuffer (scripts/setup.sh installs Mesa's)";
    std::string problem;
    ASSERT_TRUE(StartVm(problem)) << problem;
    SetAndroidLogWriter(CaptureLog);

    const std::string filesDir = MakeTempDir("android");
    ASSERT_FALSE(filesDir.empty());
    std::string inputs;
    const std::map<int, bool> schedule = LoadSchedule(inputs);
    ASSERT_FALSE(schedule.empty());
    const SimResult expected = RunSimulator(inputs);
    ASSERT_GT(expected.score, 0) << "zorblet-sim did not play the schedule";

    StdoutCapture capture("session");
    // Create: the library loads, the game starts with the APK's assets and the files folder.
    ASSERT_TRUE(DriveWithStrings("create", ZORBLET_ASSETS_DIR, filesDir));
    ASSERT_TRUE(Drive("surface", "(IIZ)V", {Arg(jint{kWidth}), Arg(jint{kHeight}), Arg(true)}));
    EXPECT_NE(GameApplication::sharedInstance(), nullptr);
    EXPECT_TRUE(AndroidHost::Instance()->IsStarted());
    EXPECT_EQ(AndroidHost::Instance()->GetDensity(), 2.0f);
    EXPECT_EQ(PlatformInfo::getTargetPlatform(), 3);
    EXPECT_EQ(PlatformInfo::getCurrentLanguageCode(), "de");
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), filesDir + "/");

    // The loading picture, then the main menu, with every resource found in the assets.
    GameManager* manager = GameManager::Instance();
    EXPECT_TRUE(FramesUntil([&] { return SceneIs(manager->GetMenuScene()); }, 600));
    ASSERT_TRUE(Frames(60));
    EXPECT_GT(ShownColours(), 50u) << "the GLES 2 back end drew no menu";

    // The cross-promotion over the menu: its button opens the title's store page through the
    // activity; then it is closed. Then Play, World 1, level 1. Where the 1280x720 layout puts
    // them, y down as Android's.
    TakeOpenedLinks();
    ASSERT_TRUE(Tap(820.0f, 536.0f));
    ASSERT_TRUE(Frames(30));
    const std::vector<std::string> promoLinks = TakeOpenedLinks();
    ASSERT_EQ(promoLinks.size(), 1u);
    EXPECT_EQ(promoLinks[0].rfind("android.intent.action.VIEW market://", 0), 0u) << promoLinks[0];
    for (const auto& [x, y] :
         {std::pair{936.0f, 244.0f}, {640.0f, 357.0f}, {640.0f, 408.0f}, {253.0f, 100.0f}}) {
        ASSERT_TRUE(Tap(x, y));
        ASSERT_TRUE(Frames(72));
    }
    ASSERT_TRUE(FramesUntil([&] { return SceneIs(manager->GetGameScene()); }, 300))
        << "the taps did not reach the level";
    PlayLayer* play = PlayLayer::Current();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetWorld(), 0);
    EXPECT_EQ(play->GetLevel(), 1);
    // The schedule starts where the simulator's run starts: play begins at once.
    ASSERT_TRUE(FramesUntil(
        [&] {
            const int s = play->GetPlayState();
            return s == EPlayState_Ready || s == EPlayState_ReadyAfterFade ||
                   s == EPlayState_Tutorial;
        },
        300));
    play->StartPlayingNow();
    int frame = 0;
    for (; frame < 20000 && play->GetPlayState() == EPlayState_Playing; ++frame) {
        // Left half: a small jump, right half: a big one; below the HUD and any banner.
        if (auto it = schedule.find(frame); it != schedule.end()) {
            ASSERT_TRUE(Tap(it->second ? kWidth * 0.75f : kWidth * 0.25f, kHeight * 0.6f));
        }
        ASSERT_TRUE(Frames(1));
    }
    EXPECT_EQ(play->GetPlayState(), EPlayState_LevelComplete) << "after " << frame << " frames";
    EXPECT_EQ(play->GetScore(), expected.score);

    // A pause stops the frame loop; the resume goes on where it stood.
    const uint64_t steps = AndroidHost::Instance()->GetLoop().getStepCount();
    ASSERT_TRUE(Drive("pause", "()V"));
    ASSERT_TRUE(Frames(30));
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    EXPECT_EQ(AndroidHost::Instance()->GetLoop().getStepCount(), steps);
    ASSERT_TRUE(Drive("resume", "(D)V", {Arg(jdouble{5.0})}));
    ASSERT_TRUE(Frames(2));
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_LE(AndroidHost::Instance()->GetLoop().getStepCount(), steps + 2)
        << "the time away was played as frames";

    // A tap on the message goes on to the next level, which records this one.
    ASSERT_TRUE(Frames(60));
    ASSERT_TRUE(Tap(kWidth * 0.5f, kHeight * 0.6f));
    ASSERT_TRUE(Frames(120));
    EXPECT_EQ(manager->m_iLevelBestScore[0][0], expected.finalScore);

    // The back key pauses the next run and, on the pause menu, resumes it.
    ASSERT_TRUE(Tap(kWidth * 0.5f, kHeight * 0.6f));
    ASSERT_TRUE(FramesUntil([&] { return play->GetPlayState() == EPlayState_Playing; }, 120));
    ASSERT_TRUE(Drive("back", "()V"));
    ASSERT_TRUE(Frames(30));
    EXPECT_TRUE(manager->IsGamePaused());
    ASSERT_TRUE(Drive("back", "()V"));
    ASSERT_TRUE(Frames(30));
    EXPECT_FALSE(manager->IsGamePaused());
    ASSERT_TRUE(Drive("back", "()V"));
    ASSERT_TRUE(Frames(30));
    ASSERT_TRUE(manager->IsGamePaused());
    // Quit to menu, then Play (the world page), and the back key to the main page.
    ASSERT_TRUE(Tap(640.0f, 344.0f));
    ASSERT_TRUE(FramesUntil([&] { return SceneIs(manager->GetMenuScene()); }, 120));
    ASSERT_TRUE(Frames(60));
    auto* mainMenu = dynamic_cast<MainMenuLayer*>(manager->GetMenuScene()->GetMenuLayer(0));
    ASSERT_NE(mainMenu, nullptr);
    ASSERT_TRUE(Tap(640.0f, 357.0f));
    ASSERT_TRUE(Frames(72));
    EXPECT_NE(mainMenu->GetPage(), MainMenuLayer::EPage_Main);
    ASSERT_TRUE(Drive("back", "()V"));
    ASSERT_TRUE(Frames(72));
    EXPECT_EQ(mainMenu->GetPage(), MainMenuLayer::EPage_Main)
        << "the back key did not reach the main menu";

    // A cancelled two-finger gesture and a low-memory call leave the menu running.
    ASSERT_TRUE(Drive("cancelledGesture", "(FF)V", {Arg(jfloat{100.0f}), Arg(jfloat{600.0f})}));
    ASSERT_TRUE(Drive("lowMemory", "()V"));
    ASSERT_TRUE(Frames(10));
    EXPECT_TRUE(SceneIs(manager->GetMenuScene()));
    EXPECT_FALSE(DriveBoolean("isFinishing"));

    // The surface comes back larger with a new context (the old one went with it): the view
    // takes the size, and the back end, having forgotten its GL objects, makes them again.
    ASSERT_TRUE(Drive("surface", "(IIZ)V", {Arg(jint{1920}), Arg(jint{1080}), Arg(true)}));
    ASSERT_TRUE(Frames(10));
    EXPECT_EQ(Director::getInstance()->getWinSize().width, 1920.0f);
    EXPECT_EQ(Director::getInstance()->getWinSize().height, 1080.0f);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(Frames(1));
    EXPECT_GT(ShownColours(), 50u) << "nothing drawn after the context was replaced";

    const std::string printed = capture.Finish();
    if (HasFailure())
        std::fputs(printed.c_str(), stderr);
    EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed.substr(0, 4000);
    // Every resource was found through the assets (the music as .mp3) and loaded, and the
    // start-up said so under "main".
    bool started = false;
    for (const AndroidLogLine& line : g_log) {
        EXPECT_EQ(line.text.find("not found"), std::string::npos) << line.tag << ": " << line.text;
        EXPECT_EQ(line.text.find("cannot"), std::string::npos) << line.tag << ": " << line.text;
        EXPECT_LT(line.priority, 6) << line.tag << ": " << line.text;
        started = started || (line.priority == 3 && line.tag == "main");
    }
    EXPECT_TRUE(started);
    bool lowMemory = false;
    for (const AndroidLogLine& line : g_log)
        lowMemory = lowMemory || line.text.find("low memory") != std::string::npos;
    EXPECT_TRUE(lowMemory);
    // The progress went to the files folder handed over by Java.
    EXPECT_TRUE(std::filesystem::exists(filesDir + "/UserDefault.xml"));
    std::filesystem::remove_all(filesDir);
}

} // namespace
