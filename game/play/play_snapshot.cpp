/*
 * Copies the play state out of a PlayLayer and writes it back into the same objects. Save clears
 * the shared `sprites` and `bands` arrays, then appends to them in a fixed order: the player's two
 * sprites, then each pool, active objects before free ones. Restore steps a single cursor through
 * `sprites` in that same order, so the two walks must change together. Objects, parents and
 * sprites are held as raw pointers without a retain, so they must still exist when the state goes
 * back.
 */
#include "game/play/play_snapshot.h"

#include "app/play_host.h"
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
#include <iterator>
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
    // The sprite is attached again only if its parent changed. It leaves the current parent before
    // joining the saved one, and a saved null parent leaves it detached. The saved z is used only
    // by addChild.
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
    // The walk stops at the first difference or at the shorter end. Only when the list and the
    // array run out together are they equal, order included: a list A, B, C against a saved A, B
    // stops with i at 2 and a node left over, so it is rebuilt.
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

// Every object's per-attempt state is one struct, copied whole; beside it the snapshot keeps
// the logical position, which is the node's, and what the pictures show (rotation, the sprite's
// offset and spin, the player's bob), so that going back shows what was there.
struct PlaySnapshot::State {
    struct Looks {
        float m_fRotation = 0.0f;
        Vec2 m_spriteRelativePosition;
        float m_fRotationSpeed = 0.0f;
    };
    // Both sides are template types, so the one function serves saving (object to Looks) and going
    // back (Looks to object). A field added to Looks has to be added here too, or it is silently
    // not carried.
    template <typename To, typename From> static void CopyLooks(To& to, From& from) {
        to.m_fRotation = from.m_fRotation;
        to.m_spriteRelativePosition = from.m_spriteRelativePosition;
        to.m_fRotationSpeed = from.m_fRotationSpeed;
    }

    // One object: its logical position (the node's), its base state, its kind's state and
    // its looks.
    template <typename KindState> struct Fields {
        Vec2 position;
        GameObjectState object;
        KindState kind;
        Looks looks;
    };
    // The casts to the state bases select just those parts of the object, so the rest of it is not
    // copied. KindState is deduced from the target, and a ForceFieldFields fits through its Fields
    // base.
    template <typename T, typename KindState>
    static void SaveFields(const T& from, Fields<KindState>& to) {
        to.position = from.m_position;
        to.object = static_cast<const GameObjectState&>(from);
        to.kind = static_cast<const KindState&>(from);
        CopyLooks(to.looks, from);
    }
    template <typename T, typename KindState>
    static void RestoreFields(const Fields<KindState>& from, T& to) {
        to.m_position = from.position;
        static_cast<GameObjectState&>(to) = from.object;
        static_cast<KindState&>(to) = from.kind;
        CopyLooks(to, from.looks);
    }

    struct LayerLooks {
        float m_fShareIconPulse = 1.0f;
        float m_fBackgroundScrollX = 0.0f;
        int m_iBackgroundFirstPiece = 1;
        float m_fBackgroundTravel = 0.0f;
        float m_fDeltaTime = 0.0f;
        float m_fTime = 0.0f;
    };
    template <typename To, typename From> static void CopyLayerLooks(To& to, From& from) {
        to.m_fShareIconPulse = from.m_fShareIconPulse;
        to.m_fBackgroundScrollX = from.m_fBackgroundScrollX;
        to.m_iBackgroundFirstPiece = from.m_iBackgroundFirstPiece;
        to.m_fBackgroundTravel = from.m_fBackgroundTravel;
        to.m_fDeltaTime = from.m_fDeltaTime;
        to.m_fTime = from.m_fTime;
    }

    using ObstacleFields = Fields<ObstacleState>;
    using StarFields = Fields<StarState>;
    using SpeedChangeFields = Fields<SpeedChangeState>;
    using BouncePadFields = Fields<BouncePadState>;
    // A field's band sprites: bands[bandBegin ..) holds the active ones, then the free ones.
    struct ForceFieldFields : Fields<ForceFieldState> {
        // An index and not a pointer, because `bands` can reallocate while later fields append to
        // it.
        size_t bandBegin = 0;
        int bandsActive = 0, bandsFree = 0;
    };

    // One kind's pool: the active list, the free list, and every object's fields in that
    // order (active first). Each object's sprites go to `sprites` in the same order.
    template <typename T, typename F> struct Pool {
        std::vector<T*> active;
        std::vector<T*> free;
        std::vector<F> fields;
    };

    PlayLoopState layer;
    LayerLooks layerLooks;
    Fields<PlayerState> player;
    float bobDirection = 0.0f;
    Fields<GroundState> ground;
    int totalStarsCollected = 0;
    Pool<Obstacle, ObstacleFields> obstacles;
    Pool<Star, StarFields> stars;
    Pool<SpeedChange, SpeedChangeFields> speedChanges;
    Pool<ForceField, ForceFieldFields> forceFields;
    Pool<BouncePad, BouncePadFields> bouncePads;
    std::vector<SpriteFields> sprites;
    std::vector<Sprite*> bands;

    // Appends the field's sprites to `bands` and their looks to `sprites` in equal order. With 4
    // entries already in `bands`, 3 active and 2 free sprites give bandBegin 4, active entries 4
    // to 6 and free ones 7 and 8.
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

    // `sprite` is the caller's cursor, taken by reference so that it ends past this field's bands,
    // at the next object's first entry. The free sprites are put back as well, because a band free
    // at the save may have been taken into use since.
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
            SaveFields(*object, f);
            // An object without a base sprite adds no entry. RestorePool makes the same test on
            // the same pointer, which keeps its cursor in step.
            if (Sprite* s = object->m_pBaseSprite)
                sprites.push_back(SpriteOf(s));
            // SaveBands writes into f, so it has to run before f is copied into the vector.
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
            // `fields` has the active objects first: with 3 active and 5 free, i = 3 is free[0].
            T* object = i < n ? pool.active[i] : pool.free[i - n];
            const F& f = pool.fields[i];
            // The comparison needs the object's current flag, so it comes before RestoreFields
            // overwrites it. An object whose flag is unchanged keeps the registration it has.
            if (object->m_bInTrash != f.object.m_bInTrash) {
                if (f.object.m_bInTrash)
                    scheduler->unscheduleUpdate(object);
                else
                    scheduler->scheduleUpdate(object, PlayLayer::kLevelObjectUpdatePriority, false);
            }
            RestoreFields(f, *object);
            if (object->m_pBaseSprite)
                PutSprite(sprites[sprite++]);
            if constexpr (std::is_same_v<T, ForceField>)
                RestoreBands(*object, f, sprite);
        }
    }

    void Save(const PlayLayer& l) {
        layer = static_cast<const PlayLoopState&>(l);
        CopyLayerLooks(layerLooks, l);
        SaveFields(*l.m_pPlayer, player);
        bobDirection = l.m_pPlayer->m_fBobDirection;
        SaveFields(*l.m_pGround, ground);
        totalStarsCollected = PlayHost::Get().getTotalStarsCollected();
        // Cleared once here and not in SavePool, since all five pools append to the same arrays.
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
        static_cast<PlayLoopState&>(l) = layer;
        CopyLayerLooks(l, layerLooks);
        Player& p = *l.m_pPlayer;
        // The current face and running state are read first, because RestoreFields overwrites both
        // and the sprite changes below depend on the difference.
        const Player::EEmotionState face = p.m_eEmotion;
        const bool wasRunning = p.m_eState == Player::EState::Moving;
        RestoreFields(player, p);
        p.m_fBobDirection = bobDirection;
        // The face's frame sizes the player; the run animation only shows while running.
        const auto emotion = static_cast<size_t>(p.m_eEmotion);
        // The cast makes a negative value huge, so the size test turns away values below the array
        // as well as past its end; these leave the frame as it is.
        if (p.m_eEmotion != face && emotion < std::size(p.m_apFaceFrames))
            p.m_pBaseSprite->setSpriteFrame(p.m_apFaceFrames[emotion]);
        const bool running = p.m_eState == Player::EState::Moving;
        if (running != wasRunning) {
            // Old actions stop in both directions, so leaving the run ends its animation and
            // entering it starts a single one. When both instants are running, this is skipped and
            // the animation goes on from where it is.
            p.m_pLegsSprite->stopAllActions();
            if (running && p.m_pRunAnimation)
                p.m_pLegsSprite->runAction(p.m_pRunAnimation);
        }
        RestoreFields(ground, *l.m_pGround);
        // The total lives in the host, not in the layer. Without this line, stars picked after the
        // save would stay counted and be added again on the next try.
        PlayHost::Get().setTotalStarsCollected(totalStarsCollected);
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

// Defaulted here and not in the header, because unique_ptr can delete a State only where the type
// is complete.
PlaySnapshot::PlaySnapshot() = default;
PlaySnapshot::~PlaySnapshot() = default;
PlaySnapshot::PlaySnapshot(PlaySnapshot&&) noexcept = default;
PlaySnapshot& PlaySnapshot::operator=(PlaySnapshot&&) noexcept = default;

void PlaySnapshot::Save(const PlayLayer& layer) {
    // The State is made on the first save and filled again by later ones, which is what keeps its
    // buffers.
    if (!m_pState)
        m_pState = std::make_unique<State>();
    m_pState->Save(layer);
}

void PlaySnapshot::Restore(PlayLayer& layer) const {
    if (m_pState)
        m_pState->Restore(layer);
}
