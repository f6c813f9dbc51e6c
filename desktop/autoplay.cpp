/*
 * Plays levels from schedule files through two hooks around each simulation step. The hook before
 * a step starts a waiting level, loads its inputs and requests the jumps due on the current frame;
 * the hook after it advances the frame count, draws progress and prints the outcome once play has
 * ended. Both share the frame counter and the playing flag, so they must be called in pairs around
 * one step. The announced result of a completed level is kept until the next level starts or the
 * caller asks for the check, and is then compared with the progress record.
 */
#include "desktop/autoplay.h"

#include "app/game_manager.h"
#include "engine/system/file_utils.h"
#include "game/play/play_layer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <unistd.h>

Autoplay::Autoplay(std::string folder)
    : m_folder(std::move(folder)), m_bProgressBar(isatty(fileno(stdout)) != 0) {}

// Only the world is shifted, since levels already count from 1: world 2, level 7 gives
// "w3_l07.txt".
std::string Autoplay::ScheduleFileName(int world, int level) {
    char name[32];
    std::snprintf(name, sizeof name, "w%d_l%02d.txt", world + 1, level);
    return name;
}

// Comments and white space go first, then the text is cut at commas, so "12 : big" reads as
// 12:big. A line end does not separate inputs: two of them on consecutive lines still need a
// comma. On failure `inputs` keeps the pieces read before the bad one.
bool Autoplay::ParseSchedule(const std::string& text, std::vector<Input>& inputs,
                             std::string& error) {
    inputs.clear();
    std::string clean;
    bool comment = false;
    for (char c : text) {
        if (c == '#')
            comment = true;
        if (c == '\n')
            comment = false;
        if (!comment && c != ' ' && c != '\t' && c != '\r' && c != '\n')
            clean += c;
    }
    size_t start = 0;
    while (start < clean.size()) {
        size_t end = clean.find(',', start);
        if (end == std::string::npos)
            end = clean.size();
        std::string piece = clean.substr(start, end - start);
        start = end + 1;
        // Lets a trailing or doubled comma pass.
        if (piece.empty())
            continue;
        size_t colon = piece.find(':');
        Input input;
        const char* first = piece.data();
        auto [ptr, ec] =
            std::from_chars(first, first + (colon == std::string::npos ? 0 : colon), input.frame);
        std::string kind = colon == std::string::npos ? "" : piece.substr(colon + 1);
        // The missing colon is tested first, so `first + colon` is never formed from npos. Parsing
        // must stop exactly at the colon, which refuses "12x:big".
        if (colon == std::string::npos || ec != std::errc() || ptr != first + colon ||
            input.frame < 0 || (kind != "small" && kind != "big")) {
            error = "'" + piece + "' is not an input F:small or F:big";
            return false;
        }
        input.big = kind == "big";
        inputs.push_back(input);
    }
    // BeforeFrame walks the list with a single index and needs ascending frames; the stable sort
    // keeps the file's order for inputs on the same frame.
    std::stable_sort(inputs.begin(), inputs.end(),
                     [](const Input& a, const Input& b) { return a.frame < b.frame; });
    return true;
}

// Every failure leaves `m_inputs` empty, which is why BeforeFrame can ignore the answer and start
// the level anyway.
bool Autoplay::LoadSchedule(int world, int level) {
    m_inputs.clear();
    if (m_folder.empty()) {
        std::fprintf(stderr, "zorblet: autoplay: no schedules folder was found (ZORBLET_SCHEDULES "
                             "names one); the level runs without input\n");
        return false;
    }
    const std::string path = m_folder + "/" + ScheduleFileName(world, level);
    std::string text = FileUtils::getInstance()->getStringFromFile(path);
    if (text.empty()) {
        std::fprintf(stderr, "zorblet: autoplay: no schedule %s; the level runs without input\n",
                     path.c_str());
        return false;
    }
    std::string error;
    if (!ParseSchedule(text, m_inputs, error)) {
        std::fprintf(stderr, "zorblet: autoplay: %s: %s\n", path.c_str(), error.c_str());
        m_inputs.clear();
        return false;
    }
    return true;
}

void Autoplay::BeforeFrame(PlayLayer* layer) {
    const int state = layer->GetPlayState();
    if (!m_bPlaying && (state == EPlayState_Ready || state == EPlayState_ReadyAfterFade ||
                        state == EPlayState_Tutorial)) {
        // A level (or its retry) starts at once, as the schedules were proven.
        ReportRecord();
        m_iWorld = layer->GetWorld();
        m_iLevel = layer->GetLevel();
        // Without a valid world nothing is marked as playing, so the next frame tries again.
        if (m_iWorld < 0)
            return;
        LoadSchedule(m_iWorld, m_iLevel);
        m_uNextInput = 0;
        m_iFrame = 0;
        m_iLastPercent = -1;
        layer->StartPlayingNow();
        m_bPlaying = true;
    }
    // The state is read afresh because StartPlayingNow may just have changed it; an input for
    // frame 0 can then go out in the same call that starts the level.
    if (!m_bPlaying || layer->GetPlayState() != EPlayState_Playing)
        return;
    // Handles several inputs on one frame, and steps over those whose frame has passed without
    // jumping late.
    while (m_uNextInput < m_inputs.size() && m_inputs[m_uNextInput].frame <= m_iFrame) {
        if (m_inputs[m_uNextInput].frame == m_iFrame) {
            if (m_inputs[m_uNextInput].big)
                layer->RequestBigJump();
            else
                layer->RequestSmallJump();
        }
        ++m_uNextInput;
    }
}

void Autoplay::AfterFrame(PlayLayer* layer) {
    if (!m_bPlaying)
        return;
    // Counted before the state is looked at, so the frame that ends the level is part of the
    // printed total.
    ++m_iFrame;
    const int state = layer->GetPlayState();
    if (state == EPlayState_Playing) {
        PrintProgress(layer, false);
        return;
    }
    PrintProgress(layer, true);
    if (state == EPlayState_LevelComplete || state == EPlayState_WorldComplete) {
        // The stars picked in the run and the level's rating (0 to 3) are told apart.
        const LevelProgress::Result result = layer->GetRunResult();
        std::printf("  world %d level %2d: complete in %d frames, stars picked %d/%d, score %d, "
                    "with bonuses %d%s, rating %d of 3\n",
                    m_iWorld + 1, m_iLevel, m_iFrame, layer->GetStarsPicked(),
                    layer->GetStarsTotal(), layer->GetScore(), result.finalScore,
                    result.newBest ? " (new best)" : "", result.state);
        ++m_iLevelsFinished;
        m_iReportWorld = m_iWorld;
        m_iReportLevel = m_iLevel;
        m_iReportState = result.state;
        m_iReportScore = result.finalScore;
    } else {
        std::printf("  world %d level %2d: failed after %d frames (score %d)\n", m_iWorld + 1,
                    m_iLevel, m_iFrame, layer->GetScore());
        // Any end other than a completed level or world counts as a failure, and the flag stays
        // set for later levels.
        m_bFailed = true;
    }
    std::fflush(stdout);
    // Lets BeforeFrame start the next level or the retry when a ready state comes round.
    m_bPlaying = false;
}

void Autoplay::PrintProgress(PlayLayer* layer, bool done) {
    // Carriage returns only redraw a bar on a terminal; in a log they pile up on one line.
    if (!m_bProgressBar)
        return;
    // By the distance to the end of the level, so the bar fills evenly and reaches 100 %
    // where the level ends, not at the share of blocks passed.
    int percent = done ? 100 : static_cast<int>(layer->GetLevelProgress() * 100.0f);
    if (percent == m_iLastPercent)
        return;
    m_iLastPercent = percent;
    constexpr int kWidth = 40;
    char bar[kWidth + 1];
    // Integer division rounds down: 57 % fills 57 * 40 / 100 = 22 of the 40 cells.
    for (int i = 0; i < kWidth; ++i)
        bar[i] = i < percent * kWidth / 100 ? '#' : '.';
    bar[kWidth] = '\0';
    std::printf("\r  world %d level %2d [%s] %3d%%%s", m_iWorld + 1, m_iLevel, bar, percent,
                done ? "\n" : "");
    std::fflush(stdout);
}

void Autoplay::ReportRecord() {
    if (m_iReportWorld < 0)
        return;
    GameManager* gm = GameManager::Instance();
    // Levels count from 1, the record's arrays from 0.
    const int l = m_iReportLevel - 1;
    const int state = gm->m_iLevelState[m_iReportWorld][l];
    const int best = gm->m_iLevelBestScore[m_iReportWorld][l];
    // The record is written once the result message has gone; a run that stops before that
    // has nothing to check yet.
    const bool written = !(state == ELevelState_Open && best == 0);
    // A best score above the announced one is accepted, since an earlier run may have earned it;
    // only a lower one is reported.
    if (written && (state != m_iReportState || best < m_iReportScore)) {
        std::printf("  world %d level %2d: the record holds rating %d and best score %d, not "
                    "what was announced\n",
                    m_iReportWorld + 1, m_iReportLevel, state, best);
        std::fflush(stdout);
    }
    // Cleared even when nothing was written yet, so a result is looked at only once.
    m_iReportWorld = -1;
}
