#pragma once

#include "engine/action/action_instant.h"

// Makes the target invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
};
