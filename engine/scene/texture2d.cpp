#include "engine/scene/texture2d.h"

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/render/image.h"
#include "engine/render/pvr_reader.h"
#include "engine/render/render_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>

namespace {

std::atomic<uint64_t> g_nextTextureId{1};
float g_defaultContentScale = 1.0f;

// Decodes PNG (or anything SDL2_image reads) into RGBA8888 rows.
bool decodeWithSdlImage(const uint8_t* data, size_t size, Image& out, std::string& error) {
    if (size > static_cast<size_t>(INT32_MAX)) {
        error = "image too large";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (rw == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (loaded == nullptr) {
        error = std::string("not a readable image (") + IMG_GetError() + ")";
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = std::string("cannot convert to RGBA (") + SDL_GetError() + ")";
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

} // namespace

Texture2D::Texture2D() : m_fContentScale(g_defaultContentScale), m_uId(g_nextTextureId++) {}

void Texture2D::setContentScale(float scale) {
    if (scale > 0.0f)
        m_fContentScale = scale;
}

void Texture2D::setDefaultContentScale(float scale) {
    if (scale > 0.0f)
        g_defaultContentScale = scale;
}

float Texture2D::getDefaultContentScale() {
    return g_defaultContentScale;
}

Texture2D::~Texture2D() {
    RenderBackend::textureDestroyed(m_uId);
}

Texture2D* Texture2D::createWithImage(Image&& image) {
    auto* texture = new Texture2D();
    if (!texture->init(std::move(image))) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithData(const uint8_t* data, size_t size,
                                     const std::string& nameForErrors) {
    Image image;
    std::string error;
    bool ok = false;
    if (data == nullptr || size == 0)
        error = "empty file";
    else if (PvrReader::looksLikePvr(data, size))
        ok = PvrReader::read(data, size, image, error);
    else
        ok = decodeWithSdlImage(data, size, image, error);
    if (!ok) {
        engineLog("texture \"%s\": %s", nameForErrors.c_str(), error.c_str());
        return nullptr;
    }
    Texture2D* texture = createWithImage(std::move(image));
    if (texture == nullptr)
        engineLog("texture \"%s\": image has no pixels", nameForErrors.c_str());
    return texture;
}

Texture2D* Texture2D::createWithFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff fileSize = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (fileSize < 0) {
        engineLog("texture \"%s\": cannot be read", path.c_str());
        return nullptr;
    }
    uint8_t header[PvrReader::kHeaderSize] = {};
    const size_t headerSize = std::min(PvrReader::kHeaderSize, static_cast<size_t>(fileSize));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(header), static_cast<std::streamsize>(headerSize));
    if (!in || !PvrReader::looksLikePvr(header, headerSize)) {
        std::vector<uint8_t> data;
        if (!FileUtils::getInstance()->getDataFromFile(path, data)) {
            engineLog("texture \"%s\": cannot be read", path.c_str());
            return nullptr;
        }
        return createWithData(data.data(), data.size(), path);
    }
    PvrReader::Layout layout;
    std::string error;
    if (!PvrReader::readHeader(header, headerSize, static_cast<uint64_t>(fileSize), layout,
                               error)) {
        engineLog("texture \"%s\": %s", path.c_str(), error.c_str());
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->m_iWidth = layout.width;
    texture->m_iHeight = layout.height;
    texture->m_pendingFile = path;
    texture->m_uPendingOffset = layout.pixelOffset;
    texture->autorelease();
    return texture;
}

void Texture2D::readPendingPixels() const {
    const size_t bytes = static_cast<size_t>(m_iWidth) * m_iHeight * 4;
    m_pixels.assign(bytes, 0);
    std::ifstream in(m_pendingFile, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(m_uPendingOffset));
    in.read(reinterpret_cast<char*>(m_pixels.data()), static_cast<std::streamsize>(bytes));
    if (!in || static_cast<size_t>(in.gcount()) != bytes) {
        engineLog("texture \"%s\": pixels cannot be read (the file changed since it was "
                  "opened); drawn transparent",
                  m_pendingFile.c_str());
        std::fill(m_pixels.begin(), m_pixels.end(), 0);
    }
    m_pendingFile.clear();
    m_pendingFile.shrink_to_fit();
}

bool Texture2D::init(Image&& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4)
        return false;
    m_iWidth = image.width;
    m_iHeight = image.height;
    m_pixels = std::move(image.pixels);
    m_pixels.resize(static_cast<size_t>(m_iWidth) * m_iHeight * 4);
    return true;
}

Color4B Texture2D::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight)
        return Color4B(0, 0, 0, 0);
    const uint8_t* p = getPixels().data() + (static_cast<size_t>(y) * m_iWidth + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}
