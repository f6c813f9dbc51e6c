#pragma once

#include "engine/base/types.h"

#include <cstdint>

class ScaledCopyCache;
struct RenderVertex;

// Fills triangles and parallelograms of one colour straight into 32-bit pixels (bytes R, G,
// B, A, or B, G, R, A): nearest texel at each pixel centre, SDL's arithmetic for colour modulation
// and the blend modes (premultiplied falls back to plain alpha, as SDL's software renderer does).
// Transparent texels cost no writes and opaque unmodulated ones a plain store.
class SoftwareRasterizer {
public:
    // Texels as the texture keeps them (RGBA8888, rows top to bottom, no padding); null
    // draws untextured (a white texel).
    struct Source {
        const uint32_t* texels = nullptr;
        int width = 0;
        int height = 0;
        // The texture's id, for the scaled copies (0: none kept).
        uint64_t id = 0;
    };

    // How the target keeps a pixel's bytes: R, G, B, A (as textures do) or B, G, R, A (most
    // windows' XRGB8888). Either way the colours drawn are the same.
    enum class ByteOrder { Rgba, Bgra };
    void setTarget(uint8_t* pixels, int width, int height, int pitch,
                   ByteOrder order = ByteOrder::Rgba);
    // Where big rectangles drawn at one scale keep their scaled copies (null: none). Stays the
    // caller's.
    void setCache(ScaledCopyCache* cache) { m_pCache = cache; }
    // Every pixel set to `color`, blending nothing.
    void clear(const Color4B& color);
    // Draws the convex polygon `corners` (3 or 4 vertices in order around it; a 4-gon must be
    // a parallelogram in position and texture coordinates). Its texture coordinates run
    // affinely from the first three corners. An upright rectangle is sampled from its own
    // corner (its texels do not shift with a fraction of a pixel of its position). False, with
    // nothing drawn, when the corners do not share one colour (the caller draws those another way).
    bool drawPolygon(const Source& source, BlendFunc::Mode mode, const RenderVertex* const* corners,
                     int count);

    // Whether four corners in the order bottom-left, bottom-right, top-left, top-right form a
    // parallelogram in position and texture coordinates (so drawPolygon takes them).
    static bool isParallelogram(const RenderVertex& bl, const RenderVertex& br,
                                const RenderVertex& tl, const RenderVertex& tr);

private:
    struct Rectangle;
    void drawRectangle(const Source& source, BlendFunc::Mode mode, bool modulated,
                       const Rectangle& rect, const RenderVertex& color);

    ScaledCopyCache* m_pCache = nullptr;
    uint8_t* m_pPixels = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iPitch = 0;
    bool m_bSwapRedBlue = false;
};
