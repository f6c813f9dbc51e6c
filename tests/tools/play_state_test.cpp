// Every field of every per-attempt state struct is part of the search's state key and of the
// snapshot: change any one byte of a field in a live level and the key changes, an earlier
// snapshot puts the byte back and a later one keeps it. Fields are found through the structs'
// bytes, so a field added later is covered without a word here.

#include "game/play/play_layer.h"
#include "game/world/bounce_pad.h"
#include "game/world/force_field.h"
#include "game/world/ground.h"
#include "game/world/obstacle.h"
#include "game/world/player.h"
#include "game/world/speed_change.h"
#include "game/world/star.h"
#include "tools/sim/play_simulation.h"
#include "tools/sim/play_state_key.h"
#include "tools/sim/sim_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A level that places every kind of object, its run set up at frame 0.
std::unique_ptr<PlaySimulation> LevelWithEveryKind() {
    for (int w = 1; w <= 3; ++w) {
        for (int l = 1; l <= 21; ++l) {
            SimOptions options;
            options.world = w;
            options.level = l;
            auto sim = std::make_unique<PlaySimulation>();
            std::string error;
            if (!sim->Setup(options, error))
                continue;
            const PlayLayer& layer = *sim->GetPlayLayer();
            if (!layer.GetObstacles().IsEmpty() && !layer.GetStars().IsEmpty() &&
                !layer.GetSpeedChanges().IsEmpty() && !layer.GetForceFields().IsEmpty() &&
                !layer.GetBouncePads().IsEmpty())
                return sim;
        }
    }
    return nullptr;
}

struct Case {
    const char* name;
    std::function<void*(PlayLayer&)> state; // the struct inside the live object
    std::vector<bool> significant;
    std::vector<size_t> notInKey; // byte offsets left out of the key on purpose
};

template <typename Struct, typename Object>
Case MakeCase(const char* name, std::function<Object*(PlayLayer&)> object,
              std::vector<size_t> notInKey = {}) {
    return {name, [object](PlayLayer& l) -> void* { return static_cast<Struct*>(object(l)); },
            PlayStateKeyBuilder::SignificantBytes<Struct>(), std::move(notInKey)};
}

template <typename T> T* First(const List<T*>& list) {
    return list.Head()->value;
}

std::vector<size_t> Bytes(size_t offset, size_t size) {
    std::vector<size_t> out;
    for (size_t i = 0; i < size; ++i)
        out.push_back(offset + i);
    return out;
}

} // namespace

TEST(PlayState, EveryFieldIsInTheKeyAndTheSnapshot) {
    std::unique_ptr<PlaySimulation> sim = LevelWithEveryKind();
    ASSERT_NE(sim, nullptr) << "no level places every kind of object";
    for (int i = 0; i < 5; ++i)
        sim->Step();
    PlayLayer& layer = *sim->GetPlayLayer();
    // Fields that only a later state reads must be live: requests pending (their times),
    // the player bouncing (the arc) - its field flag is tried in a field below.
    layer.RequestSmallJump();
    layer.RequestBigJump();
    Player& player = *layer.GetPlayer();
    player.m_eState = Player::EState::Bouncing;

    std::vector<size_t> tally;
    // The score and the stars picked add up along a run; the key leaves them out by design.
    std::vector<size_t> addUp = Bytes(offsetof(PlayLoopState, m_iScore), sizeof(int));
    for (size_t b : Bytes(offsetof(PlayLoopState, m_iStarsPicked), sizeof(int)))
        addUp.push_back(b);
    const std::vector<Case> cases = {
        MakeCase<PlayLoopState, PlayLayer>(
            "PlayLoopState", [](PlayLayer& l) { return &l; }, addUp),
        MakeCase<GameObjectState, Player>("Player's GameObjectState",
                                          [](PlayLayer& l) { return l.GetPlayer(); }),
        MakeCase<PlayerState, Player>("PlayerState", [](PlayLayer& l) { return l.GetPlayer(); }),
        MakeCase<GroundState, Ground>("GroundState", [](PlayLayer& l) { return l.GetGround(); }),
        MakeCase<ObstacleState, Obstacle>(
            "ObstacleState",
            [](PlayLayer& l) { return const_cast<Obstacle*>(First(l.GetObstacles())); }),
        MakeCase<GameObjectState, Obstacle>(
            "Obstacle's GameObjectState",
            [](PlayLayer& l) { return const_cast<Obstacle*>(First(l.GetObstacles())); }),
        MakeCase<StarState, Star>(
            "StarState", [](PlayLayer& l) { return const_cast<Star*>(First(l.GetStars())); }),
        MakeCase<SpeedChangeState, SpeedChange>(
            "SpeedChangeState",
            [](PlayLayer& l) { return const_cast<SpeedChange*>(First(l.GetSpeedChanges())); }),
        MakeCase<ForceFieldState, ForceField>(
            "ForceFieldState",
            [](PlayLayer& l) { return const_cast<ForceField*>(First(l.GetForceFields())); }),
        MakeCase<BouncePadState, BouncePad>(
            "BouncePadState",
            [](PlayLayer& l) { return const_cast<BouncePad*>(First(l.GetBouncePads())); }),
    };

    for (const Case& c : cases) {
        auto* bytes = static_cast<unsigned char*>(c.state(layer));
        for (size_t i = 0; i < c.significant.size(); ++i) {
            if (!c.significant[i])
                continue;
            SCOPED_TRACE(std::string(c.name) + " byte " + std::to_string(i));
            const bool keyed =
                std::find(c.notInKey.begin(), c.notInKey.end(), i) == c.notInKey.end();
            PlaySimulation::Snapshot before, after;
            sim->Save(before);
            const unsigned char original = bytes[i];
            // Tried in the two player states that read different fields (the arc while
            // bouncing, the field's kind in a field), as a search meets them.
            const bool flipsTheState = c.state(layer) == static_cast<PlayerState*>(&player) &&
                                       i < offsetof(PlayerState, m_eState) + sizeof(int);
            bool keyChanged = false;
            for (Player::EState s : {Player::EState::Bouncing, Player::EState::InForceField}) {
                if (!flipsTheState)
                    player.m_eState = s;
                const PlayStateKey k0 = sim->StateKey();
                bytes[i] = static_cast<unsigned char>(original ^ 0x01);
                keyChanged |= sim->StateKey() != k0;
                bytes[i] = original;
            }
            player.m_eState = Player::EState::Bouncing;
            EXPECT_EQ(keyChanged, keyed);

            bytes[i] = static_cast<unsigned char>(original ^ 0x01);
            sim->Save(after);
            sim->Restore(before);
            EXPECT_EQ(bytes[i], original) << "an earlier snapshot does not put it back";
            sim->Restore(after);
            EXPECT_EQ(bytes[i], static_cast<unsigned char>(original ^ 0x01))
                << "a later snapshot does not keep it";
            sim->Restore(before);
        }
    }
}
