#pragma once

#include "math/vector3.h"

// A 3-by-3 matrix of floats stored by rows, m[row][column]. Vectors are columns: M·v sums
// along a row, v·M treats v as a row vector.
class Matrix33 {
public:
    // Contents are left undefined, like a plain array.
    Matrix33() {}
    explicit Matrix33(const float values[3][3]);
    constexpr Matrix33(float m00, float m01, float m02, float m10, float m11, float m12, float m20,
                       float m21, float m22)
        : m{{m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22}} {}
    Matrix33(const Matrix33&) = default;
    Matrix33& operator=(const Matrix33&) = default;

    float* operator[](int row) { return m[row]; }
    const float* operator[](int row) const { return m[row]; }

    Vector3 GetColumn(int column) const;
    void SetColumn(int column, const Vector3& v);
    // Stores the three vectors as columns 0, 1 and 2.
    void FromAxes(const Vector3& a, const Vector3& b, const Vector3& c);

    // Exact element-wise comparison.
    bool operator==(const Matrix33& o) const;
    bool operator!=(const Matrix33& o) const { return !(*this == o); }

    Matrix33 operator+(const Matrix33& o) const;
    Matrix33 operator-(const Matrix33& o) const;
    Matrix33 operator*(const Matrix33& o) const;
    Vector3 operator*(const Vector3& v) const;
    Matrix33 operator-() const;
    Matrix33 operator*(float s) const;

    Matrix33 Transpose() const;
    // out := adjugate / determinant. When |determinant| <= tolerance the answer is false and
    // out keeps the unscaled adjugate.
    bool Inverse(Matrix33& out, float tolerance = EPSILON) const;
    // The inverse, or the adjugate of a singular matrix.
    Matrix33 Inverse(float tolerance = EPSILON) const;
    float Determinant() const;

    // M = L·diag(S)·R with L and R orthogonal and every S non-negative.
    void SingularValueDecomposition(Matrix33& L, Vector3& S, Matrix33& R) const;
    void SingularValueComposition(const Matrix33& L, const Vector3& S, const Matrix33& R);

    // Modified Gram–Schmidt on the columns. A column that vanishes against the earlier ones is
    // replaced by a unit vector orthogonal to them, so the result is always orthonormal.
    void Orthonormalize();
    // M = Q·diag(D)·U: Q a rotation, D the scales, U the shears (u01, u02, u12) of a unit
    // upper-triangular matrix. A zero scale gives zero shears.
    void QDUDecomposition(Matrix33& Q, Vector3& D, Vector3& U) const;

    // The largest singular value.
    float SpectralNorm() const;

    void ToAxisAngle(Vector3& axis, float& angle) const;
    void FromAxisAngle(const Vector3& axis, float angle);

    // R_A(a)·R_B(b)·R_C(c) for the order ABC. The decomposers answer false at gimbal lock
    // (sin b within EPSILON of ±1), where b = ±π/2, c = 0 and a carries the rest.
    bool ToEulerAnglesXYZ(float& a, float& b, float& c) const;
    bool ToEulerAnglesXZY(float& a, float& b, float& c) const;
    bool ToEulerAnglesYXZ(float& a, float& b, float& c) const;
    bool ToEulerAnglesYZX(float& a, float& b, float& c) const;
    bool ToEulerAnglesZXY(float& a, float& b, float& c) const;
    bool ToEulerAnglesZYX(float& a, float& b, float& c) const;
    void FromEulerAnglesXYZ(float a, float b, float c);
    void FromEulerAnglesXZY(float a, float b, float c);
    void FromEulerAnglesYXZ(float a, float b, float c);
    void FromEulerAnglesYZX(float a, float b, float c);
    void FromEulerAnglesZXY(float a, float b, float c);
    void FromEulerAnglesZYX(float a, float b, float c);

    // Householder reduction of a symmetric matrix; the matrix becomes the transform.
    void Tridiagonal(float diag[3], float subdiag[3]);
    // Implicit-shift QL on the tridiagonal form; false when an eigenvalue needs more than 32
    // iterations.
    bool QLAlgorithm(float diag[3], float subdiag[3]);
    // Eigenvalues and a right-handed set of unit eigenvectors of a symmetric matrix.
    void EigenSolveSymmetric(float values[3], Vector3 vectors[3]) const;

    // out[i][j] = u[i]·v[j].
    static void TensorProduct(const Vector3& u, const Vector3& v, Matrix33& out);

    // Used by SpectralNorm: the largest root of x³ + k2·x² + k1·x + k0 with three real roots,
    // coefficients given as (k0, k1, k2).
    static float MaxCubicRoot(float coefficients[3]);

    static const Matrix33 ZERO;
    static const Matrix33 IDENTITY;
    static constexpr float EPSILON = 1e-6f;
    static constexpr float ms_fSvdEpsilon = 1e-4f;
    static constexpr int ms_iSvdMaxIterations = 32;

    float m[3][3];

private:
    void Bidiagonalize(Matrix33& A, Matrix33& L, Matrix33& R) const;
    static void GolubKahanStep(Matrix33& B, Matrix33& L, Matrix33& R, int first, int last);
    bool ToEulerAngles(int i, int j, int k, float& a, float& b, float& c) const;
    void FromEulerAngles(int i, int j, int k, float a, float b, float c);
};

inline constexpr Matrix33 Matrix33::ZERO{0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr Matrix33 Matrix33::IDENTITY{1, 0, 0, 0, 1, 0, 0, 0, 1};

Vector3 operator*(const Vector3& v, const Matrix33& M);
Matrix33 operator*(float s, const Matrix33& M);
