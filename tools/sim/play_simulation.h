#pragma once

#include "game/play/play_snapshot.h"
#include "tools/sim/play_state_key.h"
#include "tools/sim/sim_options.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class PlayLayer;
class Star;

// One headless run of a level under fixed conditions: a 1024 x 768 frame (unless the options
// name another; the run is the same), 1/60 s frames, no rendering, a fresh progress record
// with the level open, the first attempt. The level is prepared as the play screen prepares
// it and play starts at once; the real scheduler then runs the level objects, the ground, the
// player and the play layer every frame.
class PlaySimulation {
public:
    struct Result {
        enum Kind { Complete, Failed, Timeout } kind = Timeout;
        int frames = 0;
        int score = 0;
        int starsPicked = 0;
        int starsTotal = 0;
        int finalScore = 0; // recorded for a completed level only
        int levelState = 0;
    };

    PlaySimulation();
    ~PlaySimulation();
    PlaySimulation(const PlaySimulation&) = delete;
    PlaySimulation& operator=(const PlaySimulation&) = delete;

    // False with an error line when the game cannot be set up.
    bool Setup(const SimOptions& options, std::string& error);
    // Runs to the end; writes one JSON line per frame to `trace` when it is not null.
    Result Run(std::FILE* trace);

    // Frame by frame, for the solver. Request sets a jump request before the next frame, as a
    // tap would; Step runs one frame and answers whether play goes on.
    void Request(bool big);
    bool Step();
    bool IsPlaying() const;
    // True when the run can only fail from here, whatever comes: the player hit something or
    // drops into a hole.
    bool IsDoomed() const;
    // Frames run so far.
    int GetFrame() const { return m_iFrame; }
    // True when a tap made now can change the run: some tick within a request's lifetime
    // may read it (see the .cpp). A tap that no tick reads expires and leaves the run as it
    // was, so a search that skips it still covers every input sequence.
    bool CanTapMatter() const;
    // Equal keys mean the rest of the run plays the same for the same inputs (the stars picked
    // so far aside).
    PlayStateKey StateKey() const;
    int GetStarsPicked() const;
    bool HasPendingRequest() const;
    // The ground block under the player.
    int GetPlayerBlock() const;
    int GetStarsTotal() const;
    // Stars that were not picked and never can be any more: behind the player (the same
    // test as the state key's). Missing one of `required` counts as missing them all and more.
    int GetStarsMissed(const std::vector<const Star*>& required = {}) const;
    // True when one of `stars` is still in the level and not picked (at the end of a run: the
    // run left it, even where the world stopped before the star fell behind the player).
    bool LeavesAnyOf(const std::vector<const Star*>& stars) const;
    // The outcome so far; `record` scores a completed level as the game does (once).
    Result Finish(bool record);

    static std::string SummaryLine(const Result& result);

    // The run at one frame, to come back to: the game's play state and the run's own clock.
    struct Snapshot {
        PlaySnapshot play;
        int frame = 0;
        int requestFrame = 0;
    };
    void Save(Snapshot& snapshot) const;
    void Restore(const Snapshot& snapshot);

    // The trace line of `frame` (the frame just run), as --trace writes it.
    void WriteTraceLine(std::FILE* trace, int frame) const;

    PlayLayer* GetPlayLayer() const { return m_pLayer; }

private:
    SimOptions m_options;
    PlayLayer* m_pLayer = nullptr;
    int m_iFrame = 0;
    int m_iRequestFrame = 0;
    std::string m_dataDir;
    mutable PlayStateKeyBuilder m_keyBuilder;
};
