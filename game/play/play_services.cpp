/*
 * A pointer that starts at a static default object makes Get usable before any Set.
 */
#include "game/play/play_services.h"

namespace {
PlayServices g_defaultServices;
PlayServices* g_pServices = &g_defaultServices;
} // namespace

PlayServices* PlayServices::Get() {
    return g_pServices;
}

void PlayServices::Set(PlayServices* services) {
    g_pServices = services ? services : &g_defaultServices;
}
