/*
 * Turns the play state into a 128-bit key by which the search recognises a state it has met
 * before. The builder first copies the parts of the state and zeroes in the copies what can no
 * longer matter, then lines up their bytes in one buffer and hashes that buffer twice. Two runs
 * with different star counts can therefore share a key when the rest is alike. A field that can
 * still change the run has to reach the buffer, or the search would take two different states for
 * one.
 */
#include "tools/sim/play_state_key.h"

#include "game/play/play_layer.h"
#include "game/world/bounce_pad.h"
#include "game/world/force_field.h"
#include "game/world/ground.h"
#include "game/world/obstacle.h"
#include "game/world/player.h"
#include "game/world/speed_change.h"
#include "game/world/star.h"

#include <cstring>

namespace {

// The rotation by 31 bits and the constants make the result depend on the order of the words as
// well as their values.
uint64_t Mix(uint64_t h, uint64_t v, uint64_t k) {
    h ^= v * k;
    h = (h << 31) | (h >> 33);
    return h * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull;
}

// Spreads every input bit over the whole word; each step can be undone, so different inputs stay
// different.
uint64_t Finish(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
}

} // namespace

// A star counts as behind only when more than two blocks back: with S = 50 and the player at 300,
// a star at 199 is behind (249 < 250) and one at 200 is not. At zero speed no star is.
bool IsStarBehindPlayer(const PlayLayer& layer, float starX) {
    const float S = layer.GetUnitBlockSize();
    return layer.GetGameSpeed() > 0.0f && starX + S < layer.GetPlayer()->GetPositionX() - S;
}

// Padding bytes have no defined value, so unmasked they could give equal states different keys.
template <typename T> void PlayStateKeyBuilder::Add(const T& state) {
    const std::vector<bool>& mask = SignificantBytes<T>();
    const auto* bytes = reinterpret_cast<const uint8_t*>(&state);
    for (size_t i = 0; i < sizeof(T); ++i)
        if (mask[i])
            m_bytes.push_back(bytes[i]);
}

void PlayStateKeyBuilder::AddRaw(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

PlayStateKey PlayStateKeyBuilder::Of(const PlayLayer& layer, int frame) {
    // Clearing keeps the buffer's capacity, so later keys seldom allocate; calls on one builder
    // must not overlap.
    m_bytes.clear();
    AddRaw(&frame, sizeof frame);

    // A sliced copy, so the zeroing below leaves the running game alone.
    PlayLoopState loop = layer;
    // The score and the stars only add up; what is still to gain is what the key is for.
    loop.m_iScore = 0;
    loop.m_iStarsPicked = 0;
    if (!loop.m_bSmallJumpRequested)
        loop.m_fSmallJumpRequestTime = 0.0f;
    // Without a pending request its time stamp is only a leftover and would split equal states.
    if (!loop.m_bBigJumpRequested)
        loop.m_fBigJumpRequestTime = 0.0f;
    Add(loop);

    const Player& p = *layer.GetPlayer();
    PlayerState player = p;
    using S = Player::EState;
    const bool inArc =
        p.m_eState == S::JumpSmall || p.m_eState == S::JumpBig || p.m_eState == S::Bouncing;
    // An arc's figures are set afresh when the next one starts.
    if (!inArc) {
        player.m_fJumpHeight = 0.0f;
        player.m_fJumpLength = 0.0f;
        player.m_fJumpProgress = 0.0f;
    }
    if (p.m_eState != S::Bouncing) {
        // Otherwise a run that once bounced would never match one that did not.
        player.m_fBounceBaseY = 0.0f;
        player.m_fFallSpeedFactor = 0.0f;
        player.m_bBounceRising = false;
        player.m_pBouncePad = nullptr;
    }
    if (p.m_eState != S::InForceField)
        player.m_bInExitableForceField = false;
    const Vec2 position = p.GetPosition();
    AddRaw(&position, sizeof position);
    Add(static_cast<const GameObjectState&>(p));
    Add(player);

    const Ground& g = *layer.GetGround();
    Add(static_cast<const GameObjectState&>(g));
    Add(static_cast<const GroundState&>(g));

    auto addObjects = [this](const auto& list, auto stateTag, auto skip) {
        using KindState = decltype(stateTag);
        // Objects enter in list order, so the same objects in another order give another key.
        for (auto it = list.Head(); it; it = it->next) {
            const auto& object = *it->value;
            if (skip(object))
                continue;
            const Vec2 at = object.GetPosition();
            AddRaw(&at, sizeof at);
            Add(static_cast<const GameObjectState&>(object));
            Add(static_cast<const KindState&>(object));
        }
        // The end of one kind's list, so that lists of different lengths never run together.
        const uint32_t end = 0xfffffffeu;
        AddRaw(&end, sizeof end);
    };
    auto none = [](const auto&) { return false; };
    addObjects(layer.GetObstacles(), ObstacleState{}, none);
    // Picked stars only fly off; stars behind the player can no longer be picked.
    addObjects(layer.GetStars(), StarState{}, [&](const Star& star) {
        return star.IsUsed() || IsStarBehindPlayer(layer, star.GetPositionX());
    });
    addObjects(layer.GetSpeedChanges(), SpeedChangeState{}, none);
    addObjects(layer.GetForceFields(), ForceFieldState{}, none);
    addObjects(layer.GetBouncePads(), BouncePadState{}, none);

    // Two independent 64-bit hashes of the bytes, eight at a time.
    uint64_t a = 0x243f6a8885a308d3ull ^ m_bytes.size();
    uint64_t b = 0x13198a2e03707344ull + m_bytes.size();
    const size_t n = m_bytes.size();
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t v;
        std::memcpy(&v, m_bytes.data() + i, 8);
        a = Mix(a, v, 0x87c37b91114253d5ull);
        b = Mix(b, v ^ 0xa0761d6478bd642full, 0x4cf5ad432745937full);
    }
    // Takes the last 0 to 7 bytes, padded with zeros: of 20 bytes the loop reads 16 and this 4.
    // The length in both seeds tells real trailing zeros from padding.
    uint64_t tail = 0;
    std::memcpy(&tail, m_bytes.data() + i, n - i);
    a = Mix(a, tail, 0x87c37b91114253d5ull);
    b = Mix(b, tail ^ 0xa0761d6478bd642full, 0x4cf5ad432745937full);
    PlayStateKey key{Finish(a), Finish(b ^ (a >> 7))};
    if (key.a == 0 && key.b == 0)
        key.a = 1; // 0 marks an empty slot of the search's table
    return key;
}
