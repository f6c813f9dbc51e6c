#pragma once

#include "engine/render/render_backend.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// Draws the batches with OpenGL ES 2 on the context current on the calling thread: what an
// Android device and a browser (WebGL) draw with. The context and its surface stay the host's
// (EGL on a device and in the tests, the page's canvas in a browser); the host presents. All GL
// objects are made on first use and belong to that context, so the backend must be destroyed
// (or told the context is gone) while it is current.
class Gles2Backend : public RenderBackend {
public:
    Gles2Backend(int width, int height);
    ~Gles2Backend() override;

    // The surface changed size (a rotation, a resized canvas).
    void setOutputSize(int width, int height);
    Size getOutputSize() const override;
    void beginFrame(const Color4B& clearColor) override;
    void drawBatch(Texture2D* texture, const BlendFunc& blend, const RenderVertex* vertices,
                   int vertexCount, const int* indices, int indexCount) override;
    void endFrame() override;

    // Linear filtering (art is drawn at twice its size, so smooth minification looks right on a
    // screen); nearest gives the software backend's texels exactly. On by default.
    void setSmoothTextures(bool smooth) { m_bSmooth = smooth; }
    // The context went away with everything in it (an Android surface lost with its context):
    // forget the names without deleting them; they are made again on next use.
    void contextLost();
    // False when the shaders could not be built; nothing is drawn then.
    bool isReady();

protected:
    void forgetTexture(uint64_t textureId) override;

private:
    bool makeProgram();
    unsigned textureFor(Texture2D* texture);

    int m_iWidth;
    int m_iHeight;
    bool m_bSmooth = true;
    bool m_bTriedProgram = false;
    unsigned m_program = 0;
    int m_iPositionAttr = -1;
    int m_iColorAttr = -1;
    int m_iTexCoordAttr = -1;
    int m_iOutputSizeUniform = -1;
    unsigned m_whiteTexture = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    std::unordered_map<uint64_t, unsigned> m_textures; // 0: upload failed, logged once
    std::vector<uint16_t> m_shortIndices;
    std::vector<RenderVertex> m_expanded;
};
