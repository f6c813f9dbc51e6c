// A run that goes back in time must be the run that never left: play a level's schedule
// straight, then play it again with a detour at frame k (other taps, up to a failure or the
// end), go back to the snapshot taken at k and play on. Both per-frame traces must be equal
// byte for byte.

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "game/play/play_layer.h"
#include "game/world/obstacle.h"
#include "game/world/star.h"
#include "tests/support/allocation_counter.h"
#include "tools/sim/play_simulation.h"
#include "tools/sim/sim_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Inputs = std::vector<SimOptions::Input>;

// "F:small,F:big,..." after the comment lines. Read here rather than by the simulator's own
// parser, whose sort takes a temporary buffer this program's counted allocator cannot pair.
Inputs ReadSchedule(int world, int level) {
    const char* source = std::getenv("ZORBLET_SOURCE_DIR");
    char name[64];
    std::snprintf(name, sizeof name, "/game/play/schedules/w%d_l%02d.txt", world, level);
    std::ifstream in(std::string(source ? source : ".") + name);
    std::string line, text;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            text = line;
    Inputs inputs;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find(',', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string item = text.substr(at, end - at);
        const size_t colon = item.find(':');
        inputs.push_back({std::atoi(item.c_str()), item.compare(colon + 1, 3, "big") == 0});
        at = end + 1;
    }
    std::sort(
        inputs.begin(), inputs.end(),
        [](const SimOptions::Input& a, const SimOptions::Input& b) { return a.frame < b.frame; });
    return inputs;
}

// Collects trace lines in memory.
class Trace {
public:
    Trace() : m_file(std::tmpfile()) {}
    ~Trace() {
        if (m_file)
            std::fclose(m_file);
    }
    std::FILE* File() const { return m_file; }
    std::string Text() const {
        std::fflush(m_file);
        std::string text(static_cast<size_t>(std::ftell(m_file)), '\0');
        std::rewind(m_file);
        const size_t n = std::fread(text.data(), 1, text.size(), m_file);
        text.resize(n);
        return text;
    }

private:
    std::FILE* m_file;
};

// Plays `inputs` from the current frame up to (not including) frame `until`, or to the end
// of play; every frame run is traced.
void PlayTo(PlaySimulation& sim, const Inputs& inputs, int until, std::FILE* trace) {
    while (sim.IsPlaying() && sim.GetFrame() < until) {
        for (const SimOptions::Input& in : inputs)
            if (in.frame == sim.GetFrame())
                sim.Request(in.big);
        const int frame = sim.GetFrame();
        sim.Step();
        if (trace)
            sim.WriteTraceLine(trace, frame);
    }
}

constexpr int kEnd = 20000;

// The detours, all from the frame k of one of the schedule's taps, instead of that tap and
// the rest of the schedule. The schedules hold no needless tap, so each one leaves the run.
enum class Detour {
    Skip,         // no tap at k nor after: on into the next obstacle or hole
    Opposite,     // the other jump at k, then nothing
    SmallEvery9,  // small jumps without a plan
    BigEvery13,   // big jumps without a plan
    ScheduleLate, // the rest of the schedule, every tap 4 frames late
};

Inputs DetourInputs(Detour detour, const Inputs& schedule, int k, bool bigAtK) {
    Inputs out;
    switch (detour) {
    case Detour::Skip:
        break;
    case Detour::Opposite:
        out.push_back({k, !bigAtK});
        break;
    case Detour::SmallEvery9:
        for (int f = k + 1; f < kEnd; f += 9)
            out.push_back({f, false});
        break;
    case Detour::BigEvery13:
        for (int f = k + 1; f < kEnd; f += 13)
            out.push_back({f, true});
        break;
    case Detour::ScheduleLate:
        for (const SimOptions::Input& in : schedule)
            if (in.frame >= k)
                out.push_back({in.frame + 4, in.big});
        break;
    }
    return out;
}

struct Case {
    int world;
    int level;
    float at;  // which tap of the schedule the detour replaces, as a share of the taps
    int after; // frames after that tap (in the air, in a field, a tap in the air still pending)
    Detour detour;
    int permille = -1; // else: at this share of the straight run, whatever goes on there
};

std::string Name(const Case& c) {
    static const char* const kDetours[] = {"Skip", "Opposite", "SmallEvery9", "BigEvery13",
                                           "ScheduleLate"};
    char name[96];
    if (c.permille >= 0)
        std::snprintf(name, sizeof name, "w%d_l%02d_run%03d_%s", c.world, c.level, c.permille,
                      kDetours[static_cast<int>(c.detour)]);
    else
        std::snprintf(name, sizeof name, "w%d_l%02d_tap%03d_plus%d_%s", c.world, c.level,
                      static_cast<int>(c.at * 100.0f), c.after,
                      kDetours[static_cast<int>(c.detour)]);
    return name;
}

bool SetUpLevel(PlaySimulation& sim, int world, int level) {
    SimOptions options;
    options.world = world;
    options.level = level;
    std::string error;
    return sim.Setup(options, error);
}

class PlaySnapshotTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlaySnapshotTest, DetourAndBackPlaysLikeTheStraightRun) {
    const Case c = GetParam();
    const Inputs schedule = ReadSchedule(c.world, c.level);
    PlaySimulation sim;
    ASSERT_TRUE(SetUpLevel(sim, c.world, c.level));

    PlaySimulation::Snapshot start;
    sim.Save(start);
    Trace straight;
    PlayTo(sim, schedule, kEnd, straight.File());
    const std::string straightSummary = PlaySimulation::SummaryLine(sim.Finish(false));
    const int length = sim.GetFrame();
    ASSERT_GT(length, 10);

    // Back to the start (from the end of a run), then the detour at k.
    sim.Restore(start);
    ASSERT_FALSE(schedule.empty());
    const size_t tap = static_cast<size_t>(c.at * static_cast<float>(schedule.size() - 1) + 0.5f);
    const int k = c.permille >= 0 ? length * c.permille / 1000 : schedule[tap].frame + c.after;
    Trace detoured;
    PlayTo(sim, schedule, k, detoured.File());
    ASSERT_TRUE(sim.IsPlaying());
    PlaySimulation::Snapshot atK;
    sim.Save(atK);
    Trace detour;
    PlayTo(sim, DetourInputs(c.detour, schedule, k, schedule[tap].big), kEnd, detour.File());
    const int detourEnd = sim.GetFrame();
    sim.Restore(atK);
    ASSERT_EQ(sim.GetFrame(), k);
    PlayTo(sim, schedule, kEnd, detoured.File());
    const std::string summary = PlaySimulation::SummaryLine(sim.Finish(false));

    const std::string a = straight.Text(), b = detoured.Text();
    EXPECT_EQ(summary, straightSummary);
    if (a != b) {
        const size_t at = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
        const size_t line = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
        ADD_FAILURE() << "after the detour back at frame " << k << " the run differs:\n  straight "
                      << a.substr(line, a.find('\n', line) - line) << "\n  restored "
                      << b.substr(line, b.find('\n', line) - line);
    }
    // A detour from a tap's own frame went elsewhere, so the snapshot had something to undo
    // (later in the air a detour may well come down to the schedule).
    if (c.after > 0 || c.permille >= 0)
        return;
    const std::string d = detour.Text();
    const size_t from = a.find("{\"frame\":" + std::to_string(k) + ",");
    EXPECT_TRUE(from == std::string::npos || a.compare(from, d.size(), d) != 0)
        << "the detour of " << detourEnd - k << " frames played like the schedule";
}

std::vector<Case> Cases() {
    // Every kind of object: obstacles and holes (1-1, 1-21), force fields (2-8), speed zones
    // (2-13), a field that can be left (3-2), bounce pads (3-6), a bit of everything (3-21),
    // and two designed levels.
    const int levels[][2] = {{1, 1}, {1, 21}, {2, 8},  {2, 13}, {3, 2},
                             {3, 6}, {3, 21}, {2, 17}, {3, 14}};
    const float shares[] = {0.0f, 0.5f, 1.0f};
    const Detour detours[] = {Detour::Skip, Detour::Opposite, Detour::SmallEvery9,
                              Detour::BigEvery13, Detour::ScheduleLate};
    std::vector<Case> cases;
    for (const auto& l : levels)
        for (float at : shares)
            for (int after : {0, 1, 3})
                for (Detour d : detours)
                    cases.push_back({l[0], l[1], at, after, d});
    // And every so many frames, wherever the run is then: in a field, on a pad's arc, in a
    // speed zone, with a picked star still fading or a tap still pending.
    for (const auto& l : levels)
        for (int permille = 30; permille < 1000; permille += 61)
            for (Detour d : {Detour::SmallEvery9, Detour::BigEvery13})
                cases.push_back({l[0], l[1], 0.0f, 0, d, permille});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Levels, PlaySnapshotTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return Name(info.param);
                         });

// A search saves and restores at every decision: once the buffers exist, neither allocates.
TEST(PlaySnapshotAllocation, SavingAndRestoringAgainAllocateNothing) {
    PlaySimulation sim;
    ASSERT_TRUE(SetUpLevel(sim, 3, 21));
    const Inputs schedule = ReadSchedule(3, 21);
    PlaySimulation::Snapshot early, late;
    PlayTo(sim, schedule, 60, nullptr);
    sim.Save(early);
    PlayTo(sim, schedule, 400, nullptr);
    sim.Save(late);
    PlayTo(sim, {}, kEnd, nullptr); // to a failure: objects trashed, the player down a hole
    sim.Restore(early);
    sim.Restore(late);
    PlayTo(sim, schedule, kEnd, nullptr);

    sim.Restore(early);
    const long before = AllocationCount();
    sim.Save(early);
    sim.Restore(late);
    sim.Save(late);
    sim.Restore(early);
    EXPECT_EQ(AllocationCount(), before);
}

// The sprites of objects that scrolled out during a detour leave the scene; going back puts
// them where they were. (The simulator draws nothing, so here a plain node holds them.)
TEST(PlaySnapshotScene, SpritesGoBackToTheirParents) {
    PlaySimulation sim;
    ASSERT_TRUE(SetUpLevel(sim, 1, 21));
    const Inputs schedule = ReadSchedule(1, 21);
    Node* scene = Node::create();
    scene->retain();
    std::vector<GameObject*> objects;
    for (Obstacle* o : sim.GetPlayLayer()->GetObstacles())
        objects.push_back(o);
    for (Star* o : sim.GetPlayLayer()->GetStars())
        objects.push_back(o);
    int z = 0;
    for (GameObject* o : objects)
        scene->addChild(o->GetBaseSprite(), ++z % 5);

    PlayTo(sim, schedule, 250, nullptr);
    std::vector<Node*> parents;
    std::vector<int> zs;
    for (GameObject* o : objects) {
        parents.push_back(o->GetBaseSprite()->getParent());
        zs.push_back(o->GetBaseSprite()->getLocalZOrder());
    }
    ASSERT_NE(std::count(parents.begin(), parents.end(), nullptr), 0) << "none scrolled out yet";
    ASSERT_NE(std::count(parents.begin(), parents.end(), scene), 0) << "all scrolled out";
    PlaySimulation::Snapshot at;
    sim.Save(at);
    const size_t shown = scene->getChildrenCount();
    PlayTo(sim, schedule, kEnd, nullptr); // to the end: all but the last objects go
    ASSERT_LT(scene->getChildrenCount(), shown);
    sim.Restore(at);
    for (size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]->GetBaseSprite()->getParent(), parents[i]) << "object " << i;
        if (parents[i]) {
            EXPECT_EQ(objects[i]->GetBaseSprite()->getLocalZOrder(), zs[i]) << "object " << i;
        }
    }
    scene->release();
}

} // namespace
