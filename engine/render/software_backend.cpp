#include "engine/render/software_backend.h"

#include "engine/base/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

SoftwareBackend::SoftwareBackend(int width, int height) {
    if (width <= 0 || height <= 0) {
        engineLog("software renderer: bad size %dx%d", width, height);
        return;
    }
    m_pSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (m_pSurface == nullptr) {
        engineLog("software renderer: no %dx%d surface: %s", width, height, SDL_GetError());
        return;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(m_pSurface);
    if (renderer == nullptr)
        engineLog("software renderer: %s", SDL_GetError());
    setSdlRenderer(renderer);
}

SoftwareBackend::~SoftwareBackend() {
    // The renderer draws into the surface: it goes first.
    destroyRenderer();
    if (m_pSurface != nullptr)
        SDL_FreeSurface(m_pSurface);
}

void SoftwareBackend::endFrame() {
    if (getSdlRenderer() != nullptr)
        SDL_RenderPresent(getSdlRenderer());
}

Color4B SoftwareBackend::getPixel(int x, int y) const {
    if (m_pSurface == nullptr || x < 0 || y < 0 || x >= m_pSurface->w || y >= m_pSurface->h)
        return Color4B(0, 0, 0, 0);
    const auto* row = static_cast<const uint8_t*>(m_pSurface->pixels) +
                      static_cast<size_t>(y) * m_pSurface->pitch;
    const uint8_t* p = row + static_cast<size_t>(x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

bool SoftwareBackend::saveScreenshot(const std::string& path) const {
    if (m_pSurface == nullptr) {
        engineLog("screenshot \"%s\": no surface", path.c_str());
        return false;
    }
    if (IMG_SavePNG(m_pSurface, path.c_str()) != 0) {
        engineLog("screenshot \"%s\": %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}
