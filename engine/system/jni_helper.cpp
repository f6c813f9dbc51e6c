/*
 * Keeps the process's one VM pointer and builds the other JNI steps on it: a lookup goes through
 * getEnv, which finds or attaches the calling thread, then resolves class and method into a
 * JniMethodInfo. Strings cross in both directions as UTF-16 and are converted here by hand.
 * setJavaVM has to run before lookups can succeed; until then getEnv returns null and its callers
 * give up early.
 */
#include "engine/system/jni_helper.h"

#include "common/utf8.h"
#include "engine/base/log.h"

#include <pthread.h>

#include <cstdint>
#include <vector>

namespace {

JavaVM* g_pJavaVM = nullptr;
pthread_key_t g_threadKey;
pthread_once_t g_keyOnce = PTHREAD_ONCE_INIT;

// Key destructor, run by pthreads at thread end with the value getEnv stored. Threads that Java or
// other code attached never get a value, so they are not detached from here.
void detachThread(void* vm) {
    if (vm)
        static_cast<JavaVM*>(vm)->DetachCurrentThread();
}

void makeThreadKey() {
    pthread_key_create(&g_threadKey, detachThread);
}

// UTF-8 -> UTF-16. Java's "modified UTF-8" (what NewStringUTF takes) differs from real UTF-8
// for characters beyond the BMP and for NUL, so strings cross as UTF-16 instead.
void utf8ToUtf16(const std::string& in, std::vector<jchar>& out) {
    out.clear();
    // Enough for the whole result: a four-byte sequence gives two units, shorter ones and bad
    // bytes give one.
    out.reserve(in.size());
    for (size_t i = 0; i < in.size();) {
        char32_t cp = 0;
        const size_t len = DecodeUtf8At(in, i, cp);
        if (len == 0) {
            out.push_back(0xFFFD); // one replacement per bad byte
            ++i;
            continue;
        }
        i += len;
        if (cp >= 0x10000) {
            // Splits the 20 bits left after the subtraction into two halves. U+1F600 leaves
            // 0xF600, which gives 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<jchar>(cp));
        }
    }
}

// Encodes one code point in one to four bytes; U+20AC becomes E2 82 AC. It does not look for
// surrogates, so jstring2string replaces lone ones before calling.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    // The key is created before the pointer is stored, because getEnv uses the key as soon as it
    // sees a VM. Later calls, including one with null, keep the same key.
    pthread_once(&g_keyOnce, makeThreadKey);
    g_pJavaVM = vm;
}

JavaVM* JniHelper::getJavaVM() {
    return g_pJavaVM;
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_pJavaVM;
    if (!vm)
        return nullptr;
    JNIEnv* env = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (rc == JNI_OK)
        return env;
    // Only a detached thread can be helped by attaching; other codes, such as an unsupported
    // version, end here.
    if (rc != JNI_EDETACHED) {
        engineLog("JniHelper: GetEnv failed (%d)", static_cast<int>(rc));
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        engineLog("JniHelper: cannot attach the thread to the Java VM");
        return nullptr;
    }
    // Threads we attached are detached when they end.
    pthread_setspecific(g_threadKey, vm);
    return env;
}

bool JniHelper::clearException(JNIEnv* env) {
    if (!env || !env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

namespace {
JniHelper::LookupHook& lookupHook() {
    static JniHelper::LookupHook hook;
    return hook;
}
} // namespace

void JniHelper::setLookupHook(LookupHook hook) {
    lookupHook() = std::move(hook);
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* classPath,
                                    const char* methodName, const char* signature) {
    // Reset first, so that after a failure the fields are null and deleteLocalRefs does nothing.
    info = JniMethodInfo{};
    if (!classPath || !methodName || !signature)
        return false;
    // Runs ahead of getEnv so that lookups are seen even when there is no VM.
    if (lookupHook())
        lookupHook()(classPath, methodName, signature);
    JNIEnv* env = getEnv();
    if (!env)
        return false;
    jclass cls = env->FindClass(classPath);
    if (!cls) {
        clearException(env);
        engineLog("JniHelper: class %s not found", classPath);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (!method) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        clearException(env);
        env->DeleteLocalRef(cls);
        engineLog("JniHelper: static method %s.%s%s not found", classPath, methodName, signature);
        return false;
    }
    // The class reference now belongs to the caller. Like the environment, it is valid on this
    // thread only.
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

std::string JniHelper::jstring2string(jstring text) {
    return jstring2string(getEnv(), text);
}

std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
    std::string out;
    if (!env || !text)
        return out;
    jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        clearException(env);
        return out;
    }
    out.reserve(static_cast<size_t>(length));
    for (jsize i = 0; i < length; ++i) {
        uint32_t c = chars[i];
        // The bound on i + 1 keeps a high surrogate at the very end from reading past the array,
        // which has no terminator to rely on.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && chars[i + 1] >= 0xDC00 &&
            chars[i + 1] <= 0xDFFF) {
            // Reverses the split in utf8ToUtf16: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (chars[i + 1] - 0xDC00u);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD; // a lone surrogate has no UTF-8 form
        }
        appendUtf8(out, c);
    }
    env->ReleaseStringChars(text, chars);
    return out;
}

jstring JniHelper::newStringUTF(JNIEnv* env, const std::string& text) {
    if (!env)
        return nullptr;
    std::vector<jchar> utf16;
    utf8ToUtf16(text, utf16);
    jstring result = env->NewString(utf16.data(), static_cast<jsize>(utf16.size()));
    if (!result)
        clearException(env);
    return result;
}

void JniHelper::deleteLocalRef(JNIEnv* env, jobject ref) {
    if (env && ref)
        env->DeleteLocalRef(ref);
}

void JniHelper::deleteLocalRefs(JniMethodInfo& info) {
    deleteLocalRef(info.env, info.classID);
    // Cleared so that a second call does not delete the same reference twice.
    info.classID = nullptr;
}
