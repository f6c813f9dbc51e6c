#include "engine/system/jni_helper.h"

#include <gtest/gtest.h>

namespace {

// The desktop game runs without a Java VM: every lookup must fail cleanly.
TEST(JniHelperWithoutVmTest, EveryLookupFails) {
    JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    JniMethodInfo info;
    info.methodID = reinterpret_cast<jmethodID>(1); // stale values must not survive
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "com/tamsik/extensions/NativeExtensions",
                                                "isTablet", "()Z"));
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_EQ(info.methodID, nullptr);
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, nullptr, nullptr, nullptr));
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
    EXPECT_EQ(JniHelper::newStringUTF(nullptr, "text"), nullptr);
    JniHelper::deleteLocalRefs(info);
    JniHelper::deleteLocalRef(nullptr, nullptr);
    EXPECT_FALSE(JniHelper::clearException(nullptr));
}

} // namespace
