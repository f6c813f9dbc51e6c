#pragma once

#include <string>
#include <vector>

class PlayLayer;

// Plays levels by themselves for the headless demo and --autoplay: each level starts in play
// at once and gets the jumps of its proven schedule on the frames the schedule names,
// exactly as the simulator feeds them. On a terminal it draws a progress bar while a level
// runs; elsewhere (a pipe, a log file) it prints only one plain line per level result.
class Autoplay {
public:
    struct Input {
        int frame = 0;
        bool big = false;
    };

    // `folder` holds one schedule file per level (see ScheduleFileName).
    explicit Autoplay(std::string folder);
    // Whether the progress bar is drawn; true when standard output is a terminal.
    void SetProgressBar(bool on) { m_bProgressBar = on; }

    // "w1_l01.txt" for world index 0, level 1.
    static std::string ScheduleFileName(int world, int level);
    // Reads "F:small,F:big,…" (any whitespace, "#" comments); false with an error naming the
    // file and the piece that is wrong.
    static bool ParseSchedule(const std::string& text, std::vector<Input>& inputs,
                              std::string& error);

    // Called before every frame while the game scene runs.
    void BeforeFrame(PlayLayer* layer);
    // Called after every frame while the game scene runs.
    void AfterFrame(PlayLayer* layer);

    // Checks, once, that the progress record holds what was announced for the last finished
    // level; says so only when it does not.
    void ReportRecord();

    int GetLevelsFinished() const { return m_iLevelsFinished; }
    bool HasFailed() const { return m_bFailed; }

private:
    bool LoadSchedule(int world, int level);
    void PrintProgress(PlayLayer* layer, bool done);

    std::string m_folder;
    std::vector<Input> m_inputs;
    size_t m_uNextInput = 0;
    int m_iFrame = 0;
    int m_iWorld = -1;
    int m_iLevel = 0;
    bool m_bPlaying = false;
    bool m_bFailed = false;
    int m_iLevelsFinished = 0;
    int m_iLastPercent = -1;
    bool m_bProgressBar = false;
    int m_iReportWorld = -1; // a finished level whose record is not checked yet
    int m_iReportLevel = 0;
    int m_iReportState = 0; // the rating and final score announced for it
    int m_iReportScore = 0;
};
