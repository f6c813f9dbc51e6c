#pragma once

#include <map>
#include <string>
#include <vector>

class Texture2D;

// Textures by file name. Files are found through FileUtils' search paths; PNG files are
// decoded with libpng (other formats through SDL2_image), ".pvr" files go through the PVR
// reader (header now, pixels on first use).
class TextureCache {
public:
    static TextureCache* getInstance();
    // Drops every texture, the cached bitmap fonts (which hold their page textures) and the
    // instance (tests, harness teardown).
    static void destroyInstance();

    // The cached texture for `path`, loading it on first use; null (and a logged error) when
    // the file is missing or cannot be decoded. Names that lead to the same file share one
    // texture. A missing "x.pvr" is looked for as "x.png" (the web's lighter resources).
    Texture2D* addImage(const std::string& path);
    // addImage for each of `paths`, the files not yet loaded read and decoded side by side
    // on worker threads. Textures enter the cache in list order and a missing or broken file
    // is logged, in list order, with addImage's message naming it; the results do not depend
    // on the threads. Answers how many of the names now have a texture.
    size_t addImages(const std::vector<std::string>& paths);
    // Registers a texture made in code under `key` (retained); replaces an older one.
    void addTexture(const std::string& key, Texture2D* texture);
    // By the key given to addTexture, or a name addImage would resolve to a loaded file.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Drops the textures nothing but the cache holds (the system is short of memory); they
    // load again when next asked for. Answers how many went.
    size_t removeUnusedTextures();
    size_t getTextureCount() const { return m_textures.size(); }

    ~TextureCache();

private:
    TextureCache() = default;
    static std::string fullPathForImage(const std::string& path);
    std::map<std::string, Texture2D*> m_textures;
};
