/*
 * Runs the player as a state machine driven by Tick. BeginState is the gate for state changes and
 * also runs the leaving steps of the old state, such as giving back a bounce's slow motion. Jump
 * and bounce arcs advance by distance scrolled (dt times game speed), not by time, so their shape
 * over the level is the same at any speed. Height is set through SetHeight, which moves the camera
 * offset and the body together. When a landing falls inside a frame, the rest of that frame is
 * passed on to a waiting jump. Bounces and force fields add to the game speed and must take back
 * exactly what they added.
 */
#include "game/world/player.h"

#include "engine/action/action_manager.h"
#include "engine/action/animation.h"
#include "engine/action/composite_actions.h"
#include "engine/core/director.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/sprite_frame_cache.h"
#include "game/world/bounce_pad.h"
#include "game/world/force_field.h"
#include "game/world/ground.h"
#include "game/world/play_world.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Degrees to radians as the arcs have always used it (kept for identical replays).
constexpr double kDegToRad = 0.017453292;
// Four leg frames at this delay make a run cycle of 0.3 seconds.
constexpr float kRunFrameDelay = 0.075f;
} // namespace

Player* Player::create() {
    return createAutoreleased<Player>();
}

// Gives back the references that init took. Frame slots may be null when the art was not found,
// and the legs leave their parent before the last reference held here goes.
Player::~Player() {
    for (SpriteFrame*& frame : m_apFaceFrames) {
        if (frame)
            frame->release();
        frame = nullptr;
    }
    for (SpriteFrame*& frame : m_apLegsFrames) {
        if (frame)
            frame->release();
        frame = nullptr;
    }
    if (m_pRunAnimation) {
        m_pRunAnimation->release();
        m_pRunAnimation = nullptr;
    }
    if (m_pLegsSprite) {
        m_pLegsSprite->removeFromParentAndCleanup(true);
        m_pLegsSprite->release();
        m_pLegsSprite = nullptr;
    }
}

const char* Player::GetEmotionFrameName(EEmotionState emotion) {
    switch (emotion) {
    case EEmotionState::Standard:
        return "player_standard.psd";
    case EEmotionState::Happy:
        return "player_happy.psd";
    case EEmotionState::Beated:
        return "player_beated.psd";
    case EEmotionState::Tired:
        return "player_tired.psd";
    case EEmotionState::TiredAndBeated:
        return "player_tired_and_beated.psd";
    case EEmotionState::TiredAndBeated2:
        return "player_tired_and_beated2.psd";
    case EEmotionState::HiSpeed:
        return "player_hispeed.psd";
    case EEmotionState::Collided:
        return "player_collided.psd";
    case EEmotionState::Bounce:
        return "player_bounce.psd";
    }
    return "player_standard.psd";
}

bool Player::init() {
    if (!GameObject::init())
        return false;
    const float s = GetUnitBlockSize();
    // Lengths are scroll distances. With S = 64 a small jump is 192 high and 384 long, so at a
    // speed of 384 it lasts one second and at 768 half a second.
    m_fSmallJumpHeight = 3.0f * s;
    m_fSmallJumpLength = 6.0f * s;
    m_fBigJumpHeight = 4.5f * s;
    m_fBigJumpLength = 9.0f * s;
    m_fBounceHeight = 3.0f * s;
    m_fBounceLength = 7.5f * s;
    m_fBounceFromBigJumpHeight = 4.0f * s;
    m_fBounceFromBigJumpLength = 10.0f * s;
    m_fCameraDivisor = 8.0f * s;
    m_fJumpLength = 0.0f;
    m_fBobAmplitude = GetDesignWidth() / 1024.0f * 4.0f;

    m_pBaseSprite = CreateRetainedSprite();
    m_pLegsSprite = CreateRetainedSprite();
    if (!m_pBaseSprite || !m_pLegsSprite)
        return false;
    m_pBaseSprite->setScale(GetWorldScale());
    m_pLegsSprite->setScale(GetWorldScale());

    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // The index doubles as the EEmotionState value, so this count, the enum and the size of
    // m_apFaceFrames must change together.
    for (int e = 0; e < 9; ++e) {
        m_apFaceFrames[e] =
            frames->getSpriteFrameByName(GetEmotionFrameName(static_cast<EEmotionState>(e)));
        if (m_apFaceFrames[e])
            m_apFaceFrames[e]->retain();
    }
    static const char* const kLegsPoses[LegsPoseCount] = {
        "player_idle_legs.psd", "player_jump_legs.psd", "player_legs_inforcefield.psd"};
    for (int p = 0; p < LegsPoseCount; ++p) {
        m_apLegsFrames[p] = frames->getSpriteFrameByName(kLegsPoses[p]);
        if (m_apLegsFrames[p])
            m_apLegsFrames[p]->retain();
    }

    Animation* animation = Animation::create();
    if (animation) {
        static const char* const kLegsFrames[] = {"player_move_legs1.psd", "player_move_legs2.psd",
                                                  "player_move_legs3.psd", "player_move_legs4.psd"};
        for (const char* name : kLegsFrames)
            animation->addSpriteFrame(frames->getSpriteFrameByName(name));
        animation->setDelayPerUnit(kRunFrameDelay);
        // Without frames there is nothing to run (missing art must not stop the game).
        if (!animation->getFrames().empty()) {
            Animate* animate = Animate::create(animation);
            m_pRunAnimation = animate ? RepeatForever::create(animate) : nullptr;
            if (m_pRunAnimation)
                m_pRunAnimation->retain();
        }
    }

    // The radius is 0.4375 S, 28 points for S = 64, a little less than half a block.
    SetupCollisionShapeCircle(s * 0.5f * 0.875f, 0);
    return true;
}

Ground* Player::GetGround() const {
    const PlayWorld* world = GetPlayWorld();
    return world ? world->GetGround() : nullptr;
}

// Resets the run and picks the face for this attempt. A retry keeps counting attempts, while a
// fresh start begins again at 1. It needs a successful init, since the legs sprite is used without
// a check.
void Player::Setup(Node* parent, int priority, bool isRetry) {
    PlayWorld* world = GetPlayWorld();
    if (!isRetry)
        m_iAttempts = 0;
    m_iAttempts += 1;

    if (m_iAttempts <= 3) {
        m_eBaseEmotion = EEmotionState::Standard;
        if (m_iAttempts == 1 && m_iAttemptsAtLastCompletion <= 2) {
            // The chance of a happy face grows with completed levels. After 2 levels c is 35, and
            // r runs from 1 to 100, so r < c holds for 34 values in 100; the cap of 60 limits it
            // to 59.
            const long c = std::min(25 + 5 * m_iLevelsCompleted, 60);
            const long r = lrand48() % 100 + 1;
            if (r < c)
                m_eBaseEmotion = EEmotionState::Happy;
        }
    } else if (m_iAttempts <= 6) {
        m_eBaseEmotion = EEmotionState::Beated;
    } else if (m_iAttempts <= 9) {
        m_eBaseEmotion = EEmotionState::Tired;
    } else if (m_iAttempts <= 12) {
        m_eBaseEmotion = EEmotionState::TiredAndBeated;
    } else {
        m_eBaseEmotion = EEmotionState::TiredAndBeated2;
    }

    // Set directly and not through BeginState: the leaving steps of the last run's state must not
    // touch the game speed here, and starting from None makes sure that BeginState(Idle) below is
    // not skipped as a repeat.
    m_eState = EState::None;
    m_bMovingOut = false;
    m_fBobDirection = 1.0f;
    SetRotation(0.0f);
    SetSpriteRelativePositionY(0.0f);
    m_pLegsSprite->stopAllActions();
    m_bHiSpeed = false;
    m_bInExitableForceField = false;
    m_bBounceRising = false;
    m_pForceField = nullptr;
    m_pBouncePad = nullptr;

    BeginState(EState::Idle);
    BeginEmotionState(m_eBaseEmotion);

    const float surface = world ? world->GetGroundY() - world->GetGroundOffsetY() : 0.0f;
    SetPosition(kRunX * GetUnitBlockSize(), surface + GetHalfSizeY());

    if (parent) {
        if (!m_pLegsSprite->getParent())
            parent->addChild(m_pLegsSprite, 8);
        if (!m_pBaseSprite->getParent())
            parent->addChild(m_pBaseSprite, 9);
    }
    GameObject::Setup(parent, priority);
}

// The base class does not know the legs sprite, so it is detached here. The reference held since
// init keeps it for the next Setup.
void Player::Cleanup() {
    if (m_pLegsSprite && m_pLegsSprite->getParent())
        m_pLegsSprite->removeFromParentAndCleanup(true);
    GameObject::Cleanup();
}

void Player::OnGamePaused(bool paused) {
    GameObject::OnGamePaused(paused);
    ActionManager* actions = Director::getInstance()->getActionManager();
    if (paused)
        actions->pauseTarget(m_pLegsSprite);
    else
        actions->resumeTarget(m_pLegsSprite);
}

// The legs take the plain position without the sprite offset, which is why the bob moves the body
// against the legs. The pointer is null until init has created the sprite.
void Player::OnPositionUpdated() {
    GameObject::OnPositionUpdated();
    if (m_pLegsSprite)
        m_pLegsSprite->setPosition(m_position);
}

void Player::OnRotationUpdated() {
    GameObject::OnRotationUpdated();
    if (m_pLegsSprite)
        m_pLegsSprite->setRotation(m_fRotation);
}

void Player::Go() {
    BeginState(EState::Moving);
}

void Player::StartFallingOut() {
    BeginState(EState::FallingOut);
}

// Sets a flag, not a state, so the player can still jump or fall while Tick moves it to the right.
void Player::StartMovingOut() {
    m_bMovingOut = true;
}

// The face must come after the state: leaving Bouncing while still rising puts back the normal
// face, which would otherwise replace the collided one.
void Player::CollidedWithObstacle() {
    BeginState(EState::Collided);
    BeginEmotionState(EEmotionState::Collided);
}

void Player::EnterHiSpeed() {
    // Remembered so that a bounce during high speed can return to the right face at its top.
    m_bHiSpeed = true;
    BeginEmotionState(EEmotionState::HiSpeed);
}

void Player::ExitHiSpeed() {
    m_bHiSpeed = false;
    BeginEmotionState(m_eBaseEmotion);
}

void Player::LevelComplete() {
    m_iLevelsCompleted += 1;
    // Setup reads this at the next first attempt: a level finished in at most two attempts leaves
    // a chance of a happy face.
    m_iAttemptsAtLastCompletion = m_iAttempts;
}

void Player::BeginEmotionState(EEmotionState emotion) {
    m_eEmotion = emotion;
    if (m_pBaseSprite)
        m_pBaseSprite->setSpriteFrame(m_apFaceFrames[static_cast<int>(emotion)]);
}

void Player::SetLegsFrame(ELegsPose pose) {
    if (m_pLegsSprite)
        m_pLegsSprite->setSpriteFrame(m_apLegsFrames[pose]);
}

// Switches state, sets up the new pose and then runs the leaving steps of the old state. Asking
// for the current state does nothing, so a jump that follows a jump has to pass through Moving,
// and a bounce that follows a bounce has to end the first slow motion itself.
void Player::BeginState(EState state) {
    if (state == m_eState)
        return;
    const EState old = m_eState;
    m_eState = state;
    m_pLegsSprite->stopAllActions();

    switch (state) {
    case EState::Idle:
    case EState::Falling:
    case EState::FallingOut:
        SetLegsFrame(LegsIdle);
        break;
    case EState::Moving:
        if (m_pRunAnimation)
            m_pLegsSprite->runAction(m_pRunAnimation);
        if (old == EState::JumpSmall || old == EState::JumpBig || old == EState::Falling) {
            // Lands at the top of its bob.
            m_fBobDirection = -1.0f;
            SetSpriteRelativePositionY(m_fBobAmplitude);
        }
        break;
    case EState::JumpSmall:
    case EState::JumpBig:
    case EState::Bouncing:
        SetLegsFrame(LegsJump);
        SetSpriteRelativePositionY(0.0f);
        if (state == EState::Bouncing)
            SetRotation(0.0f);
        break;
    case EState::InForceField:
        SetLegsFrame(LegsInForceField);
        SetRotation(0.0f);
        break;
    case EState::Collided:
        SetLegsFrame(LegsIdle);
        SetRotation(0.0f);
        SetSpriteRelativePositionY(0.0f);
        break;
    case EState::LevelFailed:
        SetLegsFrame(LegsIdle);
        SetSpriteRelativePositionY(m_fBobAmplitude);
        break;
    case EState::None:
        break;
    }

    // These steps run after the new state is in place. The force field is kept during the fall
    // that follows it and forgotten when that fall ends.
    if (old == EState::JumpSmall || old == EState::JumpBig)
        SetRotation(0.0f);
    else if (old == EState::Falling)
        m_pForceField = nullptr;
    else if (old == EState::Bouncing)
        EndBounce();
}

float Player::GetHeightAboveGround() const {
    const PlayWorld* world = GetPlayWorld();
    return GetPositionY() - GetHalfSizeY() - (world->GetGroundY() - world->GetGroundOffsetY());
}

// The offset is set first because the body's position is computed from it. With S = 64 and h = 192
// the world sinks by 192 / 512 * 192 = 72, so the body rises 120 on the screen.
void Player::SetHeight(float h) {
    PlayWorld* world = GetPlayWorld();
    world->SetGroundOffsetY(h / m_fCameraDivisor * (3.0f * GetUnitBlockSize()));
    SetPositionY(world->GetGroundY() - world->GetGroundOffsetY() + GetHalfSizeY() + h);
}

void Player::PutOnGround() {
    PlayWorld* world = GetPlayWorld();
    world->SetGroundOffsetY(0.0f);
    SetPositionY(world->GetGroundY() + GetHalfSizeY());
}

// Serves one waiting request and starts its arc at progress 0. When both are pending the small
// jump wins and the big one stays pending. Callers use it from the ground, in state Moving.
bool Player::HandleJumpCmd() {
    PlayWorld* world = GetPlayWorld();
    if (world->IsSmallJumpRequested()) {
        BeginState(EState::JumpSmall);
        m_fJumpProgress = 0.0f;
        m_fJumpLength = m_fSmallJumpLength;
        m_fJumpHeight = m_fSmallJumpHeight;
        world->ClearSmallJumpRequest();
        world->OnJumpSmall();
        return true;
    }
    if (world->IsBigJumpRequested()) {
        BeginState(EState::JumpBig);
        m_fJumpProgress = 0.0f;
        m_fJumpLength = m_fBigJumpLength;
        m_fJumpHeight = m_fBigJumpHeight;
        world->ClearBigJumpRequest();
        world->OnJumpBig();
        return true;
    }
    return false;
}

// Advances the arc by the distance scrolled in dt. The loop takes another pass when a waiting jump
// starts on touchdown within the same step.
void Player::HandleJumping(float dt) {
    PlayWorld* world = GetPlayWorld();
    for (;;) {
        const float previous = m_fJumpProgress;
        m_fJumpProgress = m_fJumpProgress + dt * world->GetGameSpeed();
        if (m_fJumpProgress >= m_fJumpLength) {
            BeginState(EState::Moving);
            world->OnLanded();
            PutOnGround();
            const Ground* ground = GetGround();
            // Over a hole no new jump starts; the player is left in Moving and any request stays
            // pending.
            if (ground && ground->IsHoleBelow(GetPositionX()))
                return;
            const float covered = m_fJumpProgress - previous;
            const float overshoot = m_fJumpProgress - m_fJumpLength;
            // A jump requested in the air starts on touchdown with the rest of the step, so
            // the arc loses no distance.
            if (HandleJumpCmd() && overshoot > 0.0f) {
                // With a length of 384, progress 380 and a step of 8 points, the jump ends 4
                // points too far. Half of the step is left, so a dt of 0.02 becomes 0.01 for the
                // new arc.
                dt = dt * overshoot / covered;
                continue;
            }
            return;
        }
        // The angle runs from 180 down to 0 degrees: at half the length it is 90 and the height is
        // at its peak. The body makes one full turn over the arc.
        const float a = 180.0f - m_fJumpProgress / m_fJumpLength * 180.0f;
        const float h = static_cast<float>(std::sin(a * kDegToRad) * m_fJumpHeight);
        SetHeight(h);
        SetRotation(m_fJumpProgress / m_fJumpLength * 360.0f);
        return;
    }
}

// Starts a waiting jump right after a fall has ended, giving it the part of the frame below the
// ground. From height 6 to -2 that is 2 / 8 of dt. After a crash the state is not Moving, so
// nothing starts.
void Player::PredictJumping(float previousHeight, float newHeight, float dt) {
    const Ground* ground = GetGround();
    if (!IsMoving() || (ground && ground->IsHoleBelow(GetPositionX())))
        return;
    // The request is served first in this test, so a landing at exactly height 0 still starts the
    // jump, with no time to catch up.
    if (!HandleJumpCmd() || !(newHeight < 0.0f))
        return;
    // The share of the frame left after touchdown.
    const double below = std::fabs(static_cast<double>(newHeight));
    const double denominator = static_cast<double>(previousHeight) + below;
    if (denominator > 0.0)
        HandleJumping(static_cast<float>(below / denominator * static_cast<double>(dt)));
}

bool Player::Tick(float dt) {
    GameObject::Tick(dt);
    PlayWorld* world = GetPlayWorld();
    const float speed = world->GetGameSpeed();

    switch (m_eState) {
    case EState::Moving:
        HandleJumpCmd();
        break;
    case EState::FallingOut:
        // There is no ground test here: the body keeps sinking until another state is set.
        SetPositionY(GetPositionY() - dt * speed);
        break;
    case EState::Falling:
    case EState::Collided: {
        // A crashed player drops twice as fast as one that leaves a force field.
        const float factor = m_eState == EState::Falling ? 1.0f : 2.0f;
        const float h0 = GetHeightAboveGround();
        const float h = h0 - dt * speed * factor;
        if (h <= 0.0f) {
            if (m_eState == EState::Collided) {
                world->LevelFailed();
                BeginState(EState::LevelFailed);
            } else {
                BeginState(EState::Moving);
            }
            world->SetGroundOffsetY(0.0f);
            world->OnLanded();
            SetPositionY(world->GetGroundY() + GetHalfSizeY());
            PredictJumping(h0, h, dt);
            return true;
        }
        SetHeight(h);
        break;
    }
    case EState::JumpSmall:
    case EState::JumpBig:
        HandleJumping(dt);
        // Landed with no new jump: the step ends here, without the moving out and bob below. If a
        // waiting jump took over, the state is a jump again and the tick goes on.
        if (IsMoving())
            return true;
        break;
    case EState::InForceField:
        if (m_bInExitableForceField &&
            (world->IsSmallJumpRequested() || world->IsBigJumpRequested())) {
            ExitForceField(dt);
            // The tap that leaves the field is used up here; left pending, it would also start a
            // jump on landing.
            world->ClearSmallJumpRequest();
            world->ClearBigJumpRequest();
        }
        break;
    case EState::Bouncing: {
        m_fJumpProgress += dt * speed;
        float h = 0.0f;
        if (m_bBounceRising) {
            const float a = 180.0f - m_fJumpProgress / m_fJumpLength * 180.0f;
            h = static_cast<float>(std::sin(a * kDegToRad) * m_fJumpHeight + m_fBounceBaseY);
            // Past the top of the arc the sine is no longer used. With a length of 480 this comes
            // after 240 points; the speed is given back and later ticks fall from the height
            // reached.
            if (a < 90.0f) {
                EndBounceSlowMotion();
                m_fFallSpeedFactor = 1.0f;
            }
        } else {
            const float h0 = GetHeightAboveGround();
            h = h0 - dt * speed * m_fFallSpeedFactor;
            if (h <= 0.0f) {
                BeginState(EState::Moving);
                world->OnLanded();
                PutOnGround();
                PredictJumping(h0, h, dt);
                return true;
            }
            // The fall gets faster by 0.01 for each point scrolled: at speed 400 and dt 0.02 the
            // factor goes from 1 to 1.08 after one tick.
            m_fFallSpeedFactor += dt * speed * 0.01f;
        }
        SetHeight(h);
        break;
    }
    case EState::None:
    case EState::Idle:
    case EState::LevelFailed:
        break;
    }

    // The speed may have changed above (the apex of a bounce gives back its slow motion).
    const float runSpeed = world->GetGameSpeed();
    if (m_bMovingOut && m_eState != EState::Collided && m_eState != EState::LevelFailed)
        SetPositionX(GetPositionX() + dt * runSpeed);

    const bool bob =
        m_eState == EState::Idle || m_eState == EState::Moving ||
        (m_bMovingOut && m_eState != EState::JumpSmall && m_eState != EState::JumpBig &&
         m_eState != EState::Collided && m_eState != EState::LevelFailed);
    if (bob) {
        // The bob covers 20 amplitudes a second, so a swing from one limit to the other takes
        // about 0.1 seconds. Clamping at the limits keeps a long frame from carrying the body
        // further out.
        float y = m_spriteRelativePosition.y + m_fBobAmplitude * m_fBobDirection * dt * 20.0f;
        if (y >= m_fBobAmplitude) {
            m_fBobDirection = -1.0f;
            y = m_fBobAmplitude;
        } else if (y <= -m_fBobAmplitude) {
            m_fBobDirection = 1.0f;
            y = -m_fBobAmplitude;
        }
        SetSpriteRelativePositionY(y);
    }
    return true;
}

// Starts a bounce: a rising half arc in slow motion, then an accelerating fall handled by Tick.
void Player::Bounce(BouncePad* pad, float dt) {
    PlayWorld* world = GetPlayWorld();
    const float s = GetUnitBlockSize();
    // Pad to pad while still rising: give back the first pad's slow motion before taking the
    // second one's, or the run would lose one S of speed for good.
    if (m_bBounceRising)
        EndBounceSlowMotion();

    m_pBouncePad = pad;
    m_bBounceRising = true;
    m_fJumpProgress = 0.0f;
    // This has to be read before BeginState below replaces the state that tells how the player
    // reached the pad.
    if (m_eState == EState::JumpBig) {
        m_fJumpLength = m_fBounceFromBigJumpLength;
        m_fJumpHeight = m_fBounceFromBigJumpHeight;
    } else {
        m_fJumpLength = m_fBounceLength;
        m_fJumpHeight = m_fBounceHeight;
    }
    // The arc is added on top of this height: a base of 16 and a jump height of 192 give a peak
    // 208 above the ground.
    m_fBounceBaseY = pad->GetPositionFromGround() + pad->GetHalfSizeY();

    BeginState(EState::Bouncing);
    BeginEmotionState(EEmotionState::Bounce);
    world->SetGameSpeed(world->GetGameSpeed() - s);

    // Catch up the part of the last move that went into the pad. Only a downward move has a
    // share to catch up; the share itself may exceed 1.
    const float fall = GetOldPositionY() - GetPositionY();
    const float overlap =
        pad->GetCollisionRect(0).getMaxY() - (GetPositionY() - GetCollisionRadius(0));
    // An overlap of 6 after a fall of 8 gives 0.75 of dt. The speed used is the one already
    // lowered by S, the same as the rest of the rise.
    if (overlap > 0.0f && fall > 0.0f)
        m_fJumpProgress += overlap / fall * dt * world->GetGameSpeed();
}

// Gives the S of speed back once per bounce. Clearing the flag makes further calls harmless, which
// matters because both the top of the arc and leaving the state lead here.
void Player::EndBounceSlowMotion() {
    if (!m_bBounceRising)
        return;
    PlayWorld* world = GetPlayWorld();
    m_bBounceRising = false;
    BeginEmotionState(m_bHiSpeed ? EEmotionState::HiSpeed : m_eBaseEmotion);
    world->SetGameSpeed(world->GetGameSpeed() + GetUnitBlockSize());
}

void Player::EnterForceField(ForceField* field) {
    PlayWorld* world = GetPlayWorld();
    const float s = GetUnitBlockSize();
    BeginState(EState::InForceField);
    SetPositionY(world->GetGroundY() - world->GetGroundOffsetY() + field->GetPositionFromGround() +
                 s / 2.0f);
    if (field->IsExitable()) {
        // The flag also records which boost was added, 2 S or 4 S, so that ExitForceField can
        // subtract the same amount.
        m_bInExitableForceField = true;
        world->SetGameSpeed(world->GetGameSpeed() + 2.0f * s);
    } else {
        m_bInExitableForceField = false;
        world->SetGameSpeed(world->GetGameSpeed() + 4.0f * s);
    }
    // Stored after BeginState, because entering from Falling clears the pointer as part of leaving
    // that state.
    m_pForceField = field;
}

// Takes back the field's boost and starts the fall. Call it once for each entry: the field pointer
// stays set while falling, so a second call would subtract the boost again.
void Player::ExitForceField(float dt) {
    PlayWorld* world = GetPlayWorld();
    const float s = GetUnitBlockSize();
    BeginState(EState::Falling);
    if (!m_pForceField)
        return;
    if (m_bInExitableForceField) {
        // The fall starts from where the player floats.
        world->SetGameSpeed(world->GetGameSpeed() - 2.0f * s);
        return;
    }
    world->SetGameSpeed(world->GetGameSpeed() - 4.0f * s);
    const float over = (GetPositionX() - GetCollisionRadius(0) * 0.25f) -
                       m_pForceField->GetCollisionRect(0).getMaxX();
    if (over > 0.0f) {
        // The player passed the field's end during this frame: fall for the share of the
        // frame since then. A field that did not move left this frame gives no share.
        const float moved = m_pForceField->GetOldPositionX() - m_pForceField->GetPositionX();
        // If the player is 2 points past the end and the field moved 8, a quarter of dt counts as
        // falling: 0.005 of 0.02 seconds, or 2 points at speed 400. The speed is already without
        // the boost.
        const float t = moved > 0.0f ? over / moved * dt : 0.0f;
        const float h = GetHeightAboveGround() - t * world->GetGameSpeed();
        SetHeight(h);
    }
}
