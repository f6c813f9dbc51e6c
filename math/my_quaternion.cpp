/*
 * Implements quaternion arithmetic, conversions to and from matrices, angle-axis and axes, and the
 * interpolation functions built on them. Rotation matrices are the common exchange form: axes and
 * yaw/pitch/roll pass through a Matrix33. Angles are in radians. Most conversions and blends
 * assume unit quaternions and do not check for them, so a value that has drifted from unit length
 * needs Normalize first. Squad builds on Slerp, and its control points come from Intermediate,
 * which uses Log and Exp.
 */
#include "math/my_quaternion.h"

#include "math/clamp_angle.h"
#include "math/matrix33.h"
#include "math/matrix44.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Rounding can push the dot product of two unit quaternions slightly past 1, and acos would then
// return NaN.
float Clamp1(float v) {
    return std::clamp(v, -1.0f, 1.0f);
}

// The weighted sum is shorter than unit length between the ends, hence the Normalize. If the sum
// cancels to zero, as with q = -p at t = 0.5, Normalize yields the identity.
MyQuaternion NormalizedLerp(float t, const MyQuaternion& p, const MyQuaternion& q) {
    MyQuaternion r = p * (1.0f - t) + q * t;
    r.Normalize();
    return r;
}

// The arc between p and q is usable for a spherical blend only while sin θ is clearly away
// from zero; θ itself is returned through `theta`.
bool HasArc(const MyQuaternion& p, const MyQuaternion& q, float& theta) {
    // Equal inputs give θ = 0 and opposite ones θ = π. Both make sin θ zero, and the callers
    // divide by it.
    theta = std::acos(Clamp1(p.Dot(q)));
    return theta >= MyQuaternion::ms_fEpsilon && kPi - theta >= MyQuaternion::ms_fEpsilon;
}

} // namespace

MyQuaternion MyQuaternion::operator+(const MyQuaternion& q) const {
    return {w + q.w, x + q.x, y + q.y, z + q.z};
}

MyQuaternion MyQuaternion::operator-(const MyQuaternion& q) const {
    return {w - q.w, x - q.x, y - q.y, z - q.z};
}

MyQuaternion MyQuaternion::operator-() const {
    return {-w, -x, -y, -z};
}

MyQuaternion MyQuaternion::operator*(float s) const {
    return {w * s, x * s, y * s, z * s};
}

MyQuaternion operator*(float s, const MyQuaternion& q) {
    return q * s;
}

MyQuaternion MyQuaternion::operator*(const MyQuaternion& q) const {
    // The order matters: when the product rotates a vector, q acts first and this quaternion
    // second.
    return {w * q.w - x * q.x - y * q.y - z * q.z, w * q.x + x * q.w + y * q.z - z * q.y,
            w * q.y + y * q.w + z * q.x - x * q.z, w * q.z + z * q.w + x * q.y - y * q.x};
}

MyQuaternion& MyQuaternion::operator*=(const MyQuaternion& q) {
    *this = *this * q;
    return *this;
}

Vector3 MyQuaternion::operator*(const Vector3& v) const {
    // v + 2w(u×v) + 2u×(u×v), with u the vector part: q·v·q* without building matrices.
    Vector3 u(x, y, z);
    // Holds for unit length only. A half turn about z (w = 0, u = (0,0,1)) on (1,0,0) gives uv =
    // (0,1,0) and uuv = (-1,0,0), so the result is (-1,0,0).
    Vector3 uv = u.cross(v);
    Vector3 uuv = u.cross(uv);
    return v + uv * (2.0f * w) + uuv * 2.0f;
}

bool MyQuaternion::operator==(const MyQuaternion& q) const {
    // q and -q are the same rotation but compare unequal here.
    return w == q.w && x == q.x && y == q.y && z == q.z;
}

float MyQuaternion::Dot(const MyQuaternion& q) const {
    return w * q.w + x * q.x + y * q.y + z * q.z;
}

float MyQuaternion::Norm() const {
    // This is the sum of squares, without the root; Inverse divides by it directly and Magnitude
    // takes the root.
    return w * w + x * x + y * y + z * z;
}

float MyQuaternion::Magnitude() const {
    float n = Norm();
    return n > 0.0f ? std::sqrt(n) : 0.0f;
}

void MyQuaternion::Scale(float s) {
    *this = *this * s;
}

void MyQuaternion::Normalize() {
    float len = Magnitude();
    // A NaN length has already become 0 in Magnitude, so zero, NaN and infinite lengths all end as
    // the identity.
    if (len > 0.0f && std::isfinite(len))
        Scale(1.0f / len);
    else
        *this = IDENTITY;
}

MyQuaternion MyQuaternion::Inverse() const {
    float n = Norm();
    if (n <= 0.0f)
        return ZERO;
    float inv = 1.0f / n;
    return {w * inv, -x * inv, -y * inv, -z * inv};
}

MyQuaternion MyQuaternion::UnitInverse() const {
    return {w, -x, -y, -z};
}

// Shoemake: from the trace when it is positive, otherwise from the largest diagonal element,
// so the square root is always taken of a number of at least one quarter.
void MyQuaternion::FromRotationMatrix(const Matrix33& R) {
    // For a rotation the trace is 4w² - 1, so the root below is 2|w|. The identity has trace 3,
    // root 2 and w = 1.
    float trace = R[0][0] + R[1][1] + R[2][2];
    if (trace > 0.0f) {
        float root = std::sqrt(trace + 1.0f);
        w = 0.5f * root;
        // From here root holds 1/(4w), the factor that turns the off-diagonal differences into x,
        // y and z.
        root = 0.5f / root;
        x = (R[2][1] - R[1][2]) * root;
        y = (R[0][2] - R[2][0]) * root;
        z = (R[1][0] - R[0][1]) * root;
        return;
    }
    // A half turn about x has the diagonal (1, -1, -1) and trace -1: i stays 0, the root is 2, x
    // becomes 1 and w 0.
    int i = 0;
    if (R[1][1] > R[0][0])
        i = 1;
    if (R[2][2] > R[i][i])
        i = 2;
    // j and k follow i cyclically, which keeps the sign of the difference used for w right for
    // each choice of i.
    int j = (i + 1) % 3;
    int k = (i + 2) % 3;
    // Only a matrix that is no rotation can drive this below zero.
    float root = std::sqrt(std::max(R[i][i] - R[j][j] - R[k][k] + 1.0f, 0.0f));
    if (root <= 0.0f) {
        *this = IDENTITY;
        return;
    }
    float* v[3] = {&x, &y, &z};
    *v[i] = 0.5f * root;
    root = 0.5f / root;
    w = (R[k][j] - R[j][k]) * root;
    *v[j] = (R[j][i] + R[i][j]) * root;
    *v[k] = (R[k][i] + R[i][k]) * root;
}

void MyQuaternion::FromRotationMatrix(const Matrix44& R) {
    // Takes the upper-left 3-by-3 block; the fourth row and column are ignored.
    FromRotationMatrix(
        Matrix33(R[0][0], R[0][1], R[0][2], R[1][0], R[1][1], R[1][2], R[2][0], R[2][1], R[2][2]));
}

void MyQuaternion::ToRotationMatrix(Matrix33& R) const {
    // There is no division by the norm, so a quaternion that is not of unit length gives a matrix
    // that is not a rotation.
    float tx = 2.0f * x, ty = 2.0f * y, tz = 2.0f * z;
    float twx = tx * w, twy = ty * w, twz = tz * w;
    float txx = tx * x, txy = ty * x, txz = tz * x;
    float tyy = ty * y, tyz = tz * y, tzz = tz * z;
    R[0][0] = 1.0f - (tyy + tzz);
    R[0][1] = txy - twz;
    R[0][2] = txz + twy;
    R[1][0] = txy + twz;
    R[1][1] = 1.0f - (txx + tzz);
    R[1][2] = tyz - twx;
    R[2][0] = txz - twy;
    R[2][1] = tyz + twx;
    R[2][2] = 1.0f - (txx + tyy);
}

void MyQuaternion::ToRotationMatrix(Matrix44& R) const {
    Matrix33 r;
    ToRotationMatrix(r);
    R = Matrix44::IDENTITY;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            R[i][j] = r[i][j];
}

void MyQuaternion::FromAngleAxis(const float& angle, const Vector3& axis) {
    // A quaternion holds half the angle: 90° about z gives w = z = 0.7071. The axis must have unit
    // length, or the result will not.
    float half = 0.5f * angle;
    float s = std::sin(half);
    w = std::cos(half);
    x = s * axis.x;
    y = s * axis.y;
    z = s * axis.z;
}

void MyQuaternion::SetRotateAxisAngle(const Vector3& axis, float angle) {
    FromAngleAxis(angle, axis);
}

void MyQuaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    float len = std::sqrt(x * x + y * y + z * z);
    if (len > 0.0f) {
        // The angle runs from 0 to 2π and exceeds π when w is negative. A zero vector part has no
        // direction, so the x axis stands in with angle 0.
        angle = 2.0f * std::acos(Clamp1(w));
        axis = Vector3(x / len, y / len, z / len);
    } else {
        angle = 0.0f;
        axis = Vector3(1.0f, 0.0f, 0.0f);
    }
}

void MyQuaternion::SetRotateX(float angle) {
    FromAngleAxis(angle, Vector3(1.0f, 0.0f, 0.0f));
}
void MyQuaternion::SetRotateY(float angle) {
    FromAngleAxis(angle, Vector3(0.0f, 1.0f, 0.0f));
}
void MyQuaternion::SetRotateZ(float angle) {
    FromAngleAxis(angle, Vector3(0.0f, 0.0f, 1.0f));
}

void MyQuaternion::SetRotateXYZ(float ax, float ay, float az) {
    // Applied to a vector, the z turn acts first, then x, then y. ToYawPitchRoll splits in the
    // same order, with ay as yaw, ax as pitch and az as roll.
    MyQuaternion qx, qy, qz;
    qx.SetRotateX(ax);
    qy.SetRotateY(ay);
    qz.SetRotateZ(az);
    *this = qy * qx * qz;
}

void MyQuaternion::FromAxes(const Vector3* axes) {
    FromAxes(axes[0], axes[1], axes[2]);
}

void MyQuaternion::FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) {
    Matrix33 R;
    // The axes become columns and are not normalised here, so they must already be orthonormal and
    // right-handed.
    R.FromAxes(xAxis, yAxis, zAxis);
    FromRotationMatrix(R);
}

void MyQuaternion::ToAxes(Vector3* axes) const {
    ToAxes(axes[0], axes[1], axes[2]);
}

void MyQuaternion::ToAxes(Vector3& xAxis, Vector3& yAxis, Vector3& zAxis) const {
    Matrix33 R;
    ToRotationMatrix(R);
    xAxis = R.GetColumn(0);
    yAxis = R.GetColumn(1);
    zAxis = R.GetColumn(2);
}

bool MyQuaternion::ToYawPitchRoll(float& yaw, float& pitch, float& roll, bool clampFirst,
                                  bool clampSecond) const {
    Matrix33 R;
    ToRotationMatrix(R);
    // At gimbal lock the three angles are still written, with roll 0 and yaw carrying the combined
    // turn.
    bool unique = R.ToEulerAnglesYXZ(yaw, pitch, roll);
    if (clampFirst && clampSecond) {
        ClampAngle(yaw);
        ClampAngle(pitch);
        ClampAngle(roll);
    }
    return unique;
}

void MyQuaternion::GetRotationTo(Vector3& from, Vector3& to) {
    from.normalize();
    to.normalize();
    float d = from.dot(to);
    if (d >= 1.0f) {
        *this = IDENTITY;
        return;
    }
    // Near opposite vectors s below approaches zero, and dividing by it would blow up.
    if (d <= -1.0f + 1e-6f) {
        // Any axis perpendicular to both serves; take the one from the x axis, or the y axis
        // when `from` lies along x.
        Vector3 axis = Vector3(1.0f, 0.0f, 0.0f).cross(from);
        if (axis.length() < 1e-3f)
            axis = Vector3(0.0f, 1.0f, 0.0f).cross(from);
        axis.normalize();
        *this = MyQuaternion(0.0f, axis.x, axis.y, axis.z);
        return;
    }
    // s is 2cos(θ/2), and the cross product has length sin θ, so dividing by s leaves sin(θ/2).
    // Perpendicular vectors give s = 1.414 and w = 0.7071.
    float s = std::sqrt(2.0f * (1.0f + d));
    float inv = 1.0f / s;
    Vector3 c = from.cross(to);
    *this = MyQuaternion(0.5f * s, c.x * inv, c.y * inv, c.z * inv);
}

MyQuaternion MyQuaternion::Exp() const {
    // Ignores w and treats the vector part as axis times half angle. When the sine is tiny the
    // vector part stays unscaled, which avoids 0/0 at angle zero.
    float angle = std::sqrt(x * x + y * y + z * z);
    float s = std::sin(angle);
    MyQuaternion r(std::cos(angle), x, y, z);
    if (std::fabs(s) >= ms_fEpsilon) {
        float coeff = s / angle;
        r.x *= coeff;
        r.y *= coeff;
        r.z *= coeff;
    }
    return r;
}

MyQuaternion MyQuaternion::Log() const {
    MyQuaternion r(0.0f, x, y, z);
    // The guard keeps acos within its domain. For (0, 1, 0, 0) the angle is π/2 and the result has
    // x = 1.5708, which Exp turns back into (0, 1, 0, 0).
    if (std::fabs(w) < 1.0f) {
        float angle = std::acos(w);
        float s = std::sin(angle);
        if (std::fabs(s) >= ms_fEpsilon) {
            float coeff = angle / s;
            r.x *= coeff;
            r.y *= coeff;
            r.z *= coeff;
        }
    }
    return r;
}

MyQuaternion MyQuaternion::Slerp(float t, const MyQuaternion& p, const MyQuaternion& q) {
    float theta;
    if (!HasArc(p, q, theta))
        return NormalizedLerp(t, p, q);
    float inv = 1.0f / std::sin(theta);
    // The weights are 1 and 0 at t = 0, and 0 and 1 at t = 1; with θ = π/2 and t = 0.5 both are
    // 0.7071.
    return p * (std::sin((1.0f - t) * theta) * inv) + q * (std::sin(t * theta) * inv);
}

MyQuaternion MyQuaternion::SlerpExtraSpins(float t, const MyQuaternion& p, const MyQuaternion& q,
                                           int spins) {
    float theta;
    if (!HasArc(p, q, theta))
        return NormalizedLerp(t, p, q);
    // Each spin adds π to the quaternion angle, a full turn of the rotation. At t = 1 an odd count
    // ends on -q, the same rotation as q. The fallback above ignores spins.
    float phase = kPi * static_cast<float>(spins) * t;
    float inv = 1.0f / std::sin(theta);
    return p * (std::sin((1.0f - t) * theta - phase) * inv) +
           q * (std::sin(t * theta + phase) * inv);
}

void MyQuaternion::Intermediate(const MyQuaternion& q0, const MyQuaternion& q1,
                                const MyQuaternion& q2, MyQuaternion& a, MyQuaternion& b) {
    // The steps into and out of q1 are compared as logarithms, which requires unit inputs. With
    // evenly spaced keys p0 equals p1, arg is zero, and both control points coincide with q1.
    MyQuaternion p0 = q0.UnitInverse() * q1;
    MyQuaternion p1 = q1.UnitInverse() * q2;
    MyQuaternion arg = (p0.Log() - p1.Log()) * 0.25f;
    a = q1 * (-arg).Exp();
    b = q1 * arg.Exp();
}

MyQuaternion MyQuaternion::Squad(float t, const MyQuaternion& p, const MyQuaternion& a,
                                 const MyQuaternion& b, const MyQuaternion& q) {
    // The outer weight is 0 at both ends and 0.5 at t = 0.5, so the curve passes through p and q
    // and is merely pulled towards a and b.
    return Slerp(2.0f * t * (1.0f - t), Slerp(t, p, q), Slerp(t, a, b));
}
