#include "engine/render/render_backend.h"

#include <algorithm>
#include <vector>

namespace {
// Backends alive now; textures tell each of them when they go away. Main thread only.
std::vector<RenderBackend*>& liveBackends() {
    static std::vector<RenderBackend*> backends;
    return backends;
}
} // namespace

RenderBackend::RenderBackend() {
    liveBackends().push_back(this);
}

RenderBackend::~RenderBackend() {
    auto& backends = liveBackends();
    backends.erase(std::remove(backends.begin(), backends.end(), this), backends.end());
}

void RenderBackend::textureDestroyed(uint64_t textureId) {
    for (RenderBackend* backend : liveBackends())
        backend->forgetTexture(textureId);
}

void RenderBackend::forgetTexture(uint64_t) {}
