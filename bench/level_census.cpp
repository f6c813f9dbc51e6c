/*
 * Plays levels by their schedules and turns the quad count after each step into a mean and a peak.
 * Densest runs all 63 levels through one game and keeps the winner for later calls.
 */
#include "bench/level_census.h"

#include "bench/bench_game.h"

#include <algorithm>

namespace {

LevelCensus::Figures CountIn(BenchGame& game, int world, int level) {
    LevelCensus::Figures f;
    f.world = world;
    f.level = level;
    if (!game.PlayScheduled(world, level))
        return f;
    long quads = 0;
    // The game's count carries over from level to level, so completion shows as a rise.
    const int before = game.GetCompletedAttempts();
    // The step that ends the attempt is counted too; a run still going after 20000 frames stops
    // with completed false.
    for (bool playing = true; playing && f.frames < 20000; ++f.frames) {
        playing = game.Step();
        quads += game.GetLastQuadCount();
        f.mostQuads = std::max(f.mostQuads, game.GetLastQuadCount());
    }
    f.meanQuads = f.frames > 0 ? static_cast<double>(quads) / f.frames : 0.0;
    f.completed = game.GetCompletedAttempts() > before;
    return f;
}

} // namespace

LevelCensus::Figures LevelCensus::Count(int world, int level) {
    BenchGame game;
    game.StartToMenu();
    return CountIn(game, world, level);
}

const LevelCensus::Figures& LevelCensus::Densest() {
    static const Figures densest = [] {
        BenchGame game;
        game.StartToMenu();
        Figures best;
        for (int w = 0; w < 3; ++w)
            for (int l = 1; l <= 21; ++l) {
                Figures f = CountIn(game, w, l);
                // A level without a schedule has mean and peak 0, so it can't replace the initial
                // best.
                if (f.meanQuads > best.meanQuads ||
                    (f.meanQuads == best.meanQuads && f.mostQuads > best.mostQuads))
                    best = f;
            }
        return best;
    }();
    return densest;
}
