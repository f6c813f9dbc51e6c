#pragma once

#include "math/vector3.h"

class Matrix33;
struct Matrix44;

// A quaternion w + xi + yj + zk; unit quaternions are rotations.
class MyQuaternion {
public:
    constexpr MyQuaternion() = default;
    constexpr MyQuaternion(float pw, float px, float py, float pz) : w(pw), x(px), y(py), z(pz) {}
    constexpr MyQuaternion(const MyQuaternion&) = default;
    MyQuaternion& operator=(const MyQuaternion&) = default;

    MyQuaternion operator+(const MyQuaternion& q) const;
    MyQuaternion operator-(const MyQuaternion& q) const;
    MyQuaternion operator-() const;
    MyQuaternion operator*(float s) const;
    // Hamilton product.
    MyQuaternion operator*(const MyQuaternion& q) const;
    // this := this·q
    MyQuaternion& operator*=(const MyQuaternion& q);
    // The vector rotated by this unit quaternion.
    Vector3 operator*(const Vector3& v) const;
    // Exact on all four parts.
    bool operator==(const MyQuaternion& q) const;
    bool operator!=(const MyQuaternion& q) const { return !(*this == q); }

    float Dot(const MyQuaternion& q) const;
    float Norm() const;
    float Magnitude() const;
    void Scale(float s);
    // A zero quaternion becomes the identity.
    void Normalize();
    // Conjugate over the norm; ZERO when the norm is not positive.
    MyQuaternion Inverse() const;
    // The conjugate: the inverse of a unit quaternion.
    MyQuaternion UnitInverse() const;

    void FromRotationMatrix(const Matrix33& R);
    void FromRotationMatrix(const Matrix44& R);
    void ToRotationMatrix(Matrix33& R) const;
    void ToRotationMatrix(Matrix44& R) const;

    void FromAngleAxis(const float& angle, const Vector3& axis);
    void SetRotateAxisAngle(const Vector3& axis, float angle);
    void ToAngleAxis(float& angle, Vector3& axis) const;
    void SetRotateX(float angle);
    void SetRotateY(float angle);
    void SetRotateZ(float angle);
    // R_Y(y)·R_X(x)·R_Z(z).
    void SetRotateXYZ(float ax, float ay, float az);

    void FromAxes(const Vector3* axes);
    void FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis);
    void ToAxes(Vector3* axes) const;
    void ToAxes(Vector3& xAxis, Vector3& yAxis, Vector3& zAxis) const;

    // Yaw about Y, pitch about X, roll about Z, as the matrix's YXZ Euler angles. Only with
    // both flags set does each angle go through ClampAngle. False at gimbal lock.
    bool ToYawPitchRoll(float& yaw, float& pitch, float& roll, bool clampFirst,
                        bool clampSecond) const;

    // The shortest-arc rotation taking `from` onto `to`; both are normalised in place.
    // Opposite vectors give a half turn about an axis perpendicular to them.
    void GetRotationTo(Vector3& from, Vector3& to);

    MyQuaternion Exp() const;
    MyQuaternion Log() const;

    // Spherical blend along the arc from p to q (the longer one when p·q < 0). Nearly equal
    // or nearly opposite quaternions have no usable arc and get a normalised linear blend.
    static MyQuaternion Slerp(float t, const MyQuaternion& p, const MyQuaternion& q);
    static MyQuaternion SlerpExtraSpins(float t, const MyQuaternion& p, const MyQuaternion& q,
                                        int spins);
    // Squad control points around q1.
    static void Intermediate(const MyQuaternion& q0, const MyQuaternion& q1, const MyQuaternion& q2,
                             MyQuaternion& a, MyQuaternion& b);
    static MyQuaternion Squad(float t, const MyQuaternion& p, const MyQuaternion& a,
                              const MyQuaternion& b, const MyQuaternion& q);

    static const MyQuaternion ZERO;
    static const MyQuaternion IDENTITY;
    static constexpr float ms_fEpsilon = 1e-3f;

    float w = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

inline constexpr MyQuaternion MyQuaternion::ZERO{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr MyQuaternion MyQuaternion::IDENTITY{1.0f, 0.0f, 0.0f, 0.0f};

MyQuaternion operator*(float s, const MyQuaternion& q);
