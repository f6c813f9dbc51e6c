/*
 * Creates an accelerated SDL renderer for a window and hands it to the base class, with smooth
 * filtering and the texture options set. If creation fails, the reason is logged and no renderer
 * is set, so endFrame does nothing and describe returns an empty string.
 */
#include "engine/render/gpu_backend.h"

#include "engine/base/log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>

GpuBackend::GpuBackend(SDL_Window* window, bool vsync) : m_pWindow(window) {
    if (window == nullptr) {
        engineLog("GPU renderer: no window");
        return;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // The index -1 lets SDL take the first driver that supports the requested flags.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (renderer == nullptr) {
        engineLog("GPU renderer: %s", SDL_GetError());
        return;
    }
    setSdlRenderer(renderer);
    // Art is drawn at twice its shown size: smooth minification looks right on screen.
    setSmoothTextures(true);
    setDropPixelsAfterUpload(true);
    setUnblendedOpaqueTextures(true);
}

GpuBackend::~GpuBackend() = default;

void GpuBackend::endFrame() {
    if (getSdlRenderer() != nullptr)
        SDL_RenderPresent(getSdlRenderer());
}

std::string GpuBackend::describe() const {
    SDL_RendererInfo info{};
    if (getSdlRenderer() == nullptr || SDL_GetRendererInfo(getSdlRenderer(), &info) != 0)
        return "";
    std::string label = info.name ? info.name : "";
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    // Tests for a prefix, so "opengles2" matches as well. The GL query needs a current context;
    // without one the label is just the SDL name.
    if (label.rfind("opengl", 0) == 0 && SDL_GL_GetCurrentContext()) {
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        if (const unsigned char* driver = getString ? getString(kGlRenderer) : nullptr)
            label += std::string(", ") + reinterpret_cast<const char*>(driver);
    }
    return label;
}

// Searches the lowercased label, so the names listed here must be lowercase too.
bool GpuBackend::isCpuRasterizer() const {
    std::string label = describe();
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (label.find(name) != std::string::npos)
            return true;
    return false;
}
