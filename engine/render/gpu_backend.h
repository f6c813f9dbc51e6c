#pragma once

#include "engine/render/sdl_render_backend.h"

struct SDL_Window;

// An accelerated SDL renderer on a window (the desktop game). The window stays the caller's.
class GpuBackend : public SdlRenderBackend {
public:
    // vsync: present in step with the display.
    explicit GpuBackend(SDL_Window* window, bool vsync = true);
    ~GpuBackend() override;

    // Presents the frame.
    void endFrame() override;

    SDL_Window* getWindow() const { return m_pWindow; }

private:
    SDL_Window* m_pWindow;
};
