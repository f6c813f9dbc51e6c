#include "engine/render/renderer.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace {
// Enough for a busy play frame; the buffers only grow past this while warming up.
constexpr size_t kReservedQuads = 2048;
} // namespace

Renderer::Renderer(RenderBackend* backend) : m_pBackend(backend) {
    m_vertices.reserve(kReservedQuads * 4);
    m_indices.reserve(kReservedQuads * 6);
}

Renderer::~Renderer() = default;

void Renderer::render(Node* root) {
    m_iQuads = 0;
    m_iBatches = 0;
    m_bBatchOpen = false;
    m_vertices.clear();
    const Size output = m_pBackend != nullptr ? m_pBackend->getOutputSize() : Size(0, 0);
    m_fOutputWidth = output.width;
    m_fOutputHeight = output.height;
    if (m_pBackend != nullptr)
        m_pBackend->beginFrame(m_clearColor);
    if (root != nullptr)
        visit(root, AffineTransform::IDENTITY, Color3B::WHITE, 255, true, true);
    flush();
    if (m_pBackend != nullptr)
        m_pBackend->endFrame();
    m_iLastQuads = m_iQuads;
    m_iLastBatches = m_iBatches;
}

void Renderer::visit(Node* node, const AffineTransform& parentWorld, const Color3B& parentColor,
                     uint8_t parentOpacity, bool parentCascadeColor, bool parentCascadeOpacity) {
    if (!node->isVisible())
        return;
    AffineTransform world = parentWorld.concat(node->getNodeToParentTransform());
    uint8_t opacity = node->getOpacity();
    if (parentCascadeOpacity)
        opacity = static_cast<uint8_t>(opacity * parentOpacity / 255);
    Color3B color = node->getColor();
    if (parentCascadeColor)
        color = Color3B(static_cast<uint8_t>(color.r * parentColor.r / 255),
                        static_cast<uint8_t>(color.g * parentColor.g / 255),
                        static_cast<uint8_t>(color.b * parentColor.b / 255));
    bool cascadeColor = node->isCascadeColorEnabled();
    bool cascadeOpacity = node->isCascadeOpacityEnabled();

    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        visit(children[i], world, color, opacity, cascadeColor, cascadeOpacity);
    node->draw(*this, world, Color4B(color, opacity));
    for (; i < children.size(); ++i)
        visit(children[i], world, color, opacity, cascadeColor, cascadeOpacity);
}

void Renderer::drawQuad(Texture2D* texture, const BlendFunc& blend, const Quad& quad) {
    // A quad wholly outside the output draws nothing: it is dropped before it can cost the
    // backend any work or end a batch. (No output size: nothing is dropped.)
    if (m_fOutputWidth > 0.0f && m_fOutputHeight > 0.0f) {
        float x0 = quad.pos[0].x, x1 = x0, y0 = quad.pos[0].y, y1 = y0;
        for (int c = 1; c < 4; ++c) {
            x0 = std::min(x0, quad.pos[c].x);
            x1 = std::max(x1, quad.pos[c].x);
            y0 = std::min(y0, quad.pos[c].y);
            y1 = std::max(y1, quad.pos[c].y);
        }
        if (x1 <= 0.0f || x0 >= m_fOutputWidth || y1 <= 0.0f || y0 >= m_fOutputHeight)
            return;
    }
    if (m_bBatchOpen && (texture != m_pBatchTexture || !(blend == m_batchBlend)))
        flush();
    m_bBatchOpen = true;
    m_pBatchTexture = texture;
    m_batchBlend = blend;
    for (int c = 0; c < 4; ++c) {
        // World space is y up from the bottom; backends take y down from the top.
        m_vertices.push_back(RenderVertex{quad.pos[c].x, m_fOutputHeight - quad.pos[c].y,
                                          quad.color.r, quad.color.g, quad.color.b, quad.color.a,
                                          quad.uv[c].x, quad.uv[c].y});
    }
    ++m_iQuads;
}

void Renderer::flush() {
    if (!m_bBatchOpen || m_vertices.empty()) {
        m_bBatchOpen = false;
        return;
    }
    int quads = static_cast<int>(m_vertices.size() / 4);
    // The index pattern is the same for every batch; extend it only when a batch is larger
    // than any before.
    for (int q = static_cast<int>(m_indices.size() / 6); q < quads; ++q) {
        int base = q * 4;
        m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    if (m_pBackend != nullptr)
        m_pBackend->drawBatch(m_pBatchTexture, m_batchBlend, m_vertices.data(), quads * 4,
                              m_indices.data(), quads * 6);
    ++m_iBatches;
    m_vertices.clear();
    m_bBatchOpen = false;
}
