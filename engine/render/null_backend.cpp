/*
 * Counts batches and quads during a frame and adds them to the totals in endFrame.
 */
#include "engine/render/null_backend.h"

void NullBackend::beginFrame(const Color4B&) {
    m_iFrameBatches = 0;
    m_iFrameQuads = 0;
}

void NullBackend::drawBatch(Texture2D*, const BlendFunc&, const RenderVertex*, int, const int*,
                            int indexCount) {
    ++m_iFrameBatches;
    // Six indices, two triangles, make a quad: 12 count as 2.
    m_iFrameQuads += indexCount / 6;
}

void NullBackend::endFrame() {
    ++m_uFrames;
    m_uTotalBatches += static_cast<uint64_t>(m_iFrameBatches);
    m_uTotalQuads += static_cast<uint64_t>(m_iFrameQuads);
}
