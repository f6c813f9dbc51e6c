/*
 * Turns batches of triangles into OpenGL ES 2 draw calls. beginFrame sets the per-frame state and
 * clears; each drawBatch then finds or uploads its texture, sets the blending, streams vertices
 * and indices into two shared buffers and draws. The program, the white texture and the buffers
 * are built together on the first isReady call, and textures on the first batch that uses them.
 * Names are cached until forgetTexture, contextLost or destruction, and a zero name marks
 * something absent or failed. beginFrame must run before the batches, because they rely on its
 * program, uniform and texture unit.
 */
#include "engine/render/gles2_backend.h"

#include "engine/base/log.h"
#include "engine/scene/texture2d.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace {

// Vertices arrive in output pixels, y down; the shader maps them to clip space.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_outputSize;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    v_color = a_color;
    v_texCoord = a_texCoord;
    gl_Position = vec4(a_position.x / u_outputSize.x * 2.0 - 1.0,
                       1.0 - a_position.y / u_outputSize.y * 2.0, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Returns 0 after logging the compiler's message, so the caller can test the result without asking
// GL again.
unsigned compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        engineLog("GLES renderer: %s shader: %s", kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
                  log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The same blend equations as the software backend, alpha channel included.
void applyBlend(const BlendFunc& blend) {
    switch (blend.mode) {
    case BlendFunc::Opaque:
        glDisable(GL_BLEND);
        return;
    case BlendFunc::Additive:
        glEnable(GL_BLEND);
        // Colour is added to the target, while the factors ZERO and ONE leave the target's alpha
        // as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        return;
    case BlendFunc::Premultiplied:
        glEnable(GL_BLEND);
        // The source colour already contains its alpha, so it is taken with factor ONE;
        // multiplying again would darken soft edges.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return;
    case BlendFunc::Alpha:
    default:
        glEnable(GL_BLEND);
        // Alpha uses ONE for the source so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 *
        // 0.5 = 0.75. With SRC_ALPHA it would come out as 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return;
    }
}

} // namespace

Gles2Backend::Gles2Backend(int width, int height) : m_iWidth(width), m_iHeight(height) {}

Gles2Backend::~Gles2Backend() {
    for (auto& [id, name] : m_textures)
        if (name != 0)
            glDeleteTextures(1, &name);
    if (m_whiteTexture != 0)
        glDeleteTextures(1, &m_whiteTexture);
    if (m_vertexBuffer != 0)
        glDeleteBuffers(1, &m_vertexBuffer);
    if (m_indexBuffer != 0)
        glDeleteBuffers(1, &m_indexBuffer);
    if (m_program != 0)
        glDeleteProgram(m_program);
}

// Takes effect at the next beginFrame, which passes the size to the viewport and the shader.
void Gles2Backend::setOutputSize(int width, int height) {
    m_iWidth = width;
    m_iHeight = height;
}

Size Gles2Backend::getOutputSize() const {
    return Size(static_cast<float>(m_iWidth), static_cast<float>(m_iHeight));
}

// Clearing m_bTriedProgram lets isReady build everything again. The attribute locations need no
// reset, since makeProgram fetches them anew.
void Gles2Backend::contextLost() {
    m_textures.clear();
    m_program = 0;
    m_whiteTexture = 0;
    m_vertexBuffer = 0;
    m_indexBuffer = 0;
    m_bTriedProgram = false;
}

// The build is tried once per context, so a shader that fails is not compiled and logged again on
// every batch.
bool Gles2Backend::isReady() {
    if (!m_bTriedProgram) {
        m_bTriedProgram = true;
        makeProgram();
    }
    return m_program != 0;
}

bool Gles2Backend::makeProgram() {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vs == 0 || fs == 0) {
        // glDeleteShader ignores 0, so both can be passed whichever one failed.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[512] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        engineLog("GLES renderer: program: %s", log);
        glDeleteProgram(program);
        return false;
    }
    // Set only after a successful link, because isReady takes a nonzero name as proof that drawing
    // can start.
    m_program = program;
    m_iPositionAttr = glGetAttribLocation(program, "a_position");
    m_iColorAttr = glGetAttribLocation(program, "a_color");
    m_iTexCoordAttr = glGetAttribLocation(program, "a_texCoord");
    m_iOutputSizeUniform = glGetUniformLocation(program, "u_outputSize");
    // glUniform1i writes to the program in use, so this call must come first. The sampler reads
    // unit 0, the one beginFrame makes active.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);

    // Untextured quads sample one white texel.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, m_whiteTexture);
    // The default minification filter expects mipmaps; without this setting the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    return true;
}

void Gles2Backend::beginFrame(const Color4B& clearColor) {
    glViewport(0, 0, m_iWidth, m_iHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // glClear obeys the scissor rectangle, so the test is turned off first to clear the whole
    // surface.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clearColor.r / 255.0f, clearColor.g / 255.0f, clearColor.b / 255.0f,
                 clearColor.a / 255.0f);
    // The clear comes before the shader check, so the background colour appears even if the
    // program could not be built.
    glClear(GL_COLOR_BUFFER_BIT);
    if (!isReady())
        return;
    glUseProgram(m_program);
    glUniform2f(m_iOutputSizeUniform, static_cast<float>(m_iWidth), static_cast<float>(m_iHeight));
    glActiveTexture(GL_TEXTURE0);
}

// Returns the GL name for a texture, uploading it on first use; 0 tells drawBatch to skip the
// batch. The cache is keyed by texture id, so the pixels are not needed again after the upload.
unsigned Gles2Backend::textureFor(Texture2D* texture) {
    if (texture == nullptr)
        return m_whiteTexture;
    if (auto it = m_textures.find(texture->getId()); it != m_textures.end())
        return it->second;
    const int w = texture->getPixelsWide();
    const int h = texture->getPixelsHigh();
    const std::span<const uint8_t> pixels = texture->getPixels();
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // The upload reads four bytes per pixel, so a 64x32 texture needs 8192 bytes. A shorter buffer
    // would be read past its end.
    if (w <= 0 || h <= 0 || w > maxSize || h > maxSize ||
        pixels.size() < static_cast<size_t>(w) * h * 4) {
        engineLog("GLES renderer: texture \"%s\" (%dx%d) cannot be uploaded (largest %d)",
                  texture->getPath().c_str(), w, h, static_cast<int>(maxSize));
        m_textures[texture->getId()] = 0; // logged once, not every frame
        return 0;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The filter is chosen at upload, so a later setSmoothTextures call affects only textures
    // uploaded after it.
    const GLint filter = m_bSmooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Any size: no mipmaps and clamped edges are what ES 2 allows for odd sizes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) {
        engineLog("GLES renderer: texture \"%s\" (%dx%d) cannot be uploaded",
                  texture->getPath().c_str(), w, h);
        glDeleteTextures(1, &name);
        name = 0;
    } else {
        // The driver holds the pixels now; a picture from a file reads them again if it is
        // ever uploaded anew.
        texture->dropPixels();
    }
    // A failed upload is stored as 0 as well, so later batches skip it without trying again.
    m_textures[texture->getId()] = name;
    return name;
}

void Gles2Backend::drawBatch(Texture2D* texture, const BlendFunc& blend,
                             const RenderVertex* vertices, int vertexCount, const int* indices,
                             int indexCount) {
    if (vertexCount <= 0 || indexCount < 3 || !isReady())
        return;
    const GLuint name = textureFor(texture);
    if (name == 0)
        return;
    glBindTexture(GL_TEXTURE_2D, name);
    applyBlend(blend);

    // ES 2 indexes with 16 bits; a larger batch is drawn as plain triangles.
    const RenderVertex* source = vertices;
    // Leftover indices that do not fill a triangle are dropped: 8 - 8 % 3 = 6, so 8 indices draw
    // two triangles.
    int drawCount = indexCount - indexCount % 3;
    // With 65536 vertices the highest index is 65535, the largest value a uint16_t holds.
    bool indexed = vertexCount <= 65536;
    if (indexed) {
        m_shortIndices.resize(static_cast<size_t>(drawCount));
        for (int i = 0; i < drawCount; ++i) {
            const int k = indices[i];
            // An index outside the array falls back to vertex 0, which keeps GL from reading
            // beyond the uploaded vertices.
            m_shortIndices[i] = static_cast<uint16_t>(k >= 0 && k < vertexCount ? k : 0);
        }
    } else {
        m_expanded.resize(static_cast<size_t>(drawCount));
        for (int i = 0; i < drawCount; ++i) {
            const int k = indices[i];
            // Each index becomes its own copy of a vertex, in drawing order, so glDrawArrays needs
            // no indices.
            m_expanded[i] = vertices[k >= 0 && k < vertexCount ? k : 0];
        }
        source = m_expanded.data();
        vertexCount = drawCount;
    }

    // The attribute pointers below are offsets into the buffer bound at the time of the call, so
    // this binding must precede them.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(RenderVertex)),
                 source, GL_STREAM_DRAW);
    const GLsizei stride = sizeof(RenderVertex);
    glEnableVertexAttribArray(m_iPositionAttr);
    glVertexAttribPointer(m_iPositionAttr, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(RenderVertex, x)));
    glEnableVertexAttribArray(m_iColorAttr);
    // GL_TRUE normalizes the four bytes that start at r, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(m_iColorAttr, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(RenderVertex, r)));
    glEnableVertexAttribArray(m_iTexCoordAttr);
    glVertexAttribPointer(m_iTexCoordAttr, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(RenderVertex, u)));
    if (indexed) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(m_shortIndices.size() * sizeof(uint16_t)),
                     m_shortIndices.data(), GL_STREAM_DRAW);
        // The null pointer is an offset of 0 into the bound index buffer.
        glDrawElements(GL_TRIANGLES, drawCount, GL_UNSIGNED_SHORT, nullptr);
    } else {
        glDrawArrays(GL_TRIANGLES, 0, drawCount);
    }
}

void Gles2Backend::endFrame() {
    glFlush();
}

// Zero entries are erased too, so a texture that failed to upload is tried again if its id is
// drawn later.
void Gles2Backend::forgetTexture(uint64_t textureId) {
    if (auto it = m_textures.find(textureId); it != m_textures.end()) {
        if (it->second != 0)
            glDeleteTextures(1, &it->second);
        m_textures.erase(it);
    }
}
