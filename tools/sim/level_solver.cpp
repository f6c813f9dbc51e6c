#include "tools/sim/level_solver.h"

#include "game/play/play_layer.h"
#include "game/world/force_field.h"
#include "game/world/player.h"
#include "tools/sim/play_simulation.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// Frames before touchdown at which a buffered tap is tried (a tap lives 0.1 s, 6 frames).
constexpr int kBufferedTapLead = 3;
// Blocks ahead within which a jump can meet anything (a big jump's length and a bit).
constexpr float kReach = 11.0f;
// A tap in the air only helps when something is met right after touchdown, before a tap on
// the ground could clear it.
constexpr float kBufferedReach = 4.5f;
constexpr uint64_t kTableSize = 1u << 20; // power of two

enum Choice : int8_t { kNone = 0, kSmall = 1, kBig = 2 };

// What is known about a decision state: the most stars still to gain from it to the end of
// a completed run (-1: it cannot be completed), and the choice there that gains them.
struct Entry {
    uint64_t key; // 0: empty
    int16_t gain;
    int8_t choice;
};

// A decision state on the no-tap path of one run, waiting for the run's end.
struct Pending {
    uint64_t key;
    int stars;
    int best; // best final stars with a tap here
    int8_t choice;
};

uint64_t KeyOf(const PlaySimulation& sim) {
    const uint64_t k = sim.StateKey();
    return k ? k : 1;
}

// Frames on which a tap is tried. On the ground and in a field that can be left: every
// `stride` frames (counted from the start, so that every run tries the same frames), when
// something is within a jump's reach. In the air: once, a little before touchdown, since a
// tap then jumps again at once and carries the rest of the frame over.
int ChoicesNow(const PlaySimulation& sim, int stride) {
    if (sim.CanDecide()) {
        if (sim.GetFrame() % stride != 0)
            return 0;
        const Player* player = sim.GetPlayLayer()->GetPlayer();
        if (player->IsInForceField()) {
            // Any tap leaves the field; one at ground level takes the player straight back in.
            const ForceField* field = player->GetForceField();
            return field && field->GetPositionFromGround() > 0.0f ? 1 : 0;
        }
        return sim.IsAnythingWithinReach(kReach) ? 2 : 0;
    }
    return !sim.HasPendingRequest() && sim.FramesToTouchdown() == kBufferedTapLead &&
                   sim.IsAnythingWithinReach(kBufferedReach)
               ? 2
               : 0;
}

class Search {
public:
    Search(PlaySimulation& sim, int maxFrames, int stride, long nodeBudget)
        : m_sim(sim), m_maxFrames(maxFrames), m_stride(std::max(1, stride)),
          m_nodeBudget(nodeBudget), m_table(kTableSize) {
        m_schedule.reserve(256);
    }

    // Plays on from the current state and answers the most stars a completed run from here
    // can end with (-1: none), filling the table for every decision state met. The no-tap
    // path is followed in place; every tap is tried from a snapshot, which is then restored.
    int Explore(size_t depth) {
        if (m_chains.size() <= depth) {
            m_chains.emplace_back();
            m_chains.back().reserve(64);
            m_snapshots.push_back(std::make_unique<PlaySimulation::Snapshot>());
        }
        m_chains[depth].clear();
        int result = -1;
        for (;;) {
            if (!m_sim.IsPlaying() || m_sim.GetFrame() >= m_maxFrames || m_sim.IsDoomed()) {
                const PlaySimulation::Result r = m_sim.Finish(false);
                result = r.kind == PlaySimulation::Result::Complete ? r.starsPicked : -1;
                if (m_sim.GetFrame() > m_furthestFrame) {
                    m_furthestFrame = m_sim.GetFrame();
                    m_furthestBlock = m_sim.GetPlayerBlock();
                }
                if (result >= 0 && r.starsPicked >= r.starsTotal && !m_done) {
                    m_done = true;
                    m_found = m_schedule;
                }
                break;
            }
            if (m_done || m_exhausted)
                break;
            const int choices = ChoicesNow(m_sim, m_stride);
            if (choices > 0) {
                const uint64_t key = KeyOf(m_sim);
                if (const Entry* known = Find(key, false)) {
                    result = known->gain < 0 ? -1 : m_sim.GetStarsPicked() + known->gain;
                    break;
                }
                if (++m_nodes > m_nodeBudget) {
                    m_exhausted = true;
                    break;
                }
                Pending node{key, m_sim.GetStarsPicked(), -1, kNone};
                PlaySimulation::Snapshot& here = *m_snapshots[depth];
                m_sim.Save(here);
                for (int c = 0; c < choices && !m_done; ++c) {
                    const bool big = c == 1;
                    m_schedule.push_back({m_sim.GetFrame(), big});
                    m_sim.Request(big);
                    m_sim.Step();
                    const int r = Explore(depth + 1);
                    m_schedule.pop_back();
                    m_sim.Restore(here);
                    if (r > node.best) {
                        node.best = r;
                        node.choice = big ? kBig : kSmall;
                    }
                }
                m_chains[depth].push_back(node);
            }
            m_sim.Step();
        }
        // Back along the no-tap path: each state keeps the better of waiting and tapping.
        const std::vector<Pending>& chain = m_chains[depth];
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const bool wait = result >= it->best;
            const int best = wait ? result : it->best;
            if (Entry* e = Find(it->key, true)) {
                e->gain = static_cast<int16_t>(best < 0 ? -1 : best - it->stars);
                e->choice = wait ? static_cast<int8_t>(kNone) : it->choice;
            }
            result = best;
        }
        return result;
    }

    // Follows the best known choice of every decision state from the current state.
    std::vector<SimOptions::Input> BestSchedule() {
        std::vector<SimOptions::Input> inputs;
        while (m_sim.IsPlaying() && m_sim.GetFrame() < m_maxFrames) {
            if (ChoicesNow(m_sim, m_stride) > 0) {
                const Entry* e = Find(KeyOf(m_sim), false);
                if (e && e->gain >= 0 && e->choice != kNone) {
                    inputs.push_back({m_sim.GetFrame(), e->choice == kBig});
                    m_sim.Request(e->choice == kBig);
                }
            }
            m_sim.Step();
        }
        return inputs;
    }

    bool m_done = false;
    bool m_exhausted = false;
    long m_nodes = 0;
    int m_furthestBlock = 0;
    std::vector<SimOptions::Input> m_found;

private:
    Entry* Find(uint64_t key, bool insert) {
        uint64_t i = key & (kTableSize - 1);
        for (uint64_t probe = 0; probe < kTableSize; ++probe, i = (i + 1) & (kTableSize - 1)) {
            Entry& e = m_table[i];
            if (e.key == key)
                return &e;
            if (e.key == 0) {
                if (!insert)
                    return nullptr;
                e.key = key;
                return &e;
            }
        }
        return nullptr;
    }

    PlaySimulation& m_sim;
    const int m_maxFrames;
    const int m_stride;
    const long m_nodeBudget;
    int m_furthestFrame = 0;
    std::vector<Entry> m_table;
    std::vector<SimOptions::Input> m_schedule;
    // Per depth of the search: the decision states of the run and the snapshot being tried.
    std::vector<std::vector<Pending>> m_chains;
    std::vector<std::unique_ptr<PlaySimulation::Snapshot>> m_snapshots;
};

} // namespace

LevelSolver::Solution LevelSolver::Solve(PlaySimulation& sim, int maxFrames, int stride,
                                         long nodeBudget) {
    Solution solution;
    solution.starsTotal = sim.GetStarsTotal();
    PlaySimulation::Snapshot start;
    sim.Save(start);

    auto search = std::make_unique<Search>(sim, maxFrames, stride, nodeBudget);
    search->Explore(0);
    sim.Restore(start);
    std::vector<SimOptions::Input> inputs = search->m_found;
    if (!search->m_done) {
        inputs = search->BestSchedule();
        sim.Restore(start);
    }

    // Whatever was found is proved by playing it once more.
    size_t next = 0;
    while (sim.IsPlaying() && sim.GetFrame() < maxFrames) {
        if (next < inputs.size() && inputs[next].frame == sim.GetFrame())
            sim.Request(inputs[next++].big);
        sim.Step();
    }
    const PlaySimulation::Result r = sim.Finish(false);
    sim.Restore(start);
    solution.complete = r.kind == PlaySimulation::Result::Complete;
    solution.starsPicked = solution.complete ? r.starsPicked : 0;
    solution.frames = r.frames;
    if (solution.complete)
        solution.inputs = inputs;
    solution.furthestBlock = search->m_furthestBlock;
    solution.nodes = search->m_nodes;
    solution.exhausted = search->m_exhausted;
    return solution;
}

std::string LevelSolver::InputsText(const std::vector<SimOptions::Input>& inputs) {
    std::string text;
    char item[32];
    for (const SimOptions::Input& in : inputs) {
        std::snprintf(item, sizeof item, "%s%d:%s", text.empty() ? "" : ",", in.frame,
                      in.big ? "big" : "small");
        text += item;
    }
    return text;
}
