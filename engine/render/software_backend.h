#pragma once

#include "engine/render/scaled_copy_cache.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/software_rasterizer.h"

#include <string>

struct SDL_Surface;

// Draws into an RGBA surface: no display needed, the same pixels on every run. Textures are
// sampled nearest, so tests can name exact texels. Quads and triangles of one colour (all the
// renderer emits) are filled by our own rasteriser straight from the texture's pixels, in a
// single pass over the covered pixels; anything else goes through SDL's software renderer on
// the same surface.
class SoftwareBackend : public SdlRenderBackend {
public:
    SoftwareBackend(int width, int height);
    ~SoftwareBackend() override;

    // Draws into a new surface of this size from the next frame on (the same size: nothing
    // changes); false, with nothing drawn until a good size, when it cannot be made.
    bool resize(int width, int height);
    // Draws into `surface` (the caller's, which must outlive its use here) from the next frame
    // on, with the same pixels as into a surface of its own: a window's surface, so no frame
    // is copied. False, with nothing changed, unless its pixels are 32 bits of bytes R, G, B
    // and A or B, G, R and A (the last byte may be unused).
    bool drawInto(SDL_Surface* surface);

    void beginFrame(const Color4B& clearColor) override;
    void drawBatch(Texture2D* texture, const BlendFunc& blend, const RenderVertex* vertices,
                   int vertexCount, const int* indices, int indexCount) override;
    void endFrame() override;

    // Colour of an output pixel, (0, 0) the top-left; transparent black outside.
    Color4B getPixel(int x, int y) const;
    SDL_Surface* getSurface() const { return m_pSurface; }
    // Whether big rectangles drawn at one scale keep scaled copies (on by default). The
    // pixels are the same either way; only the time differs.
    void setScaledCopiesEnabled(bool enabled);
    // Writes the last frame as a PNG; false (and a logged error) on failure.
    bool saveScreenshot(const std::string& path) const;

protected:
    void forgetTexture(uint64_t textureId) override;

private:
    void releaseSurface();
    // Draws one primitive (three or four corners) SDL's way, as lone triangles.
    void drawThroughSdl(Texture2D* texture, const BlendFunc& blend,
                        const RenderVertex* const* corners, int count);

    SDL_Surface* m_pSurface = nullptr;
    // False when m_pSurface is the caller's (drawInto); then its pixels, size and pitch as
    // they were, to tell a new surface at the same address.
    bool m_bOwnsSurface = true;
    void* m_pTargetPixels = nullptr;
    int m_iTargetWidth = 0;
    int m_iTargetHeight = 0;
    int m_iTargetPitch = 0;
    bool m_bBgra = false;
    SoftwareRasterizer m_rasterizer;
    ScaledCopyCache m_scaledCopies;
};
