/*
 * Computes a SHA-1 digest in one call: whole 64-byte blocks are compressed straight from the
 * input, then a padded copy of the rest, and the five state words are written out as bytes.
 */
#include "app/sha1.h"

#include <cstring>

namespace {

// n must lie in 1..31, since a shift by 32 is undefined; the calls use 1, 5 and 30.
uint32_t Rotl(uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

// One 64-byte block into the state h.
void Compress(uint32_t h[5], const uint8_t* block) {
    uint32_t w[80];
    // Bytes are joined high byte first, whatever the machine's own byte order.
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t(block[4 * i]) << 24 | uint32_t(block[4 * i + 1]) << 16 |
               uint32_t(block[4 * i + 2]) << 8 | uint32_t(block[4 * i + 3]);
    for (int i = 16; i < 80; ++i)
        w[i] = Rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int i = 0; i < 80; ++i) {
        uint32_t f, k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5a827999;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ed9eba1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8f1bbcdc;
        } else {
            f = b ^ c ^ d;
            k = 0xca62c1d6;
        }
        const uint32_t t = Rotl(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = Rotl(b, 30);
        b = a;
        a = t;
    }
    // Added to the old state, not stored over it, so each block depends on those before it.
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
}

} // namespace

std::array<uint8_t, 20> Sha1(const void* data, size_t size) {
    uint32_t h[5] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t whole = size - size % 64;
    for (size_t i = 0; i < whole; i += 64)
        Compress(h, bytes + i);

    // The tail, a 1 bit, zeros, and the length in bits as a big-endian 64-bit number.
    uint8_t tail[128] = {};
    const size_t rest = size - whole;
    // Also keeps a null data pointer of size 0 away from memcpy.
    if (rest > 0)
        std::memcpy(tail, bytes + whole, rest);
    tail[rest] = 0x80;
    // The 0x80 byte and the length need 9 bytes: a rest of 55 just fills one block, 56 needs a
    // second.
    const size_t tailSize = rest < 56 ? 64 : 128;
    const uint64_t bits = static_cast<uint64_t>(size) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 1 - i] = static_cast<uint8_t>(bits >> (8 * i));
    for (size_t i = 0; i < tailSize; i += 64)
        Compress(h, tail + i);

    std::array<uint8_t, 20> digest{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            digest[4 * i + j] = static_cast<uint8_t>(h[i] >> (24 - 8 * j));
    return digest;
}
