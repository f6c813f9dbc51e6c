#pragma once

#include "engine/base/types.h"
#include "engine/render/render_backend.h"

#include <vector>

class Node;
class Texture2D;

// One textured quad in world (pixel) space, y up. Corners: bottom-left, bottom-right,
// top-left, top-right; texture coordinates are normalised (v down, as in the image).
struct Quad {
    Vec2 pos[4];
    Vec2 uv[4];
    Color4B color;
};

// The renderer core: walks the tree in draw order (children with negative z, the node, then
// the rest; invisible subtrees skipped), lets each node emit its quads with its world
// transform and displayed colour, and hands the backend one batch per run of equal texture
// and blend. Buffers are kept between frames, so a steady frame does not allocate.
class Renderer {
public:
    // The backend stays the caller's; null draws nothing but still counts.
    explicit Renderer(RenderBackend* backend);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws one whole frame of the tree under `root` (null: a cleared frame).
    void render(Node* root);

    // Called by nodes from Node::draw. A null texture draws an untextured coloured quad. Quads
    // wholly outside the output are dropped (not drawn, not counted).
    void drawQuad(Texture2D* texture, const BlendFunc& blend, const Quad& quad);

    RenderBackend* getBackend() const { return m_pBackend; }
    void setBackend(RenderBackend* backend) { m_pBackend = backend; }
    void setClearColor(const Color4B& color) { m_clearColor = color; }
    const Color4B& getClearColor() const { return m_clearColor; }

    // Figures of the last frame: quads and batches handed to the backend.
    int getLastQuadCount() const { return m_iLastQuads; }
    int getLastBatchCount() const { return m_iLastBatches; }

private:
    void visit(Node* node, const AffineTransform& parentWorld, const Color3B& parentColor,
               uint8_t parentOpacity, bool parentCascadeColor, bool parentCascadeOpacity);
    void flush();

    RenderBackend* m_pBackend;
    Color4B m_clearColor{0, 0, 0, 255};
    float m_fOutputWidth = 0.0f;
    float m_fOutputHeight = 0.0f;
    std::vector<RenderVertex> m_vertices;
    std::vector<int> m_indices;
    Texture2D* m_pBatchTexture = nullptr;
    BlendFunc m_batchBlend;
    bool m_bBatchOpen = false;
    int m_iQuads = 0;
    int m_iBatches = 0;
    int m_iLastQuads = 0;
    int m_iLastBatches = 0;
};
