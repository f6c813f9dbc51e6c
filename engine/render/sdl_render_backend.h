#pragma once

#include "engine/render/render_backend.h"

#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

// What the software and GPU backends share: batches through SDL_RenderGeometry on an
// SDL_Renderer, with one SDL_Texture per engine texture made on first use. (The software
// backend fills most quads itself and hands SDL only the rest.)
class SdlRenderBackend : public RenderBackend {
public:
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    // False when no SDL renderer could be made (then nothing is drawn).
    bool isValid() const { return m_pRenderer != nullptr; }
    SDL_Renderer* getSdlRenderer() const { return m_pRenderer; }

    Size getOutputSize() const override;
    void beginFrame(const Color4B& clearColor) override;
    void drawBatch(Texture2D* texture, const BlendFunc& blend, const RenderVertex* vertices,
                   int vertexCount, const int* indices, int indexCount) override;

protected:
    SdlRenderBackend() = default;
    // Takes ownership of the renderer.
    void setSdlRenderer(SDL_Renderer* renderer) { m_pRenderer = renderer; }
    // Linear texture filtering (else nearest texel); set before the first draw.
    void setSmoothTextures(bool smooth) { m_bSmooth = smooth; }
    // Quads whose texture runs a quarter turn from the screen are drawn as lone triangles
    // (the software renderer's quad shortcut ignores the turn).
    void setSplitTurnedQuads(bool split) { m_bSplitTurnedQuads = split; }
    // Textures that can read their pixels again let go of them once uploaded (the renderer
    // keeps its own copy).
    void setDropPixelsAfterUpload(bool drop) { m_bDropPixelsAfterUpload = drop; }
    // A batch of a texture with no transparent texel, drawn at full opacity, is written
    // without blending: the same pixels on a GPU, where blending at alpha 1 is exact, for
    // less fill (the full-screen backgrounds). SDL's software blitter rounds alpha blends,
    // so it keeps blending.
    void setUnblendedOpaqueTextures(bool on) { m_bUnblendOpaque = on; }
    void destroyRenderer();
    void forgetTexture(uint64_t textureId) override;
    // Lone triangles (three vertices each, no indices), drawn now rather than queued.
    void drawTrianglesNow(Texture2D* texture, const BlendFunc& blend, const RenderVertex* vertices,
                          int vertexCount);

private:
    SDL_Texture* textureFor(Texture2D* texture);
    // Sets the blend for the next geometry; false when the texture cannot be drawn.
    bool prepare(Texture2D* texture, const BlendFunc& blend, SDL_Texture** sdlTexture);
    // The blend a batch really needs: none for an opaque texture at full opacity.
    BlendFunc effectiveBlend(Texture2D* texture, const BlendFunc& blend,
                             const RenderVertex* vertices, int vertexCount);

    struct TextureCopy {
        SDL_Texture* texture = nullptr;
        bool opaque = false; // every texel's alpha is 255
    };

    SDL_Renderer* m_pRenderer = nullptr;
    bool m_bSmooth = false;
    bool m_bSplitTurnedQuads = false;
    bool m_bDropPixelsAfterUpload = false;
    bool m_bUnblendOpaque = false;
    std::unordered_map<uint64_t, TextureCopy> m_textures;
};
