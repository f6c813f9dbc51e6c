#pragma once

#include "engine/scene/node.h"

// A full-screen node: content size = the Director's window size, its origin (not its
// anchor) at its position.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};
