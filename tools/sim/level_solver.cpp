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

enum Choice : int8_t { kNone = 0, kSmall = 1, kBig = 2 };

// What is known about a decision state: the most stars still to gain from it to the end of
// a completed run (-1: it cannot be completed), and the choice there that gains them.
struct Entry {
    PlayStateKey key; // all zero: empty
    int16_t gain;
    int8_t choice;
};

// A decision state on the no-tap path of one run, waiting for the run's end.
struct Pending {
    PlayStateKey key;
    int stars;
    int best; // best final stars with a tap here
    int8_t choice;
};

bool IsEmpty(const PlayStateKey& k) {
    return k.a == 0 && k.b == 0;
}

// Every frame on which a tap can change the run is a decision: none, small or big. In a
// field that can be left both taps do the same (the player drops out, both requests go), so
// one is tried.
int ChoicesNow(const PlaySimulation& sim) {
    if (!sim.CanTapMatter())
        return 0;
    const Player* player = sim.GetPlayLayer()->GetPlayer();
    return player->IsInForceField() ? 1 : 2;
}

class Search {
public:
    Search(PlaySimulation& sim, int maxFrames, long nodeBudget)
        : m_sim(sim), m_maxFrames(maxFrames), m_nodeBudget(nodeBudget), m_table(1u << 16) {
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
            const int choices = ChoicesNow(m_sim);
            if (choices > 0) {
                const PlayStateKey key = m_sim.StateKey();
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
            if (ChoicesNow(m_sim) > 0) {
                const Entry* e = Find(m_sim.StateKey(), false);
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
    // Open addressing; the table doubles when it is half full.
    Entry* Find(const PlayStateKey& key, bool insert) {
        if (insert && 2 * (m_used + 1) > m_table.size())
            Grow();
        const size_t mask = m_table.size() - 1;
        for (size_t i = key.a & mask;; i = (i + 1) & mask) {
            Entry& e = m_table[i];
            if (e.key == key)
                return &e;
            if (IsEmpty(e.key)) {
                if (!insert)
                    return nullptr;
                e.key = key;
                ++m_used;
                return &e;
            }
        }
    }

    void Grow() {
        std::vector<Entry> old(m_table.size() * 2);
        old.swap(m_table);
        const size_t mask = m_table.size() - 1;
        for (const Entry& e : old) {
            if (IsEmpty(e.key))
                continue;
            size_t i = e.key.a & mask;
            while (!IsEmpty(m_table[i].key))
                i = (i + 1) & mask;
            m_table[i] = e;
        }
    }

    PlaySimulation& m_sim;
    const int m_maxFrames;
    const long m_nodeBudget;
    int m_furthestFrame = 0;
    std::vector<Entry> m_table;
    size_t m_used = 0;
    std::vector<SimOptions::Input> m_schedule;
    // Per depth of the search: the decision states of the run and the snapshot being tried.
    std::vector<std::vector<Pending>> m_chains;
    std::vector<std::unique_ptr<PlaySimulation::Snapshot>> m_snapshots;
};

} // namespace

LevelSolver::Solution LevelSolver::Solve(PlaySimulation& sim, int maxFrames, long nodeBudget) {
    Solution solution;
    solution.starsTotal = sim.GetStarsTotal();
    PlaySimulation::Snapshot start;
    sim.Save(start);

    auto search = std::make_unique<Search>(sim, maxFrames, nodeBudget);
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
    solution.proven = !search->m_exhausted;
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
