#pragma once

// Which level is the busiest to draw over a whole run: every level is played once with its
// proven schedule (null backend, 1024 x 768), counting the quads each frame hands the backend.
class LevelCensus {
public:
    struct Figures {
        int world = 0; // 0..2
        int level = 0; // 1..21
        int frames = 0;
        double meanQuads = 0.0; // per frame over the run
        int mostQuads = 0;      // in any frame of the run
        bool completed = false;
    };

    // One level's run; frames 0 when it has no schedule.
    static Figures Count(int world, int level);
    // The level with the most quads per frame over its run (ties: the most in one frame).
    // Computed once per process.
    static const Figures& Densest();
};
