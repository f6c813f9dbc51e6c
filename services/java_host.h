#pragma once

#include <initializer_list>
#include <string>

// Calls into the Android Java side: static methods of the helper classes, looked up anew on
// every call. Without a Java VM, or when a class or method is missing, or when the method
// throws, a call takes its "method missing" path: it answers false and leaves any result alone.

// Slash-separated class paths of the four helper classes, read from AppConfig on every call.
const std::string& AdHelperClassPath();
const std::string& VideoAdHelperClassPath();
const std::string& NativeExtensionsClassPath();
const std::string& EveryplayHelperClassPath();

// One argument of a Java call: an int, a boolean, a float or a string (null passes a null
// Java string).
class JavaArg {
public:
    enum EKind { EKind_Int, EKind_Bool, EKind_Float, EKind_String };

    JavaArg(int value) : m_eKind(EKind_Int), m_iValue(value) {}
    JavaArg(bool value) : m_eKind(EKind_Bool), m_bValue(value) {}
    JavaArg(float value) : m_eKind(EKind_Float), m_fValue(value) {}
    JavaArg(const char* value) : m_eKind(EKind_String), m_pszValue(value) {}
    JavaArg(const std::string& value) : m_eKind(EKind_String), m_pszValue(value.c_str()) {}

    EKind GetKind() const { return m_eKind; }
    int GetInt() const { return m_iValue; }
    bool GetBool() const { return m_bValue; }
    float GetFloat() const { return m_fValue; }
    const char* GetString() const { return m_pszValue; }

private:
    EKind m_eKind;
    int m_iValue = 0;
    bool m_bValue = false;
    float m_fValue = 0.0f;
    const char* m_pszValue = nullptr;
};

// The most arguments one call passes.
constexpr int kMaxJavaArgs = 4;

// A static method returning void. True when it was called and returned normally.
bool CallJavaStaticVoid(const std::string& classPath, const char* methodName, const char* signature,
                        std::initializer_list<JavaArg> args = {});
// A static method returning boolean; `result` is set only when the call succeeded.
bool CallJavaStaticBoolean(const std::string& classPath, const char* methodName,
                           const char* signature, bool& result,
                           std::initializer_list<JavaArg> args = {});
// A static method returning a String, copied as UTF-8 into `result`. A null answer counts as
// missing, so the caller's fallback stays in force.
bool CallJavaStaticString(const std::string& classPath, const char* methodName,
                          const char* signature, std::string& result,
                          std::initializer_list<JavaArg> args = {});

// "()Z": the answer, false when the method cannot be called.
bool CallJavaBooleanMethod(const std::string& classPath, const char* methodName);
// "()V": true when it was called.
bool CallJavaVoidMethod(const std::string& classPath, const char* methodName);
// "(I)V": true when it was called.
bool CallJavaVoidMethodWithIntParam(const std::string& classPath, const char* methodName,
                                    int value);
