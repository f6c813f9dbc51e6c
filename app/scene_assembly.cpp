/*
 * Keeps one unowned pointer, which must outlive its use through Get.
 */
#include "app/scene_assembly.h"

namespace {

SceneAssembly* g_pSceneAssembly = nullptr;

} // namespace

SceneAssembly* SceneAssembly::Get() {
    return g_pSceneAssembly;
}

void SceneAssembly::Set(SceneAssembly* assembly) {
    g_pSceneAssembly = assembly;
}
