/*
 * Draws the renderer's batches through SDL_RenderGeometry and keeps one SDL texture per engine
 * texture, looked up by id. A batch first has its blend reduced by effectiveBlend where that is
 * allowed, then prepare finds or uploads the texture and sets the blend, and then the geometry is
 * sent whole or split around turned quads. The texture map is the shared state: textureFor fills
 * it, forgetTexture removes single entries and destroyRenderer empties it before the renderer
 * goes.
 */
#include "engine/render/sdl_render_backend.h"

#include "engine/base/log.h"
#include "engine/scene/texture2d.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// drawBatch and drawTrianglesNow cast vertex pointers straight to SDL_Vertex, so a change to
// either layout has to stop the build here.
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex) &&
                  offsetof(RenderVertex, r) == offsetof(SDL_Vertex, color) &&
                  offsetof(RenderVertex, u) == offsetof(SDL_Vertex, tex_coord),
              "RenderVertex must match SDL_Vertex");

namespace {
SDL_BlendMode sdlBlend(const BlendFunc& blend) {
    switch (blend.mode) {
    case BlendFunc::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendFunc::Opaque:
        return SDL_BLENDMODE_NONE;
    case BlendFunc::Premultiplied:
        // One, one-minus-source-alpha. The software renderer knows only the fixed modes and
        // refuses this; there it falls back to plain alpha blending.
        return SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case BlendFunc::Alpha:
    default:
        return SDL_BLENDMODE_BLEND;
    }
}
} // namespace

SdlRenderBackend::~SdlRenderBackend() {
    destroyRenderer();
}

// Textures go first because SDL_DestroyRenderer frees those still belonging to it, which would
// leave the map with dangling pointers. A second call, such as the destructor's after a subclass
// has already called this, finds an empty map and a null renderer and does nothing.
void SdlRenderBackend::destroyRenderer() {
    for (auto& [id, copy] : m_textures)
        if (copy.texture != nullptr)
            SDL_DestroyTexture(copy.texture);
    m_textures.clear();
    if (m_pRenderer != nullptr)
        SDL_DestroyRenderer(m_pRenderer);
    m_pRenderer = nullptr;
}

// Without a renderer the size is 0x0, which Renderer::drawQuad takes as a sign not to drop any
// quads.
Size SdlRenderBackend::getOutputSize() const {
    int w = 0;
    int h = 0;
    if (m_pRenderer != nullptr)
        SDL_GetRendererOutputSize(m_pRenderer, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

void SdlRenderBackend::beginFrame(const Color4B& clearColor) {
    if (m_pRenderer == nullptr)
        return;
    SDL_SetRenderDrawBlendMode(m_pRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_pRenderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(m_pRenderer);
}

// At source alpha 1 both accepted modes reduce to writing the source colour, so the blend can be
// left out. That needs an opaque texture and also full vertex alpha, since the two are multiplied:
// a single vertex at 254 keeps the whole batch blended. Additive is left alone because it adds to
// the target even at full alpha.
BlendFunc SdlRenderBackend::effectiveBlend(Texture2D* texture, const BlendFunc& blend,
                                           const RenderVertex* vertices, int vertexCount) {
    if (!m_bUnblendOpaque || texture == nullptr ||
        (blend.mode != BlendFunc::Alpha && blend.mode != BlendFunc::Premultiplied))
        return blend;
    // The copy is made here on first use, so its texels have been looked at.
    if (textureFor(texture) == nullptr || !m_textures[texture->getId()].opaque)
        return blend;
    for (int k = 0; k < vertexCount; ++k)
        if (vertices[k].a != 255)
            return blend;
    return BlendFunc{BlendFunc::Opaque};
}

// Needs a live renderer, which both callers check. SDL takes the blend from the texture when there
// is one and from the renderer's draw state otherwise, hence the two branches. A texture without a
// copy returns false, so its batch is skipped instead of being drawn as plain coloured triangles.
bool SdlRenderBackend::prepare(Texture2D* texture, const BlendFunc& blend,
                               SDL_Texture** sdlTexture) {
    *sdlTexture = nullptr;
    SDL_BlendMode mode = sdlBlend(blend);
    if (texture != nullptr) {
        *sdlTexture = textureFor(texture);
        if (*sdlTexture == nullptr)
            return false;
        if (SDL_SetTextureBlendMode(*sdlTexture, mode) != 0)
            SDL_SetTextureBlendMode(*sdlTexture, SDL_BLENDMODE_BLEND);
    } else if (SDL_SetRenderDrawBlendMode(m_pRenderer, mode) != 0) {
        SDL_SetRenderDrawBlendMode(m_pRenderer, SDL_BLENDMODE_BLEND);
    }
    return true;
}

void SdlRenderBackend::drawTrianglesNow(Texture2D* texture, const BlendFunc& blend,
                                        const RenderVertex* vertices, int vertexCount) {
    SDL_Texture* sdlTexture = nullptr;
    if (m_pRenderer == nullptr ||
        !prepare(texture, effectiveBlend(texture, blend, vertices, vertexCount), &sdlTexture))
        return;
    const auto* sdlVertices = reinterpret_cast<const SDL_Vertex*>(vertices);
    // One call per triangle keeps SDL's software renderer from joining two into a quad copy. One
    // or two leftover vertices are ignored.
    for (int k = 0; k + 3 <= vertexCount; k += 3)
        SDL_RenderGeometry(m_pRenderer, sdlTexture, sdlVertices + k, 3, nullptr, 0);
    // SDL may queue geometry; flushing puts these triangles on the target before the caller does
    // anything else to it.
    SDL_RenderFlush(m_pRenderer);
}

void SdlRenderBackend::drawBatch(Texture2D* texture, const BlendFunc& blend,
                                 const RenderVertex* vertices, int vertexCount, const int* indices,
                                 int indexCount) {
    if (m_pRenderer == nullptr)
        return;
    SDL_Texture* sdlTexture = nullptr;
    if (!prepare(texture, effectiveBlend(texture, blend, vertices, vertexCount), &sdlTexture))
        return;
    const auto* sdlVertices = reinterpret_cast<const SDL_Vertex*>(vertices);
    if (!m_bSplitTurnedQuads || sdlTexture == nullptr) {
        SDL_RenderGeometry(m_pRenderer, sdlTexture, sdlVertices, vertexCount, indices, indexCount);
        return;
    }
    // SDL's software renderer draws an axis-aligned textured quad as a plain copy of its
    // texture rectangle, which drops a quarter turn of the texture coordinates (frames stored
    // on their side). Such quads go one triangle at a time, which the copy path never takes.
    int quads = std::min(vertexCount / 4, indexCount / 6);
    int runStart = 0;
    // Upright quads are gathered into runs, and a turned one ends the run before it so that
    // overlapping quads keep their order. The extra pass at q == quads sends the last run. With 5
    // quads and quad 2 turned, quads 0-1 go out as 12 indices, quad 2 as two triangles, and quads
    // 3-4 as 12 indices from index 18.
    for (int q = 0; q <= quads; ++q) {
        bool turned = false;
        if (q < quads) {
            const RenderVertex& bl = vertices[q * 4];
            const RenderVertex& br = vertices[q * 4 + 1];
            // Along the bottom edge an upright frame changes u and a turned one changes v: from
            // (0.5, 0.25) to (0.5, 0.75) is 0 < 0.5, so turned. Mirrored or upside-down frames
            // still change u and stay in the run.
            turned = std::fabs(br.u - bl.u) < std::fabs(br.v - bl.v);
        }
        if (q == quads || turned) {
            if (q > runStart)
                SDL_RenderGeometry(m_pRenderer, sdlTexture, sdlVertices, vertexCount,
                                   indices + runStart * 6, (q - runStart) * 6);
            runStart = q + 1;
        }
        if (turned) {
            const SDL_Vertex* v = sdlVertices + q * 4;
            // The same corners as the index pattern built in Renderer::flush (0, 1, 2 and 2, 1,
            // 3), written out because this path does not read `indices`. The two must stay in
            // step.
            SDL_Vertex first[3] = {v[0], v[1], v[2]};
            SDL_Vertex second[3] = {v[2], v[1], v[3]};
            SDL_RenderGeometry(m_pRenderer, sdlTexture, first, 3, nullptr, 0);
            SDL_RenderGeometry(m_pRenderer, sdlTexture, second, 3, nullptr, 0);
        }
    }
}

// Returns the cached copy, which is null for an upload that failed before, or makes it on first
// use.
SDL_Texture* SdlRenderBackend::textureFor(Texture2D* texture) {
    if (auto it = m_textures.find(texture->getId()); it != m_textures.end())
        return it->second.texture;
    SDL_Texture* sdlTexture =
        SDL_CreateTexture(m_pRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          texture->getPixelsWide(), texture->getPixelsHigh());
    if (sdlTexture == nullptr) {
        engineLog("render: texture \"%s\" (%dx%d) cannot be uploaded: %s",
                  texture->getPath().c_str(), texture->getPixelsWide(), texture->getPixelsHigh(),
                  SDL_GetError());
        m_textures[texture->getId()] = TextureCopy{}; // logged once, not every frame
        return nullptr;
    }
    const std::span<const uint8_t> pixels = texture->getPixels();
    SDL_UpdateTexture(sdlTexture, nullptr, pixels.data(), texture->getPixelsWide() * 4);
    SDL_SetTextureScaleMode(sdlTexture, m_bSmooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    bool opaque = !pixels.empty();
    // Looks at the alpha byte of each texel and stops at the first that is not 255. It has to run
    // before dropPixels, which ends the life of the span; an empty span counts as not opaque.
    for (size_t i = 3; opaque && i < pixels.size(); i += 4)
        opaque = pixels[i] == 255;
    if (m_bDropPixelsAfterUpload)
        texture->dropPixels(); // `pixels` goes with them
    // Entered last, so a forgetTexture call for this id before this point finds no entry and
    // leaves the new SDL texture alone.
    m_textures[texture->getId()] = TextureCopy{sdlTexture, opaque};
    return sdlTexture;
}

// Also erases the null entry of a failed upload, so the next draw with that id tries again.
void SdlRenderBackend::forgetTexture(uint64_t textureId) {
    if (auto it = m_textures.find(textureId); it != m_textures.end()) {
        if (it->second.texture != nullptr)
            SDL_DestroyTexture(it->second.texture);
        m_textures.erase(it);
    }
}
