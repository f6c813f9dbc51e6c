#pragma once

#include "engine/scene/node.h"

// The root of a tree the Director runs. It covers the view: content size = the Director's
// window size, its origin at its position.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};
