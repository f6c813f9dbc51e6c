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
    if (renderer == nullptr)
        engineLog("GPU renderer: %s", SDL_GetError());
    setSdlRenderer(renderer);
}

GpuBackend::~GpuBackend() = default;

void GpuBackend::endFrame() {
    if (getSdlRenderer() != nullptr)
        SDL_RenderPresent(getSdlRenderer());
}
