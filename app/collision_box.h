#pragma once

#include "engine/scene/sprite.h"

// A debug sprite that outlines a collision shape over the play layer.
class CollisionBox : public Sprite {
public:
    static CollisionBox* create();

protected:
    CollisionBox() = default;
};
