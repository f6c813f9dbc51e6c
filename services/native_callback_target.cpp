/*
 * Keeps one process-wide manager pointer, null until Set, which is never deleted here.
 */
#include "services/native_callback_target.h"

namespace {
GameManagerBase* g_pTarget = nullptr;
} // namespace

GameManagerBase* NativeCallbackTarget::Get() {
    return g_pTarget;
}

void NativeCallbackTarget::Set(GameManagerBase* manager) {
    g_pTarget = manager;
}
