/*
 * Starts a real JVM inside the test process and runs JniHelper against it: static method lookups,
 * string conversion, thread attachment and the release of local references. The global environment
 * loads the JVM library and hands the VM to JniHelper before the first test; after that, code asks
 * getEnv() for the environment of its own thread. Results are checked against Java itself where
 * possible, and leaks by counting live references before and after a batch of calls.
 */
#include "engine/system/jni_helper.h"

#include "engine/base/log.h"
#include "tests/support/jni_local_references.h"
#include "tests/support/stdout_capture.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <functional>
#include <string>
#include <thread>

// The JVM handles SIGSEGV itself and keeps its memory for the life of the process.
extern "C" const char* __asan_default_options() {
    // The sanitizer's runtime finds this function by its unmangled name at start-up, hence the
    // extern "C" above.
    return "handle_segv=0:detect_leaks=0";
}

namespace {

// One VM per process (a JVM cannot be created twice), started with -Xcheck:jni so that
// wrong signatures, pending exceptions and local-reference leaks are reported.
class JavaVmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The handle is kept open and the VM is not destroyed, because later tests go on using
        // both. A fatal failure in this set-up makes gtest run none of the tests.
        void* lib = ::dlopen(ZORBLET_LIBJVM, RTLD_NOW | RTLD_GLOBAL);
        ASSERT_NE(lib, nullptr) << ::dlerror();
        using CreateFn = jint (*)(JavaVM**, void**, void*);
        auto create = reinterpret_cast<CreateFn>(::dlsym(lib, "JNI_CreateJavaVM"));
        ASSERT_NE(create, nullptr);
        // -Xrs keeps the JVM from installing handlers for signals such as SIGINT and SIGTERM. The
        // const_casts are there because optionString is a plain char*.
        JavaVMOption options[] = {{const_cast<char*>("-Xcheck:jni"), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr}};
        // Zeroing leaves ignoreUnrecognized false, so an option the JVM does not know fails the
        // creation instead of being dropped.
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        ASSERT_EQ(create(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
        // Just the VM is passed on: env belongs to the thread that created it and must not be used
        // from another.
        JniHelper::setJavaVM(vm);
    }
};

// Registration has to happen before RUN_ALL_TESTS, so it is done by a static initialiser; gtest
// takes ownership of the environment.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

TEST(JniHelperVmTest, FindsAndCallsAStaticMethod) {
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "java/lang/Integer", "parseInt",
                                               "(Ljava/lang/String;)I"));
    ASSERT_NE(info.env, nullptr);
    jstring text = JniHelper::newStringUTF(info.env, "4711");
    jint value = info.env->CallStaticIntMethod(info.classID, info.methodID, text);
    // If parseInt had thrown, value would mean nothing, so the exception is checked before the
    // number.
    EXPECT_FALSE(JniHelper::clearException(info.env));
    EXPECT_EQ(value, 4711);
    JniHelper::deleteLocalRef(info.env, text);
    JniHelper::deleteLocalRefs(info);
    EXPECT_EQ(info.classID, nullptr);
}

TEST(JniHelperVmTest, FailedLookupsClearTheJavaException) {
    struct Case {
        const char* classPath;
        const char* method;
        const char* signature;
    } cases[] = {
        {"com/tamsik/extensions/NoSuchHelper", "isTablet", "()Z"},
        {"java/lang/Integer", "noSuchMethod", "()V"},
        {"java/lang/Integer", "parseInt", "(I)I"},                  // wrong signature
        {"java/lang/Integer", "intValue", "()I"},                   // not static
        {"java.lang.Integer", "parseInt", "(Ljava/lang/String;)I"}, // dots are not a path
    };
    JNIEnv* env = JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    // The first and last rows fail at the class. The middle three find the class and fail at the
    // method, so the class reference already held must be released and classID nulled. An
    // exception left pending would make most later JNI calls illegal.
    for (const auto& c : cases) {
        JniMethodInfo info;
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, c.classPath, c.method, c.signature))
            << c.classPath << "." << c.method;
        EXPECT_FALSE(env->ExceptionCheck()) << c.classPath << "." << c.method;
        EXPECT_EQ(info.classID, nullptr);
    }
}

// What Java itself makes of the string: its UTF-8 bytes from String.getBytes("UTF-8").
std::string javaUtf8(JNIEnv* env, jstring s) {
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    jstring charset = env->NewStringUTF("UTF-8");
    // Goes through Java's own encoder rather than JniHelper, so a mistake made the same way in
    // both directions of the helper cannot hide.
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(s, getBytes, charset));
    // clearException comes first so that a pending exception is cleared even though bytes is then
    // null.
    if (JniHelper::clearException(env) || !bytes)
        return "(Java threw)";
    // Sized from the array length, not by a terminator, so embedded zero bytes survive.
    std::string out(static_cast<size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()),
                            reinterpret_cast<jbyte*>(out.data()));
    // The test's main thread does not return to Java, so nothing would free these references
    // between rounds.
    env->DeleteLocalRef(bytes);
    env->DeleteLocalRef(charset);
    env->DeleteLocalRef(stringClass);
    return out;
}

TEST(JniHelperVmTest, StringsCrossAsRealUtf8) {
    struct Case {
        std::string utf8;
        // Length in UTF-16 units, so one character beyond the BMP counts as 2.
        jsize javaLength;
        std::string back;
    } cases[] = {
        {"", 0, ""},
        {"Level 21", 8, "Level 21"},
        {"caf\xc3\xa9", 4, "caf\xc3\xa9"},
        {"\xe6\x97\xa5\xe6\x9c\xac", 2, "\xe6\x97\xa5\xe6\x9c\xac"},
        {"\xf0\x9f\x98\x80", 2, "\xf0\x9f\x98\x80"}, // beyond the BMP: a surrogate pair
        {std::string("a\0b", 3), 3, std::string("a\0b", 3)},
        {"\xff", 1, "\xef\xbf\xbd"},                                 // not UTF-8
        {"\xe6\x97", 2, "\xef\xbf\xbd\xef\xbf\xbd"},                 // cut short
        {"\xc0\xaf", 2, "\xef\xbf\xbd\xef\xbf\xbd"},                 // overlong '/'
        {"\xed\xa0\x80", 3, "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"}, // encoded surrogate
    };
    JNIEnv* env = JniHelper::getEnv();
    for (const auto& c : cases) {
        jstring s = JniHelper::newStringUTF(env, c.utf8);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(env->GetStringLength(s), c.javaLength) << c.utf8;
        EXPECT_EQ(JniHelper::jstring2string(env, s), c.back) << c.utf8;
        EXPECT_EQ(javaUtf8(env, s), c.back) << c.utf8;
        JniHelper::deleteLocalRef(env, s);
    }
    EXPECT_EQ(JniHelper::jstring2string(env, nullptr), "");
}

TEST(JniHelperVmTest, OtherThreadsAreAttachedWithTheirOwnEnvironment) {
    JNIEnv* mainEnv = JniHelper::getEnv();
    JNIEnv* threadEnv = nullptr;
    bool found = false;
    // The worker just stores its results; join() makes them visible to the main thread, which does
    // the checking.
    std::thread worker([&] {
        threadEnv = JniHelper::getEnv();
        JniMethodInfo info;
        found =
            JniHelper::getStaticMethodInfo(info, "java/lang/System", "currentTimeMillis", "()J");
        // Local references belong to the thread that made them, so the worker releases its own.
        JniHelper::deleteLocalRefs(info);
    });
    worker.join();
    EXPECT_NE(threadEnv, nullptr);
    // The worker has ended, so its pointer is compared but must not be used.
    EXPECT_NE(threadEnv, mainEnv);
    EXPECT_TRUE(found);
}

// The references a thread holds are counted by the VM itself (a JDK's -Xcheck:jni may or may
// not warn about a leak), inside a local frame as a native callback would have; -Xcheck:jni
// must not warn either (a pending exception left unchecked). A single reference a lookup
// forgets shows as a thousand.
long LocalReferencesLeftBy(const std::function<void()>& rounds, std::string* printed) {
    JNIEnv* env = JniHelper::getEnv();
    // Both counts are taken inside this frame, so references held outside it cancel out.
    EXPECT_EQ(env->PushLocalFrame(16), 0);
    StdoutCapture capture("jni");
    const long before = LiveLocalReferences(JniHelper::getJavaVM(), env);
    rounds();
    const long after = LiveLocalReferences(JniHelper::getJavaVM(), env);
    *printed = capture.Finish();
    // Frees whatever the rounds left behind, so the deliberate leaks of one measurement do not
    // reach the next.
    env->PopLocalFrame(nullptr);
    // A negative count means the VM could not be asked; -1 then fails both callers, which expect
    // 100 and 0.
    return before < 0 || after < 0 ? -1 : after - before;
}

TEST(JniHelperVmTest, LookupsLeaveNoLocalReferences) {
    std::string printed;
    // Leaks on purpose first: without proof that the counter sees 100 references, the zero
    // expected below would show nothing.
    const long leaked = LocalReferencesLeftBy(
        [] {
            for (int i = 0; i < 100; ++i)
                JniHelper::newStringUTF(JniHelper::getEnv(), "leak");
        },
        &printed);
    ASSERT_EQ(leaked, 100) << "the count sees every leaked reference";

    int logLines = 0;
    // The hook refers to a local, so it is removed before the test ends. It is installed after the
    // ASSERT, whose early return would otherwise leave it dangling.
    setEngineLogHook([&](const std::string&) { ++logLines; });
    const long left = LocalReferencesLeftBy(
        [] {
            for (int i = 0; i < 1000; ++i) {
                JniMethodInfo info;
                if (JniHelper::getStaticMethodInfo(info, "java/lang/Integer", "valueOf",
                                                   "(I)Ljava/lang/Integer;"))
                    JniHelper::deleteLocalRefs(info);
                JniHelper::getStaticMethodInfo(info, "java/lang/Integer", "missing", "()V");
                JniHelper::getStaticMethodInfo(info, "com/tamsik/extensions/NoSuchHelper",
                                               "isTablet", "()Z");
                jstring s = JniHelper::newStringUTF(JniHelper::getEnv(), "x");
                JniHelper::jstring2string(s);
                JniHelper::deleteLocalRef(JniHelper::getEnv(), s);
            }
        },
        &printed);
    setEngineLogHook({});
    EXPECT_EQ(left, 0) << "local references the lookups left behind";
    // Two failing lookups in each of 1000 rounds; the successful lookup and the string calls must
    // log nothing.
    EXPECT_EQ(logLines, 2000) << "each failed lookup is logged";
    EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed.substr(0, 2000);
}

} // namespace
