#pragma once

#include "engine/render/software_backend.h"

struct SDL_Window;

// Our own rasteriser in a window, for machines without a GPU (or whose only OpenGL driver
// rasterises on the CPU): each frame is drawn exactly as the software backend draws it
// headless, at the window's size in pixels, straight into the window's own surface (SDL's
// framebuffer of the window: shared memory on X11, no OpenGL) and shown. A surface of another
// pixel layout gets the frame drawn beside it and copied in. Presenting does not
// wait for the display; the caller paces its frames. The window stays the caller's.
class WindowSoftwareBackend : public SoftwareBackend {
public:
    explicit WindowSoftwareBackend(SDL_Window* window);
    ~WindowSoftwareBackend() override;

    // False when the window has no surface to show frames in.
    bool isPresentable() const { return m_bPresentable; }
    // The window's size in pixels: a frame begun after a resize is drawn at the new size.
    Size getOutputSize() const override;
    void beginFrame(const Color4B& clearColor) override;
    // Copies the frame into the window and shows it.
    void endFrame() override;

    // Whether frames are drawn straight into the window's surface (no copy).
    bool drawsIntoWindow() const { return m_bDirect; }

private:
    // Draws into the window's surface as it is now, or into a surface of its own at its size.
    void target();

    SDL_Window* m_pWindow;
    bool m_bPresentable = false;
    bool m_bDirect = false;
};

// Copies `count` pixels of bytes R, G, B, A into 32-bit pixels of an SDL window surface whose
// red, green and blue masks are `rMask`, `gMask`, `bMask` (0x00FF0000, 0x0000FF00, 0x000000FF
// for the usual XRGB8888). False when the masks are not whole bytes of a 32-bit pixel.
bool copyRgbaToPixels(const uint32_t* rgba, uint32_t* out, int count, uint32_t rMask,
                      uint32_t gMask, uint32_t bMask);
