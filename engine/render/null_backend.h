/*
 * Per-frame counts restart in beginFrame and grow with each drawBatch, while the totals and the
 * frame count change only in endFrame. Totals read in mid-frame therefore leave out the current
 * frame.
 */
#pragma once

#include "engine/render/render_backend.h"

#include <cstdint>

// Draws nothing; counts what it is given (simulator, most tests, benchmarks).
class NullBackend : public RenderBackend {
public:
    explicit NullBackend(const Size& outputSize = Size(1024, 768)) : m_size(outputSize) {}

    Size getOutputSize() const override { return m_size; }
    void setOutputSize(const Size& size) { m_size = size; }
    void beginFrame(const Color4B& clearColor) override;
    void drawBatch(Texture2D* texture, const BlendFunc& blend, const RenderVertex* vertices,
                   int vertexCount, const int* indices, int indexCount) override;
    void endFrame() override;

    // Figures of the frame being drawn or last drawn.
    int getFrameBatchCount() const { return m_iFrameBatches; }
    // Each batch is rounded down to whole quads, so one with 8 indices adds 1.
    int getFrameQuadCount() const { return m_iFrameQuads; }
    uint64_t getFrameCount() const { return m_uFrames; }
    uint64_t getTotalBatchCount() const { return m_uTotalBatches; }
    uint64_t getTotalQuadCount() const { return m_uTotalQuads; }

private:
    // Only reported back through getOutputSize; it has no effect on the counting.
    Size m_size;
    int m_iFrameBatches = 0;
    int m_iFrameQuads = 0;
    uint64_t m_uFrames = 0;
    uint64_t m_uTotalBatches = 0;
    uint64_t m_uTotalQuads = 0;
};
