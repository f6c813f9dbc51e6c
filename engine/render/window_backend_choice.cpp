/*
 * Picks the backend that draws a window and records the reason in a one-line description. Every
 * path through createWindowBackend ends either with a valid accelerated backend or in software(),
 * the shared fallback, whose own failure leaves the backend null. The device probe comes first, so
 * Auto mode does not build the accelerated backend on a machine without a GPU device.
 */
#include "engine/render/window_backend_choice.h"

#include "engine/render/gpu_backend.h"
#include "engine/render/window_software_backend.h"

#include <SDL2/SDL.h>

#include <filesystem>

bool parseWindowRenderer(std::string_view text, WindowRenderer& out) {
    if (text == "auto")
        out = WindowRenderer::Auto;
    else if (text == "gpu")
        out = WindowRenderer::Gpu;
    else if (text == "software")
        out = WindowRenderer::Software;
    else
        return false;
    return true;
}

bool hasGpuDevice() {
    namespace fs = std::filesystem;
    // With an error_code, a missing /dev/dri skips the loop and gives false instead of throwing.
    std::error_code ec;
    if (fs::exists("/dev/nvidia0", ec))
        return true;
    for (fs::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Prefix tests: card0 and renderD128 match, by-path does not.
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0)
            return true;
    }
    return false;
}

namespace {

WindowBackendChoice software(SDL_Window* window, std::string why) {
    WindowBackendChoice choice;
    auto backend = std::make_unique<WindowSoftwareBackend>(window);
    if (!backend->isValid() || !backend->isPresentable()) {
        choice.description = why + "; our software rasteriser cannot show frames either";
        return choice;
    }
    // Taken before the move empties the unique_ptr; it stays valid as long as choice.backend owns
    // the object.
    choice.software = backend.get();
    choice.backend = std::move(backend);
    choice.description = "software rasteriser (" + why + ")";
    return choice;
}

} // namespace

WindowBackendChoice createWindowBackend(SDL_Window* window, WindowRenderer wanted, bool vsync) {
    if (wanted == WindowRenderer::Software)
        return software(window, "asked for");
    // Without a GPU device, Mesa would load a CPU rasteriser: it costs start-up time (tens of
    // milliseconds to set up) and fills pixels slower than our own.
    if (wanted == WindowRenderer::Auto && !hasGpuDevice())
        return software(window, "no GPU device");
    auto gpu = std::make_unique<GpuBackend>(window, vsync);
    if (!gpu->isValid())
        return software(window, std::string("no accelerated renderer: ") + SDL_GetError());
    const std::string driver = gpu->describe();
    if (wanted == WindowRenderer::Auto && gpu->isCpuRasterizer()) {
        // SDL does not let a window surface share a window with a renderer, so the accelerated
        // backend must go first.
        gpu.reset();
        return software(window, "the only OpenGL driver rasterises on the CPU: " + driver);
    }
    WindowBackendChoice choice;
    choice.backend = std::move(gpu);
    choice.vsync = vsync;
    choice.description = "GPU (" + driver + ")";
    return choice;
}
