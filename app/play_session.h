#pragma once

class GameObject;

// The game scene's layer of this tag is the play session.
constexpr int kPlaySessionLayerTag = 0;

// What the game manager forwards to the play session: the level to play, the world in play,
// pause, and the level objects given up. The play layer implements it; the application core
// knows no more of it than this.
class PlaySession {
public:
    // world index 0..2 and level number 1..21.
    virtual void SetWorldAndLevel(int world, int level) = 0;
    // The world index in play; -1 after the last level of the last world.
    virtual int GetWorld() const = 0;
    virtual bool IsGamePaused() const = 0;
    virtual void MoveToTrash(GameObject* object) = 0;

protected:
    ~PlaySession() = default;
};
