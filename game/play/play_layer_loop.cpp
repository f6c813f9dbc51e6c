// The play loop: the frame update in its fixed step order, the states and their messages,
// contact resolution and the callbacks of the level objects.

#include "app/play_host.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/sprite.h"
#include "game/play/level_progress.h"
#include "game/play/play_layer.h"
#include "game/play/play_services.h"
#include "game/world/bounce_pad.h"
#include "game/world/force_field.h"
#include "game/world/game_object.h"
#include "game/world/ground.h"
#include "game/world/obstacle.h"
#include "game/world/player.h"
#include "game/world/speed_change.h"
#include "game/world/star.h"

#include <algorithm>

namespace {
// A message moves in or out in 0.5 s.
constexpr float kMessageRate = 2.0f;
// A tap is kept this long, so one made just before a landing still jumps.
constexpr float kJumpRequestLifetime = 0.1f;
// The level-complete message rests this long before the share icon shows ...
constexpr float kShareIconDelay = 0.25f;
} // namespace

// Each frame runs the state's handler first, then contacts, holes and completion, and last the
// HUD, background and request expiry. A step that ends the frame skips everything after it, so
// only one ending of the attempt is handled per frame.
void PlayLayer::update(float elapsed) {
    GameLayer::update(elapsed);
    if (!isVisible())
        return;
    float dt = m_fDeltaTime;
    // An open menu freezes this layer's loop: the play time, message clocks and jump requests do
    // not age, and only the menu moves.
    if (m_iMenu != -1) {
        AnimateMenu(dt);
        return;
    }
    // The cap keeps one long frame from advancing the message clocks and play time by a large
    // leap.
    dt = std::min(dt, kMaxFrameTime);
    m_fPlayTime += dt;

    // After the last level of the last world there is nothing left to run.
    if (!IsValidWorldIndex(m_iWorld))
        return;

    switch (m_iPlayState) {
    case EPlayState_Ready:
    case EPlayState_ReadyAfterFade:
        HandleReadyState(dt);
        break;
    case EPlayState_Tutorial:
        HandleTutorialState(dt);
        break;
    case EPlayState_Failed:
        HandleFailedState(dt);
        break;
    case EPlayState_LevelComplete:
        // False means the world has become -1 and the menu scene was asked for, so the steps below
        // must not run.
        if (!HandleLevelCompleteState(dt))
            return;
        break;
    case EPlayState_WorldComplete:
        if (!HandleWorldCompleteState(dt))
            return;
        break;
    default:
        break;
    }

    // The handler above may have changed the play state already, and the tests below read the new
    // one.
    bool endFrame = false;
    ResolveContacts(dt, endFrame);
    if (endFrame)
        return;
    bool skipToCompletion = false;
    TestHoles(endFrame, skipToCompletion);
    if (endFrame)
        return;
    TestCompletion(endFrame);
    if (endFrame)
        return;

    RefreshHUD();

    if (!m_pPlayer->IsMovingOut() && !m_pPlayer->IsCollided() && !m_pPlayer->IsLevelFailed() &&
        (m_iPlayState == EPlayState_Playing || m_iPlayState == EPlayState_Failed)) {
        // The background travels at a tenth of the game speed: at speed 400 and dt 0.02 it moves
        // 0.8 units. It stands still once the player has crashed, failed or begun to leave the
        // screen.
        m_fBackgroundTravel += m_fSpeed * 0.1f * dt;
        SyncBackgroundScroll();
        UpdateWorldBackground();
    }

    // Expiry comes last, and the player updates before this layer, so a waiting request is seen by
    // the player at least once before it can lapse.
    ExpireJumpRequests();
}

void PlayLayer::ExpireJumpRequests() {
    // A tap at play time 2.00 is dropped on the first frame whose play time is beyond 2.10, unless
    // the jump cleared it earlier.
    if (m_bSmallJumpRequested && m_fPlayTime > m_fSmallJumpRequestTime + kJumpRequestLifetime)
        m_bSmallJumpRequested = false;
    if (m_bBigJumpRequested && m_fPlayTime > m_fBigJumpRequestTime + kJumpRequestLifetime)
        m_bBigJumpRequested = false;
}

void PlayLayer::RequestSmallJump() {
    // A repeated tap restarts the lifetime. Small and big requests have separate flags and clocks,
    // so both can be waiting together.
    m_bSmallJumpRequested = true;
    m_fSmallJumpRequestTime = m_fPlayTime;
}

void PlayLayer::RequestBigJump() {
    m_bBigJumpRequested = true;
    m_fBigJumpRequestTime = m_fPlayTime;
}

// --- states ---------------------------------------------------------------------------------

void PlayLayer::HandleReadyState(float dt) {
    // The message clock rises from 0 to 1 on the way in and falls back to 0 on the way out. In
    // between the state waits for a tap, with no time limit.
    if (m_iMessagePhase == EMessagePhase_In) {
        m_fMessageTime += kMessageRate * dt;
        if (m_fMessageTime >= 1.0f) {
            m_fMessageTime = 1.0f;
            m_iMessagePhase = EMessagePhase_Shown;
            ShowFade(false);
            // A restart or a next level arrives through ReadyAfterFade, which does not start the
            // music again.
            if (m_iPlayState == EPlayState_Ready)
                PlayHost::Get().PlayGameMusic();
            PlayServices* services = PlayServices::Get();
            // At most one ad is shown here. A video ad that cannot be shown yet stays pending and
            // lets a pending interstitial go first.
            if (m_bVideoAdPending && services->CanShowVideoAd()) {
                m_bVideoAdPending = false;
                services->ShowVideoAd();
            } else if (m_bInterstitialAdPending) {
                ShowInterstitialAd();
                m_bInterstitialAdPending = false;
            }
        }
        // On the frame the message arrives the fade sprite has already been hidden, so its opacity
        // is set only while the phase is still In.
        if (m_iPlayState == EPlayState_ReadyAfterFade && m_iMessagePhase == EMessagePhase_In)
            SetFadeOpacity(1.0f - m_fMessageTime);
        PlaceStateMessage();
    } else if (m_iMessagePhase == EMessagePhase_Out) {
        m_fMessageTime -= kMessageRate * dt;
        if (m_fMessageTime <= 0.0f) {
            m_fMessageTime = 0.0f;
            m_iMessagePhase = EMessagePhase_Done;
            // World index 0 level 1 and world index 2 level 6 pass through a tutorial first. That
            // state calls Go() itself when it ends, so the player must not be started here for
            // them.
            if (m_iWorld == 0 && m_iLevel == 1) {
                m_iTutorialKind = 0;
                BeginPlayState(EPlayState_Tutorial);
            } else if (m_iWorld == 2 && m_iLevel == 6) {
                m_iTutorialKind = 1;
                BeginPlayState(EPlayState_Tutorial);
            } else {
                BeginPlayState(EPlayState_Playing);
                m_pPlayer->Go();
            }
            // BeginPlayState has reset the phase and clock for another state; going on to place
            // the message would use those new values.
            return;
        }
        PlaceStateMessage();
    }
}

void PlayLayer::HandleTutorialState(float dt) {
    if (m_iMessagePhase == EMessagePhase_In) {
        m_fMessageTime += kMessageRate * dt;
        if (m_fMessageTime >= 1.0f) {
            m_fMessageTime = 1.0f;
            m_iMessagePhase = EMessagePhase_Shown;
        }
    } else if (m_iMessagePhase == EMessagePhase_Out) {
        m_fMessageTime -= kMessageRate * dt;
        if (m_fMessageTime <= 0.0f) {
            m_fMessageTime = 0.0f;
            m_iMessagePhase = EMessagePhase_Done;
            // The hints are laid out at 0 before the state changes, because the return below skips
            // the usual layout call.
            LayoutTutorial(0.0f);
            BeginPlayState(EPlayState_Playing);
            m_pPlayer->Go();
            return;
        }
    }
    LayoutTutorial(m_fMessageTime);
}

void PlayLayer::HandleFailedState(float dt) {
    // The fade closes in 0.5 s. The level is rebuilt only at full opacity, so the player never
    // sees it being put back, and ReadyAfterFade then opens the fade again.
    m_fMessageTime += kMessageRate * dt;
    SetFadeOpacity(std::clamp(m_fMessageTime, 0.0f, 1.0f));
    if (m_fMessageTime >= 1.0f) {
        m_fMessageTime = 1.0f;
        RestartLevel();
        BeginPlayState(EPlayState_ReadyAfterFade);
    }
}

bool PlayLayer::HandleLevelCompleteState(float dt) {
    // m_fMessageTime changes meaning with the phase: a share from 0 to 1 while moving in, seconds
    // while resting, and the fade's share from 0 to 1 on the way out. A skip counts its rest down
    // from 1, a normal completion counts up from 0 until a tap.
    AnimateShareIcon(dt);
    if (m_iMessagePhase == EMessagePhase_In) {
        m_fMessageTime += kMessageRate * dt;
        if (m_fMessageTime > 1.0f) {
            m_fMessageTime = 1.0f;
            m_iMessagePhase = EMessagePhase_Shown;
            // From here on a normal completion counts seconds of rest.
            if (!m_bSkipLevel)
                m_fMessageTime = 0.0f;
        }
        PlaceStateMessage();
    } else if (m_iMessagePhase == EMessagePhase_Shown) {
        // A skip's clock runs backwards, so a fixed 1 is passed instead of a falling rest time.
        AnimateResultMessage(m_bSkipLevel ? 1.0f : m_fMessageTime);
        if (!m_bSkipLevel) {
            if (m_fMessageTime < kShareIconDelay) {
                m_fMessageTime += dt;
                // This holds on a single frame, the one where the rest passes 0.25 s; later frames
                // take the other branch. The icon is therefore placed and shown once per message.
                if (m_fMessageTime >= kShareIconDelay) {
                    if (PlayHost::Get().IsEveryplaySupported() && IsEveryplayRecording())
                        StopEveryplayRecording();
                    if (m_pShareIcon && m_pLevelCompleteSprite &&
                        PlayServices::Get()->IsSocialShareSupported()) {
                        const Vec2& p = m_pLevelCompleteSprite->getPosition();
                        m_pShareIcon->setScale(1.0f);
                        // Half the message's width is added to its x: a message 600 wide at x =
                        // 512 puts the icon at x = 812.
                        m_pShareIcon->setPosition(
                            p.x + m_pLevelCompleteSprite->getContentSize().width * 0.5f, p.y);
                        m_pShareIcon->setVisible(true);
                        m_fShareIconPulse = 1.0f;
                    }
                }
            } else {
                m_fMessageTime += dt;
            }
        } else {
            // The skip message rests one second and leaves by itself.
            m_fMessageTime -= dt;
            if (m_fMessageTime < 0.0f) {
                m_fMessageTime = 0.0f;
                m_iMessagePhase = EMessagePhase_Out;
                SetFadeOpacity(0.0f);
                ShowFade(true);
            }
        }
    } else if (m_iMessagePhase == EMessagePhase_Out) {
        m_fMessageTime += kMessageRate * dt;
        SetFadeOpacity(std::clamp(m_fMessageTime, 0.0f, 1.0f));
        PlaceStateMessage();
        if (m_fMessageTime >= 1.0f) {
            m_fMessageTime = 1.0f;
            PlayHost* host = &PlayHost::Get();
            // The world message is due only if finishing level 21 opens something new: the next
            // world or, in the last world, the all-worlds flag. This must be read before
            // FinishLevelAndContinue, since advancing sets those very records. Replaying level 21
            // later goes straight on.
            bool nextStillClosed = m_iWorld < 2 ? !host->GetRecord().worldUnlocked[m_iWorld + 1]
                                                : !*host->GetRecord().allWorldsCompleted;
            if (m_iLevel == kLevelsPerWorld && nextStillClosed) {
                BeginPlayState(EPlayState_WorldComplete);
                return true;
            }
            return FinishLevelAndContinue();
        }
    }
    return true;
}

bool PlayLayer::HandleWorldCompleteState(float dt) {
    // The fade runs opposite to the message clock: it clears as the message comes in, stays clear
    // while it rests and closes again as it leaves.
    if (m_iMessagePhase == EMessagePhase_In) {
        m_fMessageTime += kMessageRate * dt;
        if (m_fMessageTime > 1.0f) {
            m_fMessageTime = 1.0f;
            m_iMessagePhase = EMessagePhase_Shown;
        }
        PlaceStateMessage();
    } else if (m_iMessagePhase == EMessagePhase_Out) {
        m_fMessageTime -= kMessageRate * dt;
        if (m_fMessageTime <= 0.0f) {
            m_fMessageTime = 0.0f;
            // The fade is closed fully before the level is replaced, and ReadyAfterFade relies on
            // finding it that way.
            SetFadeOpacity(1.0f);
            return FinishLevelAndContinue();
        }
        PlaceStateMessage();
    }
    SetFadeOpacity(1.0f - m_fMessageTime);
    return true;
}

bool PlayLayer::FinishLevelAndContinue() {
    // The answer is not needed: after a refused skip the same level has been built again, and play
    // resumes through ReadyAfterFade just as for a new level.
    GotoNextLevel(m_bSkipLevel);
    // Advancing past the last world leaves -1 here. There is no level to prepare, so the scores
    // are submitted and the menu takes over.
    if (m_iWorld == -1) {
        SubmitHighscores();
        PlayHost::Get().RunSceneWithId(ESceneId_Menu, kDefaultMenuId);
        return false;
    }
    BeginPlayState(EPlayState_ReadyAfterFade);
    return true;
}

void PlayLayer::GoBackToMainMenu() {
    PlayHost::Get().RunSceneWithId(ESceneId_Menu, kDefaultMenuId);
}

void PlayLayer::StartPlayingNow() {
    BeginPlayState(EPlayState_Playing);
    m_pPlayer->Go();
}

void PlayLayer::BeginPlayState(int state) {
    // Every message is put away before the new state shows its own, so none can linger from the
    // state before. This method neither builds the level nor starts the player; whoever enters
    // Playing must also call Go().
    ParkAndHideMessages();
    m_iMessagePhase = EMessagePhase_In;
    m_fMessageTime = 0.0f;
    m_iPlayState = state;
    if (PlayHost::Get().IsEveryplaySupported())
        ResetEveryplayThumbnails();
    if (m_pShareIcon)
        m_pShareIcon->setVisible(false);

    switch (state) {
    case EPlayState_Ready:
        if (m_pTapToStartSprite)
            m_pTapToStartSprite->setVisible(true);
        break;
    case EPlayState_ReadyAfterFade:
        if (m_pTapToStartSprite)
            m_pTapToStartSprite->setVisible(true);
        // The opacity is not set here: the states that lead here leave the fade fully closed, and
        // the ready handler opens it from there.
        ShowFade(true);
        break;
    case EPlayState_Playing:
        // Every star is placed before play starts, so this is the level's star count.
        m_iStarsTotal = m_lstStars.Count();
        break;
    case EPlayState_Failed:
        // The opacity is cleared before the sprite is shown, or an old value could flash for a
        // frame.
        SetFadeOpacity(0.0f);
        ShowFade(true);
        break;
    case EPlayState_LevelComplete:
        if (m_pLevelCompleteSprite)
            m_pLevelCompleteSprite->setVisible(true);
        // The run's counters are still intact at this point; the level is advanced only after the
        // message has faded out.
        ShowResultMessage();
        break;
    case EPlayState_WorldComplete:
        ShowFade(true);
        if (IsValidWorldIndex(m_iWorld) && m_pWorldCompleteSprites[m_iWorld])
            m_pWorldCompleteSprites[m_iWorld]->setVisible(true);
        break;
    case EPlayState_Tutorial:
        SetFadeOpacity(0.0f);
        ShowFade(true);
        ShowTutorialHints(m_iTutorialKind);
        break;
    default:
        break;
    }
}

// --- pause ----------------------------------------------------------------------------------

void PlayLayer::PauseGame(bool pause) {
    AudioEngine* audio = AudioEngine::getInstance();
    if (pause)
        audio->pauseAllEffects();
    else
        audio->resumeAllEffects();
    // The player, the ground and the objects in the active lists are told; those in the free lists
    // are not. A new kind of level object needs its own loop here.
    m_pPlayer->OnGamePaused(pause);
    m_pGround->OnGamePaused(pause);
    for (Obstacle* o : m_lstObstacles)
        o->OnGamePaused(pause);
    for (Star* o : m_lstStars)
        o->OnGamePaused(pause);
    for (SpeedChange* o : m_lstSpeedChanges)
        o->OnGamePaused(pause);
    for (ForceField* o : m_lstForceFields)
        o->OnGamePaused(pause);
    for (BouncePad* o : m_lstBouncePads)
        o->OnGamePaused(pause);
}

bool PlayLayer::IsGamePaused() const {
    // Any state other than Playing counts as paused, so jump taps and the pause button are also
    // refused during messages and fades.
    return m_iMenu != -1 || m_iPlayState != EPlayState_Playing;
}

// --- contacts -------------------------------------------------------------------------------

void PlayLayer::ResolveContacts(float dt, bool& endFrame) {
    Player* player = m_pPlayer;
    if (player->IsFallingOut() || player->IsCollided() || player->IsLevelFailed() ||
        m_iPlayState == EPlayState_LevelComplete || m_iPlayState == EPlayState_WorldComplete ||
        m_iPlayState == EPlayState_Tutorial)
        return;

    // Obstacles come first and a crash ends the frame, so a star touched in the same frame as an
    // obstacle is not picked up. OnCollided only plays the sound; the player carries the crash on
    // from there.
    for (Obstacle* obstacle : m_lstObstacles) {
        if (player->IsCollidingWith(obstacle)) {
            OnCollided();
            player->CollidedWithObstacle();
            endFrame = true;
            return;
        }
    }

    // Several stars and zones can be met in one frame; each counts.
    for (Star* star : m_lstStars)
        if (star->CanCollide() && player->IsCollidingWith(star))
            star->PickUp();
    for (SpeedChange* zone : m_lstSpeedChanges)
        if (zone->CanCollide() && player->IsCollidingWith(zone))
            zone->ChangeGameSpeed();

    // The player is in a field when a small circle round its centre meets the field; the last
    // such field in list order wins.
    const Vec2 centre = player->GetCollisionCenter(0);
    // A quarter of the radius makes entry depend on nearly the centre: with a radius of 32 the
    // circle is 8, so merely brushing a field's edge does not count.
    const float r = player->GetCollisionRadius(0) * 0.25f;
    ForceField* inside = nullptr;
    for (ForceField* field : m_lstForceFields)
        if (IsCircleIntersectingRect(centre, r, field->GetCollisionRect(0)))
            inside = field;
    // "In a field" is the player's state: the field it last rode stays named until its fall
    // ends, and leaving it again on every frame of that fall would take the field's speed off
    // again and again.
    ForceField* current = player->GetForceField();
    const bool inField = player->GetState() == Player::EState::InForceField;
    // Entering needs a player not riding a field, leaving needs one that has no field round it.
    // Passing straight from one field into an overlapping one does neither: the player keeps the
    // first until it is clear of both.
    if (inside != current) {
        if (!inField && inside) {
            player->EnterForceField(inside);
            OnForceFieldEnter();
        } else if (inField && !inside) {
            player->ExitForceField(dt);
        }
    }

    for (BouncePad* pad : m_lstBouncePads) {
        if (!player->IsCollidingWith(pad))
            continue;
        // A pad met in a way it cannot bounce acts as an obstacle and ends the frame with a crash.
        if (!pad->CanBounce(player)) {
            OnCollided();
            player->CollidedWithObstacle();
            endFrame = true;
            return;
        }
        // Contact can last several frames, so the pad already being bounced on is passed over;
        // otherwise it would launch the player again each frame. A different pad may take over,
        // and the break allows one bounce per frame.
        if (!player->IsBouncing() || player->GetBouncePad() != pad) {
            OnBounce();
            player->Bounce(pad, dt);
            break;
        }
    }
}

void PlayLayer::TestHoles(bool& endFrame, bool& skipToCompletion) {
    Player* player = m_pPlayer;
    // This frame only starts the fall; the tests for its end below begin with the next one.
    if (player->IsMoving() && m_pGround->IsHoleBelow(player->GetPositionX())) {
        player->StartFallingOut();
        skipToCompletion = true;
        return;
    }
    // Without the state test LevelFailed would run on every later frame of the fall, setting the
    // fade clock back to 0 so that the restart never came.
    if (player->IsFallingOut() && m_iPlayState != EPlayState_Failed) {
        const float radius = player->GetCollisionRadius(0);
        const float top = player->GetPositionY() + radius;
        // Height grows upwards from 0 at the bottom, so the fall ends when the whole player is
        // below the frame: at y = -40 with a radius of 32 the top is at -8.
        if (top < 0.0f) {
            LevelFailed();
            endFrame = true;
        } else if (m_pGround->IsCollidingWithGroundAtRightSide(player->GetPositionX(),
                                                               player->GetPositionY(), radius)) {
            // Hitting the far wall of the hole fails the level at once, without waiting for the
            // player to drop out of sight.
            OnCollided();
            LevelFailed();
            endFrame = true;
        }
    }
}

void PlayLayer::TestCompletion(bool& endFrame) {
    Player* player = m_pPlayer;
    // The player may still count as moving out while the message is up, so these states are
    // excluded to keep the level from completing twice.
    if (!player->IsMovingOut() || m_iPlayState == EPlayState_LevelComplete ||
        m_iPlayState == EPlayState_WorldComplete || m_iPlayState == EPlayState_Tutorial)
        return;
    // The player's left edge must pass the right edge of the world's frame: with width 1024 and
    // radius 32 that is x = 1056. The fixed frame is used, not the window, so the moment is the
    // same on every screen.
    if (player->GetPositionX() - player->GetCollisionRadius(0) >= m_fDesignWidth) {
        player->LevelComplete();
        PlaySound("level_complete");
        RecordProgress(100);
        BeginPlayState(EPlayState_LevelComplete);
        endFrame = true;
    }
}

// --- callbacks ------------------------------------------------------------------------------

void PlayLayer::PlaySound(const char* name) {
    PlayHost::Get().PlaySound(name, false);
}

void PlayLayer::OnGroundBlockDone() {
    // Each finished ground block earns 2 points, so 150 blocks add 300 to the run's score before
    // any bonus.
    m_iScore += 2;
}

void PlayLayer::EndOfGround() {
    // Reaching the end does not complete the level yet; TestCompletion waits until the player has
    // run off the screen.
    m_pPlayer->StartMovingOut();
}

void PlayLayer::OnPickupStar(Star*) {
    m_iScore += 10;
    m_iStarsPicked += 1;
    PlayHost* host = &PlayHost::Get();
    // The lifetime total grows at the pickup itself, so stars from an attempt that later fails
    // stay counted there, while the score and picked count belong to the attempt.
    host->setTotalStarsCollected(host->getTotalStarsCollected() + 1);
    PlaySound("star_pickup");
}

void PlayLayer::OnJumpSmall() {
    PlaySound("jump_small");
}
void PlayLayer::OnJumpBig() {
    PlaySound("jump_big");
}
void PlayLayer::OnCollided() {
    PlaySound("collided");
}
void PlayLayer::OnBounce() {
    PlaySound("bounce");
}
void PlayLayer::OnForceFieldEnter() {
    PlaySound("forcefield_enter");
}

void PlayLayer::LevelFailed() {
    // The progress is taken now, while the attempt still stands where it ended; RestartLevel
    // rebuilds it when the fade has closed.
    RecordProgress(CurrentProgressPercent());
    BeginPlayState(EPlayState_Failed);
}

void PlayLayer::EnterHiSpeed() {
    // The speed callbacks hand the change to the player, and only speeding up has a sound.
    m_pPlayer->EnterHiSpeed();
    PlaySound("speed_up");
}
void PlayLayer::ExitHiSpeed() {
    m_pPlayer->ExitHiSpeed();
}
void PlayLayer::EnterLowSpeed() {
    m_pPlayer->EnterLowSpeed();
}
void PlayLayer::ExitLowSpeed() {
    m_pPlayer->ExitLowSpeed();
}
