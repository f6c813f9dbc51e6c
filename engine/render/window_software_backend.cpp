/*
 * Shows frames rasterised on the CPU through the SDL surface of a window. At the start of each
 * frame target() chooses where to draw: the window's surface itself, or a separate buffer of the
 * window's pixel size. endFrame then either just shows the surface or first copies the buffer into
 * it row by row, reordering the colour bytes. The choice is kept in m_bDirect between the two
 * calls, so beginFrame has to come before endFrame.
 */
#include "engine/render/window_software_backend.h"

#include "engine/base/log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Bit offset of a mask that covers one whole byte, or -1. The red mask of a 16-bit 565 pixel,
// 0xF800, gives -1, which makes copyRgbaToPixels refuse the layout.
int maskShift(uint32_t mask) {
    switch (mask) {
    case 0x000000FFu:
        return 0;
    case 0x0000FF00u:
        return 8;
    case 0x00FF0000u:
        return 16;
    case 0xFF000000u:
        return 24;
    default:
        return -1;
    }
}

// R and B trade places, G and A stay: RGBA bytes to the XRGB8888 words of most X11 visuals.
void swapRedAndBlue(const uint32_t* in, uint32_t* out, int count) {
    // One index runs through all the loops, each taking over where the last one stopped.
    int i = 0;
#if defined(__SSE2__)
    const __m128i keep = _mm_set1_epi32(static_cast<int>(0xFF00FF00u));
    const __m128i rb = _mm_set1_epi32(0x00FF00FF);
    // Rotating a pixel by 16 bits swaps its R and B bytes: 0x80102030 becomes 0x20308010, masked
    // to 0x00300010; with the kept 0x80002000 the result is 0x80302010.
    auto convert = [&](int k) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + k));
        const __m128i swapped =
            _mm_and_si128(_mm_or_si128(_mm_slli_epi32(p, 16), _mm_srli_epi32(p, 16)), rb);
        return _mm_or_si128(_mm_and_si128(p, keep), swapped);
    };
    // The window's pixels are only written here and read by the display server: streaming
    // stores skip reading them into the cache first (a frame is megabytes).
    for (; i < count && (reinterpret_cast<uintptr_t>(out + i) & 15) != 0; ++i)
        out[i] = (in[i] & 0xFF00FF00u) | ((in[i] << 16 | in[i] >> 16) & 0x00FF00FFu);
    // Streaming stores need a 16-byte aligned destination, which the loop above reaches after at
    // most three pixels of a 4-byte aligned row. The source may be unaligned.
    for (; i + 4 <= count; i += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(out + i), convert(i));
    // Streaming stores are weakly ordered; the fence completes them before any later store.
    _mm_sfence();
#endif
    for (; i < count; ++i) {
        const uint32_t p = in[i];
        out[i] = (p & 0xFF00FF00u) | ((p << 16 | p >> 16) & 0x00FF00FFu);
    }
}

} // namespace

bool copyRgbaToPixels(const uint32_t* rgba, uint32_t* out, int count, uint32_t rMask,
                      uint32_t gMask, uint32_t bMask) {
    const int r = maskShift(rMask);
    const int g = maskShift(gMask);
    const int b = maskShift(bMask);
    // Two colours in one byte would leave no single spare byte for the alpha.
    if (r < 0 || g < 0 || b < 0 || r == g || g == b || r == b)
        return false;
    if (r == 0 && g == 8 && b == 16) {
        std::memcpy(out, rgba, static_cast<size_t>(count) * 4);
    } else if (r == 16 && g == 8 && b == 0) {
        swapRedAndBlue(rgba, out, count);
    } else {
        // Whatever byte is left over gets the alpha.
        const int a = 48 - r - g - b;
        // The four shifts 0, 8, 16 and 24 add up to 48, so r = 24, g = 16, b = 8 leaves a = 0.
        for (int i = 0; i < count; ++i) {
            const uint32_t p = rgba[i];
            out[i] = (p & 0xFFu) << r | ((p >> 8) & 0xFFu) << g | ((p >> 16) & 0xFFu) << b |
                     (p >> 24) << a;
        }
    }
    return true;
}

WindowSoftwareBackend::WindowSoftwareBackend(SDL_Window* window)
    : SoftwareBackend(1, 1), m_pWindow(window) {
    if (window == nullptr) {
        engineLog("software window renderer: no window");
        return;
    }
    // SDL would otherwise show a window surface through an OpenGL texture, which is the very
    // driver this backend stands in for.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_GetWindowSurface(window) == nullptr) {
        engineLog("software window renderer: the window has no surface: %s", SDL_GetError());
        return;
    }
    // Must be set before target(), which asks for the window's surface only when this is true.
    m_bPresentable = true;
    target();
}

void WindowSoftwareBackend::target() {
    // Asked every frame: a resize gives the window a new surface.
    SDL_Surface* window = m_bPresentable ? SDL_GetWindowSurface(m_pWindow) : nullptr;
    m_bDirect = window != nullptr && drawInto(window);
    if (!m_bDirect) {
        // A size of zero keeps the buffer as it was.
        const Size size = getOutputSize();
        if (size.width > 0 && size.height > 0)
            resize(static_cast<int>(size.width), static_cast<int>(size.height));
    }
}

WindowSoftwareBackend::~WindowSoftwareBackend() = default;

Size WindowSoftwareBackend::getOutputSize() const {
    int w = 0;
    int h = 0;
    if (m_pWindow != nullptr)
        SDL_GetWindowSizeInPixels(m_pWindow, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

void WindowSoftwareBackend::beginFrame(const Color4B& clearColor) {
    // The target is settled before the base class begins the frame, so a whole frame goes to one
    // surface of the current size.
    target();
    SoftwareBackend::beginFrame(clearColor);
}

void WindowSoftwareBackend::endFrame() {
    SoftwareBackend::endFrame();
    SDL_Surface* frame = getSurface();
    if (!m_bPresentable || frame == nullptr)
        return;
    if (m_bDirect) {
        SDL_UpdateWindowSurface(m_pWindow);
        return;
    }
    // The surface is asked for again and may differ in size from the frame, so only the common
    // part is copied: 800x600 into 640x700 copies 640x600.
    SDL_Surface* window = SDL_GetWindowSurface(m_pWindow);
    if (window == nullptr)
        return;
    const int w = std::min(frame->w, window->w);
    const int h = std::min(frame->h, window->h);
    const SDL_PixelFormat* f = window->format;
    const bool direct = f->BytesPerPixel == 4;
    if (SDL_MUSTLOCK(window))
        SDL_LockSurface(window);
    // A surface that is not 32 bits per pixel skips the loop and goes to SDL_ConvertPixels. The
    // masks are the same for every row, so a refused layout already fails on the first.
    bool copied = direct;
    for (int y = 0; copied && y < h; ++y) {
        // The pitch is in bytes and may exceed w * 4, so rows are found through byte pointers.
        const auto* in = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(frame->pixels) + static_cast<size_t>(y) * frame->pitch);
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(window->pixels) +
                                                static_cast<size_t>(y) * window->pitch);
        copied = copyRgbaToPixels(in, out, w, f->Rmask, f->Gmask, f->Bmask);
    }
    if (!copied)
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch, f->format,
                          window->pixels, window->pitch);
    if (SDL_MUSTLOCK(window))
        SDL_UnlockSurface(window);
    SDL_UpdateWindowSurface(m_pWindow);
}
