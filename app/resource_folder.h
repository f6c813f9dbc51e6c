#pragma once

#include <string>

// Whether `folder` can serve as the game's resource folder: a folder this process can read
// that holds every file of the resource table (the optional ".mp3" music aside). False with
// `problem` naming what is wrong, e.g. "there is no such folder" or "game_sprites.plist is
// missing (and 3 more files)".
bool CheckResourceFolder(const std::string& folder, std::string& problem);
