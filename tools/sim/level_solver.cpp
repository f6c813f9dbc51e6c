#include "tools/sim/level_solver.h"

#include "game/play/play_layer.h"
#include "game/world/player.h"
#include "tools/sim/play_simulation.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kMaxInputs = 1024;
// Frames before touchdown at which a buffered tap is tried (a tap lives 0.1 s, 6 frames).
constexpr int kBufferedTapLead = 3;
constexpr uint64_t kTableSize = 1u << 18; // power of two

struct Entry {
    uint64_t key;
    int32_t stars; // most stars seen at this state, -1 when empty
};

// Lives in memory shared by every process of one search. Only one process runs at a time
// (a parent waits for its child), so no locking is needed.
struct Shared {
    long nodes;
    long nodeBudget;
    bool exhausted;
    bool done; // every star picked: stop everywhere
    bool complete;
    int starsPicked;
    int starsTotal;
    int frames;
    int inputCount;
    SimOptions::Input inputs[kMaxInputs];
    Entry table[kTableSize];
};

// False when the state was already explored with at least as many stars.
bool Admit(Shared* shared, uint64_t key, int stars) {
    if (key == 0)
        key = 1;
    uint64_t i = key & (kTableSize - 1);
    for (uint64_t probe = 0; probe < kTableSize; ++probe, i = (i + 1) & (kTableSize - 1)) {
        Entry& e = shared->table[i];
        if (e.stars < 0) {
            e.key = key;
            e.stars = stars;
            return true;
        }
        if (e.key == key) {
            if (e.stars >= stars)
                return false;
            e.stars = stars;
            return true;
        }
    }
    return true; // full table: explore rather than guess
}

void Offer(Shared* shared, const PlaySimulation::Result& r,
           const std::vector<SimOptions::Input>& inputs) {
    if (r.kind != PlaySimulation::Result::Complete)
        return;
    const bool better = !shared->complete || r.starsPicked > shared->starsPicked ||
                        (r.starsPicked == shared->starsPicked && r.frames < shared->frames);
    if (!better || inputs.size() > static_cast<size_t>(kMaxInputs))
        return;
    shared->complete = true;
    shared->starsPicked = r.starsPicked;
    shared->starsTotal = r.starsTotal;
    shared->frames = r.frames;
    shared->inputCount = static_cast<int>(inputs.size());
    std::copy(inputs.begin(), inputs.end(), shared->inputs);
    if (r.starsPicked >= r.starsTotal)
        shared->done = true;
}

// No further run from here can beat what is already found.
bool Hopeless(const Shared* shared, const PlaySimulation& sim) {
    if (!shared->complete)
        return false;
    return sim.GetStarsPicked() + sim.GetStarsStillReachable() <= shared->starsPicked;
}

void Explore(PlaySimulation& sim, Shared* shared, int maxFrames, int stride) {
    std::vector<SimOptions::Input> schedule;
    schedule.reserve(256);
    bool child = false;
    int readySince = -1; // first frame of the current stretch on which a tap would matter
    for (;;) {
        if (!sim.IsPlaying() || sim.GetFrame() >= maxFrames) {
            Offer(shared, sim.Finish(false), schedule);
            break;
        }
        if (shared->done || shared->exhausted)
            break;
        const int frame = sim.GetFrame();
        bool branch = false;
        if (sim.CanDecide()) {
            // Every frame is checked against the states already explored, so that runs meet
            // whatever frames they branch on.
            if (Hopeless(shared, sim) || !Admit(shared, sim.StateKey(), sim.GetStarsPicked()))
                break;
            if (readySince < 0)
                readySince = frame;
            branch = (frame - readySince) % stride == 0;
        } else {
            readySince = -1;
            // A tap a little before touchdown jumps again at once, carrying the rest of the
            // frame over: one such tap per flight covers them all.
            branch = !sim.HasPendingRequest() && sim.FramesToTouchdown() == kBufferedTapLead;
        }
        if (branch) {
            if (++shared->nodes > shared->nodeBudget) {
                shared->exhausted = true;
                break;
            }
            // A field is left by any tap: one choice there, two elsewhere.
            const int choices = sim.GetPlayLayer()->GetPlayer()->IsInForceField() ? 1 : 2;
            for (int c = 0; c < choices && !shared->done && !shared->exhausted; ++c) {
                std::fflush(nullptr);
                const pid_t pid = fork();
                if (pid == 0) {
                    child = true;
                    const bool big = c == 1;
                    schedule.push_back({frame, big});
                    sim.Request(big);
                    break;
                }
                if (pid > 0) {
                    int status = 0;
                    waitpid(pid, &status, 0);
                }
                // Out of processes: search on without this branch.
            }
            if (shared->done || shared->exhausted)
                break;
        }
        sim.Step();
    }
    if (child)
        _exit(0);
}

} // namespace

LevelSolver::Solution LevelSolver::Solve(PlaySimulation& sim, int maxFrames, int stride,
                                         long nodeBudget) {
    Solution solution;
    void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return solution;
    Shared* shared = static_cast<Shared*>(memory);
    // Anonymous mappings start zeroed; only the table needs its empty mark.
    for (uint64_t i = 0; i < kTableSize; ++i)
        shared->table[i].stars = -1;
    shared->nodeBudget = nodeBudget;

    Explore(sim, shared, maxFrames, std::max(1, stride));

    solution.complete = shared->complete;
    solution.starsPicked = shared->starsPicked;
    solution.starsTotal = shared->complete ? shared->starsTotal : sim.GetStarsTotal();
    solution.frames = shared->frames;
    solution.nodes = shared->nodes;
    solution.exhausted = shared->exhausted;
    solution.inputs.assign(shared->inputs, shared->inputs + shared->inputCount);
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
