#pragma once

#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;
class RenderBackend;
class SoftwareBackend;

// What draws the frames of a window.
enum class WindowRenderer {
    Auto,     // the GPU when there is a real one, else our own rasteriser
    Gpu,      // an accelerated SDL renderer (OpenGL), whatever its driver
    Software, // our own rasteriser, presented through the window's surface
};

// "auto", "gpu" or "software"; false for anything else.
bool parseWindowRenderer(std::string_view text, WindowRenderer& out);

// Whether this machine has a device a GPU driver could use (a DRM card or render node, or
// NVIDIA's device): without one, OpenGL can only be a CPU rasteriser.
bool hasGpuDevice();

struct WindowBackendChoice {
    std::unique_ptr<RenderBackend> backend; // null when nothing can draw in the window
    SoftwareBackend* software = nullptr;    // set when it is our own rasteriser
    bool vsync = false;                     // presents wait for the display
    std::string description;                // what draws and why, one line
};

// Makes the backend for `window`. Auto takes the accelerated renderer unless the machine has
// no GPU device, none can be made, or its OpenGL driver rasterises on the CPU (llvmpipe): then
// our rasteriser, which draws the same frames faster than such a driver and pixel for pixel
// as the headless game. A forced GPU that cannot be made falls back to our rasteriser too.
WindowBackendChoice createWindowBackend(SDL_Window* window, WindowRenderer wanted, bool vsync);
