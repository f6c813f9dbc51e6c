#pragma once

// Sixteen floats by rows; only a source or target of rotation conversions.
struct Matrix44 {
    float m[4][4];

    float* operator[](int row) { return m[row]; }
    const float* operator[](int row) const { return m[row]; }

    static const Matrix44 ZERO;
    static const Matrix44 IDENTITY;
};

inline constexpr Matrix44 Matrix44::ZERO{};
inline constexpr Matrix44 Matrix44::IDENTITY{{{1.0f, 0.0f, 0.0f, 0.0f},
                                              {0.0f, 1.0f, 0.0f, 0.0f},
                                              {0.0f, 0.0f, 1.0f, 0.0f},
                                              {0.0f, 0.0f, 0.0f, 1.0f}}};
