/*
 * Holds the pointer to the platform calls in use, which is never null because Set replaces null
 * with a do-nothing object.
 */
#include "app/platform_calls.h"

namespace {

PlatformCalls g_noPlatformCalls;
PlatformCalls* g_pPlatformCalls = &g_noPlatformCalls;

} // namespace

PlatformCalls& PlatformCalls::Get() {
    return *g_pPlatformCalls;
}

void PlatformCalls::Set(PlatformCalls* calls) {
    g_pPlatformCalls = calls != nullptr ? calls : &g_noPlatformCalls;
}
