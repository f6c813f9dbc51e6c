#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Scaled copies of big textured rectangles that are drawn at the same scale frame after frame
// (the world's background pieces: art larger than the screen, shown smaller). Walking such a
// texture reads far more memory than the pixels it covers; the copy holds exactly the texels
// the rectangle shows, sampled once, so later frames copy rows instead. A copy depends only on
// what it samples, never on where the rectangle stands, so a frame looks the same whether or
// not a copy was used. Slots and their storage are reused: a steady frame does not allocate.
class ScaledCopyCache {
public:
    // What a copy shows: texel position of its first pixel centre and the steps per pixel,
    // 16.16 fixed point, and its size in pixels.
    struct Key {
        uint64_t texture = 0;
        int64_t u = 0;
        int64_t v = 0;
        int64_t du = 0;
        int64_t dv = 0;
        int width = 0;
        int height = 0;
        bool swapped = false; // the copy keeps R and B traded (a B, G, R, A target)
        bool operator==(const Key&) const = default;
    };
    // The texels sampled.
    struct Texels {
        const uint32_t* texels = nullptr;
        int width = 0;
        int height = 0;
    };
    // One row of a copy: `width` texels, and whether every one is opaque.
    struct Row {
        const uint32_t* texels;
        bool opaque;
    };

    // Rectangles with fewer pixels are drawn straight from their texture.
    static constexpr int kMinPixels = 128 * 128;
    static constexpr size_t kMaxBytes = size_t{16} << 20;

    // Starts a frame: what was drawn in the last one may now get a copy.
    void beginFrame();
    // The slot holding `key`'s copy, or -1 (draw from the texture): a copy is made for a big
    // scaled rectangle from the second frame in a row that draws it.
    int find(const Key& key);
    // Row `y` of the copy in `slot`, sampled from `texels` the first time it is asked for.
    Row row(int slot, int y, const Texels& texels);
    // Drops every copy of a texture that is going away or letting go of its pixels, storage
    // and all.
    void forget(uint64_t texture);

private:
    struct Slot {
        Key key;
        bool used = false;
        uint64_t lastFrame = 0;
        std::vector<uint32_t> texels;
        // 0 not sampled yet, 1 sampled, 2 sampled and opaque.
        std::vector<uint8_t> rows;
    };
    static constexpr int kSlots = 8;
    static constexpr int kSeen = 32;

    Slot m_slots[kSlots];
    // Big scaled rectangles drawn in this frame and the last one.
    Key m_seen[kSeen];
    Key m_seenBefore[kSeen];
    int m_iSeen = 0;
    int m_iSeenBefore = 0;
    uint64_t m_uFrame = 0;
};
