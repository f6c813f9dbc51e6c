#include "tools/sim/level_checker.h"

#include "tools/sim/level_solver.h"
#include "tools/sim/play_simulation.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/star_exclusions.h"

#include "common/units.h"
#include "game/play/play_layer.h"
#include "game/world/star.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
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

struct LevelReport {
    bool ran;
    bool complete;
    bool exhausted;
    bool proven;
    int starsPicked;
    int starsTotal;
    int frames;
    long nodes;
    int margin; // -1 when there is no input to move
    int marginEarly;
    int marginLate;
    int tightestFrame;
    char inputs[kMaxInputChars];
    char starsLeft[kMaxInputChars]; // the stars the best run leaves, when not every star can be had
    char starsExcluding[kMaxInputChars]; // what each of those costs: a JSON array
    char costText[kMaxInputChars];       // the same in sentences, one a line
};

using Inputs = std::vector<SimOptions::Input>;

void* MapShared(size_t bytes) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

// What a reference run looks like after every frame: a shifted run that meets it again (same
// frame, same state, same stars) plays the rest the same, so it can stop there.
struct Baseline {
    int frames = 0;
    int starsPicked = 0;
    bool complete = false;
    std::vector<PlayStateKey> key = std::vector<PlayStateKey>(kMaxFrames + 1);
    std::vector<int> stars = std::vector<int>(kMaxFrames + 1);
};

// Plays `inputs` (sorted) from the simulation's current frame, from index `next` on, and
// records every frame into `base`. `save(frame)` is called before each frame, to take the
// snapshots wanted there.
template <typename Save>
void Record(PlaySimulation& sim, const Inputs& inputs, size_t next, Baseline& base, Save save) {
    base.key[sim.GetFrame()] = sim.StateKey();
    base.stars[sim.GetFrame()] = sim.GetStarsPicked();
    while (sim.IsPlaying() && sim.GetFrame() < kMaxFrames) {
        save(sim.GetFrame());
        if (next < inputs.size() && inputs[next].frame == sim.GetFrame())
            sim.Request(inputs[next++].big);
        sim.Step();
        base.key[sim.GetFrame()] = sim.StateKey();
        base.stars[sim.GetFrame()] = sim.GetStarsPicked();
    }
    const PlaySimulation::Result r = sim.Finish(false);
    base.frames = sim.GetFrame();
    base.starsPicked = r.starsPicked;
    base.complete = r.kind == PlaySimulation::Result::Complete;
}

// Plays `inputs` (sorted) from the simulation's current frame, from index `next` on. Answers
// true when the run completes with the baseline's stars, or, from frame `convergeFrom` on,
// reaches exactly the baseline's state.
bool PlaysLikeBaseline(PlaySimulation& sim, const Inputs& inputs, size_t next, const Baseline& base,
                       int convergeFrom) {
    while (sim.IsPlaying() && sim.GetFrame() < kMaxFrames) {
        while (next < inputs.size() && inputs[next].frame < sim.GetFrame())
            ++next;
        if (next < inputs.size() && inputs[next].frame == sim.GetFrame())
            sim.Request(inputs[next++].big);
        sim.Step();
        if (sim.IsDoomed())
            return false;
        const int f = sim.GetFrame();
        if (f >= convergeFrom && f <= base.frames && sim.IsPlaying() &&
            sim.StateKey() == base.key[f] && sim.GetStarsPicked() == base.stars[f])
            return true;
    }
    const PlaySimulation::Result r = sim.Finish(false);
    return r.kind == PlaySimulation::Result::Complete && base.complete &&
           r.starsPicked == base.starsPicked;
}

// Snapshots along the reference run, kept for the drop and the margins alike.
struct Snapshots {
    std::vector<std::unique_ptr<PlaySimulation::Snapshot>> list;
    PlaySimulation::Snapshot& operator[](size_t i) {
        while (list.size() <= i)
            list.push_back(std::make_unique<PlaySimulation::Snapshot>());
        return *list[i];
    }
};

// Drops every input the run does as well without, last first. Each try starts from a
// snapshot just before the input and stops as soon as it meets the run with the input again.
void DropNeedlessInputs(PlaySimulation& sim, const PlaySimulation::Snapshot& start, Inputs& inputs,
                        Baseline& base, Snapshots& at) {
    sim.Restore(start);
    size_t taken = 0;
    Record(sim, inputs, 0, base, [&](int frame) {
        while (taken < inputs.size() && inputs[taken].frame == frame)
            sim.Save(at[taken++]);
    });
    for (size_t i = inputs.size(); i-- > 0;) {
        if (i >= taken)
            continue; // the run ended before it
        Inputs fewer = inputs;
        fewer.erase(fewer.begin() + static_cast<long>(i));
        sim.Restore(at[i]);
        if (!PlaysLikeBaseline(sim, fewer, i, base, inputs[i].frame + 1))
            continue;
        inputs = std::move(fewer);
        // The run without it is the reference from here on.
        sim.Restore(at[i]);
        Record(sim, inputs, i, base, [](int) {});
    }
    sim.Restore(start);
}

// For every input, how many frames earlier and later it can come (the others unchanged) with
// the same outcome; fills the tightest one into the report. Probes go outwards from the
// input's own frame and stop at the first that fails. Each input is then moved to the middle
// of its window before the next one is measured, so the margins describe the level rather
// than where the search happened to tap first.
void MeasureMargins(PlaySimulation& sim, const PlaySimulation::Snapshot& start, Inputs& inputs,
                    Baseline& base, Snapshots& at, LevelReport* report) {
    report->margin = -1;
    if (inputs.empty())
        return;
    const size_t n = inputs.size();
    // at[2i]: the frame from which input i is tried earlier; at[2i+1]: its own frame.
    auto earliest = [&](size_t i) {
        return std::max(i == 0 ? 0 : inputs[i - 1].frame + 1, inputs[i].frame - kProbeFrames);
    };
    size_t reached = 0; // inputs whose frame the reference run reached
    // Records the reference run from the snapshot before input `from` (the run's start for
    // the first), with the snapshots of every input from there on.
    auto record = [&](size_t from) {
        sim.Restore(from == 0 ? start : at[2 * from]);
        reached = from;
        Record(sim, inputs, from, base, [&](int frame) {
            for (size_t i = reached; i < n && earliest(i) <= frame; ++i) {
                if (earliest(i) == frame)
                    sim.Save(at[2 * i]);
                if (inputs[i].frame == frame) {
                    sim.Save(at[2 * i + 1]);
                    reached = i + 1;
                }
            }
        });
    };
    record(0);

    int best = -1;
    PlaySimulation::Snapshot& cursor = at[2 * n];
    for (size_t i = 0; i < reached; ++i) {
        const int t = inputs[i].frame;
        int early = 0, late = 0;
        for (int k = 1; t - k >= earliest(i); ++k) {
            sim.Restore(at[2 * i]);
            while (sim.GetFrame() < t - k)
                sim.Step();
            sim.Request(inputs[i].big);
            // Not before frame t + 1: until the reference run has had its own tap, meeting it
            // says nothing (an early tap in the air that came to nothing looks just like it).
            if (!PlaysLikeBaseline(sim, inputs, i + 1, base, t + 1))
                break;
            early = k;
        }
        sim.Restore(at[2 * i + 1]);
        sim.Save(cursor);
        for (int lag = 1; lag <= kProbeFrames; ++lag) {
            if (i + 1 < n && inputs[i + 1].frame <= t + lag)
                break;
            sim.Restore(cursor);
            if (!sim.Step())
                break;
            sim.Save(cursor);
            sim.Request(inputs[i].big);
            if (!PlaysLikeBaseline(sim, inputs, i + 1, base, t + lag))
                break;
            late = lag;
        }
        // Every frame of the window was played with the same outcome, so its middle is as
        // good a place as any, and leaves the most room both ways.
        const int shift = (late - early) / 2;
        if (shift != 0) {
            inputs[i].frame += shift;
            early += shift;
            late -= shift;
            record(i);
        }
        if (best < 0 || early + late < best) {
            best = early + late;
            report->marginEarly = early;
            report->marginLate = late;
            report->tightestFrame = inputs[i].frame;
        }
    }
    report->margin = best;
    sim.Restore(start);
}

// The stars the best run leaves: no completing run picks them together with all the others.
std::string MissedStars(PlaySimulation& sim, const Inputs& best) {
    const std::vector<const Star*> picked = StarExclusions::PickedStars(sim, best, kMaxFrames);
    std::string names;
    int count = 0;
    for (const Star* star : StarExclusions::AllStars(sim)) {
        if (std::find(picked.begin(), picked.end(), star) == picked.end()) {
            names += (names.empty() ? "" : ", ") + StarExclusions::StarName(star);
            ++count;
        }
    }
    return (count == 1 ? "the best run leaves the star at " : "the best run leaves the stars at ") +
           names;
}

// Appends `item` to a list, `separator` between items.
void Append(std::string& list, const char* separator, const std::string& item) {
    if (!list.empty())
        list += separator;
    list += item;
}

// The costs as the JSON array `starsExcluding` and as sentences, one a line, for the table.
void DescribeCosts(const std::vector<StarExclusions::Cost>& costs, std::string& json,
                   std::string& text) {
    std::string entries;
    text.clear();
    for (const StarExclusions::Cost& c : costs) {
        std::string leaves, excludes, leavesText, excludesText;
        bool together = false; // one of them can be picked with it
        for (const StarExclusions::Other& o : c.leavesWithIt) {
            const std::string name = StarExclusions::StarName(o.star);
            Append(leaves, ",", "\"" + name + "\"");
            Append(leavesText, ", ", name);
            together = together || (o.pickable && !o.excluded);
            if (o.excluded) {
                Append(excludes, ",", "\"" + name + "\"");
                Append(excludesText, ", ", name);
            }
        }
        const std::string star = StarExclusions::StarName(c.star);
        std::string entry = "{\"star\":\"";
        entry += star;
        entry += "\",\"missedWithIt\":";
        entry += std::to_string(c.missedWithIt);
        entry += ",\"leavesWithIt\":[";
        entry += leaves;
        entry += "],\"excludes\":[";
        entry += excludes;
        entry += "],\"proven\":";
        entry += c.proven ? "true}" : "false}";
        Append(entries, ",", entry);

        std::string line;
        if (c.missedWithIt < 0) {
            line = "no completing run picks the star at ";
            line += star;
        } else {
            line = "picking the star at ";
            line += star;
            line += " misses ";
            line += std::to_string(c.missedWithIt);
            line += c.missedWithIt == 1 ? " star at best (" : " stars at best (";
            line += leavesText;
            line += ")";
            if (!excludesText.empty()) {
                line += excludesText.find(',') == std::string::npos
                            ? "; no completing run picks it with the star at "
                            : "; no completing run picks it with the stars at ";
                line += excludesText;
            } else if (together) {
                line += "; each of those can be picked with it, though not all";
            }
        }
        if (!c.proven)
            line += " (not proven)";
        Append(text, "\n", line);
    }
    json = "[";
    json += entries;
    json += "]";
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
    const LevelSolver::Solution s = LevelSolver::Solve(sim, kMaxFrames);
    report->complete = s.complete;
    report->exhausted = s.exhausted;
    report->proven = s.proven;
    report->starsPicked = s.starsPicked;
    report->starsTotal = s.starsTotal;
    report->frames = s.frames;
    report->nodes = s.nodes;
    Inputs inputs = s.inputs;
    if (report->complete && s.starsPicked < s.starsTotal) {
        const std::string left = MissedStars(sim, inputs);
        std::snprintf(report->starsLeft, sizeof report->starsLeft, "%s", left.c_str());
        std::string json, text;
        DescribeCosts(StarExclusions::Of(sim, kMaxFrames, inputs, s.starsTotal - s.starsPicked),
                      json, text);
        std::snprintf(report->starsExcluding, sizeof report->starsExcluding, "%s", json.c_str());
        std::snprintf(report->costText, sizeof report->costText, "%s", text.c_str());
    }
    if (report->complete) {
        PlaySimulation::Snapshot start;
        sim.Save(start);
        auto base = std::make_unique<Baseline>();
        Snapshots at;
        DropNeedlessInputs(sim, start, inputs, *base, at);
        MeasureMargins(sim, start, inputs, *base, at, report);
        // The reference run is now the schedule as printed (needless taps dropped, taps
        // centred), which may end a frame or two from the search's own.
        report->frames = base->frames;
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
                 "# zorblet-sim check, world %d level %d: completes; needless taps dropped, taps "
                 "centred in their windows\n"
                 "# stars %d/%d, %s\n%s\n",
                 world, level, r.starsPicked, r.starsTotal,
                 r.proven ? "the most one completing run can pick (proven)" : "not proven the most",
                 r.inputs);
    return std::fclose(f) == 0;
}

int UsableCores() {
#ifdef __EMSCRIPTEN__
    return 1; // no threads in the WebAssembly build
#else
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return 1;
#endif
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
    int onlyLevel = 0;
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
        } else if (arg == "--world" || arg == "--level" || arg == "--jobs") {
            if (i + 1 >= argc)
                return Fail(arg + ": missing value");
            const char* v = argv[++i];
            if (arg == "--world" && !ParseCount(v, 1, kWorldCount, onlyWorld))
                return Fail("--world: \"" + std::string(v) + "\" is not a world number 1..3");
            if (arg == "--level" && !ParseCount(v, 1, kLevelsPerWorld, onlyLevel))
                return Fail("--level: \"" + std::string(v) + "\" is not a level number 1..21");
            if (arg == "--jobs" && !ParseCount(v, 1, 256, jobs))
                return Fail("--jobs: \"" + std::string(v) + "\" is not a number of jobs 1..256");
        } else {
            return Fail(arg + ": unknown argument");
        }
    }
    if (onlyLevel != 0 && onlyWorld == 0)
        return Fail("--level: needs --world");

    std::vector<std::pair<int, int>> levels;
    for (int w = 1; w <= kWorldCount; ++w)
        for (int l = 1; l <= kLevelsPerWorld; ++l)
            if ((onlyWorld == 0 || w == onlyWorld) && (onlyLevel == 0 || l == onlyLevel))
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
            // The star costs come last: a reader that takes a level up to its first '}' still
            // finds every other field.
            std::printf("{\"world\":%d,\"level\":%d,\"designed\":%s,\"completable\":%s,"
                        "\"starsReachable\":%d,\"starsTotal\":%d,\"margin\":%d,"
                        "\"marginEarly\":%d,\"marginLate\":%d,\"tightestInputFrame\":%d,"
                        "\"frames\":%d,\"nodes\":%ld,\"searchCut\":%s,\"proven\":%s,"
                        "\"starsLeft\":\"%s\",\"inputs\":\"%s\",\"starsExcluding\":%s}%s\n",
                        w, l, given ? "false" : "true", r.complete ? "true" : "false",
                        r.starsPicked, r.starsTotal, r.margin, r.marginEarly, r.marginLate,
                        r.tightestFrame, r.frames, r.nodes, r.exhausted ? "true" : "false",
                        r.proven ? "true" : "false", r.starsLeft, r.inputs,
                        r.starsExcluding[0] ? r.starsExcluding : "[]",
                        i + 1 < levels.size() ? "," : "");
        } else {
            std::printf("%d-%02d%s  %-8s  %2d/%-2d   %4d (%d/%d @%d)%*s  %6d  %ld%s\n", w, l,
                        given ? " " : "*", r.complete ? "yes" : "NO", r.starsPicked, r.starsTotal,
                        r.margin, r.marginEarly, r.marginLate, r.tightestFrame, 6, "", r.frames,
                        r.nodes,
                        r.exhausted ? " (search cut)"
                        : r.proven  ? ""
                                    : " (not proven)");
            if (r.starsLeft[0])
                std::printf("       %s\n", r.starsLeft);
            for (const char* line = r.costText; *line;) {
                const char* end = std::strchr(line, '\n');
                const int n =
                    end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
                std::printf("       %.*s\n", n, line);
                line += n + (end ? 1 : 0);
            }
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
