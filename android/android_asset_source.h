#pragma once

#include "engine/system/asset_source.h"

#include <jni.h>

// The APK's assets through the activity's android.content.res.AssetManager: each read opens
// the asset as a stream and copies it out. Works on any thread (threads are attached to the
// VM on first use); the method ids and a global reference to the manager are taken once, on
// the thread that creates it.
class AndroidAssetSource : public AssetSource {
public:
    // Null when `assetManager` is null or its methods cannot be found.
    static AndroidAssetSource* create(JNIEnv* env, jobject assetManager);
    ~AndroidAssetSource() override;

    bool exists(const std::string& name) const override;
    bool read(const std::string& name, std::vector<uint8_t>& out) const override;

private:
    AndroidAssetSource() = default;
    // The open stream (a new local reference) or null, with any exception cleared.
    jobject open(JNIEnv* env, const std::string& name) const;
    void close(JNIEnv* env, jobject stream) const;

    jobject m_manager = nullptr; // global reference
    jmethodID m_open = nullptr;
    jmethodID m_read = nullptr;
    jmethodID m_close = nullptr;
};
