#include "tools/sim/level_checker.h"

#include "tools/sim/level_solver.h"
#include "tools/sim/play_simulation.h"
#include "tools/sim/sim_options.h"

#include "common/units.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sched.h>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kMaxFrames = 20000;
// How far an input is moved each way when its slack is measured.
constexpr int kProbeFrames = 15;
constexpr int kMaxInputChars = 8192;
// Decision states one level may visit: bounds the time of a check; a level whose search is
// cut reports the best run found so far.
constexpr long kNodeBudget = 6000;

struct LevelReport {
    bool ran;
    bool complete;
    bool exhausted;
    int starsPicked;
    int starsTotal;
    int frames;
    long nodes;
    int margin; // -1 when there is no input to move
    int marginEarly;
    int marginLate;
    int tightestFrame;
    char inputs[kMaxInputChars];
};

void* MapShared(size_t bytes) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

// Runs `body` in a child process and waits for it; the child's copy of the game is thrown
// away, so the caller's simulation stays as it was.
template <typename F> void InChild(F body) {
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

// What the baseline run looks like after every frame: convergence with it ends a probe early.
struct Baseline {
    int frames;
    int starsPicked;
    uint64_t key[kMaxFrames + 1];
    int stars[kMaxFrames + 1];
};

// Plays `inputs` (sorted) from the simulation's current frame, skipping the one at index
// `skip`. Answers true when the run completes with the baseline's stars, or, from frame
// `convergeFrom` on, reaches exactly the baseline's state.
bool PlaysLikeBaseline(PlaySimulation& sim, const std::vector<SimOptions::Input>& inputs,
                       size_t next, const Baseline* base, int convergeFrom) {
    while (sim.IsPlaying() && sim.GetFrame() < kMaxFrames) {
        while (next < inputs.size() && inputs[next].frame < sim.GetFrame())
            ++next;
        if (next < inputs.size() && inputs[next].frame == sim.GetFrame())
            sim.Request(inputs[next++].big);
        sim.Step();
        const int f = sim.GetFrame();
        if (f >= convergeFrom && f <= base->frames && sim.IsPlaying() &&
            sim.StateKey() == base->key[f] && sim.GetStarsPicked() == base->stars[f])
            return true;
    }
    const PlaySimulation::Result r = sim.Finish(false);
    return r.kind == PlaySimulation::Result::Complete && r.starsPicked == base->starsPicked;
}

// Runs `inputs` from the simulation's current state in a child and answers whether the level
// completes with `stars` stars.
bool CompletesWith(PlaySimulation& sim, const std::vector<SimOptions::Input>& inputs, int stars) {
    auto* verdict = static_cast<uint8_t*>(MapShared(1));
    if (!verdict)
        return false;
    InChild([&] {
        size_t next = 0;
        while (sim.IsPlaying() && sim.GetFrame() < kMaxFrames) {
            while (next < inputs.size() && inputs[next].frame < sim.GetFrame())
                ++next;
            if (next < inputs.size() && inputs[next].frame == sim.GetFrame())
                sim.Request(inputs[next++].big);
            sim.Step();
        }
        const PlaySimulation::Result r = sim.Finish(false);
        *verdict = r.kind == PlaySimulation::Result::Complete && r.starsPicked == stars;
    });
    const bool ok = *verdict != 0;
    munmap(verdict, 1);
    return ok;
}

// Drops every input the run does as well without, last first.
void DropNeedlessInputs(PlaySimulation& sim, std::vector<SimOptions::Input>& inputs, int stars) {
    for (size_t i = inputs.size(); i-- > 0;) {
        std::vector<SimOptions::Input> fewer = inputs;
        fewer.erase(fewer.begin() + static_cast<long>(i));
        if (CompletesWith(sim, fewer, stars))
            inputs = std::move(fewer);
    }
}

// For every input, how many frames earlier and later it can come (the others unchanged) with
// the same outcome; fills the tightest one into the report. Probes go outwards from the
// input's own frame and stop at the first that fails.
void MeasureMargins(PlaySimulation& sim, const std::vector<SimOptions::Input>& inputs,
                    LevelReport* report) {
    report->margin = -1;
    if (inputs.empty())
        return;
    auto* base = static_cast<Baseline*>(MapShared(sizeof(Baseline)));
    const size_t n = inputs.size();
    // slack[2i], slack[2i+1]: frames input i can come earlier, later.
    auto* slack = static_cast<int*>(MapShared(2 * n * sizeof(int)));
    if (!base || !slack)
        return;

    InChild([&] {
        size_t next = 0;
        base->key[0] = sim.StateKey();
        base->stars[0] = 0;
        while (sim.IsPlaying() && sim.GetFrame() < kMaxFrames) {
            if (next < n && inputs[next].frame == sim.GetFrame())
                sim.Request(inputs[next++].big);
            sim.Step();
            base->key[sim.GetFrame()] = sim.StateKey();
            base->stars[sim.GetFrame()] = sim.GetStarsPicked();
        }
        base->frames = sim.GetFrame();
        base->starsPicked = sim.GetStarsPicked();
    });

    InChild([&] {
        size_t next = 0;
        while (sim.IsPlaying() && sim.GetFrame() < kMaxFrames && next < n) {
            const int f = sim.GetFrame();
            const size_t i = next;
            const int t = inputs[i].frame;
            const int earliest = std::max(i == 0 ? 0 : inputs[i - 1].frame + 1, t - kProbeFrames);
            if (f == earliest && f < t) {
                // Earlier: from here, wait t - k - f frames and give input i then.
                InChild([&] {
                    for (int k = 1; t - k >= f; ++k) {
                        bool ok = false;
                        auto* verdict = static_cast<uint8_t*>(MapShared(1));
                        InChild([&] {
                            for (int w = f; w < t - k; ++w)
                                sim.Step();
                            std::vector<SimOptions::Input> moved = inputs;
                            moved[i].frame = t - k;
                            *verdict = PlaysLikeBaseline(sim, moved, i, base, t);
                        });
                        ok = verdict && *verdict;
                        if (verdict)
                            munmap(verdict, 1);
                        if (!ok)
                            break;
                        slack[2 * i] = k;
                    }
                });
            }
            if (f == t) {
                // Later: drop input i here and give it a few frames on.
                InChild([&] {
                    for (int lag = 1; lag <= kProbeFrames; ++lag) {
                        if (i + 1 < n && inputs[i + 1].frame <= t + lag)
                            break;
                        auto* verdict = static_cast<uint8_t*>(MapShared(1));
                        InChild([&] {
                            std::vector<SimOptions::Input> moved = inputs;
                            moved[i].frame = t + lag;
                            *verdict = PlaysLikeBaseline(sim, moved, i, base, t + lag);
                        });
                        const bool ok = verdict && *verdict;
                        if (verdict)
                            munmap(verdict, 1);
                        if (!ok)
                            break;
                        slack[2 * i + 1] = lag;
                        if (!sim.Step())
                            break;
                    }
                });
                sim.Request(inputs[next++].big);
            }
            sim.Step();
        }
    });

    int best = -1;
    for (size_t i = 0; i < n; ++i) {
        const int early = slack[2 * i], late = slack[2 * i + 1];
        if (best < 0 || early + late < best) {
            best = early + late;
            report->marginEarly = early;
            report->marginLate = late;
            report->tightestFrame = inputs[i].frame;
        }
    }
    report->margin = best;
    munmap(base, sizeof(Baseline));
    munmap(slack, 2 * n * sizeof(int));
}

void CheckLevel(int world, int level, LevelReport* report) {
    SimOptions options;
    options.world = world;
    options.level = level;
    options.maxFrames = kMaxFrames;
    PlaySimulation sim;
    std::string error;
    if (!sim.Setup(options, error))
        return;
    const LevelSolver::Solution s = LevelSolver::Solve(sim, kMaxFrames, 2, kNodeBudget);
    report->complete = s.complete;
    report->exhausted = s.exhausted;
    report->starsPicked = s.starsPicked;
    report->starsTotal = s.starsTotal;
    report->frames = s.frames;
    report->nodes = s.nodes;
    std::vector<SimOptions::Input> inputs = s.inputs;
    if (report->complete) {
        DropNeedlessInputs(sim, inputs, report->starsPicked);
        MeasureMargins(sim, inputs, report);
    }
    const std::string text = LevelSolver::InputsText(inputs);
    std::snprintf(report->inputs, sizeof report->inputs, "%s", text.c_str());
    report->ran = true;
}

// The schedule as the replay test and the desktop game's autoplay read it: comments, then
// the inputs.
bool WriteSchedule(const std::string& dir, int world, int level, const LevelReport& r) {
    char name[32];
    std::snprintf(name, sizeof name, "/w%d_l%02d.txt", world, level);
    std::FILE* f = std::fopen((dir + name).c_str(), "w");
    if (!f)
        return false;
    std::fprintf(f,
                 "# zorblet-sim check, world %d level %d: completes; needless taps dropped\n"
                 "# stars %d/%d\n%s\n",
                 world, level, r.starsPicked, r.starsTotal, r.inputs);
    return std::fclose(f) == 0;
}

int UsableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return 1;
}

bool ParseCount(const char* text, int min, int max, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < min || v > max)
        return false;
    out = static_cast<int>(v);
    return true;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "zorblet-sim: %s\n", message.c_str());
    return 2;
}

} // namespace

bool LevelChecker::IsGivenLevel(int world, int level) {
    switch (world) {
    case 1:
        return true;
    case 2:
        return level == 3 || level == 8 || level == 13 || level == 21;
    case 3:
        return level == 2 || level == 6 || level == 19 || level == 21;
    default:
        return false;
    }
}

int LevelChecker::Main(int argc, char** argv, int first) {
    int onlyWorld = 0;
    bool json = false;
    std::string scheduleDir;
    int jobs = UsableCores();
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--json") {
            json = true;
        } else if (arg == "--write-schedules") {
            if (i + 1 >= argc)
                return Fail(arg + ": missing value");
            scheduleDir = argv[++i];
        } else if (arg == "--world" || arg == "--jobs") {
            if (i + 1 >= argc)
                return Fail(arg + ": missing value");
            const char* v = argv[++i];
            if (arg == "--world" && !ParseCount(v, 1, kWorldCount, onlyWorld))
                return Fail("--world: \"" + std::string(v) + "\" is not a world number 1..3");
            if (arg == "--jobs" && !ParseCount(v, 1, 256, jobs))
                return Fail("--jobs: \"" + std::string(v) + "\" is not a number of jobs 1..256");
        } else {
            return Fail(arg + ": unknown argument");
        }
    }

    std::vector<std::pair<int, int>> levels;
    for (int w = 1; w <= kWorldCount; ++w)
        for (int l = 1; l <= kLevelsPerWorld; ++l)
            if (onlyWorld == 0 || w == onlyWorld)
                levels.emplace_back(w, l);
    auto* reports = static_cast<LevelReport*>(MapShared(sizeof(LevelReport) * levels.size()));
    if (!reports)
        return Fail("cannot map memory for the reports");

    // One process per level, `jobs` at a time.
    size_t started = 0;
    int running = 0;
    while (started < levels.size() || running > 0) {
        if (started < levels.size() && running < jobs) {
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                CheckLevel(levels[started].first, levels[started].second, &reports[started]);
                _exit(0);
            }
            if (pid > 0) {
                ++running;
                ++started;
                continue;
            }
        }
        int status = 0;
        if (wait(&status) > 0)
            --running;
        else if (started >= levels.size())
            break;
    }

    int completable = 0, designed = 0, designedAll = 0;
    bool ok = true;
    if (json)
        std::printf("{\"levels\":[\n");
    else
        std::printf("level  complete  stars   margin (early/late @frame)  frames  nodes\n");
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto [w, l] = levels[i];
        const LevelReport& r = reports[i];
        const bool given = IsGivenLevel(w, l);
        const bool allStars = r.complete && r.starsPicked == r.starsTotal;
        completable += r.complete;
        if (!given) {
            ++designed;
            designedAll += allStars;
        }
        if (!r.complete || (!given && !allStars))
            ok = false;
        if (!scheduleDir.empty() && r.complete && !WriteSchedule(scheduleDir, w, l, r))
            return Fail("--write-schedules: cannot write into \"" + scheduleDir + "\"");
        if (json) {
            std::printf("{\"world\":%d,\"level\":%d,\"designed\":%s,\"completable\":%s,"
                        "\"starsReachable\":%d,\"starsTotal\":%d,\"margin\":%d,"
                        "\"marginEarly\":%d,\"marginLate\":%d,\"tightestInputFrame\":%d,"
                        "\"frames\":%d,\"nodes\":%ld,\"searchCut\":%s,\"inputs\":\"%s\"}%s\n",
                        w, l, given ? "false" : "true", r.complete ? "true" : "false",
                        r.starsPicked, r.starsTotal, r.margin, r.marginEarly, r.marginLate,
                        r.tightestFrame, r.frames, r.nodes, r.exhausted ? "true" : "false",
                        r.inputs, i + 1 < levels.size() ? "," : "");
        } else {
            std::printf("%d-%02d%s  %-8s  %2d/%-2d   %4d (%d/%d @%d)%*s  %6d  %ld%s\n", w, l,
                        given ? " " : "*", r.complete ? "yes" : "NO", r.starsPicked, r.starsTotal,
                        r.margin, r.marginEarly, r.marginLate, r.tightestFrame, 6, "", r.frames,
                        r.nodes, r.exhausted ? " (search cut)" : "");
        }
    }
    if (json)
        std::printf("],\"completable\":%d,\"levelCount\":%zu,\"designedAllStars\":%d,"
                    "\"designed\":%d}\n",
                    completable, levels.size(), designedAll, designed);
    else
        std::printf("completable %d/%zu, designed levels with every star %d/%d (* = designed)\n",
                    completable, levels.size(), designedAll, designed);
    munmap(reports, sizeof(LevelReport) * levels.size());
    return ok ? 0 : 1;
}
