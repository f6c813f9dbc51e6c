#include "engine/render/gpu_backend.h"

#include "engine/base/log.h"

#include <SDL2/SDL.h>

GpuBackend::GpuBackend(SDL_Window* window, bool vsync) : m_pWindow(window) {
    if (window == nullptr) {
        engineLog("GPU renderer: no window");
        return;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (renderer == nullptr) {
        // No GPU (a virtual display, a remote session): SDL's software renderer on the
        // window still shows the game.
        engineLog("GPU renderer: %s; drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        m_bSoftware = renderer != nullptr;
        if (renderer == nullptr)
            engineLog("GPU renderer: no software fallback either: %s", SDL_GetError());
    }
    setSdlRenderer(renderer);
    // Art is drawn at twice its shown size: smooth minification looks right on screen.
    setSmoothTextures(!m_bSoftware);
    setSplitTurnedQuads(m_bSoftware);
}

GpuBackend::~GpuBackend() = default;

void GpuBackend::endFrame() {
    if (getSdlRenderer() != nullptr)
        SDL_RenderPresent(getSdlRenderer());
}
