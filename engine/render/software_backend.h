#pragma once

#include "engine/render/sdl_render_backend.h"

#include <string>

struct SDL_Surface;

// SDL's software renderer drawing into an RGBA surface: no display needed, the same pixels on
// every run.
class SoftwareBackend : public SdlRenderBackend {
public:
    SoftwareBackend(int width, int height);
    ~SoftwareBackend() override;

    void endFrame() override;

    // Colour of an output pixel, (0, 0) the top-left; transparent black outside.
    Color4B getPixel(int x, int y) const;
    SDL_Surface* getSurface() const { return m_pSurface; }
    // Writes the last frame as a PNG; false (and a logged error) on failure.
    bool saveScreenshot(const std::string& path) const;

private:
    SDL_Surface* m_pSurface = nullptr;
};
