/*
 * Starts zorblet-sim as a child process and judges it from outside, by exit code, printed text and
 * trace file. A run that ends in a failed level or a timeout still exits with 0, while bad
 * arguments give 2. The solver case feeds the schedule printed by one run into the play command of
 * another, so the simulation itself confirms what the solver claims. Arguments pass through a
 * shell, so they must hold nothing that it would interpret.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// exitCode stays at -1 when the pipe can't be opened and is set to -1 when the child did not exit
// normally, so a check for 0 or 2 fails in both cases.
struct SimRun {
    int exitCode = -1;
    std::string out;
};

// Runs zorblet-sim with the given arguments; stdout, or stderr with `errors`.
SimRun Sim(const std::string& args, bool errors = false) {
    // The order of the redirections matters: 2>&1 points stderr at the pipe while stdout still
    // goes there, and only then is stdout sent to /dev/null. The other way round both would be
    // lost.
    std::string command =
        std::string(ZORBLET_SIM) + " " + args + (errors ? " 2>&1 >/dev/null" : "");
    SimRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    size_t n;
    // The output is read to its end before pclose, since closing the read end early could stop the
    // child with SIGPIPE and cut its text short.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    // pclose gives a wait status, not an exit code; WEXITSTATUS has a meaning only once WIFEXITED
    // holds.
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Binary mode keeps the bytes as written, which a bit-for-bit comparison needs. A file that can't
// be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(SimPlay, TracesReproduceBitForBit) {
    const std::string dir = testing::TempDir();
    const std::string a = dir + "/trace_a.jsonl", b = dir + "/trace_b.jsonl";
    const std::string level = "--world 1 --level 21 --inputs 40:small,95:big,96:small,200:big";
    // The same inputs go to two trace files, so the second run does not overwrite what it is
    // compared with.
    SimRun first = Sim("play " + level + " --trace " + a);
    SimRun second = Sim("play " + level + " --trace " + b);
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_EQ(first.out, second.out);
    const std::string ta = ReadFile(a);
    // Two missing traces would compare equal as empty strings, so one is checked for content
    // first.
    EXPECT_FALSE(ta.empty());
    EXPECT_EQ(ta, ReadFile(b));
    EXPECT_EQ(ta.rfind("{\"frame\":0,\"playState\":2,", 0), 0u);
}

TEST(SimPlay, FirstLevelWithoutInputFailsAtTheFirstObstacle) {
    SimRun run = Sim("play --world 1 --level 1");
    // A failed level is a valid outcome of the simulation: the exit code is 0 and the failure
    // shows only in the printed result.
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("{\"result\":\"failed\",", 0), 0u) << run.out;
    EXPECT_NE(
        run.out.find("\"starsPicked\":0,\"starsTotal\":5,\"finalScore\":null,\"levelState\":null}"),
        std::string::npos)
        << run.out;
}

// Leaving a raised force field takes its speed off once. It used to be taken off on every
// frame of the fall that follows (the player still names the field it rode), so the speed
// turned negative, the player rose for ever and the level never ended.
TEST(SimPlay, LeavingARaisedFieldSlowsTheRunOnce) {
    const std::string trace = testing::TempDir() + "/field_exit.jsonl";
    // The frame limit makes a level that never ends come back as a timeout instead of hanging the
    // test.
    SimRun run = Sim("play --world 2 --level 8 --inputs 36:big,135:small,210:big,294:small "
                     "--max-frames 3000 --trace " +
                     trace);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.find("\"result\":\"timeout\""), std::string::npos) << run.out;
    std::ifstream in(trace);
    std::string line;
    int frames = 0;
    while (std::getline(in, line)) {
        const size_t at = line.find("\"speed\":");
        // Needed before at + 8, the length of the key: npos + 8 would wrap round to 7 and stof
        // would read from an unrelated place.
        ASSERT_NE(at, std::string::npos);
        EXPECT_GE(std::stof(line.substr(at + 8)), 0.0f) << line;
        ++frames;
    }
    // An empty trace would pass the loop without a single check. More than 300 frames also shows
    // that the run went on past the last tap, at frame 294.
    EXPECT_GT(frames, 300);
}

TEST(SimPlay, MaxFramesEndsInATimeout) {
    SimRun run = Sim("play --world 1 --level 1 --max-frames 10");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("{\"result\":\"timeout\",\"frames\":10,", 0), 0u) << run.out;
}

TEST(SimPlay, BadArgumentsNameTheArgumentAndExitWithTwo) {
    struct Case {
        const char* args;
        const char* named;
    } cases[] = {
        {"play --level 1", "--world"},
        {"play --world 1", "--level"},
        {"play --world 4 --level 1", "--world"},
        {"play --world 1 --level 22", "--level"},
        {"play --world x --level 1", "--world"},
        {"play --world 1 --level 1 --inputs 5:medium", "--inputs"},
        {"play --world 1 --level 1 --inputs -3:small", "--inputs"},
        {"play --world 1 --level 1 --max-frames 0", "--max-frames"},
        {"play --world 1 --level 1 --trace /nonexistent/dir/t.jsonl", "--trace"},
        {"play --world 1 --level 1 --colour red", "--colour"},
        {"play --world 1 --level", "--level"},
        {"fly --world 1 --level 1", "fly"},
        {"check --level 3", "--level"},
        {"check --world 1 --level 22", "--level"},
        {"check --world 1 --jobs 0", "--jobs"},
    };
    for (const Case& c : cases) {
        SimRun run = Sim(c.args, true);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.out.find(c.named), std::string::npos) << c.args << ": " << run.out;
        // The first line break must be the last character, so the message is one line. For empty
        // output both sides would be npos and agree; the check for the name catches that case.
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << c.args << ": " << run.out;
    }
}

// The search covers taps on every frame that can change a run: these given levels give all
// their stars, with taps an earlier search never tried, and the answer says it is proven.
TEST(SimSolve, FindsEveryStarOfLevelsAnIncompleteSearchCalledShort) {
    for (const char* level : {"--world 1 --level 2", "--world 1 --level 7"}) {
        SCOPED_TRACE(level);
        // solve runs twice because Sim hands back one stream at a time: the schedule from stdout
        // here, the summary from stderr below.
        SimRun schedule = Sim(std::string("solve ") + level);
        ASSERT_EQ(schedule.exitCode, 0);
        SimRun summary = Sim(std::string("solve ") + level, true);
        EXPECT_NE(summary.out.find("\"proven\":true"), std::string::npos) << summary.out;
        // Strips the line end so that the schedule can go into the next command as one bare
        // argument.
        while (!schedule.out.empty() && schedule.out.back() == '\n')
            schedule.out.pop_back();
        SimRun play = Sim(std::string("play ") + level + " --inputs " + schedule.out);
        EXPECT_NE(play.out.find("\"result\":\"complete\""), std::string::npos) << play.out;
        const size_t total = play.out.find("\"starsTotal\":");
        ASSERT_NE(total, std::string::npos);
        // 14 and 13 are the lengths of the two keys with quotes and colon, so atoi starts on the
        // number and stops at the first character that is no digit.
        const int picked = std::atoi(play.out.c_str() + play.out.find("\"starsPicked\":") + 14);
        EXPECT_EQ(picked, std::atoi(play.out.c_str() + total + 13)) << play.out;
    }
}
