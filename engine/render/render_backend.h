#pragma once

#include "engine/base/types.h"

#include <cstdint>

class Texture2D;

// One vertex of a batch in output pixels (origin top-left, y down), straight-alpha colour and
// normalised texture coordinates. Laid out like SDL_Vertex so SDL backends pass it through.
struct RenderVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

// Draws the renderer's batches. Backends keep their own copy of a texture, made on first use
// and dropped when the texture is destroyed or unloaded (textureDestroyed reaches every live
// backend).
class RenderBackend {
public:
    virtual ~RenderBackend();

    // Size of the output in pixels.
    virtual Size getOutputSize() const = 0;
    virtual void beginFrame(const Color4B& clearColor) = 0;
    // Indexed triangles (three indices each) with one texture (null: untextured) and blend.
    virtual void drawBatch(Texture2D* texture, const BlendFunc& blend, const RenderVertex* vertices,
                           int vertexCount, const int* indices, int indexCount) = 0;
    virtual void endFrame() = 0;

    // Called for every live backend when a texture goes away or lets go of its pixels.
    static void textureDestroyed(uint64_t textureId);

protected:
    RenderBackend();
    virtual void forgetTexture(uint64_t textureId);
};
