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

constexpr int kNoRun = 1 << 14; // no completing run within the budget

// What is known about a decision state: searched with a budget of `budget` more stars to
// miss, the fewest a completing run from it misses (kNoRun: none within the budget).
struct Entry {
    PlayStateKey key; // all zero: empty
    int16_t budget;
    int16_t fewest;
};

// A decision state on the no-tap path of one run, waiting for the run's end.
struct Pending {
    PlayStateKey key;
    int missed; // stars missed on the way here
    int budget; // stars it may still miss
    int best;   // fewest missed at the end of a completing run with a tap here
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

// One pass of the search: every schedule that completes the level missing at most `limit`
// stars, cut wherever a run has missed more. Passes with limits 0, 1, 2 ... run until one
// finds a run; the ones before proved that no run misses fewer.
class Search {
public:
    Search(PlaySimulation& sim, int maxFrames, long nodeBudget)
        : m_sim(sim), m_maxFrames(maxFrames), m_nodeBudget(nodeBudget), m_table(1u << 16) {
        m_schedule.reserve(256);
    }

    void SetLimit(int limit) { m_limit = limit; }
    void SetRequired(const std::vector<const Star*>& stars) { m_required = stars; }

    // Plays on from the current state and answers the fewest stars a completed run from here
    // misses in all (kNoRun: none within the limit), filling the table for every decision
    // state met. The no-tap path is followed in place; every tap is tried from a snapshot,
    // which is then restored.
    int Explore(size_t depth) {
        if (m_chains.size() <= depth) {
            m_chains.emplace_back();
            m_chains.back().reserve(64);
            m_snapshots.push_back(std::make_unique<PlaySimulation::Snapshot>());
        }
        m_chains[depth].clear();
        int result = kNoRun;
        for (;;) {
            const int missed = m_sim.GetStarsMissed(m_required);
            if (missed > m_limit)
                break;
            if (!m_sim.IsPlaying() || m_sim.GetFrame() >= m_maxFrames || m_sim.IsDoomed()) {
                const PlaySimulation::Result r = m_sim.Finish(false);
                if (m_sim.GetFrame() > m_furthestFrame) {
                    m_furthestFrame = m_sim.GetFrame();
                    m_furthestBlock = m_sim.GetPlayerBlock();
                }
                if (r.kind == PlaySimulation::Result::Complete && !m_sim.LeavesAnyOf(m_required)) {
                    result = r.starsTotal - r.starsPicked;
                    // The earlier passes found no run that misses fewer: this one is the best.
                    if (result <= m_limit && !m_done) {
                        m_done = true;
                        m_found = m_schedule;
                    }
                }
                break;
            }
            if (m_done || m_exhausted)
                break;
            const int choices = ChoicesNow(m_sim);
            if (choices > 0) {
                const PlayStateKey key = m_sim.StateKey();
                const int budget = m_limit - missed;
                if (const Entry* known = Find(key, false); known && known->budget >= budget) {
                    if (known->fewest <= budget)
                        result = missed + known->fewest;
                    break;
                }
                if (++m_nodes > m_nodeBudget) {
                    m_exhausted = true;
                    break;
                }
                Pending node{key, missed, budget, kNoRun};
                PlaySimulation::Snapshot& here = *m_snapshots[depth];
                m_sim.Save(here);
                for (int c = 0; c < choices && !m_done; ++c) {
                    const bool big = c == 1;
                    m_schedule.push_back({m_sim.GetFrame(), big});
                    m_sim.Request(big);
                    m_sim.Step();
                    node.best = std::min(node.best, Explore(depth + 1));
                    m_schedule.pop_back();
                    m_sim.Restore(here);
                }
                m_chains[depth].push_back(node);
            }
            m_sim.Step();
        }
        // Back along the no-tap path: each state keeps the better of waiting and tapping.
        const std::vector<Pending>& chain = m_chains[depth];
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            result = std::min(result, it->best);
            if (m_exhausted || m_done)
                continue; // a search cut short proves nothing about the states it left
            if (Entry* e = Find(it->key, true)) {
                e->budget = static_cast<int16_t>(it->budget);
                e->fewest = static_cast<int16_t>(result >= kNoRun ? kNoRun : result - it->missed);
            }
        }
        return result;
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
    int m_limit = 0;
    std::vector<const Star*> m_required;
    int m_furthestFrame = 0;
    std::vector<Entry> m_table;
    size_t m_used = 0;
    std::vector<SimOptions::Input> m_schedule;
    // Per depth of the search: the decision states of the run and the snapshot being tried.
    std::vector<std::vector<Pending>> m_chains;
    std::vector<std::unique_ptr<PlaySimulation::Snapshot>> m_snapshots;
};

} // namespace

LevelSolver::Solution LevelSolver::Solve(PlaySimulation& sim, int maxFrames, long nodeBudget,
                                         const std::vector<const Star*>& required, int fewest,
                                         int most) {
    Solution solution;
    solution.starsTotal = sim.GetStarsTotal();
    PlaySimulation::Snapshot start;
    sim.Save(start);

    auto search = std::make_unique<Search>(sim, maxFrames, nodeBudget);
    search->SetRequired(required);
    const int last = std::min(most, solution.starsTotal);
    for (int limit = fewest; limit <= last && !search->m_done && !search->m_exhausted; ++limit) {
        search->SetLimit(limit);
        search->Explore(0);
        sim.Restore(start);
    }
    const std::vector<SimOptions::Input> inputs = search->m_found;

    // Whatever was found is proved by playing it once more.
    size_t next = 0;
    while (sim.IsPlaying() && sim.GetFrame() < maxFrames) {
        if (next < inputs.size() && inputs[next].frame == sim.GetFrame())
            sim.Request(inputs[next++].big);
        sim.Step();
    }
    const PlaySimulation::Result r = sim.Finish(false);
    solution.complete = r.kind == PlaySimulation::Result::Complete && !sim.LeavesAnyOf(required);
    sim.Restore(start);
    solution.starsPicked = solution.complete ? r.starsPicked : 0;
    solution.frames = r.frames;
    if (solution.complete)
        solution.inputs = inputs;
    solution.furthestBlock = search->m_furthestBlock;
    solution.nodes = search->m_nodes;
    solution.exhausted = search->m_exhausted;
    // Every pass before the one that found the run covered every schedule.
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
