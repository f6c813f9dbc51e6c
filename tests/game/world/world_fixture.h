#pragma once

#include "game/world/play_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class BouncePad;
class ForceField;
class GameObject;
class Harness;
class Ground;
class Node;
class Obstacle;
class Player;
class SpeedChange;
class Star;
class Texture2D;

// A play session reduced to what the world reads and reports: fixed metrics of a 1024 x 768
// design screen (S = 64), the ground surface at 4 S, counters for every callback.
class FakePlayWorld : public PlayWorld {
public:
    float GetDesignWidth() const override { return 1024.0f; }
    float GetDesignHeight() const override { return 768.0f; }
    float GetUnitBlockSize() const override { return 64.0f; }
    bool IsGamePaused() const override { return paused; }
    float GetGameSpeed() const override { return speed; }
    void SetGameSpeed(float value) override { speed = value; }
    float GetGroundY() const override { return groundY; }
    float GetGroundOffsetY() const override { return groundOffsetY; }
    void SetGroundOffsetY(float offset) override { groundOffsetY = offset; }
    int GetWorld() const override { return world; }
    Ground* GetGround() const override { return ground; }
    bool IsSmallJumpRequested() const override { return smallJumpRequested; }
    bool IsBigJumpRequested() const override { return bigJumpRequested; }
    void ClearSmallJumpRequest() override { smallJumpRequested = false; }
    void ClearBigJumpRequest() override { bigJumpRequested = false; }
    void OnGroundBlockDone() override { ++blocksDone; }
    void EndOfGround() override { ++endOfGroundCalls; }
    void OnPickupStar(Star* star) override { starsPicked.push_back(star); }
    void OnJumpSmall() override { ++smallJumps; }
    void OnJumpBig() override { ++bigJumps; }
    void OnLanded() override { ++landings; }
    // The play session then leaves play: everything freezes.
    void LevelFailed() override {
        ++levelFailedCalls;
        paused = true;
    }
    void EnterHiSpeed() override { ++enterHiSpeed; }
    void ExitHiSpeed() override { ++exitHiSpeed; }
    void EnterLowSpeed() override { ++enterLowSpeed; }
    void ExitLowSpeed() override { ++exitLowSpeed; }
    // As the pools do: clean the object up and keep it.
    void MoveToTrash(GameObject* object) override;

    bool paused = false;
    float speed = 320.0f;
    float groundY = 256.0f;
    float groundOffsetY = 0.0f;
    int world = 0;
    Ground* ground = nullptr;
    bool smallJumpRequested = false;
    bool bigJumpRequested = false;
    int blocksDone = 0;
    int endOfGroundCalls = 0;
    std::vector<Star*> starsPicked;
    int smallJumps = 0;
    int bigJumps = 0;
    int landings = 0;
    int levelFailedCalls = 0;
    int enterHiSpeed = 0;
    int exitHiSpeed = 0;
    int enterLowSpeed = 0;
    int exitLowSpeed = 0;
    std::vector<GameObject*> trashed;
};

// Registers sprite frames of the art contract's sizes, builds a ground of the given length and
// a player on it, and runs frames at the Harness's fixed 1/60 s.
class WorldTest : public ::testing::Test {
protected:
    static constexpr float kS = 64.0f;
    static constexpr float kDt = 1.0f / 60.0f;

    WorldTest();
    ~WorldTest() override;

    void SetUp() override;
    void TearDown() override;

    // Sets up the ground (length, holes) and the player as a new attempt does.
    void StartLevel(int lengthInBlocks, const std::vector<int>& holes = {});
    void Step(int frames = 1);
    // Steps until `done` or the frame limit; answers the number of frames run.
    template <typename F> int StepUntil(F done, int limit = 2000) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (done())
                return i;
        }
        return -1;
    }

    // The play layer's pad and field contacts, for scenarios that run through them.
    void ResolvePadAndFieldContacts(float dt);

    Obstacle* AddObstacle(int block, int offsetX, int width, int height, int offsetY);
    Star* AddStar(int block, int heightInBlocks);
    SpeedChange* AddSpeedChange(int block, int type);
    BouncePad* AddBouncePad(int block, int offsetX, int offsetY, int direction);
    ForceField* AddForceField(int block, int offsetX, int width, int offsetY, bool exitable);

    // Adds (or replaces) a sprite frame of the given content size.
    void RegisterFrame(const char* name, float w, float h);

    float Surface() const { return play.groundY - play.groundOffsetY; }

    std::unique_ptr<Harness> harness;
    FakePlayWorld play;
    Node* parent = nullptr;
    Ground* ground = nullptr;
    Player* player = nullptr;
    Texture2D* texture = nullptr;
    std::vector<GameObject*> objects;
    std::vector<BouncePad*> pads;
    std::vector<ForceField*> fields;
};
