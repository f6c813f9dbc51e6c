/*
 * Supplies the math tests with random matrices, unit vectors and unit quaternions, and with
 * distances that reduce a comparison to one number. A distance is the largest difference of a
 * single entry, not a sum or a Euclidean length, so a tolerance bounds each entry by itself.
 */
#pragma once

#include "math/matrix33.h"
#include "math/my_quaternion.h"
#include "math/vector3.h"

#include <algorithm>
#include <cmath>
#include <random>

// Shared generators for the property tests; every test seeds its own generator so that a
// failure reproduces on its own.
namespace mathtest {

constexpr unsigned kSeed = 20240611u;
constexpr int kSamples = 2000;
constexpr float kPi = 3.14159265358979f;

inline float Uniform(std::mt19937& rng, float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng);
}

// Singular or nearly singular matrices can turn up, so tests that need an inverse filter by
// determinant.
inline Matrix33 RandomMatrix(std::mt19937& rng, float range = 2.0f) {
    Matrix33 M;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            M[i][j] = Uniform(rng, -range, range);
    return M;
}

// Draws from the cube until a point falls in the unit ball, which happens about every second time
// (π/6 ≈ 0.52). Scaling points from the whole cube would favour the directions of its corners, and
// a length near 0 would magnify rounding.
inline Vector3 RandomUnitVector(std::mt19937& rng) {
    for (;;) {
        Vector3 v(Uniform(rng, -1, 1), Uniform(rng, -1, 1), Uniform(rng, -1, 1));
        float len = v.length();
        if (len > 0.1f && len <= 1.0f)
            return v * (1.0f / len);
    }
}

// The same rejection in four dimensions, where the ball fills about 0.31 of the cube, so it takes
// some three draws on average.
inline MyQuaternion RandomUnitQuaternion(std::mt19937& rng) {
    for (;;) {
        MyQuaternion q(Uniform(rng, -1, 1), Uniform(rng, -1, 1), Uniform(rng, -1, 1),
                       Uniform(rng, -1, 1));
        float n = q.Magnitude();
        if (n > 0.1f && n <= 1.0f)
            return q * (1.0f / n);
    }
}

inline float MaxAbsDiff(const Matrix33& A, const Matrix33& B) {
    float d = 0.0f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            d = std::max(d, std::fabs(A[i][j] - B[i][j]));
    return d;
}

// The largest entry by size, used to scale tolerances to the matrix under test.
inline float MaxAbs(const Matrix33& A) {
    return MaxAbsDiff(A, Matrix33::ZERO);
}

inline float MaxAbsDiff(const Vector3& a, const Vector3& b) {
    return std::max({std::fabs(a.x - b.x), std::fabs(a.y - b.y), std::fabs(a.z - b.z)});
}

inline float MaxAbsDiff(const MyQuaternion& a, const MyQuaternion& b) {
    return std::max(
        {std::fabs(a.w - b.w), std::fabs(a.x - b.x), std::fabs(a.y - b.y), std::fabs(a.z - b.z)});
}

// Distance between two unit quaternions as rotations: q and −q are the same rotation.
inline float RotationDistance(const MyQuaternion& a, const MyQuaternion& b) {
    return std::min(MaxAbsDiff(a, b), MaxAbsDiff(a, -b));
}

inline bool AllFinite(const Matrix33& A) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!std::isfinite(A[i][j]))
                return false;
    return true;
}

inline bool AllFinite(const MyQuaternion& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// How far AᵀA is from the identity.
inline float OrthogonalityError(const Matrix33& A) {
    return MaxAbsDiff(A.Transpose() * A, Matrix33::IDENTITY);
}

// Lets scales that come back as a vector take part in matrix products.
inline Matrix33 Diagonal(const Vector3& d) {
    return Matrix33(d.x, 0, 0, 0, d.y, 0, 0, 0, d.z);
}

} // namespace mathtest
