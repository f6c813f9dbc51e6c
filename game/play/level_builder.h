#pragma once

// The vocabulary in which the level catalogue describes a level: the ground's length and
// holes, and the placements of the level objects. The play layer builds the real objects;
// tools and tests can implement it to list a level without a scene.
class LevelBuilder {
public:
    virtual ~LevelBuilder() = default;

    // Ground length in blocks; written before anything else.
    virtual void SetGroundLength(int blocks) = 0;
    // Appends a hole; holes come in ascending order without repeats.
    virtual void AddGroundHole(int block) = 0;

    // Offsets and sizes in quarter blocks unless stated otherwise; heights from the surface.
    virtual void CreateObstacle(int block, int xOffset, int width, int height, int yOffset) = 0;
    // height in whole blocks.
    virtual void CreateStar(int block, int height) = 0;
    void CreateStar(int block) { CreateStar(block, 0); }
    // type: 0 up start, 1 up end, 2 down start, 3 down end.
    virtual void CreateSpeedChangeOfType(int block, int type) = 0;
    void CreateSpeedChangeUpStart(int block) { CreateSpeedChangeOfType(block, 0); }
    void CreateSpeedChangeUpEnd(int block) { CreateSpeedChangeOfType(block, 1); }
    void CreateSpeedChangeDownStart(int block) { CreateSpeedChangeOfType(block, 2); }
    void CreateSpeedChangeDownEnd(int block) { CreateSpeedChangeOfType(block, 3); }
    // width in whole blocks.
    virtual void CreateForceField(int block, int xOffset, int width, int yOffset) = 0;
    virtual void CreateExitableForceField(int block, int xOffset, int width, int yOffset) = 0;
    virtual void CreateBouncePadUp(int block, int xOffset, int yOffset) = 0;
    virtual void CreateBouncePadDown(int block, int xOffset, int yOffset) = 0;
};
