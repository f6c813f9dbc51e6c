#pragma once

#include "engine/base/types.h"

class Node;
class RenderBackend;
class Texture2D;

// One textured quad in world (pixel) space. Corners: bottom-left, bottom-right, top-left,
// top-right; texture coordinates are normalised.
struct Quad {
    Vec2 pos[4];
    Vec2 uv[4];
    Color4B color;
};

// The renderer core: walks the tree in draw order, lets each node emit its quads and hands
// batches (one per run of equal texture and blend) to the backend.
class Renderer {
public:
    explicit Renderer(RenderBackend* backend);
    ~Renderer();

    // Draws one whole frame of the tree under `root`.
    void render(Node* root);

    // Called by nodes from Node::draw.
    void drawQuad(Texture2D* texture, const BlendFunc& blend, const Quad& quad);

    RenderBackend* getBackend() const { return m_pBackend; }

    // Figures of the last frame.
    int getLastQuadCount() const { return m_iLastQuads; }
    int getLastBatchCount() const { return m_iLastBatches; }

private:
    RenderBackend* m_pBackend;
    int m_iLastQuads = 0;
    int m_iLastBatches = 0;
};
