#pragma once

#include "game/play/level_builder.h"

#include <vector>

// Lists a level through the catalogue without a scene: how many level objects it places and
// how many of them can be on screen at once (a 16-block screen, plus the block half in view).
class LevelCensus : public LevelBuilder {
public:
    struct Figures {
        int world = 0; // 0..2
        int level = 0; // 1..21
        int objects = 0;
        int mostOnScreen = 0;
        int groundLength = 0;
    };

    static Figures Count(int world, int level);
    // The level with the most objects on screen at once (ties: the most objects).
    static Figures Densest();

    void SetGroundLength(int blocks) override { m_iLength = blocks; }
    void AddGroundHole(int) override {}
    void CreateObstacle(int block, int, int, int, int) override { Add(block, 1); }
    using LevelBuilder::CreateStar;
    void CreateStar(int block, int) override { Add(block, 1); }
    void CreateSpeedChangeOfType(int block, int) override { Add(block, 1); }
    // A field is one sprite per block.
    void CreateForceField(int block, int, int width, int) override { Add(block, width); }
    void CreateExitableForceField(int block, int, int width, int) override { Add(block, width); }
    void CreateBouncePadUp(int block, int, int) override { Add(block, 1); }
    void CreateBouncePadDown(int block, int, int) override { Add(block, 1); }

private:
    void Add(int block, int count);

    int m_iLength = 0;
    std::vector<int> m_perBlock;
};
