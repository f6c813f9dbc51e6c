#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where the game's packed resources come from when they are not loose files: the APK's asset
// manager on a device, a folder in tests and in the host build of the Android configuration.
// Names are relative ("game_sprites.plist"). Textures are read on worker threads, so both
// calls must be safe to make from several threads at once.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual bool exists(const std::string& name) const = 0;
    // The whole asset into `out` (its capacity reused); false and an empty `out` when it is
    // missing or cannot be read.
    virtual bool read(const std::string& name, std::vector<uint8_t>& out) const = 0;
};
