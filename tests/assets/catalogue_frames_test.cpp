/*
 * Builds every level of every world against a recording LevelBuilder and checks the sprite frames
 * they need against the resource table. The collector turns each create call into a frame name,
 * and the set of names is then looked up in the table. Obstacle and column names carry their size
 * in blocks of 16 points, so the expected size is worked out from the name itself.
 */
#include "app/resource_table.h"
#include "common/units.h"
#include "game/play/level_builder.h"
#include "game/play/level_maker.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Lists the sprite frames a level's obstacles ask for, choosing the frame the way an
// obstacle does: a raised eight-block column, else the block stack of its size.
class FrameCollector : public LevelBuilder {
public:
    std::set<std::string> m_frames;
    void SetGroundLength(int) override {}
    void AddGroundHole(int) override {}
    void CreateObstacle(int, int, int width, int height, int yOffset) override {
        // Both conditions matter: width 6, height 32 asks for the column frame when yOffset is 7,
        // but for the 6 x 32 obstacle frame when it is 0.
        m_frames.insert(yOffset > 0 && height == 32
                            ? ResourceTable::ColumnFrameName(width)
                            : ResourceTable::ObstacleFrameName(width, height));
    }
    void CreateStar(int, int) override { m_frames.insert("star.psd"); }
    void CreateSpeedChangeOfType(int, int type) override {
        // Every type other than 0 and 2 falls back to the normal-speed frame.
        m_frames.insert(type == 0   ? "speed_up.psd"
                        : type == 2 ? "speed_down.psd"
                                    : "speed_normal.psd");
    }
    void CreateForceField(int, int, int, int) override { m_frames.insert("forcefield.psd"); }
    void CreateExitableForceField(int, int, int, int) override {
        m_frames.insert("forcefield_exitable.psd");
    }
    void CreateBouncePadUp(int, int, int) override { m_frames.insert("bounce_pad.psd"); }
    void CreateBouncePadDown(int, int, int) override { m_frames.insert("bounce_pad.psd"); }
};

TEST(CatalogueFrames, EveryFrameAnyLevelAsksForIsInTheGameSheetAtItsSize) {
    FrameCollector collector;
    // Worlds count from 0 but levels from 1. One collector serves all levels, so a frame used many
    // times is checked once.
    for (int world = 0; world < kWorldCount; ++world)
        for (int level = 1; level <= kLevelsPerWorld; ++level)
            ASSERT_TRUE(LevelMaker::CreateLevel(level, world, &collector)) << world << "/" << level;
    // With no names the loop below would pass without checking anything.
    ASSERT_FALSE(collector.m_frames.empty());
    for (const std::string& name : collector.m_frames) {
        const SpriteFrameSpec* f = ResourceTable::FindFrame(name);
        ASSERT_NE(f, nullptr) << name << " is used by a level but not drawn";
        EXPECT_EQ(f->m_eSheet, ESheet_Game) << name;
        int w = 0, h = 0;
        // sscanf returns how many numbers it filled in, so 2 means the name has the obstacle form:
        // "obstacle_5x4.psd" must be 80 x 64 points. Names of neither form get no size check.
        if (std::sscanf(name.c_str(), "obstacle_%dx%d.psd", &w, &h) == 2) {
            EXPECT_EQ(f->m_fWidth, 16.0f * w) << name;
            EXPECT_EQ(f->m_fHeight, 16.0f * h) << name;
        } else if (std::sscanf(name.c_str(), "column_%d.psd", &w) == 1) {
            EXPECT_EQ(f->m_fWidth, 16.0f * w) << name;
            EXPECT_EQ(f->m_fHeight, 512.0f) << name;
        }
    }
}

} // namespace
