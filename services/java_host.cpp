/*
 * Carries native calls to static Java methods through JNI. The public functions differ in
 * signature and result kind, and they all end in Invoke, which looks the method up, converts the
 * arguments, makes the call and cleans up. A true result from the CallJavaStatic functions means
 * the method was found and ran without an exception, not that Java achieved what was asked. Output
 * parameters are written only on success, so a caller's preset value survives a failure.
 */
#include "services/java_host.h"

#include "app/app_config.h"
#include "engine/system/jni_helper.h"

namespace {

// Selects the JNI call to make and the result pointer to fill, so it has to match the return type
// in the signature.
enum EResultKind { EResult_Void, EResult_Boolean, EResult_String };

// Every Java call goes through here: lookup, argument strings, the call, then the pending
// exception and every local reference made on the way are dealt with before returning.
bool Invoke(const std::string& classPath, const char* methodName, const char* signature,
            std::initializer_list<JavaArg> args, EResultKind kind, bool* boolResult,
            std::string* stringResult) {
    // The arrays below have a fixed size, so a longer list is refused before anything is looked
    // up.
    if (args.size() > static_cast<size_t>(kMaxJavaArgs)) {
        return false;
    }
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, classPath.c_str(), methodName, signature)) {
        return false;
    }
    JNIEnv* env = info.env;
    jvalue values[kMaxJavaArgs] = {};
    jstring strings[kMaxJavaArgs] = {};
    int stringCount = 0;
    bool argumentsReady = true;
    int i = 0;
    // Each value is stored by its own kind and nothing compares it with the signature. For
    // "(ILjava/lang/String;Z)V" the caller must pass an int, a string and a bool in that order.
    for (const JavaArg& arg : args) {
        switch (arg.GetKind()) {
        case JavaArg::EKind_Int:
            values[i].i = static_cast<jint>(arg.GetInt());
            break;
        case JavaArg::EKind_Bool:
            values[i].z = arg.GetBool() ? JNI_TRUE : JNI_FALSE;
            break;
        case JavaArg::EKind_Float:
            values[i].f = static_cast<jfloat>(arg.GetFloat());
            break;
        case JavaArg::EKind_String:
            // A null string leaves the zeroed slot as it is, so Java receives null.
            if (arg.GetString() != nullptr) {
                jstring text = JniHelper::newStringUTF(env, arg.GetString());
                if (text == nullptr) {
                    // The loop goes on and only the call is skipped, so strings already made are
                    // still released below.
                    argumentsReady = false;
                }
                // Kept in a list of their own, since the values array also holds plain numbers
                // that must not be released.
                strings[stringCount++] = text;
                values[i].l = text;
            }
            break;
        }
        ++i;
    }

    bool called = false;
    if (argumentsReady) {
        switch (kind) {
        case EResult_Void:
            env->CallStaticVoidMethodA(info.classID, info.methodID, values);
            // A Java exception is cleared here and becomes a false return. Left pending, it would
            // make most later JNI calls on this thread invalid.
            called = !JniHelper::clearException(env);
            break;
        case EResult_Boolean: {
            const jboolean answer =
                env->CallStaticBooleanMethodA(info.classID, info.methodID, values);
            // After an exception the answer means nothing, so it is copied only when none was
            // raised.
            called = !JniHelper::clearException(env);
            if (called) {
                *boolResult = answer != JNI_FALSE;
            }
            break;
        }
        case EResult_String: {
            jobject answer = env->CallStaticObjectMethodA(info.classID, info.methodID, values);
            // A null string counts as a failure too. The exception check stands first so that it
            // runs whatever the answer is.
            called = !JniHelper::clearException(env) && answer != nullptr;
            if (called) {
                *stringResult = JniHelper::jstring2string(env, static_cast<jstring>(answer));
            }
            JniHelper::deleteLocalRef(env, answer);
            break;
        }
        }
    }
    // Reached whether or not the call was made. Local references otherwise last until control
    // returns to Java, and a long-running native loop would pile them up.
    for (int s = 0; s < stringCount; ++s) {
        JniHelper::deleteLocalRef(env, strings[s]);
    }
    JniHelper::deleteLocalRefs(info);
    return called;
}

} // namespace

const std::string& AdHelperClassPath() {
    return AppConfig::Instance()->getAdHelperClassName();
}

const std::string& VideoAdHelperClassPath() {
    return AppConfig::Instance()->getVideoAdHelperClassName();
}

const std::string& NativeExtensionsClassPath() {
    return AppConfig::Instance()->getNativeExtensionsClassName();
}

const std::string& EveryplayHelperClassPath() {
    return AppConfig::Instance()->getEveryplayHelperClassName();
}

bool CallJavaStaticVoid(const std::string& classPath, const char* methodName, const char* signature,
                        std::initializer_list<JavaArg> args) {
    return Invoke(classPath, methodName, signature, args, EResult_Void, nullptr, nullptr);
}

bool CallJavaStaticBoolean(const std::string& classPath, const char* methodName,
                           const char* signature, bool& result,
                           std::initializer_list<JavaArg> args) {
    return Invoke(classPath, methodName, signature, args, EResult_Boolean, &result, nullptr);
}

bool CallJavaStaticString(const std::string& classPath, const char* methodName,
                          const char* signature, std::string& result,
                          std::initializer_list<JavaArg> args) {
    return Invoke(classPath, methodName, signature, args, EResult_String, nullptr, &result);
}

bool CallJavaBooleanMethod(const std::string& classPath, const char* methodName) {
    bool answer = false;
    // False covers three cases: the method could not be called, it threw, or it answered no.
    // Callers that ask whether an ad is ready can treat them all as not ready.
    return CallJavaStaticBoolean(classPath, methodName, "()Z", answer) && answer;
}

bool CallJavaVoidMethod(const std::string& classPath, const char* methodName) {
    return CallJavaStaticVoid(classPath, methodName, "()V");
}

bool CallJavaVoidMethodWithIntParam(const std::string& classPath, const char* methodName,
                                    int value) {
    return CallJavaStaticVoid(classPath, methodName, "(I)V", {value});
}
