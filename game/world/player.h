#pragma once

#include "game/world/game_object.h"

class Action;
class BouncePad;
class ForceField;
class Ground;
class Sprite;
class SpriteFrame;

// The runner. It stands at x = 2.5 S while the world scrolls past; it moves only in height:
// jumps on command along half-sine arcs, falls, is thrown up by bounce pads, floats in force
// fields and drops after a crash. While high in the air it lowers the world (the play
// session's ground offset) so the camera seems to follow. The body (base sprite, one of nine
// faces) is drawn in front of the legs.
//
// What an attempt changes in the runner: its state and face, the flags of the run, the field
// and pad it is bound to, the arc in progress and the attempt counters. The constants of the
// arcs and the bob of the body stay in the class. One plain struct, which the search's snapshot
// copies whole and its state key is made of.
struct PlayerState {
    enum class EState {
        None = 0,
        Idle = 1,
        Moving = 2,
        JumpSmall = 3,
        JumpBig = 4,
        Falling = 5,
        FallingOut = 6,
        InForceField = 7,
        Bouncing = 8,
        Collided = 9,
        LevelFailed = 10,
    };

    enum class EEmotionState {
        Standard = 0,
        Happy = 1,
        Beated = 2,
        Tired = 3,
        TiredAndBeated = 4,
        TiredAndBeated2 = 5,
        HiSpeed = 6,
        Collided = 7,
        Bounce = 8,
    };

    EState m_eState = EState::None;
    EEmotionState m_eBaseEmotion = EEmotionState::Standard;
    EEmotionState m_eEmotion = EEmotionState::Standard;
    bool m_bMovingOut = false;
    bool m_bHiSpeed = false;
    bool m_bInExitableForceField = false;
    bool m_bBounceRising = false;
    ForceField* m_pForceField = nullptr;
    BouncePad* m_pBouncePad = nullptr;
    float m_fJumpHeight = 0.0f;
    float m_fJumpLength = 0.0f;
    float m_fJumpProgress = 0.0f;
    float m_fBounceBaseY = 0.0f;
    float m_fFallSpeedFactor = 0.0f;
    int m_iAttempts = 0;
    int m_iLevelsCompleted = 0;
    int m_iAttemptsAtLastCompletion = 0;
};

class Player : public GameObject, public PlayerState {
    // The search's snapshot also puts back the face's frame and the legs' animation.
    friend class PlaySnapshot;

public:
    // The x at which the player runs, in unit blocks from the left edge of the screen.
    static constexpr float kRunX = 2.5f;

    static Player* create();
    ~Player() override;

    bool init() override;
    void Setup(Node* parent, int priority) override { Setup(parent, priority, false); }
    virtual void Setup(Node* parent, int priority, bool isRetry);
    void Cleanup() override;
    void OnGamePaused(bool paused) override;
    bool Tick(float dt) override;
    void OnPositionUpdated() override;
    void OnRotationUpdated() override;

    void Go();
    void StartFallingOut();
    void StartMovingOut();
    void CollidedWithObstacle();
    void EnterForceField(ForceField* field);
    void ExitForceField(float dt);
    void Bounce(BouncePad* pad, float dt);
    void EnterHiSpeed();
    void ExitHiSpeed();
    void EnterLowSpeed() {}
    void ExitLowSpeed() {}
    void LevelComplete();

    bool IsIdle() const { return m_eState == EState::Idle; }
    bool IsMoving() const { return m_eState == EState::Moving; }
    bool IsJumping() const { return m_eState == EState::JumpSmall || m_eState == EState::JumpBig; }
    bool IsFalling() const { return m_eState == EState::Falling; }
    bool IsFallingOut() const { return m_eState == EState::FallingOut; }
    bool IsInForceField() const { return m_eState == EState::InForceField; }
    bool IsBouncing() const { return m_eState == EState::Bouncing; }
    bool IsCollided() const { return m_eState == EState::Collided; }
    bool IsLevelFailed() const { return m_eState == EState::LevelFailed; }

    EState GetState() const { return m_eState; }
    EEmotionState GetEmotion() const { return m_eEmotion; }
    EEmotionState GetBaseEmotion() const { return m_eBaseEmotion; }
    bool IsMovingOut() const { return m_bMovingOut; }
    bool IsHiSpeed() const { return m_bHiSpeed; }
    bool IsInExitableForceField() const { return m_bInExitableForceField; }
    bool IsBounceRising() const { return m_bBounceRising; }
    ForceField* GetForceField() const { return m_pForceField; }
    BouncePad* GetBouncePad() const { return m_pBouncePad; }
    float GetJumpHeight() const { return m_fJumpHeight; }
    float GetJumpLength() const { return m_fJumpLength; }
    float GetJumpProgress() const { return m_fJumpProgress; }
    float GetFallSpeedFactor() const { return m_fFallSpeedFactor; }
    int GetAttempts() const { return m_iAttempts; }
    int GetLevelsCompleted() const { return m_iLevelsCompleted; }
    int GetAttemptsAtLastCompletion() const { return m_iAttemptsAtLastCompletion; }
    Sprite* GetLegsSprite() const { return m_pLegsSprite; }
    // Distance from the bottom of the body to the ground surface.
    float GetHeightAboveGround() const;

    static const char* GetEmotionFrameName(EEmotionState emotion);

protected:
    void BeginState(EState state);
    void BeginEmotionState(EEmotionState emotion);
    // True when a jump started.
    bool HandleJumpCmd();
    void HandleJumping(float dt);
    void PredictJumping(float previousHeight, float newHeight, float dt);
    void EndBounceSlowMotion();
    void EndBounce() { EndBounceSlowMotion(); }
    // Sets the height above the ground and lowers the world by three eighths of it.
    void SetHeight(float h);
    // Back on the ground: camera offset 0, body on the surface.
    void PutOnGround();
    enum ELegsPose { LegsIdle, LegsJump, LegsInForceField, LegsPoseCount };
    void SetLegsFrame(ELegsPose pose);
    Ground* GetGround() const;

    float m_fSmallJumpHeight = 0.0f;
    float m_fSmallJumpLength = 0.0f;
    float m_fBigJumpHeight = 0.0f;
    float m_fBigJumpLength = 0.0f;
    float m_fBounceHeight = 0.0f;
    float m_fBounceLength = 0.0f;
    float m_fBounceFromBigJumpHeight = 0.0f;
    float m_fBounceFromBigJumpLength = 0.0f;
    float m_fCameraDivisor = 0.0f;
    // The body's bob over the legs only changes the picture.
    float m_fBobDirection = 0.0f;
    float m_fBobAmplitude = 0.0f;
    Action* m_pRunAnimation = nullptr;
    Sprite* m_pLegsSprite = nullptr;
    // Frames looked up once at creation, so changing a pose never allocates during play.
    SpriteFrame* m_apFaceFrames[9] = {};
    SpriteFrame* m_apLegsFrames[LegsPoseCount] = {};
};
