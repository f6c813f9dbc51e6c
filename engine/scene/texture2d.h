#pragma once

#include "engine/base/ref.h"
#include "engine/base/types.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct Image;

// An image as RGBA8888 (rows top to bottom). Backends create their own GPU or surface copy
// lazily on first draw and drop it when the texture goes away. The pixels never change after
// creation. A texture made from a PVR file knows its size from the header and reads its
// pixels on first use (an upload, a pixel query): full-screen pictures cost nothing until
// something draws them for real. A texture loaded from a file can also let go of its pixels
// (a GPU backend that holds its own copy, a picture nothing shows for now) and reads them
// again from the file when they are next needed. The content scale is texels per point: art
// drawn at twice its size has scale 2, so its sprites keep their sizes in points.
class Texture2D : public Ref {
public:
    // Takes the pixels of `image`; null when the image is empty or its buffer is too short.
    static Texture2D* createWithImage(Image&& image);
    // Decodes a PNG or PVR (v3, uncompressed RGBA8888) file held in memory; null with a
    // logged error naming `nameForErrors` when it cannot be decoded.
    static Texture2D* createWithData(const uint8_t* data, size_t size,
                                     const std::string& nameForErrors);
    // Loads the file at `path` (a full path): a PVR file's header is checked now and its
    // pixels read on first use, anything else is decoded now. Null with a logged error when
    // the file cannot be read or is not a valid image.
    static Texture2D* createWithFile(const std::string& path);

    // What reading an image file gave before a texture is made of it: decoded RGBA8888
    // pixels, or for a PVR file its size and where its pixels start, or the file's bytes in a
    // format only SDL2_image reads, or why it failed.
    struct FileContents {
        bool ok = false;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> pixels; // or the undecoded file
        bool pixelsDeferred = false; // PVR: pixels read from the file on first use
        bool undecoded = false;      // SDL2_image is not for worker threads: decoded later
        uint64_t pixelOffset = 0;
        std::string error;
    };
    // The reading half of createWithFile. Touches no shared state and logs nothing, so
    // several files can be read and decoded side by side on worker threads.
    static FileContents readFile(const std::string& path);
    // The other half, on the thread that owns the textures: the texture of what readFile
    // gave for `path`, or null with the same logged error createWithFile gives.
    static Texture2D* createWithFileContents(FileContents&& contents, const std::string& path);
    ~Texture2D() override;

    int getPixelsWide() const { return m_iWidth; }
    int getPixelsHigh() const { return m_iHeight; }
    // In points (texels / content scale).
    Size getContentSize() const {
        return Size(static_cast<float>(m_iWidth) / m_fContentScale,
                    static_cast<float>(m_iHeight) / m_fContentScale);
    }
    Size getContentSizeInPixels() const {
        return Size(static_cast<float>(m_iWidth), static_cast<float>(m_iHeight));
    }
    float getContentScale() const { return m_fContentScale; }
    // Values <= 0 are ignored.
    void setContentScale(float scale);
    // The content scale given to textures created from now on (1 at start).
    static void setDefaultContentScale(float scale);
    static float getDefaultContentScale();
    // RGBA8888, width * height * 4 bytes; valid until the pixels are dropped or unloaded.
    std::span<const uint8_t> getPixels() const {
        if (!m_bPixelsLoaded)
            readPixelsFromFile();
        if (m_pMapping != nullptr)
            return {m_pMapping + m_uPvrPixelOffset, m_uMappedPixelBytes};
        return m_pixels;
    }
    // False while the pixels are still (or again) only in the file.
    bool hasPixels() const { return m_bPixelsLoaded; }
    // Whether the pixels can be read again from the file they came from (PNG and PVR files).
    bool canReloadPixels() const { return !m_sourceFile.empty(); }
    // Frees the CPU copy of the pixels when they can be read again; backends keep theirs.
    void dropPixels();
    // Frees the pixels and every backend's copy when the pixels can be read again: a picture
    // that nothing will show for a while costs no memory until it is drawn again.
    void unload();
    // Colour of one texel, (0, 0) the top-left; transparent black outside the image.
    Color4B getPixel(int x, int y) const;
    // The file name it was loaded from (cache key), "" for textures made in code.
    const std::string& getPath() const { return m_path; }
    void setPath(const std::string& path) { m_path = path; }
    // Unique over the process run; backends key their copies on it.
    uint64_t getId() const { return m_uId; }

    bool init(Image&& image);

protected:
    Texture2D();
    // Reads the pixels from the file; a file gone, cut short or changed since it was first read
    // gives transparent pixels and a logged error.
    void readPixelsFromFile() const;
    // Maps a PVR file's pixels straight from the file; false (nothing mapped) when it cannot.
    bool mapPvrPixels(size_t bytes) const;
    void releaseMapping() const;

    int m_iWidth = 0;
    int m_iHeight = 0;
    float m_fContentScale = 1.0f;
    // Filled from m_sourceFile on first use while m_bPixelsLoaded is false.
    mutable std::vector<uint8_t> m_pixels;
    // Or a PVR file mapped read-only (its pixels at m_uPvrPixelOffset), null when not mapped.
    mutable const uint8_t* m_pMapping = nullptr;
    mutable size_t m_uMappingSize = 0;
    mutable size_t m_uMappedPixelBytes = 0;
    mutable bool m_bPixelsLoaded = true;
    // The file the pixels come from ("" for pictures made in code or from memory); a PVR
    // file's raw pixels start at m_uPvrPixelOffset, anything else is decoded again.
    std::string m_sourceFile;
    bool m_bPvr = false;
    uint64_t m_uPvrPixelOffset = 0;
    std::string m_path;
    uint64_t m_uId = 0;
};
