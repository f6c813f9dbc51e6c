#include "tools/sim/level_solver.h"

#include "game/play/play_layer.h"
#include "game/world/force_field.h"
#include "game/world/player.h"
#include "tools/sim/play_simulation.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kMaxInputs = 1024;
// Frames before touchdown at which a buffered tap is tried (a tap lives 0.1 s, 6 frames).
constexpr int kBufferedTapLead = 3;
// Blocks ahead within which a jump can meet anything (a big jump's length and a bit).
constexpr float kReach = 11.0f;
// A tap in the air only helps when something is met right after touchdown, before a tap on
// the ground could clear it.
constexpr float kBufferedReach = 4.5f;
constexpr uint64_t kTableSize = 1u << 18; // power of two
constexpr int kMaxDepth = 1 << 14;

enum Choice : int8_t { kNone = 0, kSmall = 1, kBig = 2 };

// What is known about a decision state: the most stars still to gain from it to the end of
// a completed run (-1: it cannot be completed), and the choice there that gains them.
struct Entry {
    uint64_t key; // 0: empty
    int16_t gain;
    int8_t choice;
};

// Lives in memory shared by every process of one search. Only one process runs at a time
// (a parent waits for its child), so no locking is needed.
struct Shared {
    long nodes;
    long nodeBudget;
    int stride;
    int maxFrames;
    bool exhausted;
    bool done; // a run picked every star: stop everywhere
    int starsTotal;
    int furthestFrame;
    int furthestBlock;
    int inputCount;
    SimOptions::Input inputs[kMaxInputs];
    int result[kMaxDepth]; // what each child found: best final stars, -1 none
    Entry table[kTableSize];
};

Entry* Find(Shared* shared, uint64_t key, bool insert) {
    key = key ? key : 1;
    uint64_t i = key & (kTableSize - 1);
    for (uint64_t probe = 0; probe < kTableSize; ++probe, i = (i + 1) & (kTableSize - 1)) {
        Entry& e = shared->table[i];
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

template <typename F> void RunInChild(F body) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    if (pid > 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
}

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

// Plays on from the current state and answers the most stars a completed run from here can
// end with (-1: none), filling the table for every decision state met. The no-tap path is
// followed in this process; every tap is tried in a child that does the same.
int Explore(PlaySimulation& sim, Shared* shared, int depth,
            std::vector<SimOptions::Input>& schedule) {
    struct Pending {
        uint64_t key;
        int stars;
        int best; // best final stars with a tap here
        int8_t choice;
    };
    std::vector<Pending> chain;
    int result = -1;
    for (;;) {
        if (!sim.IsPlaying() || sim.GetFrame() >= shared->maxFrames) {
            const PlaySimulation::Result r = sim.Finish(false);
            result = r.kind == PlaySimulation::Result::Complete ? r.starsPicked : -1;
            if (sim.GetFrame() > shared->furthestFrame) {
                shared->furthestFrame = sim.GetFrame();
                shared->furthestBlock = sim.GetPlayerBlock();
            }
            if (result >= 0 && r.starsPicked >= r.starsTotal && !shared->done) {
                shared->done = true;
                shared->inputCount =
                    static_cast<int>(std::min<size_t>(schedule.size(), kMaxInputs));
                std::copy_n(schedule.begin(), shared->inputCount, shared->inputs);
            }
            break;
        }
        if (shared->done || shared->exhausted)
            break;
        const int choices = ChoicesNow(sim, shared->stride);
        if (choices > 0) {
            const uint64_t key = KeyOf(sim);
            if (const Entry* known = Find(shared, key, false)) {
                result = known->gain < 0 ? -1 : sim.GetStarsPicked() + known->gain;
                break;
            }
            if (++shared->nodes > shared->nodeBudget || depth + 1 >= kMaxDepth) {
                shared->exhausted = true;
                break;
            }
            Pending node{key, sim.GetStarsPicked(), -1, kNone};
            for (int c = 0; c < choices && !shared->done; ++c) {
                const bool big = c == 1;
                shared->result[depth + 1] = -1;
                std::fflush(nullptr);
                const pid_t pid = fork();
                if (pid == 0) {
                    schedule.push_back({sim.GetFrame(), big});
                    sim.Request(big);
                    sim.Step();
                    shared->result[depth + 1] = Explore(sim, shared, depth + 1, schedule);
                    _exit(0);
                }
                if (pid < 0)
                    continue; // out of processes: search on without this branch
                int status = 0;
                waitpid(pid, &status, 0);
                if (shared->result[depth + 1] > node.best) {
                    node.best = shared->result[depth + 1];
                    node.choice = big ? kBig : kSmall;
                }
            }
            chain.push_back(node);
        }
        sim.Step();
    }
    // Back along the no-tap path: each state keeps the better of waiting and tapping.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const bool wait = result >= it->best;
        const int best = wait ? result : it->best;
        if (Entry* e = Find(shared, it->key, true)) {
            e->gain = static_cast<int16_t>(best < 0 ? -1 : best - it->stars);
            e->choice = wait ? static_cast<int8_t>(kNone) : it->choice;
        }
        result = best;
    }
    return result;
}

} // namespace

LevelSolver::Solution LevelSolver::Solve(PlaySimulation& sim, int maxFrames, int stride,
                                         long nodeBudget) {
    Solution solution;
    void* memory =
        mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return solution;
    Shared* shared = static_cast<Shared*>(memory); // anonymous mappings start zeroed
    shared->nodeBudget = nodeBudget;
    shared->stride = std::max(1, stride);
    shared->maxFrames = maxFrames;
    solution.starsTotal = sim.GetStarsTotal();

    // Everything runs in children, so that the caller's game stays at its start.
    RunInChild([&] {
        std::vector<SimOptions::Input> schedule;
        schedule.reserve(256);
        Explore(sim, shared, 0, schedule);
    });

    if (!shared->done) {
        // Follow the best choice of every decision state from the start.
        RunInChild([&] {
            int count = 0;
            while (sim.IsPlaying() && sim.GetFrame() < maxFrames && count < kMaxInputs) {
                if (ChoicesNow(sim, shared->stride) > 0) {
                    const Entry* e = Find(shared, KeyOf(sim), false);
                    if (e && e->gain >= 0 && e->choice != kNone) {
                        shared->inputs[count++] = {sim.GetFrame(), e->choice == kBig};
                        sim.Request(e->choice == kBig);
                    }
                }
                sim.Step();
            }
            shared->inputCount = count;
        });
    }
    // Whatever was found is proved by playing it once more.
    const std::vector<SimOptions::Input> inputs(shared->inputs,
                                                shared->inputs + shared->inputCount);
    RunInChild([&] {
        size_t next = 0;
        while (sim.IsPlaying() && sim.GetFrame() < maxFrames) {
            if (next < inputs.size() && inputs[next].frame == sim.GetFrame())
                sim.Request(inputs[next++].big);
            sim.Step();
        }
        const PlaySimulation::Result r = sim.Finish(false);
        shared->result[0] = r.kind == PlaySimulation::Result::Complete ? r.starsPicked : -1;
        shared->result[1] = r.frames;
    });
    solution.complete = shared->result[0] >= 0;
    solution.starsPicked = std::max(0, shared->result[0]);
    solution.frames = shared->result[1];
    if (solution.complete)
        solution.inputs = inputs;
    solution.furthestBlock = shared->furthestBlock;
    solution.nodes = shared->nodes;
    solution.exhausted = shared->exhausted;
    munmap(memory, sizeof(Shared));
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
