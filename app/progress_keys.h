#pragma once

#include <string>

// Names of the progress record's settings keys. Saved games are read back under exactly these
// names, so they are a file format.
namespace progress_keys {

// "LevelState", world 0, level 9 -> "LevelState0009"; world 2, level 20 -> "LevelState0220".
// The world takes one digit and the level index always two.
std::string LevelKey(const char* prefix, int world, int level);
// "WorldTokens", 2 -> "WorldTokens2".
std::string WorldKey(const char* prefix, int world);

} // namespace progress_keys
