#pragma once

#include "tools/sim/sim_options.h"

#include <cstdio>
#include <string>

class PlayLayer;

// One headless run of a level under fixed conditions: a 1024 x 768 frame, 1/60 s frames, no
// rendering, a fresh progress record with the level open, the first attempt. The level is
// prepared as the play screen prepares it and play starts at once; the real scheduler then
// runs the level objects, the ground, the player and the play layer every frame.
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

    static std::string SummaryLine(const Result& result);

    PlayLayer* GetPlayLayer() const { return m_pLayer; }

private:
    void WriteTraceLine(std::FILE* trace, int frame) const;

    SimOptions m_options;
    PlayLayer* m_pLayer = nullptr;
    std::string m_dataDir;
};
