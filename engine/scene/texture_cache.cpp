#include "engine/scene/texture_cache.h"

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/scene/bitmap_font.h"
#include "engine/scene/texture2d.h"

#include <vector>

namespace {
TextureCache* g_pTextureCache = nullptr;
}

TextureCache* TextureCache::getInstance() {
    if (g_pTextureCache == nullptr)
        g_pTextureCache = new TextureCache();
    return g_pTextureCache;
}

void TextureCache::destroyInstance() {
    BitmapFont::purgeCachedFonts();
    delete g_pTextureCache;
    g_pTextureCache = nullptr;
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (auto it = m_textures.find(path); it != m_textures.end())
        return it->second;
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty()) {
        engineLog("texture \"%s\": file not found", path.c_str());
        return nullptr;
    }
    // Keyed by the file found, so a sheet's texture (named beside its plist) and the same
    // image named by the game are one texture, and one batch.
    if (auto it = m_textures.find(fullPath); it != m_textures.end())
        return it->second;
    Texture2D* texture = Texture2D::createWithFile(fullPath);
    if (texture == nullptr)
        return nullptr;
    texture->setPath(path);
    texture->retain();
    m_textures[fullPath] = texture;
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
    if (texture == nullptr)
        return;
    texture->retain();
    if (auto it = m_textures.find(key); it != m_textures.end())
        it->second->release();
    if (texture->getPath().empty())
        texture->setPath(key);
    m_textures[key] = texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (auto it = m_textures.find(key); it != m_textures.end())
        return it->second;
    if (auto it = m_textures.find(FileUtils::getInstance()->fullPathForFilename(key));
        it != m_textures.end())
        return it->second;
    return nullptr;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second == texture) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (Texture2D* texture = getTextureForKey(key))
        removeTexture(texture);
}

void TextureCache::removeAllTextures() {
    // Textures still held by sprites or frames live on until those let go.
    std::map<std::string, Texture2D*> textures;
    textures.swap(m_textures);
    for (auto& [key, texture] : textures)
        texture->release();
}
