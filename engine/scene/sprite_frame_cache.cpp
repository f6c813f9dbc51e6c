/*
 * Turns parsed sheets into retained SpriteFrame objects and finds them by name or alias. Loading
 * from a file and from memory both parse the sheet, settle on a texture and meet in addSheet,
 * which tests the frames against the texture before it touches the maps. The state is three maps:
 * frames by name, alias to frame name, and the names each sheet added, which drive unloading. The
 * cache owns one reference per entry of the frame map and gives it back on replacement, removal or
 * destruction.
 */
#include "engine/scene/sprite_frame_cache.h"

#include "engine/base/log.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/sprite_sheet_reader.h"
#include "engine/scene/texture2d.h"
#include "engine/scene/texture_cache.h"
#include "engine/system/file_utils.h"

namespace {

SpriteFrameCache* g_pFrameCache = nullptr;

// Keeps the trailing slash so a file name can be appended directly: "ui/menu.plist" gives "ui/",
// and "menu.plist" gives "".
std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A frame must lie inside its texture; a rotated one covers its rect turned on its side.
bool insideTexture(const SpriteSheetFrame& f, const Texture2D* texture) {
    // A 30x50 picture stored rotated covers 50 texels across and 30 down, so at x = 100 it needs a
    // texture at least 150 wide.
    float w = f.rotated ? f.rect.size.height : f.rect.size.width;
    float h = f.rotated ? f.rect.size.width : f.rect.size.height;
    return f.rect.origin.x >= 0 && f.rect.origin.y >= 0 &&
           f.rect.origin.x + w <= static_cast<float>(texture->getPixelsWide()) &&
           f.rect.origin.y + h <= static_cast<float>(texture->getPixelsHigh());
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (g_pFrameCache == nullptr)
        g_pFrameCache = new SpriteFrameCache();
    return g_pFrameCache;
}

void SpriteFrameCache::destroyInstance() {
    delete g_pFrameCache;
    g_pFrameCache = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addSpriteFramesWithFile(plist, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    // The key is the name as the caller wrote it, not the resolved path. A repeated call succeeds
    // without reading anything, even when it passes another texture.
    if (m_sheets.count(plist) != 0)
        return true;
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(plist);
    if (path.empty()) {
        engineLog("sheet \"%s\": file not found", plist.c_str());
        return false;
    }
    std::vector<uint8_t> data;
    if (!files->getDataFromFile(path, data)) {
        engineLog("sheet \"%s\": cannot be read", path.c_str());
        return false;
    }
    SpriteSheetReader::Sheet sheet;
    std::string error;
    if (!SpriteSheetReader::parse(data.data(), data.size(), sheet, error)) {
        engineLog("sheet \"%s\": %s", path.c_str(), error.c_str());
        return false;
    }
    if (texture == nullptr) {
        std::string name = sheet.textureFileName;
        if (name.empty()) {
            // With no name in the metadata, "ui/menu.plist" becomes "ui/menu.png" and then
            // "menu.png". The directory comes off because the sheet's own directory is put in
            // front again below.
            size_t dot = plist.find_last_of('.');
            name = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
            size_t slash = name.find_last_of('/');
            if (slash != std::string::npos)
                name = name.substr(slash + 1);
        }
        // The texture's name is relative to the sheet; fall back to the search paths.
        std::string beside = directoryOf(path) + name;
        if (name[0] != '/' && files->isFileExist(beside))
            texture = TextureCache::getInstance()->addImage(beside);
        else
            texture = TextureCache::getInstance()->addImage(name);
        if (texture == nullptr) {
            engineLog("sheet \"%s\": texture \"%s\" cannot be loaded", path.c_str(), name.c_str());
            return false;
        }
    }
    return addSheet(plist, sheet, texture, path);
}

bool SpriteFrameCache::addSpriteFramesWithData(const uint8_t* data, size_t size, Texture2D* texture,
                                               const std::string& nameForErrors) {
    if (texture == nullptr) {
        engineLog("sheet \"%s\": no texture", nameForErrors.c_str());
        return false;
    }
    SpriteSheetReader::Sheet sheet;
    std::string error;
    if (!SpriteSheetReader::parse(data, size, sheet, error)) {
        engineLog("sheet \"%s\": %s", nameForErrors.c_str(), error.c_str());
        return false;
    }
    return addSheet(nameForErrors, sheet, texture, nameForErrors);
}

bool SpriteFrameCache::addSheet(const std::string& key, const SpriteSheetReader::Sheet& sheet,
                                Texture2D* texture, const std::string& nameForErrors) {
    // Check everything before adding anything, so a bad sheet leaves the cache as it was.
    for (const SpriteSheetFrame& f : sheet.frames) {
        if (!insideTexture(f, texture)) {
            engineLog("sheet \"%s\": frame \"%s\" lies outside its %dx%d texture",
                      nameForErrors.c_str(), f.name.c_str(), texture->getPixelsWide(),
                      texture->getPixelsHigh());
            return false;
        }
    }
    // Creates the entry even if each frame turns out to be a duplicate, so the sheet counts as
    // loaded from here on.
    std::vector<std::string>& added = m_sheets[key];
    for (const SpriteSheetFrame& f : sheet.frames) {
        // The first sheet to name a frame keeps it.
        if (m_frames.count(f.name) != 0)
            continue;
        SpriteFrame* frame =
            SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.originalSize);
        // create returns an autoreleased frame; this reference is the cache's own and keeps the
        // frame alive after the pool lets go.
        frame->retain();
        m_frames[f.name] = frame;
        added.push_back(f.name);
        for (const std::string& alias : f.aliases) {
            // An alias does not displace an existing frame or alias. If a frame of that name
            // arrives later, it wins, because lookup tries m_frames first.
            if (m_aliases.count(alias) == 0 && m_frames.count(alias) == 0)
                m_aliases[alias] = f.name;
        }
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr)
        return;
    // Retained before the old entry is released: adding the same frame again under its own name
    // must not drop its count to zero in between.
    frame->retain();
    if (auto it = m_frames.find(name); it != m_frames.end())
        it->second->release();
    m_frames[name] = frame;
}

// An alias is followed one step, to a frame name. The pointer returned is borrowed from the cache,
// so a caller that needs it beyond the frame's removal must retain it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    if (auto it = m_frames.find(name); it != m_frames.end())
        return it->second;
    if (auto alias = m_aliases.find(name); alias != m_aliases.end()) {
        if (auto it = m_frames.find(alias->second); it != m_frames.end())
            return it->second;
    }
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    if (auto it = m_frames.find(name); it != m_frames.end()) {
        it->second->release();
        m_frames.erase(it);
    }
    // Drops the alias called `name` as well as the aliases that lead to it, so none is left
    // pointing at a removed frame.
    for (auto it = m_aliases.begin(); it != m_aliases.end();) {
        if (it->first == name || it->second == name)
            it = m_aliases.erase(it);
        else
            ++it;
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = m_sheets.find(plist);
    if (sheet == m_sheets.end())
        return;
    // The names are moved out first because erasing the entry destroys its vector. With the entry
    // gone, the same plist can be loaded again.
    std::vector<std::string> names = std::move(sheet->second);
    m_sheets.erase(sheet);
    for (const std::string& name : names)
        removeSpriteFrameByName(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& [name, frame] : m_frames)
        frame->release();
    m_frames.clear();
    m_aliases.clear();
    m_sheets.clear();
}
