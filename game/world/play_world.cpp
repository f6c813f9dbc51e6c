/*
 * Defines the global session pointer, null until a session registers itself.
 */
#include "game/world/play_world.h"

PlayWorld* g_pPlayWorld = nullptr;
