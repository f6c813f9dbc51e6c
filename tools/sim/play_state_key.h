#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

class PlayLayer;

// The identity of a run's state at a frame, for the search: two runs with equal keys play the
// rest of the level the same for the same inputs, whatever they did before (the stars picked
// so far and the score aside, which only add up).
//
// The key is made of the per-attempt state structs of the play loop, the player, the ground
// and every active level object, byte for byte, so that a field added to one of them is part
// of the key without a word here. Before the bytes are taken, fields that nothing reads any
// more in the state the run is in are set to fixed values (the arc of a jump that has landed,
// the time of a request that has gone, a star that was picked or lies behind the player), so
// that runs which differ only there meet. The bytes are hashed into 128 bits.
struct PlayStateKey {
    uint64_t a = 0;
    uint64_t b = 0;
    bool operator==(const PlayStateKey& o) const { return a == o.a && b == o.b; }
    bool operator!=(const PlayStateKey& o) const { return !(*this == o); }
};

// A star whose circle can never meet the player's again: the world only scrolls left and the
// player only moves right (while running out), so once it is wholly behind it stays so.
bool IsStarBehindPlayer(const PlayLayer& layer, float starX);

class PlayStateKeyBuilder {
public:
    PlayStateKey Of(const PlayLayer& layer, int frame);

    // The bytes of the last key (for the tests).
    const std::vector<uint8_t>& GetBytes() const { return m_bytes; }

    // Which bytes of a state struct hold its fields (the rest is padding, never hashed).
    template <typename T> static const std::vector<bool>& SignificantBytes();

private:
    template <typename T> void Add(const T& state);
    void AddRaw(const void* data, size_t size);

    std::vector<uint8_t> m_bytes;
};

// The padding of a struct is found by building it twice in memory filled first with zeros,
// then with ones: only padding keeps the fill. Every field has an initialiser, so the fields
// come out the same both times.
template <typename T> const std::vector<bool>& PlayStateKeyBuilder::SignificantBytes() {
    static const std::vector<bool> mask = [] {
        alignas(T) unsigned char zeros[sizeof(T)];
        alignas(T) unsigned char ones[sizeof(T)];
        for (size_t i = 0; i < sizeof(T); ++i) {
            zeros[i] = 0x00;
            ones[i] = 0xff;
        }
        new (zeros) T;
        new (ones) T;
        std::vector<bool> m(sizeof(T));
        for (size_t i = 0; i < sizeof(T); ++i)
            m[i] = zeros[i] == ones[i];
        return m;
    }();
    return mask;
}
