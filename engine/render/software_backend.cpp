/*
 * Renders batches into a 32-bit SDL surface that is either allocated here or lent by the caller.
 * An SDL software renderer and the rasteriser share that surface's pixels, so both are attached
 * and detached together whenever the target changes. A batch is cut into parallelograms and
 * triangles; each goes to the rasteriser first, and to SDL if the rasteriser declines it. Pixel
 * reads and screenshots come from the same memory.
 */
#include "engine/render/software_backend.h"

#include "engine/base/log.h"
#include "engine/scene/texture2d.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

SoftwareBackend::SoftwareBackend(int width, int height) {
    setSplitTurnedQuads(true);
    m_rasterizer.setCache(&m_scaledCopies);
    resize(width, height);
}

SoftwareBackend::~SoftwareBackend() {
    releaseSurface();
}

// Returns to the state of having no target: a borrowed surface is let go without being freed, and
// the rasteriser's null target makes its drawing and clearing do nothing.
void SoftwareBackend::releaseSurface() {
    // The renderer draws into the surface: it goes first.
    destroyRenderer();
    if (m_pSurface != nullptr && m_bOwnsSurface)
        SDL_FreeSurface(m_pSurface);
    m_pSurface = nullptr;
    m_bOwnsSurface = true;
    m_bBgra = false;
    m_rasterizer.setTarget(nullptr, 0, 0, 0);
}

bool SoftwareBackend::resize(int width, int height) {
    // A borrowed surface fails this test even at equal size, so calling this after drawInto moves
    // back to a surface of its own.
    if (m_pSurface != nullptr && m_bOwnsSurface && m_pSurface->w == width &&
        m_pSurface->h == height)
        return true;
    releaseSurface();
    if (width <= 0 || height <= 0) {
        engineLog("software renderer: bad size %dx%d", width, height);
        return false;
    }
    // RGBA32 means bytes R, G, B, A in memory on any endianness, which is the rasteriser's default
    // order and the one getPixel reads.
    m_pSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (m_pSurface == nullptr) {
        engineLog("software renderer: no %dx%d surface: %s", width, height, SDL_GetError());
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(m_pSurface);
    if (renderer == nullptr) {
        engineLog("software renderer: %s", SDL_GetError());
        return false;
    }
    setSdlRenderer(renderer);
    m_rasterizer.setTarget(static_cast<uint8_t*>(m_pSurface->pixels), m_pSurface->w, m_pSurface->h,
                           m_pSurface->pitch);
    return true;
}

bool SoftwareBackend::drawInto(SDL_Surface* surface) {
    if (surface == nullptr || surface->format == nullptr || surface->format->BytesPerPixel != 4)
        return false;
    // Passing the same surface every frame stops here and keeps the existing renderer.
    if (!m_bOwnsSurface && surface == m_pSurface && surface->pixels == m_pTargetPixels &&
        surface->w == m_iTargetWidth && surface->h == m_iTargetHeight &&
        surface->pitch == m_iTargetPitch)
        return true;
    const SDL_PixelFormat* f = surface->format;
    bool bgra = false;
    if (f->Rmask == 0x000000FFu && f->Gmask == 0x0000FF00u && f->Bmask == 0x00FF0000u)
        bgra = false;
    else if (f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu)
        bgra = true;
    else
        return false;
    // A surface that needs locking has a stable pixel pointer only while locked, but the
    // rasteriser keeps that pointer between calls.
    if (SDL_MUSTLOCK(surface) || surface->w <= 0 || surface->h <= 0)
        return false;
    // Created before the old target is released, so a failure leaves the previous one in use.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        engineLog("software renderer: %s", SDL_GetError());
        return false;
    }
    releaseSurface();
    setSdlRenderer(renderer);
    m_pSurface = surface;
    m_bOwnsSurface = false;
    m_bBgra = bgra;
    m_pTargetPixels = surface->pixels;
    m_iTargetWidth = surface->w;
    m_iTargetHeight = surface->h;
    m_iTargetPitch = surface->pitch;
    m_rasterizer.setTarget(
        static_cast<uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch,
        bgra ? SoftwareRasterizer::ByteOrder::Bgra : SoftwareRasterizer::ByteOrder::Rgba);
    return true;
}

void SoftwareBackend::beginFrame(const Color4B& clearColor) {
    m_scaledCopies.beginFrame();
    m_rasterizer.clear(clearColor);
}

void SoftwareBackend::setScaledCopiesEnabled(bool enabled) {
    m_rasterizer.setCache(enabled ? &m_scaledCopies : nullptr);
}

// Scaled copies are found by texture id, so they have to go along with whatever the base class
// holds under that id.
void SoftwareBackend::forgetTexture(uint64_t textureId) {
    m_scaledCopies.forget(textureId);
    SdlRenderBackend::forgetTexture(textureId);
}

void SoftwareBackend::drawBatch(Texture2D* texture, const BlendFunc& blend,
                                const RenderVertex* vertices, int vertexCount, const int* indices,
                                int indexCount) {
    if (getSdlRenderer() == nullptr)
        return;
    SoftwareRasterizer::Source source;
    if (texture != nullptr) {
        const std::span<const uint8_t> pixels = texture->getPixels();
        const int w = texture->getPixelsWide();
        const int h = texture->getPixelsHigh();
        // The cast makes the product size_t, after negative sizes are ruled out. A 64x32 texture
        // needs 8192 bytes.
        if (w <= 0 || h <= 0 || pixels.size() < static_cast<size_t>(w) * h * 4)
            return; // no pixels to draw
        source = SoftwareRasterizer::Source{reinterpret_cast<const uint32_t*>(pixels.data()), w, h,
                                            texture->getId()};
    }
    auto valid = [&](int index) { return index >= 0 && index < vertexCount; };
    // Leftover indices that do not fill a triangle are ignored.
    for (int i = 0; i + 3 <= indexCount;) {
        // A quad as the renderer emits it: corners bottom-left, bottom-right, top-left,
        // top-right, as the triangles (0, 1, 2) and (2, 1, 3).
        const int b = indices[i];
        // With b = 8 the pattern is 8, 9, 10, 10, 9, 11. Checking b and b + 3 bounds the two
        // between, and must precede the vertex reads.
        if (i + 6 <= indexCount && valid(b) && valid(b + 3) && indices[i + 1] == b + 1 &&
            indices[i + 2] == b + 2 && indices[i + 3] == b + 2 && indices[i + 4] == b + 1 &&
            indices[i + 5] == b + 3 &&
            SoftwareRasterizer::isParallelogram(vertices[b], vertices[b + 1], vertices[b + 2],
                                                vertices[b + 3])) {
            // drawPolygon wants corners in order around the shape, so the last two are exchanged.
            const RenderVertex* corners[4] = {&vertices[b], &vertices[b + 1], &vertices[b + 3],
                                              &vertices[b + 2]};
            // A refusal has written nothing, so the fallback does not blend the shape twice.
            if (!m_rasterizer.drawPolygon(source, blend.mode, corners, 4))
                drawThroughSdl(texture, blend, corners, 4);
            i += 6;
            continue;
        }
        // A bad index loses just this triangle. A quad that failed the test above arrives here as
        // two separate triangles.
        if (valid(indices[i]) && valid(indices[i + 1]) && valid(indices[i + 2])) {
            const RenderVertex* corners[3] = {&vertices[indices[i]], &vertices[indices[i + 1]],
                                              &vertices[indices[i + 2]]};
            if (!m_rasterizer.drawPolygon(source, blend.mode, corners, 3))
                drawThroughSdl(texture, blend, corners, 3);
        }
        i += 3;
    }
}

void SoftwareBackend::drawThroughSdl(Texture2D* texture, const BlendFunc& blend,
                                     const RenderVertex* const* corners, int count) {
    // Lone triangles: SDL's shortcut for quads would drop a quarter turn of the texture.
    RenderVertex triangles[6] = {*corners[0], *corners[1], *corners[2]};
    int n = 3;
    // Corners 0, 1, 2, 3 run around the shape, so the second half is 0, 2, 3.
    if (count == 4) {
        triangles[3] = *corners[0];
        triangles[4] = *corners[2];
        triangles[5] = *corners[3];
        n = 6;
    }
    drawTrianglesNow(texture, blend, triangles, n);
}

void SoftwareBackend::endFrame() {
    if (getSdlRenderer() != nullptr)
        SDL_RenderPresent(getSdlRenderer());
}

Color4B SoftwareBackend::getPixel(int x, int y) const {
    if (m_pSurface == nullptr || x < 0 || y < 0 || x >= m_pSurface->w || y >= m_pSurface->h)
        return Color4B(0, 0, 0, 0);
    // Rows are pitch bytes apart, which may exceed width * 4.
    const auto* row = static_cast<const uint8_t*>(m_pSurface->pixels) +
                      static_cast<size_t>(y) * m_pSurface->pitch;
    const uint8_t* p = row + static_cast<size_t>(x) * 4;
    if (m_bBgra)
        return Color4B(p[2], p[1], p[0], p[3]);
    return Color4B(p[0], p[1], p[2], p[3]);
}

bool SoftwareBackend::saveScreenshot(const std::string& path) const {
    if (m_pSurface == nullptr) {
        engineLog("screenshot \"%s\": no surface", path.c_str());
        return false;
    }
    if (IMG_SavePNG(m_pSurface, path.c_str()) != 0) {
        engineLog("screenshot \"%s\": %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}
