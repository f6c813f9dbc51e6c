#include "game/play/play_snapshot.h"

#include "app/game_manager.h"
#include "common/list.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/scene/sprite.h"
#include "game/play/play_layer.h"
#include "game/world/bounce_pad.h"
#include "game/world/force_field.h"
#include "game/world/ground.h"
#include "game/world/obstacle.h"
#include "game/world/player.h"
#include "game/world/speed_change.h"
#include "game/world/star.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace {

// Where a sprite is drawn and what the logic reads from it (its scale sizes the object, a
// picked star's opacity decides when it is gone).
struct SpriteFields {
    Sprite* sprite = nullptr;
    Node* parent = nullptr;
    int z = 0;
    Vec2 position;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    uint8_t opacity = 255;
    bool visible = false;
};

SpriteFields SpriteOf(Sprite* sprite) {
    SpriteFields s;
    s.sprite = sprite;
    s.parent = sprite->getParent();
    s.z = sprite->getLocalZOrder();
    s.position = sprite->getPosition();
    s.rotation = sprite->getRotation();
    s.scaleX = sprite->getScaleX();
    s.scaleY = sprite->getScaleY();
    s.opacity = sprite->getOpacity();
    s.visible = sprite->isVisible();
    return s;
}

void PutSprite(const SpriteFields& s) {
    Sprite* sprite = s.sprite;
    if (sprite->getParent() != s.parent) {
        if (sprite->getParent())
            sprite->removeFromParentAndCleanup(true);
        if (s.parent)
            s.parent->addChild(sprite, s.z);
    }
    sprite->setPosition(s.position);
    sprite->setRotation(s.rotation);
    if (sprite->getScaleX() != s.scaleX)
        sprite->setScaleX(s.scaleX);
    if (sprite->getScaleY() != s.scaleY)
        sprite->setScaleY(s.scaleY);
    sprite->setOpacity(s.opacity);
    sprite->setVisible(s.visible);
}

template <typename T> void ListToVector(const List<T*>& list, std::vector<T*>& out) {
    out.clear();
    for (T* item : list)
        out.push_back(item);
}

// Refills the list only when its content differs; the list's spare nodes hold enough for
// any content it had before, so nothing is allocated.
template <typename T> void VectorToList(T* const* items, size_t count, List<T*>& list) {
    size_t i = 0;
    auto it = list.Head();
    for (; it && i < count && it->value == items[i]; it = it->next)
        ++i;
    if (!it && i == count)
        return;
    list.Clear();
    for (i = 0; i < count; ++i)
        list.AddBack(items[i]);
}

} // namespace

// Each Copy function names every field once and is used in both directions (to.x = from.x),
// so a field is either saved and restored or neither.
struct PlaySnapshot::State {
    struct Object {
        Vec2 m_position;
        float m_fRotation = 0.0f;
        Node* m_pParentNode = nullptr;
        Vec2 m_spriteRelativePosition;
        float m_fRotationSpeed = 0.0f;
        Vec2 m_oldPosition;
        bool m_bInTrash = true;
    };
    template <typename To, typename From> static void CopyObject(To& to, From& from) {
        to.m_position = from.m_position;
        to.m_fRotation = from.m_fRotation;
        to.m_pParentNode = from.m_pParentNode;
        to.m_spriteRelativePosition = from.m_spriteRelativePosition;
        to.m_fRotationSpeed = from.m_fRotationSpeed;
        to.m_oldPosition = from.m_oldPosition;
        to.m_bInTrash = from.m_bInTrash;
    }

    struct Layer {
        int m_iPlayState = 0;
        float m_fPlayTime = 0.0f;
        bool m_bVideoAdPending = false;
        bool m_bInterstitialAdPending = false;
        int m_iTutorialKind = 0;
        bool m_bSmallJumpRequested = false;
        float m_fSmallJumpRequestTime = 0.0f;
        bool m_bBigJumpRequested = false;
        float m_fBigJumpRequestTime = 0.0f;
        bool m_bSkipLevel = false;
        float m_fSpeed = 0.0f;
        float m_fGroundOffsetY = 0.0f;
        int m_iScore = 0;
        int m_iStarsTotal = 0;
        int m_iStarsPicked = 0;
        int m_iMessagePhase = 0;
        float m_fMessageTime = 0.0f;
        float m_fShareIconPulse = 1.0f;
        float m_fBackgroundScrollX = 0.0f;
        int m_iBackgroundFirstPiece = 1;
        float m_fDeltaTime = 0.0f;
        float m_fTime = 0.0f;
    };
    template <typename To, typename From> static void CopyLayer(To& to, From& from) {
        to.m_iPlayState = from.m_iPlayState;
        to.m_fPlayTime = from.m_fPlayTime;
        to.m_bVideoAdPending = from.m_bVideoAdPending;
        to.m_bInterstitialAdPending = from.m_bInterstitialAdPending;
        to.m_iTutorialKind = from.m_iTutorialKind;
        to.m_bSmallJumpRequested = from.m_bSmallJumpRequested;
        to.m_fSmallJumpRequestTime = from.m_fSmallJumpRequestTime;
        to.m_bBigJumpRequested = from.m_bBigJumpRequested;
        to.m_fBigJumpRequestTime = from.m_fBigJumpRequestTime;
        to.m_bSkipLevel = from.m_bSkipLevel;
        to.m_fSpeed = from.m_fSpeed;
        to.m_fGroundOffsetY = from.m_fGroundOffsetY;
        to.m_iScore = from.m_iScore;
        to.m_iStarsTotal = from.m_iStarsTotal;
        to.m_iStarsPicked = from.m_iStarsPicked;
        to.m_iMessagePhase = from.m_iMessagePhase;
        to.m_fMessageTime = from.m_fMessageTime;
        to.m_fShareIconPulse = from.m_fShareIconPulse;
        to.m_fBackgroundScrollX = from.m_fBackgroundScrollX;
        to.m_iBackgroundFirstPiece = from.m_iBackgroundFirstPiece;
        to.m_fDeltaTime = from.m_fDeltaTime;
        to.m_fTime = from.m_fTime;
    }

    struct PlayerFields : Object {
        Player::EState m_eState = Player::EState::None;
        Player::EEmotionState m_eBaseEmotion = Player::EEmotionState::Standard;
        Player::EEmotionState m_eEmotion = Player::EEmotionState::Standard;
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
        float m_fBobDirection = 0.0f;
        int m_iAttempts = 0;
        int m_iLevelsCompleted = 0;
        int m_iAttemptsAtLastCompletion = 0;
    };
    template <typename To, typename From> static void CopyPlayer(To& to, From& from) {
        CopyObject(to, from);
        to.m_eState = from.m_eState;
        to.m_eBaseEmotion = from.m_eBaseEmotion;
        to.m_eEmotion = from.m_eEmotion;
        to.m_bMovingOut = from.m_bMovingOut;
        to.m_bHiSpeed = from.m_bHiSpeed;
        to.m_bInExitableForceField = from.m_bInExitableForceField;
        to.m_bBounceRising = from.m_bBounceRising;
        to.m_pForceField = from.m_pForceField;
        to.m_pBouncePad = from.m_pBouncePad;
        to.m_fJumpHeight = from.m_fJumpHeight;
        to.m_fJumpLength = from.m_fJumpLength;
        to.m_fJumpProgress = from.m_fJumpProgress;
        to.m_fBounceBaseY = from.m_fBounceBaseY;
        to.m_fFallSpeedFactor = from.m_fFallSpeedFactor;
        to.m_fBobDirection = from.m_fBobDirection;
        to.m_iAttempts = from.m_iAttempts;
        to.m_iLevelsCompleted = from.m_iLevelsCompleted;
        to.m_iAttemptsAtLastCompletion = from.m_iAttemptsAtLastCompletion;
    }

    // The ground's block sprites are laid out again by every tick; the holes are level data.
    struct GroundFields : Object {
        int m_iFirstVisibleHole = -1;
        int m_iLastVisibleHole = -1;
        int m_iHoleSearchStart = -1;
        int m_iLengthInBlocks = 0;
        bool m_bEndReached = false;
        int m_iFirstBlock = 0;
        float m_fFirstBlockX = 0.0f;
    };
    template <typename To, typename From> static void CopyGround(To& to, From& from) {
        CopyObject(to, from);
        to.m_iFirstVisibleHole = from.m_iFirstVisibleHole;
        to.m_iLastVisibleHole = from.m_iLastVisibleHole;
        to.m_iHoleSearchStart = from.m_iHoleSearchStart;
        to.m_iLengthInBlocks = from.m_iLengthInBlocks;
        to.m_bEndReached = from.m_bEndReached;
        to.m_iFirstBlock = from.m_iFirstBlock;
        to.m_fFirstBlockX = from.m_fFirstBlockX;
    }

    struct ObstacleFields : Object {
        int m_iBlock = 0, m_iOffsetX = 0, m_iOffsetY = 0, m_iWidth = 0, m_iHeight = 0;
    };
    template <typename To, typename From>
    static void CopyKind(To& to, From& from, const ObstacleFields*) {
        CopyObject(to, from);
        to.m_iBlock = from.m_iBlock;
        to.m_iOffsetX = from.m_iOffsetX;
        to.m_iOffsetY = from.m_iOffsetY;
        to.m_iWidth = from.m_iWidth;
        to.m_iHeight = from.m_iHeight;
    }

    struct StarFields : Object {
        int m_iBlock = 0, m_iHeightInBlocks = 0;
        bool m_bUsed = false;
        float m_fRiseY = 0.0f;
    };
    template <typename To, typename From>
    static void CopyKind(To& to, From& from, const StarFields*) {
        CopyObject(to, from);
        to.m_iBlock = from.m_iBlock;
        to.m_iHeightInBlocks = from.m_iHeightInBlocks;
        to.m_bUsed = from.m_bUsed;
        to.m_fRiseY = from.m_fRiseY;
    }

    struct SpeedChangeFields : Object {
        ESpeedChangeType m_eType = ESpeedChangeType_UpStart;
        int m_iBlock = 0;
        bool m_bUsed = false;
    };
    template <typename To, typename From>
    static void CopyKind(To& to, From& from, const SpeedChangeFields*) {
        CopyObject(to, from);
        to.m_eType = from.m_eType;
        to.m_iBlock = from.m_iBlock;
        to.m_bUsed = from.m_bUsed;
    }

    // A field's band sprites: m_bands[bandBegin ..) holds the active ones, then the free ones.
    struct ForceFieldFields : Object {
        int m_iBlock = 0, m_iOffsetX = 0, m_iOffsetY = 0, m_iWidth = 0;
        float m_fPulseDirection = -1.0f, m_fPulseOpacity = 1.0f;
        bool m_bExitable = false;
        size_t bandBegin = 0;
        int bandsActive = 0, bandsFree = 0;
    };
    template <typename To, typename From>
    static void CopyKind(To& to, From& from, const ForceFieldFields*) {
        CopyObject(to, from);
        to.m_iBlock = from.m_iBlock;
        to.m_iOffsetX = from.m_iOffsetX;
        to.m_iOffsetY = from.m_iOffsetY;
        to.m_iWidth = from.m_iWidth;
        to.m_fPulseDirection = from.m_fPulseDirection;
        to.m_fPulseOpacity = from.m_fPulseOpacity;
        to.m_bExitable = from.m_bExitable;
    }

    struct BouncePadFields : Object {
        EBounceDirection m_eBounceDirection = EBounceDirection_Up;
        int m_iBlock = 0, m_iOffsetX = 0, m_iOffsetY = 0;
    };
    template <typename To, typename From>
    static void CopyKind(To& to, From& from, const BouncePadFields*) {
        CopyObject(to, from);
        to.m_eBounceDirection = from.m_eBounceDirection;
        to.m_iBlock = from.m_iBlock;
        to.m_iOffsetX = from.m_iOffsetX;
        to.m_iOffsetY = from.m_iOffsetY;
    }

    // One kind's pool: the active list, the free list, and every object's fields in that
    // order (active first). Each object's sprites go to `sprites` in the same order.
    template <typename T, typename F> struct Pool {
        std::vector<T*> active;
        std::vector<T*> free;
        std::vector<F> fields;
    };

    Layer layer;
    PlayerFields player;
    GroundFields ground;
    int totalStarsCollected = 0;
    Pool<Obstacle, ObstacleFields> obstacles;
    Pool<Star, StarFields> stars;
    Pool<SpeedChange, SpeedChangeFields> speedChanges;
    Pool<ForceField, ForceFieldFields> forceFields;
    Pool<BouncePad, BouncePadFields> bouncePads;
    std::vector<SpriteFields> sprites;
    std::vector<Sprite*> bands;

    void SaveBands(const ForceField& field, ForceFieldFields& f) {
        f.bandBegin = bands.size();
        f.bandsActive = field.m_lstSprites.Count();
        f.bandsFree = field.m_lstFreeSprites.Count();
        for (Sprite* s : field.m_lstSprites)
            bands.push_back(s);
        for (Sprite* s : field.m_lstFreeSprites)
            bands.push_back(s);
        for (size_t i = f.bandBegin; i < bands.size(); ++i)
            sprites.push_back(SpriteOf(bands[i]));
    }

    void RestoreBands(ForceField& field, const ForceFieldFields& f, size_t& sprite) const {
        Sprite* const* b = bands.data() + f.bandBegin;
        VectorToList(b, static_cast<size_t>(f.bandsActive), field.m_lstSprites);
        VectorToList(b + f.bandsActive, static_cast<size_t>(f.bandsFree), field.m_lstFreeSprites);
        for (int i = 0; i < f.bandsActive + f.bandsFree; ++i)
            PutSprite(sprites[sprite++]);
    }

    template <typename T, typename F>
    void SavePool(const List<T*>& active, const List<T*>& free, Pool<T, F>& pool) {
        ListToVector(active, pool.active);
        ListToVector(free, pool.free);
        pool.fields.clear();
        auto take = [&](T* object) {
            F f;
            CopyKind(f, *object, static_cast<const F*>(nullptr));
            if (Sprite* s = object->m_pBaseSprite)
                sprites.push_back(SpriteOf(s));
            if constexpr (std::is_same_v<T, ForceField>)
                SaveBands(*object, f);
            pool.fields.push_back(f);
        };
        for (T* object : pool.active)
            take(object);
        for (T* object : pool.free)
            take(object);
    }

    // Puts every object of the pool back; an object whose registration for updates differs
    // from the saved one is registered or dropped as the pools do it (order among the level
    // objects does not matter: each one's tick reads only itself and the ground).
    template <typename T, typename F>
    void RestorePool(List<T*>& active, List<T*>& free, const Pool<T, F>& pool,
                     size_t& sprite) const {
        VectorToList(pool.active.data(), pool.active.size(), active);
        VectorToList(pool.free.data(), pool.free.size(), free);
        Scheduler* scheduler = Director::getInstance()->getScheduler();
        const size_t n = pool.active.size();
        for (size_t i = 0; i < pool.fields.size(); ++i) {
            T* object = i < n ? pool.active[i] : pool.free[i - n];
            const F& f = pool.fields[i];
            if (object->m_bInTrash != f.m_bInTrash) {
                if (f.m_bInTrash)
                    scheduler->unscheduleUpdate(object);
                else
                    scheduler->scheduleUpdate(object, PlayLayer::kLevelObjectUpdatePriority, false);
            }
            CopyKind(*object, f, static_cast<const F*>(nullptr));
            if (object->m_pBaseSprite)
                PutSprite(sprites[sprite++]);
            if constexpr (std::is_same_v<T, ForceField>)
                RestoreBands(*object, f, sprite);
        }
    }

    void Save(const PlayLayer& l) {
        CopyLayer(layer, l);
        CopyPlayer(player, *l.m_pPlayer);
        CopyGround(ground, *l.m_pGround);
        totalStarsCollected = GameManager::Instance()->getTotalStarsCollected();
        sprites.clear();
        bands.clear();
        sprites.push_back(SpriteOf(l.m_pPlayer->m_pBaseSprite));
        sprites.push_back(SpriteOf(l.m_pPlayer->m_pLegsSprite));
        SavePool(l.m_lstObstacles, l.m_lstFreeObstacles, obstacles);
        SavePool(l.m_lstStars, l.m_lstFreeStars, stars);
        SavePool(l.m_lstSpeedChanges, l.m_lstFreeSpeedChanges, speedChanges);
        SavePool(l.m_lstForceFields, l.m_lstFreeForceFields, forceFields);
        SavePool(l.m_lstBouncePads, l.m_lstFreeBouncePads, bouncePads);
    }

    void Restore(PlayLayer& l) const {
        CopyLayer(l, layer);
        Player& p = *l.m_pPlayer;
        const Player::EEmotionState face = p.m_eEmotion;
        const bool wasRunning = p.m_eState == Player::EState::Moving;
        CopyPlayer(p, player);
        // The face's frame sizes the player; the run animation only shows while running.
        if (p.m_eEmotion != face)
            p.m_pBaseSprite->setSpriteFrame(p.m_apFaceFrames[static_cast<int>(p.m_eEmotion)]);
        const bool running = p.m_eState == Player::EState::Moving;
        if (running != wasRunning) {
            p.m_pLegsSprite->stopAllActions();
            if (running && p.m_pRunAnimation)
                p.m_pLegsSprite->runAction(p.m_pRunAnimation);
        }
        CopyGround(*l.m_pGround, ground);
        GameManager::Instance()->setTotalStarsCollected(totalStarsCollected);
        size_t sprite = 0;
        PutSprite(sprites[sprite++]);
        PutSprite(sprites[sprite++]);
        RestorePool(l.m_lstObstacles, l.m_lstFreeObstacles, obstacles, sprite);
        RestorePool(l.m_lstStars, l.m_lstFreeStars, stars, sprite);
        RestorePool(l.m_lstSpeedChanges, l.m_lstFreeSpeedChanges, speedChanges, sprite);
        RestorePool(l.m_lstForceFields, l.m_lstFreeForceFields, forceFields, sprite);
        RestorePool(l.m_lstBouncePads, l.m_lstFreeBouncePads, bouncePads, sprite);
    }
};

PlaySnapshot::PlaySnapshot() = default;
PlaySnapshot::~PlaySnapshot() = default;
PlaySnapshot::PlaySnapshot(PlaySnapshot&&) noexcept = default;
PlaySnapshot& PlaySnapshot::operator=(PlaySnapshot&&) noexcept = default;

void PlaySnapshot::Save(const PlayLayer& layer) {
    if (!m_pState)
        m_pState = std::make_unique<State>();
    m_pState->Save(layer);
}

void PlaySnapshot::Restore(PlayLayer& layer) const {
    if (m_pState)
        m_pState->Restore(layer);
}
