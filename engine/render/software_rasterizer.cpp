#include "engine/render/software_rasterizer.h"

#include "engine/render/render_backend.h"
#include "engine/render/scaled_copy_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// floor(x / 255) for 0 <= x <= 65535 (x a product of two bytes).
inline uint32_t div255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// div255 of two 16-bit lanes at once (bits 0-15 and 16-31), each a product of two bytes.
inline uint32_t lanesDiv255(uint32_t x) {
    return ((x + ((x >> 8) & 0x00FF00FFu) + 0x00010001u) >> 8) & 0x00FF00FFu;
}

// R and B trade places, G and A stay: a pixel for a target that keeps its bytes B, G, R, A.
inline uint32_t swapRedBlue(uint32_t p) {
    return (p & 0xFF00FF00u) | ((p << 16 | p >> 16) & 0x00FF00FFu);
}

template <bool Swap> inline uint32_t toTarget(uint32_t p) {
    if constexpr (Swap)
        return swapRedBlue(p);
    else
        return p;
}

// The vertex colour every texel is multiplied by.
struct Paint {
    uint32_t r, g, b, a;
};

template <bool Modulate> inline uint32_t modulate(uint32_t s, const Paint& p) {
    if constexpr (!Modulate) {
        return s;
    } else {
        return div255((s & 0xFFu) * p.r) | div255(((s >> 8) & 0xFFu) * p.g) << 8 |
               div255(((s >> 16) & 0xFFu) * p.b) << 16 | div255((s >> 24) * p.a) << 24;
    }
}

// One pixel of `s` (straight alpha) onto *d, as SDL's blitters combine them.
template <BlendFunc::Mode M> inline void blend(uint32_t* d, uint32_t s) {
    if constexpr (M == BlendFunc::Opaque) {
        *d = s;
    } else if constexpr (M == BlendFunc::Additive) {
        const uint32_t a = s >> 24;
        if (a == 0)
            return;
        uint32_t rb = s & 0x00FF00FFu;
        uint32_t g = (s >> 8) & 0xFFu;
        if (a < 255) {
            rb = lanesDiv255(rb * a);
            g = div255(g * a);
        }
        const uint32_t dd = *d;
        const uint32_t r = std::min(255u, (dd & 0xFFu) + (rb & 0xFFu));
        const uint32_t b = std::min(255u, ((dd >> 16) & 0xFFu) + (rb >> 16));
        g = std::min(255u, ((dd >> 8) & 0xFFu) + g);
        *d = r | g << 8 | b << 16 | (dd & 0xFF000000u);
    } else {
        const uint32_t a = s >> 24;
        if (a == 0)
            return;
        if (a == 255) {
            *d = s;
            return;
        }
        const uint32_t ia = 255 - a;
        const uint32_t dd = *d;
        const uint32_t rb =
            lanesDiv255((s & 0x00FF00FFu) * a) + lanesDiv255((dd & 0x00FF00FFu) * ia);
        const uint32_t ga = (div255(((s >> 8) & 0xFFu) * a) | a << 16) +
                            lanesDiv255(((dd >> 8) & 0x00FF00FFu) * ia);
        *d = rb | ga << 8;
    }
}

// One colour over n pixels: a fade, a plain rectangle, a stretched edge texel.
template <BlendFunc::Mode M> void fillSpan(uint32_t* d, int n, uint32_t s) {
    const uint32_t a = s >> 24;
    if (M == BlendFunc::Opaque || (M == BlendFunc::Alpha && a == 255)) {
        std::fill(d, d + n, s);
        return;
    }
    if (a == 0)
        return;
    if constexpr (M == BlendFunc::Additive) {
        for (int i = 0; i < n; ++i)
            blend<M>(d + i, s);
    } else {
        // The source's share is the same for every pixel: work it out once.
        const uint32_t ia = 255 - a;
        const uint32_t srb = lanesDiv255((s & 0x00FF00FFu) * a);
        const uint32_t sga = div255(((s >> 8) & 0xFFu) * a) | a << 16;
        int i = 0;
#if defined(__SSE2__)
        // Four pixels at a time, the same arithmetic in 16-bit lanes (r, g, b, a per pixel).
        const auto lane = [](uint32_t v) { return static_cast<short>(v); };
        const __m128i zero = _mm_setzero_si128();
        const __m128i one = _mm_set1_epi16(1);
        const __m128i keep = _mm_set1_epi16(lane(ia));
        const __m128i add =
            _mm_set_epi16(lane(a), lane(srb >> 16), lane(sga & 0xFFu), lane(srb & 0xFFu), lane(a),
                          lane(srb >> 16), lane(sga & 0xFFu), lane(srb & 0xFFu));
        const auto part = [&](__m128i x) {
            x = _mm_mullo_epi16(x, keep);
            x = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
            return _mm_add_epi16(x, add);
        };
        for (; i + 4 <= n; i += 4) {
            const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            const __m128i lo = part(_mm_unpacklo_epi8(px, zero));
            const __m128i hi = part(_mm_unpackhi_epi8(px, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; i < n; ++i) {
            const uint32_t dd = d[i];
            d[i] = (srb + lanesDiv255((dd & 0x00FF00FFu) * ia)) |
                   (sga + lanesDiv255(((dd >> 8) & 0x00FF00FFu) * ia)) << 8;
        }
    }
}

// Texel positions are 16.16 fixed point in texels.
struct Walk {
    int64_t u, v, du, dv;
};

// The blend arithmetic treats R and B alike, so on a B, G, R, A target (Swap) each texel is
// swapped once modulated and the pixels come out as the R, G, B, A ones with R and B traded.
template <BlendFunc::Mode M, bool Modulate, bool Swap>
void drawSpan(uint32_t* d, int n, const SoftwareRasterizer::Source& src, Walk w, const Paint& p) {
    const int64_t uLimit = static_cast<int64_t>(src.width) << 16;
    const int64_t vLimit = static_cast<int64_t>(src.height) << 16;
    const int64_t uLast = w.u + w.du * (n - 1);
    const int64_t vLast = w.v + w.dv * (n - 1);
    // The walk is a straight line, so both ends inside means every step inside.
    const bool inside = w.u >= 0 && w.u < uLimit && uLast >= 0 && uLast < uLimit && w.v >= 0 &&
                        w.v < vLimit && vLast >= 0 && vLast < vLimit;
    const uint32_t* texels = src.texels;
    const int tw = src.width;
    if (inside && w.du == 0 && w.dv == 0) {
        fillSpan<M>(d, n,
                    toTarget<Swap>(modulate<Modulate>(
                        texels[static_cast<size_t>(w.v >> 16) * tw + (w.u >> 16)], p)));
        return;
    }
    if (inside && w.dv == 0) {
        // Rows of the texture run along rows of the output: the common, unturned sprite.
        const uint32_t* row = texels + static_cast<size_t>(w.v >> 16) * tw;
        int64_t u = w.u;
        for (int i = 0; i < n; ++i, u += w.du)
            blend<M>(d + i, toTarget<Swap>(modulate<Modulate>(row[u >> 16], p)));
        return;
    }
    const int64_t uMax = uLimit - 1;
    const int64_t vMax = vLimit - 1;
    int64_t u = w.u;
    int64_t v = w.v;
    for (int i = 0; i < n; ++i, u += w.du, v += w.dv) {
        int64_t tu = u;
        int64_t tv = v;
        if (!inside) {
            // Past the edge the edge texels stretch, as the texture's clamp does.
            tu = std::clamp<int64_t>(tu, 0, uMax);
            tv = std::clamp<int64_t>(tv, 0, vMax);
        }
        blend<M>(d + i, toTarget<Swap>(modulate<Modulate>(
                            texels[static_cast<size_t>(tv >> 16) * tw + (tu >> 16)], p)));
    }
}

// n texels one to one onto n pixels.
// The texels are already in the target's byte order (and the paint with them).
template <BlendFunc::Mode M, bool Modulate>
void copySpan(uint32_t* d, int n, const uint32_t* s, bool opaque, const Paint& p) {
    if (!Modulate && (M == BlendFunc::Opaque || (M == BlendFunc::Alpha && opaque))) {
        std::memcpy(d, s, static_cast<size_t>(n) * 4);
        return;
    }
    for (int i = 0; i < n; ++i)
        blend<M>(d + i, modulate<Modulate>(s[i], p));
}

using SpanFunction = void (*)(uint32_t*, int, const SoftwareRasterizer::Source&, Walk,
                              const Paint&);
using CopyFunction = void (*)(uint32_t*, int, const uint32_t*, bool, const Paint&);

template <bool Modulate> CopyFunction copyFor(BlendFunc::Mode mode) {
    switch (mode) {
    case BlendFunc::Opaque:
        return copySpan<BlendFunc::Opaque, Modulate>;
    case BlendFunc::Additive:
        return copySpan<BlendFunc::Additive, Modulate>;
    case BlendFunc::Premultiplied:
    case BlendFunc::Alpha:
    default:
        return copySpan<BlendFunc::Alpha, Modulate>;
    }
}

template <bool Modulate, bool Swap> SpanFunction spanFor(BlendFunc::Mode mode) {
    switch (mode) {
    case BlendFunc::Opaque:
        return drawSpan<BlendFunc::Opaque, Modulate, Swap>;
    case BlendFunc::Additive:
        return drawSpan<BlendFunc::Additive, Modulate, Swap>;
    case BlendFunc::Premultiplied: // as SDL's software renderer: plain alpha
    case BlendFunc::Alpha:
    default:
        return drawSpan<BlendFunc::Alpha, Modulate, Swap>;
    }
}

SpanFunction spanFor(BlendFunc::Mode mode, bool modulated, bool swap) {
    if (swap)
        return modulated ? spanFor<true, true>(mode) : spanFor<false, true>(mode);
    return modulated ? spanFor<true, false>(mode) : spanFor<false, false>(mode);
}

int64_t toFixed(double texels) {
    return static_cast<int64_t>(std::floor(texels * 65536.0));
}

// A step of under half a 16.16 unit is no step: the coordinate does not change.
int64_t toStep(double texelsPerPixel) {
    const double step = texelsPerPixel * 65536.0;
    return std::fabs(step) < 0.5 ? 0 : std::llround(step);
}

} // namespace

// An upright rectangle: its extent in output pixels and its texture coordinates (in texels)
// at its left and top edges, and their steps per pixel.
struct SoftwareRasterizer::Rectangle {
    double left, right, top, bottom;
    double u, v, dudx, dvdy;
};

void SoftwareRasterizer::setTarget(uint8_t* pixels, int width, int height, int pitch,
                                   ByteOrder order) {
    m_bSwapRedBlue = order == ByteOrder::Bgra;
    m_pPixels = pixels;
    m_iWidth = pixels != nullptr ? width : 0;
    m_iHeight = pixels != nullptr ? height : 0;
    m_iPitch = pitch;
}

void SoftwareRasterizer::clear(const Color4B& color) {
    uint32_t value = uint32_t{color.r} | uint32_t{color.g} << 8 | uint32_t{color.b} << 16 |
                     uint32_t{color.a} << 24;
    if (m_bSwapRedBlue)
        value = swapRedBlue(value);
    for (int y = 0; y < m_iHeight; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(m_pPixels + static_cast<size_t>(y) * m_iPitch);
        std::fill(row, row + m_iWidth, value);
    }
}

bool SoftwareRasterizer::isParallelogram(const RenderVertex& bl, const RenderVertex& br,
                                         const RenderVertex& tl, const RenderVertex& tr) {
    // A hundredth of a pixel, and well under a texel of any texture.
    constexpr float kPositionSlack = 0.01f;
    constexpr float kCoordinateSlack = 1e-5f;
    return std::fabs(bl.x + tr.x - br.x - tl.x) <= kPositionSlack &&
           std::fabs(bl.y + tr.y - br.y - tl.y) <= kPositionSlack &&
           std::fabs(bl.u + tr.u - br.u - tl.u) <= kCoordinateSlack &&
           std::fabs(bl.v + tr.v - br.v - tl.v) <= kCoordinateSlack;
}

bool SoftwareRasterizer::drawPolygon(const Source& source, BlendFunc::Mode mode,
                                     const RenderVertex* const* corners, int count) {
    if (count < 3 || count > 4)
        return false;
    const RenderVertex& first = *corners[0];
    for (int k = 1; k < count; ++k) {
        const RenderVertex& c = *corners[k];
        if (c.r != first.r || c.g != first.g || c.b != first.b || c.a != first.a)
            return false;
    }
    // Fully transparent paint blends to nothing.
    if (m_pPixels == nullptr || (first.a == 0 && mode != BlendFunc::Opaque))
        return true;
    static const uint32_t kWhite = 0xFFFFFFFFu;
    Source src = source;
    if (src.texels == nullptr || src.width <= 0 || src.height <= 0)
        src = Source{&kWhite, 1, 1};

    // Texture coordinates are affine in the output: solve them from the first three corners.
    const double ax = first.x;
    const double ay = first.y;
    const double e1x = corners[1]->x - ax, e1y = corners[1]->y - ay;
    const double e2x = corners[2]->x - ax, e2y = corners[2]->y - ay;
    const double det = e1x * e2y - e1y * e2x;
    if (std::fabs(det) < 1e-9)
        return true; // no area
    const double tw = src.width;
    const double th = src.height;
    const double du1 = (corners[1]->u - first.u) * tw, du2 = (corners[2]->u - first.u) * tw;
    const double dv1 = (corners[1]->v - first.v) * th, dv2 = (corners[2]->v - first.v) * th;
    const double dudx = (e2y * du1 - e1y * du2) / det;
    const double dudy = (e1x * du2 - e2x * du1) / det;
    const double dvdx = (e2y * dv1 - e1y * dv2) / det;
    const double dvdy = (e1x * dv2 - e2x * dv1) / det;
    const double u0 = first.u * tw;
    const double v0 = first.v * th;

    const bool modulated = first.r != 255 || first.g != 255 || first.b != 255 || first.a != 255;
    // Upright: edges along the output's rows and columns, and the texture along them too.
    constexpr double kSlack = 1e-3;
    const double f1x = corners[1]->x - ax, f1y = corners[1]->y - ay;
    const double f3x = corners[3 % count]->x - ax, f3y = corners[3 % count]->y - ay;
    const bool upright = count == 4 &&
                         ((std::fabs(f1y) < kSlack && std::fabs(f3x) < kSlack) ||
                          (std::fabs(f1x) < kSlack && std::fabs(f3y) < kSlack)) &&
                         toStep(dudy) == 0 && toStep(dvdx) == 0;
    if (upright) {
        // Upright: sampled from the corner nearest the top-left, whose texture coordinates
        // are the vertex's own (not worked out from where the rectangle stands).
        const RenderVertex* corner = corners[0];
        Rectangle rect{corner->x, corner->x, corner->y, corner->y, 0, 0, dudx, dvdy};
        for (int k = 1; k < 4; ++k) {
            const RenderVertex* c = corners[k];
            rect.left = std::min(rect.left, static_cast<double>(c->x));
            rect.right = std::max(rect.right, static_cast<double>(c->x));
            rect.top = std::min(rect.top, static_cast<double>(c->y));
            rect.bottom = std::max(rect.bottom, static_cast<double>(c->y));
        }
        double uLeft = 0.0, vTop = 0.0;
        bool haveU = false, haveV = false;
        for (int k = 0; k < 4; ++k) {
            const RenderVertex* c = corners[k];
            if (!haveU && c->x == rect.left) {
                uLeft = c->u * tw;
                haveU = true;
            }
            if (!haveV && c->y == rect.top) {
                vTop = c->v * th;
                haveV = true;
            }
        }
        rect.u = uLeft;
        rect.v = vTop;
        drawRectangle(src, mode, modulated, rect, first);
        return true;
    }
    const SpanFunction span = spanFor(mode, modulated, m_bSwapRedBlue);
    const Paint paint{first.r, first.g, first.b, first.a};
    const int64_t du = toStep(dudx);
    const int64_t dv = toStep(dvdx);

    float yMin = first.y, yMax = first.y;
    for (int k = 1; k < count; ++k) {
        yMin = std::min(yMin, corners[k]->y);
        yMax = std::max(yMax, corners[k]->y);
    }
    // Pixel (i, j) is covered when its centre (i + 0.5, j + 0.5) is inside, left and top edges
    // included, so polygons sharing an edge cover each pixel once.
    const int rowBegin = std::max(0, static_cast<int>(std::ceil(yMin - 0.5f)));
    const int rowEnd = std::min(m_iHeight, static_cast<int>(std::ceil(yMax - 0.5f)));
    for (int j = rowBegin; j < rowEnd; ++j) {
        const double yc = j + 0.5;
        double xl = 0.0, xr = 0.0;
        bool crossed = false;
        for (int k = 0; k < count; ++k) {
            const RenderVertex& a = *corners[k];
            const RenderVertex& b = *corners[(k + 1) % count];
            if (a.y == b.y || yc < std::min(a.y, b.y) || yc > std::max(a.y, b.y))
                continue;
            const double x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            xl = crossed ? std::min(xl, x) : x;
            xr = crossed ? std::max(xr, x) : x;
            crossed = true;
        }
        if (!crossed)
            continue;
        const int colBegin = std::max(0, static_cast<int>(std::ceil(xl - 0.5)));
        const int colEnd = std::min(m_iWidth, static_cast<int>(std::ceil(xr - 0.5)));
        if (colBegin >= colEnd)
            continue;
        const double xc = colBegin + 0.5;
        Walk w;
        w.u = toFixed(u0 + dudx * (xc - ax) + dudy * (yc - ay));
        w.v = toFixed(v0 + dvdx * (xc - ax) + dvdy * (yc - ay));
        w.du = du;
        w.dv = dv;
        auto* row = reinterpret_cast<uint32_t*>(m_pPixels + static_cast<size_t>(j) * m_iPitch);
        span(row + colBegin, colEnd - colBegin, src, w, paint);
    }
    return true;
}

void SoftwareRasterizer::drawRectangle(const Source& src, BlendFunc::Mode mode, bool modulated,
                                       const Rectangle& rect, const RenderVertex& color) {
    // Pixels whose centres are inside, as for any polygon; pixel k of the rectangle samples
    // at k + 0.5 from its left edge.
    const int c0 = static_cast<int>(std::ceil(rect.left - 0.5));
    const int c1 = static_cast<int>(std::ceil(rect.right - 0.5));
    const int r0 = static_cast<int>(std::ceil(rect.top - 0.5));
    const int r1 = static_cast<int>(std::ceil(rect.bottom - 0.5));
    const int colBegin = std::max(0, c0);
    const int colEnd = std::min(m_iWidth, c1);
    const int rowBegin = std::max(0, r0);
    const int rowEnd = std::min(m_iHeight, r1);
    if (colBegin >= colEnd || rowBegin >= rowEnd)
        return;
    const int64_t du = toStep(rect.dudx);
    const int64_t dv = toStep(rect.dvdy);
    const int64_t u = toFixed(rect.u + 0.5 * rect.dudx);
    const int64_t v = toFixed(rect.v + 0.5 * rect.dvdy);
    const Paint paint{color.r, color.g, color.b, color.a};

    int slot = -1;
    if (m_pCache != nullptr && src.id != 0) {
        ScaledCopyCache::Key key;
        key.texture = src.id;
        key.u = u;
        key.v = v;
        key.du = du;
        key.dv = dv;
        key.swapped = m_bSwapRedBlue;
        // The most pixels the rectangle can cover wherever it stands.
        key.width = static_cast<int>(std::lround(rect.right - rect.left)) + 1;
        key.height = static_cast<int>(std::lround(rect.bottom - rect.top)) + 1;
        if (c1 - c0 <= key.width && r1 - r0 <= key.height)
            slot = m_pCache->find(key);
    }
    const int n = colEnd - colBegin;
    if (slot >= 0) {
        const CopyFunction copy = modulated ? copyFor<true>(mode) : copyFor<false>(mode);
        const ScaledCopyCache::Texels texels{src.texels, src.width, src.height};
        // The copy holds texels in the target's byte order: the paint goes along.
        const Paint copyPaint = m_bSwapRedBlue ? Paint{paint.b, paint.g, paint.r, paint.a} : paint;
        for (int j = rowBegin; j < rowEnd; ++j) {
            const ScaledCopyCache::Row row = m_pCache->row(slot, j - r0, texels);
            auto* out = reinterpret_cast<uint32_t*>(m_pPixels + static_cast<size_t>(j) * m_iPitch);
            copy(out + colBegin, n, row.texels + (colBegin - c0), row.opaque, copyPaint);
        }
        return;
    }
    const SpanFunction span = spanFor(mode, modulated, m_bSwapRedBlue);
    for (int j = rowBegin; j < rowEnd; ++j) {
        Walk w{u + du * (colBegin - c0), v + dv * (j - r0), du, 0};
        auto* out = reinterpret_cast<uint32_t*>(m_pPixels + static_cast<size_t>(j) * m_iPitch);
        span(out + colBegin, n, src, w, paint);
    }
}
