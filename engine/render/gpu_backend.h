#pragma once

#include "engine/render/sdl_render_backend.h"

#include <string>

struct SDL_Window;

// An accelerated SDL renderer on a window (the desktop game on a GPU). Invalid when none can
// be made; the window stays the caller's. Textures loaded from files keep no CPU copy of their
// pixels once uploaded: the driver holds them.
class GpuBackend : public SdlRenderBackend {
public:
    // vsync: present in step with the display.
    explicit GpuBackend(SDL_Window* window, bool vsync = true);
    ~GpuBackend() override;

    // Presents the frame.
    void endFrame() override;

    SDL_Window* getWindow() const { return m_pWindow; }
    // The SDL renderer's name and, for OpenGL, the driver's ("opengl, llvmpipe (LLVM …)").
    std::string describe() const;
    // Whether the driver rasterises on the CPU (Mesa's llvmpipe, softpipe, swrast).
    bool isCpuRasterizer() const;

private:
    SDL_Window* m_pWindow;
};
