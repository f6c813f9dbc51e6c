#pragma once

#include <jni.h>

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// The Java side, played in C++: a JavaVM and JNIEnv whose functions record every static call
// the game makes (class, method, signature, arguments), answer scripted values, and can run
// an action while a method runs (to fire native callbacks from inside it). It also checks the
// JNI rules a real VM would: no call while an exception is pending, no use of a deleted
// reference, every local reference and every pinned string given back.
//
// Every Java method the game may call exists by default under the four helper classes (any
// class path whose last part is AdHelper, VideoAdHelper, NativeExtensions or
// EveryplayHelper), answering false, "" or nothing.
class FakeJava {
public:
    // One recorded call: "AdHelper.nativeInitAdMob(ILjava/lang/String;Z)V 1,"id",true".
    struct Call {
        std::string classPath;
        std::string method;
        std::string signature;
        std::vector<std::string> args;
        // The class's last path part, the method, signature and arguments on one line.
        std::string Line() const;
    };

    // Installs itself as the VM of JniHelper; the destructor puts back the one before it.
    FakeJava();
    ~FakeJava();
    FakeJava(const FakeJava&) = delete;
    FakeJava& operator=(const FakeJava&) = delete;

    JNIEnv* Env() { return &m_env; }
    JavaVM* Vm() { return &m_vm; }

    // Scripts, by method name (the names are unique across the helper classes).
    void SetBool(const std::string& method, bool answer);
    // Null answers a null Java string.
    void SetString(const std::string& method, const char* answer);
    void Remove(const std::string& method);
    void Throw(const std::string& method);
    void During(const std::string& method, std::function<void()> action);

    const std::vector<Call>& Calls() const { return m_calls; }
    // The calls so far as lines, and forgets them.
    std::vector<std::string> TakeLines();

    int LiveLocalRefs() const { return m_iLiveLocalRefs; }
    int PinnedStrings() const { return m_iPinnedStrings; }
    const std::vector<std::string>& Violations() const { return m_violations; }

    // A string as a Java caller hands it to a native callback; deleted by the caller.
    jstring NewJavaString(const std::u16string& text);
    void DeleteJavaString(jstring text);

    // The instance the JNI functions belong to.
    static FakeJava* Current();

    // Internals used by the JNI function table.
    struct Object {
        enum EKind { EKind_Class, EKind_String } kind;
        std::string className;
        std::u16string text;
        bool live;
        // Made by the library (a local reference it must delete), not by the test.
        bool counted;
    };
    struct Method {
        std::string className; // last path part
        std::string name;
        std::string signature;
        bool present = true;
        bool throws = false;
        bool boolAnswer = false;
        bool stringNull = false;
        std::string stringAnswer;
        std::function<void()> during;
    };
    Object* NewObject(Object::EKind kind, std::string className, std::u16string text,
                      bool counted = true);
    Object* Live(jobject ref, const char* where);
    void Violation(const std::string& what) { m_violations.push_back(what); }
    bool CheckNoPendingException(const char* where);
    Method* FindMethod(const std::string& className, const std::string& name,
                       const std::string& signature);
    Method* FindByName(const std::string& name);
    jvalue Invoke(jclass cls, jmethodID id, const jvalue* args, char returnKind);

    bool m_bExceptionPending = false;
    int m_iLiveLocalRefs = 0;
    int m_iPinnedStrings = 0;

private:
    JNINativeInterface_ m_functions{};
    JNIInvokeInterface_ m_invoke{};
    JNIEnv m_env{};
    JavaVM m_vm{};
    std::deque<Object> m_objects;
    std::set<const Object*> m_liveObjects;
    std::deque<Method> m_methods;
    std::vector<Call> m_calls;
    std::vector<std::string> m_violations;
    FakeJava* m_pPrevious = nullptr;
};
