#pragma once

#include "engine/scene/sprite_sheet_reader.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class SpriteFrame;
class Texture2D;

// Sprite frames by name, filled from sheet property lists (formats 2 and 3: trimmed,
// rotated, aliases).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    // Drops every frame and the instance (tests).
    static void destroyInstance();

    // Reads the sheet and its texture (the plist's texture name, else the plist's name with
    // ".png"), found next to the plist. False, with a logged error, when either cannot be read;
    // nothing is added then.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture given.
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // A sheet held in memory; `nameForErrors` names it in messages.
    bool addSpriteFramesWithData(const uint8_t* data, size_t size, Texture2D* texture,
                                 const std::string& nameForErrors);

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when unknown (no log: callers probe). Looks up without making a string, so a
    // level can be built during play without allocating.
    SpriteFrame* getSpriteFrameByName(std::string_view name) const;
    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames (and aliases) that the given sheet added.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return m_frames.size(); }

    ~SpriteFrameCache();

private:
    SpriteFrameCache() = default;
    bool addSheet(const std::string& key, const SpriteSheetReader::Sheet& sheet, Texture2D* texture,
                  const std::string& nameForErrors);

    std::map<std::string, SpriteFrame*, std::less<>> m_frames;
    std::map<std::string, std::string, std::less<>> m_aliases;
    // Names each loaded sheet added, so a sheet can be unloaded and is not loaded twice.
    std::map<std::string, std::vector<std::string>> m_sheets;
};
