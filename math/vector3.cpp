/*
 * Computes length and in-place normalisation; a NaN length also takes the fallback direction.
 */
#include "math/vector3.h"

#include <cmath>

float Vector3::length() const {
    return std::sqrt(x * x + y * y + z * z);
}

void Vector3::normalize() {
    float len = length();
    if (len > 0.001f) {
        x /= len;
        y /= len;
        z /= len;
    } else {
        *this = Vector3(0.0f, 1.0f, 0.0f);
    }
}
