/*
 * Keeps a map of textures in which each entry owns one reference, taken on entry and given back on
 * removal. Loading turns a name into a full path, looks that path up and only then creates a
 * texture, while textures made in code sit under whatever key the caller chose. The batch loader
 * does its path lookups and map changes on the calling thread and shares out just the reading of
 * files. Returned pointers are borrowed: a caller that outlives the entry needs its own retain.
 */
#include "engine/scene/texture_cache.h"

#include "engine/base/log.h"
#include "engine/scene/bitmap_font.h"
#include "engine/scene/texture2d.h"
#include "engine/system/file_utils.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace {
TextureCache* g_pTextureCache = nullptr;
// Start-up decodes a handful of large pictures; more threads than that only cost start time.
constexpr unsigned kMaxDecodeThreads = 8;
} // namespace

TextureCache* TextureCache::getInstance() {
    if (g_pTextureCache == nullptr)
        g_pTextureCache = new TextureCache();
    return g_pTextureCache;
}

void TextureCache::destroyInstance() {
    // Fonts hold references to their page textures, so deleting the cache alone would leave those
    // alive.
    BitmapFont::purgeCachedFonts();
    delete g_pTextureCache;
    g_pTextureCache = nullptr;
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

std::string TextureCache::fullPathForImage(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(path);
    // The web's resources carry the uncompressed PVR pictures as PNGs of the same pixels.
    constexpr std::string_view kPvr = ".pvr";
    // With "ui/a.pvr" missing, four characters are cut and "ui/a.png" is tried. The PNG's path
    // then becomes the cache key, so asking for either name gives one texture.
    if (fullPath.empty() && path.size() > kPvr.size() &&
        path.compare(path.size() - kPvr.size(), kPvr.size(), kPvr) == 0)
        fullPath = files->fullPathForFilename(path.substr(0, path.size() - kPvr.size()) + ".png");
    return fullPath;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    // The name as given comes first: it finds textures added in code and full paths without a file
    // lookup.
    if (auto it = m_textures.find(path); it != m_textures.end())
        return it->second;
    std::string fullPath = fullPathForImage(path);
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
    // The texture remembers the name asked for, not the full path it is keyed by.
    texture->setPath(path);
    texture->retain();
    m_textures[fullPath] = texture;
    return texture;
}

size_t TextureCache::addImages(const std::vector<std::string>& paths) {
    struct Job {
        // Points into `paths`; the second pass compares addresses, so equal names at two positions
        // stay distinct.
        const std::string* name;
        std::string fullPath;
        Texture2D::FileContents contents;
    };
    std::vector<Job> jobs;
    size_t found = 0;
    for (const std::string& path : paths) {
        // A name that is already a key gets an empty path and is skipped below like a missing
        // file; the second pass counts it.
        std::string fullPath = m_textures.count(path) != 0 ? std::string() : fullPathForImage(path);
        const bool queued = std::any_of(jobs.begin(), jobs.end(),
                                        [&](const Job& j) { return j.fullPath == fullPath; });
        if (fullPath.empty() || m_textures.count(fullPath) != 0 || queued)
            continue;
        jobs.push_back(Job{&path, std::move(fullPath), {}});
    }

    // Each job is read and decoded by whichever thread takes it first; the calling thread
    // takes its share. Without threads (none could be started) it does them all.
    std::atomic<size_t> next{0};
    auto work = [&jobs, &next] {
        // The atomic step gives each index to one thread, and `jobs` no longer grows, so the
        // results need no lock.
        for (size_t i = next++; i < jobs.size(); i = next++)
            jobs[i].contents = Texture2D::readFile(jobs[i].fullPath);
    };
    // Three jobs on 16 cores give min(3, 8) = 3: two new threads and the caller.
    // hardware_concurrency may answer 0, which is raised to 1.
    const size_t wanted = std::min<size_t>(
        jobs.size(),
        std::max(1u, std::min(std::thread::hardware_concurrency(), kMaxDecodeThreads)));
    std::vector<std::thread> threads;
    for (size_t t = 1; t < wanted; ++t) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
    // The workers use `jobs` and `next` by reference, so they must end before the results are read
    // or this function returns.
    for (std::thread& thread : threads)
        thread.join();

    size_t k = 0;
    for (const std::string& path : paths) {
        // Jobs were queued in list order, so one index is enough. For {a, b, a} the third name
        // matches no job and goes to addImage.
        if (k < jobs.size() && jobs[k].name == &path) {
            Job& job = jobs[k++];
            Texture2D* texture =
                Texture2D::createWithFileContents(std::move(job.contents), job.fullPath);
            if (texture == nullptr)
                continue;
            texture->setPath(path);
            texture->retain();
            m_textures[job.fullPath] = texture;
            ++found;
        } else if (addImage(path) != nullptr) {
            // Cached before, named twice, or missing (which addImage logs).
            ++found;
        }
    }
    return found;
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
    if (texture == nullptr)
        return;
    // Retained before the old entry is released, so putting the same texture under its own key
    // again cannot free it.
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
    if (auto it = m_textures.find(fullPathForImage(key)); it != m_textures.end())
        return it->second;
    return nullptr;
}

void TextureCache::removeTexture(Texture2D* texture) {
    // The walk covers the whole map because one texture may sit under several keys, each with its
    // own reference.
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

size_t TextureCache::removeUnusedTextures() {
    size_t removed = 0;
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own reference. A texture under two keys counts 2 and stays.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

void TextureCache::removeAllTextures() {
    // Textures still held by sprites or frames live on until those let go.
    std::map<std::string, Texture2D*> textures;
    // The map is already empty when the releases start destroying textures.
    textures.swap(m_textures);
    for (auto& [key, texture] : textures)
        texture->release();
}
