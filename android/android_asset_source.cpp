/*
 * Serves asset bytes by calling AssetManager.open and InputStream.read and close through JNI. The
 * method ids are looked up once in create; exists and read both go through open, which hands back
 * a stream that close must later close and release. Java exceptions are cleared on the way, so
 * callers see only true, false or null.
 */
#include "android/android_asset_source.h"

#include "engine/system/jni_helper.h"

namespace {

// An asset of 150,000 bytes arrives in at least three reads, then one more that answers -1.
constexpr jsize kChunkBytes = 64 * 1024;

} // namespace

AndroidAssetSource* AndroidAssetSource::create(JNIEnv* env, jobject assetManager) {
    if (env == nullptr || assetManager == nullptr)
        return nullptr;
    jclass managerClass = env->GetObjectClass(assetManager);
    jclass streamClass = env->FindClass("java/io/InputStream");
    jmethodID open = managerClass ? env->GetMethodID(managerClass, "open",
                                                     "(Ljava/lang/String;)Ljava/io/InputStream;")
                                  : nullptr;
    jmethodID read = streamClass ? env->GetMethodID(streamClass, "read", "([B)I") : nullptr;
    jmethodID close = streamClass ? env->GetMethodID(streamClass, "close", "()V") : nullptr;
    // A failed lookup leaves an exception pending; cleared here, it shows only as the null id
    // tested below.
    JniHelper::clearException(env);
    JniHelper::deleteLocalRef(env, managerClass);
    JniHelper::deleteLocalRef(env, streamClass);
    if (open == nullptr || read == nullptr || close == nullptr)
        return nullptr;
    auto* source = new AndroidAssetSource();
    // The argument is a local reference that dies when the native call returns; the global one
    // also keeps the manager's class loaded, and so m_open valid.
    source->m_manager = env->NewGlobalRef(assetManager);
    source->m_open = open;
    source->m_read = read;
    source->m_close = close;
    return source;
}

AndroidAssetSource::~AndroidAssetSource() {
    if (JNIEnv* env = JniHelper::getEnv())
        env->DeleteGlobalRef(m_manager);
}

jobject AndroidAssetSource::open(JNIEnv* env, const std::string& name) const {
    jstring jname = JniHelper::newStringUTF(env, name);
    if (jname == nullptr)
        return nullptr;
    jobject stream = env->CallObjectMethod(m_manager, m_open, jname);
    env->DeleteLocalRef(jname);
    // A missing asset throws FileNotFoundException: that is the answer, not an error.
    if (JniHelper::clearException(env)) {
        JniHelper::deleteLocalRef(env, stream);
        return nullptr;
    }
    return stream;
}

// Consumes the caller's reference: `stream` must not be null and must not be used afterwards.
void AndroidAssetSource::close(JNIEnv* env, jobject stream) const {
    env->CallVoidMethod(stream, m_close);
    JniHelper::clearException(env);
    env->DeleteLocalRef(stream);
}

bool AndroidAssetSource::exists(const std::string& name) const {
    JNIEnv* env = JniHelper::getEnv();
    if (env == nullptr || name.empty())
        return false;
    jobject stream = open(env, name);
    if (stream == nullptr)
        return false;
    close(env, stream);
    return true;
}

bool AndroidAssetSource::read(const std::string& name, std::vector<uint8_t>& out) const {
    out.clear();
    JNIEnv* env = JniHelper::getEnv();
    if (env == nullptr || name.empty())
        return false;
    jobject stream = open(env, name);
    if (stream == nullptr)
        return false;
    jbyteArray chunk = env->NewByteArray(kChunkBytes);
    bool ok = chunk != nullptr;
    while (ok) {
        const jint n = env->CallIntMethod(stream, m_read, chunk);
        // Tested before `n`, which means nothing while an exception is pending.
        if (JniHelper::clearException(env)) {
            ok = false;
        } else if (n < 0) {
            break;
        } else if (n > 0) {
            const size_t used = out.size();
            // Grown before the copy; an offset is kept rather than a pointer, since resize may
            // move the data.
            out.resize(used + static_cast<size_t>(n));
            env->GetByteArrayRegion(chunk, 0, n, reinterpret_cast<jbyte*>(out.data() + used));
        }
    }
    // A failed NewByteArray leaves its exception pending, and close may not call Java until it is
    // cleared.
    JniHelper::clearException(env);
    JniHelper::deleteLocalRef(env, chunk);
    close(env, stream);
    // A read that fails halfway leaves no partial data; an empty asset still answers true.
    if (!ok)
        out.clear();
    return ok;
}
