/*
 * Supplies the drawing tests with pictures, files, log lines and recorded frames. Pictures are
 * tightly packed RGBA bytes with the top row first, the layout writePng hands to SDL. LogCapture
 * and RecordingBackend observe the engine: one holds the log hook for as long as it lives, the
 * other stands in for a real render backend and keeps what it is asked to draw.
 */
#pragma once

// Small fixtures the drawing tests write themselves: temporary folders, PNG files made from
// pixel functions, captured log lines.

#include "engine/base/log.h"
#include "engine/base/types.h"
#include "engine/render/image.h"
#include "engine/render/render_backend.h"
#include "tests/support/temp_dir.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fixtures {

using PixelFn = std::function<Color4B(int x, int y)>;

// Calls fn once per pixel, row by row. In a picture 3 wide, pixel (2, 1) starts at byte (1 * 3 +
// 2) * 4 = 20. The sizes are widened to size_t before multiplying so that large pictures do not
// overflow int.
inline Image makeImage(int w, int h, const PixelFn& fn) {
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color4B c = fn(x, y);
            uint8_t* p = image.pixels.data() + (static_cast<size_t>(y) * w + x) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    return image;
}

inline Image solidImage(int w, int h, Color4B c) {
    return makeImage(w, h, [c](int, int) { return c; });
}

// Writes `image` as a PNG through SDL2_image.
inline bool writePng(const std::string& path, const Image& image) {
    // The surface borrows the pixels and does not copy them, so image has to stay alive until the
    // surface is freed; freeing it leaves the pixels alone. SDL asks for a non-const pointer,
    // hence the cast. RGBA32 means the byte order r, g, b, a on any machine.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()),
                                                        image.width, image.height, 32,
                                                        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr)
        return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Replaces an existing file. The stream is a temporary, so the data is flushed and the file closed
// when the function returns.
inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened gives an empty vector.
inline std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Points into s, so the string has to outlive the use and must not be changed meanwhile.
inline const uint8_t* bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

// Collects engine log lines while alive.
class LogCapture {
public:
    LogCapture() {
        setEngineLogHook([this](const std::string& line) { m_lines.push_back(line); });
    }
    // Sets an empty hook, not the one in place before, so a capture made inside the lifetime of
    // another leaves the outer one deaf when it ends.
    ~LogCapture() { setEngineLogHook({}); }
    // The hook keeps this object's address, so the object must not be copied or moved.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    // The part has to lie within a single line.
    bool contains(const std::string& part) const {
        for (const std::string& line : m_lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

private:
    std::vector<std::string> m_lines;
};

// Keeps every batch of the last frame, with positions turned back into world space (y up).
class RecordingBackend : public RenderBackend {
public:
    struct Batch {
        Texture2D* texture;
        BlendFunc blend;
        std::vector<RenderVertex> vertices; // four per quad, corners as in Quad
    };

    explicit RecordingBackend(Size size = Size(200, 200)) : m_size(size) {}
    Size getOutputSize() const override { return m_size; }
    // Drops the last frame's batches, so what is recorded belongs to the newest frame.
    void beginFrame(const Color4B&) override { batches.clear(); }
    void drawBatch(Texture2D* texture, const BlendFunc& blend, const RenderVertex* vertices,
                   int vertexCount, const int*, int) override {
        // Copies the vertices, because the caller's pointer need not stay valid after the call.
        // The indices are ignored: quads() relies on four vertices per quad in order.
        batches.push_back(
            {texture, blend, std::vector<RenderVertex>(vertices, vertices + vertexCount)});
    }
    void endFrame() override {}

    // Every quad of the frame in draw order.
    struct WorldQuad {
        Texture2D* texture;
        Vec2 pos[4];
        Vec2 uv[4];
        Color4B color;
    };
    // Turns y around using the output height: at 200 high, a vertex at y = 105 comes back as 95.
    // The colour is that of a quad's last corner, so it describes the quad only if all four match.
    std::vector<WorldQuad> quads() const {
        std::vector<WorldQuad> out;
        // Stepping by four with q + 3 inside the range leaves out an incomplete quad at the end.
        for (const Batch& b : batches)
            for (size_t q = 0; q + 3 < b.vertices.size(); q += 4) {
                WorldQuad w{b.texture, {}, {}, {}};
                for (int c = 0; c < 4; ++c) {
                    const RenderVertex& v = b.vertices[q + c];
                    w.pos[c] = Vec2(v.x, m_size.height - v.y);
                    w.uv[c] = Vec2(v.u, v.v);
                    w.color = Color4B(v.r, v.g, v.b, v.a);
                }
                out.push_back(w);
            }
        return out;
    }

    std::vector<Batch> batches;

private:
    Size m_size;
};

} // namespace fixtures
