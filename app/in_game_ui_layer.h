#pragma once

#include "app/game_layer.h"

// The game scene's layer above the play layer (tag 1). It has no content of its own.
class InGameUILayer : public GameLayer {
public:
    static InGameUILayer* create();
    bool init() override;

protected:
    InGameUILayer() = default;
};
