/*
 * Wraps by one turn: -30 becomes 330, but 800 only 440.
 */
#include "math/clamp_angle.h"

void ClampAngle(float& degrees) {
    if (degrees < 0.0f)
        degrees += 360.0f;
    else if (degrees > 360.0f)
        degrees -= 360.0f;
    else if (degrees == 360.0f)
        degrees = 0.0f;
}
