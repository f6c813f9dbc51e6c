#pragma once

#include "engine/action/action_instant.h"

// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
};
