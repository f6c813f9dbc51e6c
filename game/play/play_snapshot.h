#pragma once

#include <memory>

class PlayLayer;

// The play state of one attempt at one instant, kept in memory so that a search can go back
// to it: the play layer's loop, the player, the ground, every pooled level object (which are
// active, in which order, their own state, their update registration) and what the logic
// reads from their sprites (size, scale, opacity), with the sprites' places in the scene.
// Level data that an attempt never changes (holes, jump sizes, collision shapes) is not
// copied, so a snapshot goes back into the layer it was saved from, within the same attempt.
// The buffers are kept: once a snapshot has been saved, saving and restoring allocate nothing
// (as long as the level's pools do not grow).
class PlaySnapshot {
public:
    PlaySnapshot();
    ~PlaySnapshot();
    PlaySnapshot(PlaySnapshot&&) noexcept;
    PlaySnapshot& operator=(PlaySnapshot&&) noexcept;

    void Save(const PlayLayer& layer);
    // Does nothing when nothing was saved.
    void Restore(PlayLayer& layer) const;
    bool IsSaved() const { return m_pState != nullptr; }

    struct State;

private:
    std::unique_ptr<State> m_pState;
};
