/*
 * Plays the Java side of JNI in-process by filling a JNI function table with C++ functions that
 * forward to the current FakeJava. Class, string and method handles are plain pointers to Object
 * and Method records cast to JNI types, so a handle is resolved by casting it back. A call goes
 * from FindClass through GetStaticMethodID to Invoke, which checks it, records it, runs the
 * scripted action and then builds the scripted answer. Broken JNI rules are collected as
 * violations instead of stopping the test. An instance must exist before the table's functions are
 * used, and nested instances must be destroyed in reverse order.
 */
#include "tests/services/fake_java.h"

#include "engine/system/jni_helper.h"

#include <cstdio>

namespace {

// The newest living instance. The table functions ignore the JNIEnv they are given and use this
// pointer, so while instances are nested, a call through an outer one's environment also lands in
// the newest.
FakeJava* g_pCurrent = nullptr;

const char* const kPrefix = "com/tamsik/extensions/";

struct KnownMethod {
    const char* className;
    const char* name;
    const char* signature;
};

// Every static method the game calls on the Java side.
const KnownMethod kKnownMethods[] = {
    {"AdHelper", "nativeSetAdMobPublisherID", "(Ljava/lang/String;)V"},
    {"AdHelper", "nativeInitInterstitialAdProviders", "(Ljava/lang/String;)V"},
    {"AdHelper", "nativeLoadInterstitialAd", "()V"},
    {"AdHelper", "nativeShowInterstitialAd", "()V"},
    {"AdHelper", "nativeIsInterstitialAdReady", "()Z"},
    {"AdHelper", "nativeInitAdMob", "(ILjava/lang/String;Z)V"},
    {"AdHelper", "nativeInitRevMob", "(Z)V"},
    {"AdHelper", "nativeInitAmazon", "(ILjava/lang/String;)V"},
    {"AdHelper", "nativeInitSamsung", "(ILjava/lang/String;)V"},
    {"AdHelper", "nativeLoadAd", "()V"},
    {"AdHelper", "nativeDelete", "()V"},
    {"AdHelper", "nativeSetAlignment", "(II)V"},
    {"AdHelper", "nativeSetParent", "(I)V"},
    {"AdHelper", "nativeSetVisible", "(Z)V"},
    {"VideoAdHelper", "nativeCanShowUnityAd", "()Z"},
    {"VideoAdHelper", "nativeCanShowAdColonyAd", "()Z"},
    {"VideoAdHelper", "nativeCanShowVungleAd", "()Z"},
    {"VideoAdHelper", "nativeShowUnityAd", "()V"},
    {"VideoAdHelper", "nativeShowAdColonyAd", "()V"},
    {"VideoAdHelper", "nativeShowSupersonicAd", "()V"},
    {"VideoAdHelper", "nativeShowVungleAd", "()V"},
    {"NativeExtensions", "isTablet", "()Z"},
    {"NativeExtensions", "quitApplication", "()V"},
    {"NativeExtensions", "getAppPackageName", "()Ljava/lang/String;"},
    {"NativeExtensions", "socialGamingIsAvailable", "()Z"},
    {"NativeExtensions", "socialGamingSignIn", "()V"},
    {"NativeExtensions", "submitScore", "(Ljava/lang/String;I)V"},
    {"NativeExtensions", "updateAchievement", "(Ljava/lang/String;F)V"},
    {"NativeExtensions", "showLeaderboard", "(Ljava/lang/String;)V"},
    {"NativeExtensions", "showLeaderboards", "()V"},
    {"NativeExtensions", "showAchievements", "()V"},
};

// EveryplayHelper has no entry in the method table, so the class can be found but looking up a
// method on it leaves an exception pending.
const char* const kKnownClasses[] = {"AdHelper", "VideoAdHelper", "NativeExtensions",
                                     "EveryplayHelper"};

// Gives "AdHelper" for "com/tamsik/extensions/AdHelper"; a path without a slash comes back whole.
std::string LastPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Encodes each UTF-16 unit by itself into one, two or three bytes. For example U+00E9 takes the
// middle branch: 0xC0 | 3 and 0x80 | 0x29 give the bytes C3 A9.
std::string ToUtf8(const std::u16string& text) {
    // Enough for the tests' texts: the BMP without surrogates.
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Widens byte by byte without decoding, so a scripted answer must be plain ASCII to reach the game
// as written.
std::u16string FromAscii(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

// Dereferences without a check: a table function may run only while a FakeJava is alive.
FakeJava& Self() {
    return *g_pCurrent;
}

// --- the JNI functions the bridge uses -----------------------------------------------------

jclass JNICALL FindClass(JNIEnv*, const char* name) {
    FakeJava& f = Self();
    if (!f.CheckNoPendingException("FindClass")) {
        return nullptr;
    }
    const std::string path = name;
    const std::string last = LastPart(path);
    // JNI class names are separated by slashes, so a dotted name such as "com.tamsik.AdHelper" is
    // refused even though its class is known.
    bool known = path.find('.') == std::string::npos;
    bool found = false;
    for (const char* cls : kKnownClasses) {
        found = found || last == cls;
    }
    if (!known || !found) {
        // As in a real VM, the failure leaves both a null result and a pending exception. The
        // caller has to clear it before the next lookup, or that lookup is recorded as a
        // violation.
        f.m_bExceptionPending = true; // NoClassDefFoundError
        return nullptr;
    }
    return reinterpret_cast<jclass>(f.NewObject(FakeJava::Object::EKind_Class, path, u""));
}

jmethodID JNICALL GetStaticMethodID(JNIEnv*, jclass cls, const char* name, const char* sig) {
    FakeJava& f = Self();
    if (!f.CheckNoPendingException("GetStaticMethodID")) {
        return nullptr;
    }
    FakeJava::Object* object = f.Live(cls, "GetStaticMethodID");
    if (object == nullptr) {
        return nullptr;
    }
    // Only the last path part takes part in the match, while name and signature must match
    // exactly, so a wrong signature fails just like a wrong name.
    FakeJava::Method* method = f.FindMethod(LastPart(object->className), name, sig);
    if (method == nullptr || !method->present) {
        f.m_bExceptionPending = true; // NoSuchMethodError
        return nullptr;
    }
    // The ID is the address of the Method record itself. It stays valid for the instance's life
    // because the table is filled only in the constructor.
    return reinterpret_cast<jmethodID>(method);
}

void JNICALL CallStaticVoidMethodA(JNIEnv*, jclass cls, jmethodID id, const jvalue* args) {
    Self().Invoke(cls, id, args, 'V');
}

jboolean JNICALL CallStaticBooleanMethodA(JNIEnv*, jclass cls, jmethodID id, const jvalue* args) {
    return Self().Invoke(cls, id, args, 'Z').z;
}

jobject JNICALL CallStaticObjectMethodA(JNIEnv*, jclass cls, jmethodID id, const jvalue* args) {
    return Self().Invoke(cls, id, args, 'L').l;
}

// This and ExceptionClear do not check for a pending exception, since JNI allows both in that
// state and they are how the caller gets out of it.
jboolean JNICALL ExceptionCheck(JNIEnv*) {
    return Self().m_bExceptionPending ? JNI_TRUE : JNI_FALSE;
}

void JNICALL ExceptionClear(JNIEnv*) {
    Self().m_bExceptionPending = false;
}

void JNICALL DeleteLocalRef(JNIEnv*, jobject ref) {
    if (ref == nullptr) {
        return;
    }
    FakeJava& f = Self();
    FakeJava::Object* object = f.Live(ref, "DeleteLocalRef");
    if (object == nullptr) {
        return;
    }
    // Strings from NewJavaString stand for arguments of a native callback. They belong to the
    // test, so the library deleting one is reported and the string stays live.
    if (!object->counted) {
        f.Violation("DeleteLocalRef of a reference the caller owns");
        return;
    }
    // The record is only marked dead and kept, so a second delete or a later use of the same
    // reference is recognised by Live.
    object->live = false;
    --f.m_iLiveLocalRefs;
}

jstring JNICALL NewString(JNIEnv*, const jchar* chars, jsize length) {
    FakeJava& f = Self();
    if (!f.CheckNoPendingException("NewString")) {
        return nullptr;
    }
    std::u16string text(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(length));
    return reinterpret_cast<jstring>(f.NewObject(FakeJava::Object::EKind_String, "", text));
}

jsize JNICALL GetStringLength(JNIEnv*, jstring text) {
    FakeJava& f = Self();
    // Unlike the lookups, this only records the violation and still answers the length.
    f.CheckNoPendingException("GetStringLength");
    FakeJava::Object* object = f.Live(text, "GetStringLength");
    return object != nullptr ? static_cast<jsize>(object->text.size()) : 0;
}

const jchar* JNICALL GetStringChars(JNIEnv*, jstring text, jboolean* isCopy) {
    FakeJava& f = Self();
    f.CheckNoPendingException("GetStringChars");
    FakeJava::Object* object = f.Live(text, "GetStringChars");
    if (object == nullptr) {
        return nullptr;
    }
    if (isCopy != nullptr) {
        *isCopy = JNI_FALSE;
    }
    // Counts outstanding pins over all strings together, not per string; PinnedStrings is back at
    // zero once each successful get has had its release.
    ++f.m_iPinnedStrings;
    // Points straight into the record's own text, hence the JNI_FALSE for isCopy. Records are
    // never removed while the instance lives, so the pointer outlasts the reference.
    return reinterpret_cast<const jchar*>(object->text.c_str());
}

void JNICALL ReleaseStringChars(JNIEnv*, jstring, const jchar*) {
    --Self().m_iPinnedStrings;
}

jint JNICALL GetJavaVM(JNIEnv*, JavaVM** vm) {
    *vm = Self().Vm();
    return JNI_OK;
}

// Reports success for any thread and any requested version, so every thread looks attached
// already.
jint JNICALL GetEnv(JavaVM*, void** env, jint) {
    *env = Self().Env();
    return JNI_OK;
}

jint JNICALL AttachCurrentThread(JavaVM*, void** env, void*) {
    *env = Self().Env();
    return JNI_OK;
}

jint JNICALL DetachCurrentThread(JavaVM*) {
    return JNI_OK;
}

} // namespace

// Gives, for example, "NativeExtensions.submitScore(Ljava/lang/String;I)V "b",5": a space before
// the first argument, commas before the others, and nothing after the signature when there are
// none.
std::string FakeJava::Call::Line() const {
    std::string line = LastPart(classPath) + "." + method + signature;
    for (size_t i = 0; i < args.size(); ++i) {
        line += (i == 0 ? " " : ",") + args[i];
    }
    return line;
}

FakeJava::FakeJava() {
    // The tables start zeroed, so a JNI function not assigned here is a null pointer and calling
    // it crashes. Library code that starts using another JNI function needs an entry here.
    m_functions.FindClass = &FindClass;
    m_functions.GetStaticMethodID = &GetStaticMethodID;
    m_functions.CallStaticVoidMethodA = &CallStaticVoidMethodA;
    m_functions.CallStaticBooleanMethodA = &CallStaticBooleanMethodA;
    m_functions.CallStaticObjectMethodA = &CallStaticObjectMethodA;
    m_functions.ExceptionCheck = &ExceptionCheck;
    m_functions.ExceptionClear = &ExceptionClear;
    m_functions.DeleteLocalRef = &DeleteLocalRef;
    m_functions.NewString = &NewString;
    m_functions.GetStringLength = &GetStringLength;
    m_functions.GetStringChars = &GetStringChars;
    m_functions.ReleaseStringChars = &ReleaseStringChars;
    m_functions.GetJavaVM = &GetJavaVM;
    m_env.functions = &m_functions;
    m_invoke.GetEnv = &GetEnv;
    m_invoke.AttachCurrentThread = &AttachCurrentThread;
    m_invoke.DetachCurrentThread = &DetachCurrentThread;
    m_vm.functions = &m_invoke;
    // Each instance gets its own copies, so answers scripted on one do not carry over to the next.
    for (const KnownMethod& known : kKnownMethods) {
        Method method;
        method.className = known.className;
        method.name = known.name;
        method.signature = known.signature;
        m_methods.push_back(method);
    }
    // The previous instance must be remembered before this one takes its place, because the
    // destructor restores it from here.
    m_pPrevious = g_pCurrent;
    g_pCurrent = this;
    JniHelper::setJavaVM(&m_vm);
}

FakeJava::~FakeJava() {
    g_pCurrent = m_pPrevious;
    JniHelper::setJavaVM(m_pPrevious != nullptr ? m_pPrevious->Vm() : nullptr);
}

FakeJava* FakeJava::Current() {
    return g_pCurrent;
}

FakeJava::Method* FakeJava::FindMethod(const std::string& className, const std::string& name,
                                       const std::string& signature) {
    for (Method& method : m_methods) {
        if (method.className == className && method.name == name && method.signature == signature) {
            return &method;
        }
    }
    return nullptr;
}

// Takes the first method with this name in any class, which is why names have to be unique. A
// misspelt name becomes a violation, and the script calls that use this then change nothing.
FakeJava::Method* FakeJava::FindByName(const std::string& name) {
    for (Method& method : m_methods) {
        if (method.name == name) {
            return &method;
        }
    }
    Violation("no such method to script: " + name);
    return nullptr;
}

void FakeJava::SetBool(const std::string& method, bool answer) {
    if (Method* m = FindByName(method)) {
        m->boolAnswer = answer;
    }
}

void FakeJava::SetString(const std::string& method, const char* answer) {
    if (Method* m = FindByName(method)) {
        // Null is kept as a separate flag because an empty string is a valid answer of its own.
        m->stringNull = answer == nullptr;
        m->stringAnswer = answer != nullptr ? answer : "";
    }
}

void FakeJava::Remove(const std::string& method) {
    if (Method* m = FindByName(method)) {
        // Affects later lookups only; a method ID obtained earlier can still be invoked.
        m->present = false;
    }
}

void FakeJava::Throw(const std::string& method) {
    if (Method* m = FindByName(method)) {
        m->throws = true;
    }
}

void FakeJava::During(const std::string& method, std::function<void()> action) {
    if (Method* m = FindByName(method)) {
        m->during = std::move(action);
    }
}

// Drains only the recorded calls; violations, reference counts and scripts stay.
std::vector<std::string> FakeJava::TakeLines() {
    std::vector<std::string> lines;
    for (const Call& call : m_calls) {
        lines.push_back(call.Line());
    }
    m_calls.clear();
    return lines;
}

FakeJava::Object* FakeJava::NewObject(Object::EKind kind, std::string className,
                                      std::u16string text, bool counted) {
    // A deque keeps its elements in place when it grows at the end, which the handles given out as
    // raw pointers depend on.
    m_objects.push_back(Object{kind, std::move(className), std::move(text), true, counted});
    Object* object = &m_objects.back();
    m_liveObjects.insert(object);
    if (counted) {
        ++m_iLiveLocalRefs;
    }
    return object;
}

FakeJava::Object* FakeJava::Live(jobject ref, const char* where) {
    auto* object = reinterpret_cast<Object*>(ref);
    // The set lookup comes first so that an unknown pointer is never dereferenced. The set also
    // keeps deleted objects, so the live flag decides the rest.
    if (m_liveObjects.count(object) == 0 || !object->live) {
        Violation(std::string(where) + " on a deleted or unknown reference");
        return nullptr;
    }
    return object;
}

bool FakeJava::CheckNoPendingException(const char* where) {
    if (m_bExceptionPending) {
        Violation(std::string(where) + " called with a Java exception pending");
        return false;
    }
    return true;
}

// Common path of the three call functions; returnKind names the variant used. Each early exit
// gives a zeroed jvalue, which reads as false or null.
jvalue FakeJava::Invoke(jclass cls, jmethodID id, const jvalue* args, char returnKind) {
    jvalue result{};
    if (!CheckNoPendingException("CallStatic*MethodA")) {
        return result;
    }
    Object* classObject = Live(cls, "CallStatic*MethodA");
    auto* method = reinterpret_cast<Method*>(id);
    if (classObject == nullptr || method == nullptr) {
        return result;
    }
    // An object return type ends in a semicolon: "()Ljava/lang/String;" gives 'L', while "()Z"
    // gives 'Z' directly. A mismatch is reported but the call still goes on.
    const char expected = method->signature.back() == ';' ? 'L' : method->signature.back();
    if (expected != returnKind) {
        Violation("wrong return kind for " + method->name);
    }
    Call call{classObject->className, method->name, method->signature, {}};
    const std::string& sig = method->signature;
    int index = 0;
    // Walks the parameter types, with i as the position in the signature and index as the argument
    // number. In "(ILjava/lang/String;Z)V" i goes 1, 2, then 20, while index goes 0, 1, 2.
    for (size_t i = 1; i < sig.size() && sig[i] != ')'; ++i, ++index) {
        char buffer[64];
        const jvalue& value = args[index];
        switch (sig[i]) {
        case 'I':
            std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(value.i));
            call.args.push_back(buffer);
            break;
        case 'Z':
            call.args.push_back(value.z != JNI_FALSE ? "true" : "false");
            break;
        case 'F':
            std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value.f));
            call.args.push_back(buffer);
            break;
        case 'L': {
            // Jumps to the semicolon ending the class name, so the loop's increment lands on the
            // next type and the letters of the name are not read as types.
            i = sig.find(';', i);
            if (value.l == nullptr) {
                call.args.push_back("null");
            } else if (Object* text = Live(value.l, "a string argument")) {
                call.args.push_back("\"" + ToUtf8(text->text) + "\"");
            }
            break;
        }
        default:
            Violation("unexpected signature " + sig);
            break;
        }
    }
    // Recorded before the action runs, so calls made from inside it follow this one in the log,
    // and a method scripted to throw is still logged.
    m_calls.push_back(call);
    if (method->during) {
        // Copied: the action may script this very method again.
        std::function<void()> action = method->during;
        action();
    }
    if (method->throws) {
        // Comes after the action, so callbacks fired from inside the method do not run into this
        // exception.
        m_bExceptionPending = true;
        return result;
    }
    switch (returnKind) {
    case 'Z':
        result.z = method->boolAnswer ? JNI_TRUE : JNI_FALSE;
        break;
    case 'L':
        if (!method->stringNull) {
            // The answer is a counted local reference, which the library has to delete for
            // LiveLocalRefs to return to zero.
            result.l = reinterpret_cast<jobject>(
                NewObject(Object::EKind_String, "", FromAscii(method->stringAnswer)));
        }
        break;
    default:
        break;
    }
    return result;
}

jstring FakeJava::NewJavaString(const std::u16string& text) {
    // Passed as not counted, so strings handed in by the test do not show up in LiveLocalRefs.
    return reinterpret_cast<jstring>(NewObject(Object::EKind_String, "", text, false));
}

void FakeJava::DeleteJavaString(jstring text) {
    if (Object* object = Live(text, "DeleteJavaString")) {
        // Leaves the counter alone, matching NewJavaString. If the library uses the string after
        // this, Live reports it.
        object->live = false;
    }
}
