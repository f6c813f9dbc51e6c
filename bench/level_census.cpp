#include "bench/level_census.h"

#include "game/play/level_maker.h"

#include <algorithm>

namespace {
constexpr int kScreenBlocks = 17;
}

void LevelCensus::Add(int block, int count) {
    if (block < 0)
        return;
    if (static_cast<size_t>(block) >= m_perBlock.size())
        m_perBlock.resize(static_cast<size_t>(block) + 1, 0);
    m_perBlock[static_cast<size_t>(block)] += count;
}

LevelCensus::Figures LevelCensus::Count(int world, int level) {
    LevelCensus census;
    Figures f;
    f.world = world;
    f.level = level;
    if (!LevelMaker::CreateLevel(level, world, &census))
        return f;
    f.groundLength = census.m_iLength;
    const std::vector<int>& n = census.m_perBlock;
    int window = 0;
    for (size_t b = 0; b < n.size(); ++b) {
        f.objects += n[b];
        window += n[b];
        if (b >= kScreenBlocks)
            window -= n[b - kScreenBlocks];
        f.mostOnScreen = std::max(f.mostOnScreen, window);
    }
    return f;
}

LevelCensus::Figures LevelCensus::Densest() {
    Figures best;
    for (int w = 0; w < 3; ++w)
        for (int l = 1; l <= 21; ++l) {
            Figures f = Count(w, l);
            if (f.mostOnScreen > best.mostOnScreen ||
                (f.mostOnScreen == best.mostOnScreen && f.objects > best.objects))
                best = f;
        }
    return best;
}
