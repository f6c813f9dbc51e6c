/*
 * Checks quaternion products, inverses, conversions, exp/log and interpolation against rotation
 * matrices, hand-worked values and round trips. The randomised tests seed their own generator with
 * the same constant, so their samples repeat from run to run and do not depend on test order. Two
 * kinds of comparison are used and must not be mixed up: MaxAbsDiff on quaternions is sensitive to
 * sign, while RotationDistance is used where q and −q count as equal. Fixed cases follow the
 * random loops to reach inputs that sampling would hardly hit, such as half turns, zero and
 * exactly opposite vectors.
 */
#include "math/matrix33.h"
#include "math/matrix44.h"
#include "math/my_quaternion.h"
#include "tests/math/math_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace mathtest;

namespace {

Matrix33 ToMatrix(const MyQuaternion& q) {
    Matrix33 R;
    q.ToRotationMatrix(R);
    return R;
}

// Angle between two unit quaternions as points on the sphere.
float ArcAngle(const MyQuaternion& p, const MyQuaternion& q) {
    // Rounding can push the dot product of two unit quaternions just past ±1, where acos returns
    // NaN, hence the clamp. The result lies in 0..π, and q and −q are π apart here although they
    // are the same rotation.
    return std::acos(std::clamp(p.Dot(q), -1.0f, 1.0f));
}

TEST(MyQuaternion, ProductComposesRotations) {
    std::mt19937 rng(kSeed);
    for (int n = 0; n < kSamples; ++n) {
        MyQuaternion p = RandomUnitQuaternion(rng), q = RandomUnitQuaternion(rng);
        EXPECT_LT(MaxAbsDiff(ToMatrix(p * q), ToMatrix(p) * ToMatrix(q)), 1e-5f);
        // C++ leaves the order of these three draws open, so the components may swap between
        // compilers; the check does not depend on it.
        Vector3 v(Uniform(rng, -1, 1), Uniform(rng, -1, 1), Uniform(rng, -1, 1));
        EXPECT_LT(MaxAbsDiff(p * v, ToMatrix(p) * v), 1e-5f);
        MyQuaternion r = p;
        r *= q;
        // No tolerance is given: the in-place product has to agree exactly with the binary one.
        EXPECT_EQ(r, p * q);
    }
    // The constructor takes w first. The basis products fix the handedness: a product with its
    // operands swapped would give −k for i * j.
    MyQuaternion i(0, 1, 0, 0), j(0, 0, 1, 0), k(0, 0, 0, 1);
    EXPECT_EQ(i * j, k);
    EXPECT_EQ(j * i, -k);
    EXPECT_EQ(i * i, MyQuaternion(-1, 0, 0, 0));
}

TEST(MyQuaternion, NormsAndInverses) {
    MyQuaternion q(1, 2, 3, 4);
    // Norm is the sum of squares, 1 + 4 + 9 + 16 = 30, without the root; Magnitude takes the root.
    EXPECT_FLOAT_EQ(q.Norm(), 30.0f);
    EXPECT_FLOAT_EQ(q.Magnitude(), std::sqrt(30.0f));
    EXPECT_LT(MaxAbsDiff(q * q.Inverse(), MyQuaternion::IDENTITY), 1e-6f);
    // UnitInverse just negates the vector part. It equals the true inverse for unit length alone;
    // for this q the true inverse is also divided by 30.
    EXPECT_EQ(q.UnitInverse(), MyQuaternion(1, -2, -3, -4));
    // Zero has no inverse and no direction, so fixed answers are expected instead of a division by
    // zero: Inverse gives zero, Normalize gives the identity.
    EXPECT_EQ(MyQuaternion::ZERO.Inverse(), MyQuaternion::ZERO);
    EXPECT_EQ(MyQuaternion::ZERO.Magnitude(), 0.0f);
    MyQuaternion zero = MyQuaternion::ZERO;
    zero.Normalize();
    EXPECT_EQ(zero, MyQuaternion::IDENTITY);
    q.Normalize();
    EXPECT_NEAR(q.Magnitude(), 1.0f, 1e-6f);
    // 1·2 + 2·0 + 3·1 + 4·(−1) = 1.
    EXPECT_FLOAT_EQ(MyQuaternion(1, 2, 3, 4).Dot(MyQuaternion(2, 0, 1, -1)), 1.0f);
}

// Tolerance: 1e-5 per component, comparing q with ±q since both give the same matrix.
TEST(MyQuaternion, RotationMatrixRoundTrips) {
    std::mt19937 rng(kSeed);
    for (int n = 0; n < kSamples; ++n) {
        MyQuaternion q = RandomUnitQuaternion(rng);
        Matrix33 R = ToMatrix(q);
        EXPECT_LT(OrthogonalityError(R), 1e-5f);
        EXPECT_NEAR(R.Determinant(), 1.0f, 1e-5f);
        MyQuaternion back;
        back.FromRotationMatrix(R);
        EXPECT_LT(RotationDistance(back, q), 1e-5f) << "sample " << n;
        Matrix44 R4;
        q.ToRotationMatrix(R4);
        EXPECT_EQ(R4[3][3], 1.0f);
        EXPECT_EQ(R4[0][3], 0.0f);
        EXPECT_EQ(R4[3][1], 0.0f);
        MyQuaternion back4;
        back4.FromRotationMatrix(R4);
        // Both matrix sizes must yield the same quaternion, sign included, so this is stricter
        // than the RotationDistance check above.
        EXPECT_EQ(back4, back);
    }
    // Half turns take each branch of the largest diagonal element.
    const Vector3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.6f, 0.8f, 0}};
    // A half turn has w = cos(π/2) ≈ 0 and trace −1, so the components cannot be recovered by
    // dividing by w. About (0.6, 0.8, 0) the diagonal is (−0.28, 0.28, −1), which makes the y
    // element the largest.
    for (const Vector3& axis : axes) {
        MyQuaternion q;
        q.FromAngleAxis(kPi, axis);
        MyQuaternion back;
        back.FromRotationMatrix(ToMatrix(q));
        EXPECT_LT(RotationDistance(back, q), 1e-6f);
    }
    MyQuaternion fromZero;
    // Minus the identity has determinant −1 and is no rotation, so no particular answer is
    // expected, just one without NaN or infinity.
    fromZero.FromRotationMatrix(Matrix33(-1, 0, 0, 0, -1, 0, 0, 0, -1));
    EXPECT_TRUE(AllFinite(fromZero));
}

TEST(MyQuaternion, AxesAndAngleAxis) {
    std::mt19937 rng(kSeed);
    for (int n = 0; n < 500; ++n) {
        MyQuaternion q = RandomUnitQuaternion(rng);
        Vector3 axes[3];
        q.ToAxes(axes);
        MyQuaternion back;
        back.FromAxes(axes[0], axes[1], axes[2]);
        EXPECT_LT(RotationDistance(back, q), 1e-5f);

        Vector3 axis = RandomUnitVector(rng);
        // Near 0 and 2π the sine of the half angle vanishes and the axis can no longer be read
        // back. Angles above π must return unchanged: 4 has to come back as 4, not as 2π − 4 about
        // the opposite axis.
        float angle = Uniform(rng, 0.01f, 2.0f * kPi - 0.01f);
        MyQuaternion r;
        r.SetRotateAxisAngle(axis, angle);
        float outAngle;
        Vector3 outAxis;
        r.ToAngleAxis(outAngle, outAxis);
        EXPECT_NEAR(outAngle, angle, 2e-3f);
        EXPECT_LT(MaxAbsDiff(outAxis, axis), 1e-3f);
    }
    // Both outputs start with wrong values, which proves that the call writes them. The identity
    // has no axis of its own, and x is the agreed answer.
    float angle = 5.0f;
    Vector3 axis(0, 0, 0);
    MyQuaternion::IDENTITY.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3(1, 0, 0));
}

TEST(MyQuaternion, SetRotateXyzIsYawThenPitchThenRoll) {
    MyQuaternion q;
    q.SetRotateXYZ(0.3f, -0.4f, 0.9f);
    Matrix33 expected;
    // The argument orders differ: SetRotateXYZ takes pitch, yaw, roll, while this takes yaw first.
    expected.FromEulerAnglesYXZ(-0.4f, 0.3f, 0.9f);
    EXPECT_LT(MaxAbsDiff(ToMatrix(q), expected), 1e-6f);

    float yaw, pitch, roll;
    EXPECT_TRUE(q.ToYawPitchRoll(yaw, pitch, roll, false, false));
    EXPECT_NEAR(yaw, -0.4f, 1e-5f);
    EXPECT_NEAR(pitch, 0.3f, 1e-5f);
    EXPECT_NEAR(roll, 0.9f, 1e-5f);

    struct Case {
        bool first, second;
        float yaw;
    } cases[] = {{true, true, 360.0f - 0.4f}, {true, false, -0.4f}, {false, true, -0.4f}};
    for (const Case& c : cases) {
        q.ToYawPitchRoll(yaw, pitch, roll, c.first, c.second);
        EXPECT_NEAR(yaw, c.yaw, 1e-4f) << c.first << c.second;
    }

    // Pitched straight up: whatever the decomposition answers, it rebuilds the rotation.
    MyQuaternion locked;
    // At a pitch of π/2 yaw and roll turn about the same line, so 0.2 and 0.3 cannot be told apart
    // afterwards. That is why the rotations are compared and not the angles.
    locked.SetRotateXYZ(0.5f * kPi, 0.2f, 0.3f);
    locked.ToYawPitchRoll(yaw, pitch, roll, false, false);
    MyQuaternion rebuilt;
    rebuilt.SetRotateXYZ(pitch, yaw, roll);
    EXPECT_LT(RotationDistance(rebuilt, locked), 1e-3f);
}

TEST(MyQuaternion, RotationToCarriesOneVectorOntoTheOther) {
    std::mt19937 rng(kSeed);
    for (int n = 0; n < kSamples; ++n) {
        Vector3 from = RandomUnitVector(rng) * 3.0f, to = RandomUnitVector(rng) * 0.5f;
        MyQuaternion q;
        q.GetRotationTo(from, to);
        // GetRotationTo normalises its arguments in place: the lengths 3 and 0.5 are both 1
        // afterwards, and the comparison below relies on it.
        EXPECT_NEAR(from.length(), 1.0f, 1e-6f);
        EXPECT_NEAR(to.length(), 1.0f, 1e-6f);
        // Nearly opposite pairs lose digits in √(2(1 + dot)).
        EXPECT_NEAR(q.Magnitude(), 1.0f, 2e-4f);
        EXPECT_LT(MaxAbsDiff(q * from, to), 1e-3f) << "sample " << n;
    }
    struct Case {
        const char* name;
        Vector3 from, to;
    } cases[] = {
        {"same", {0, 0, 2}, {0, 0, 1}},
        {"opposite along x", {1, 0, 0}, {-1, 0, 0}},
        {"opposite along z", {0, 0, 1}, {0, 0, -1}},
        {"opposite oblique", {0.6f, 0.8f, 0}, {-0.6f, -0.8f, 0}},
    };
    // Copied by value because GetRotationTo changes both vectors. For opposite vectors 1 + dot is
    // 0 and the cross product vanishes, so a perpendicular axis has to be chosen for the half
    // turn.
    for (Case c : cases) {
        MyQuaternion q;
        q.GetRotationTo(c.from, c.to);
        EXPECT_TRUE(AllFinite(q)) << c.name;
        EXPECT_NEAR(q.Magnitude(), 1.0f, 1e-6f) << c.name;
        EXPECT_LT(MaxAbsDiff(q * c.from, c.to), 1e-5f) << c.name;
    }
}

TEST(MyQuaternion, ExpAndLogAreInverse) {
    std::mt19937 rng(kSeed);
    for (int n = 0; n < kSamples; ++n) {
        MyQuaternion q = RandomUnitQuaternion(rng);
        MyQuaternion l = q.Log();
        EXPECT_EQ(l.w, 0.0f);
        // Exp must return q itself and not −q, since MaxAbsDiff tells them apart.
        EXPECT_LT(MaxAbsDiff(l.Exp(), q), 1e-4f) << "sample " << n;
    }
    // Below the small-angle threshold the vector part is copied unscaled.
    MyQuaternion small(0.0f, 1e-4f, 0.0f, 0.0f);
    EXPECT_EQ(small.Exp().x, 1e-4f);
    EXPECT_EQ(MyQuaternion::IDENTITY.Log(), MyQuaternion::ZERO);
    // The vector length is the half angle, so π/2 gives w = cos(π/2) = 0 and y = sin(π/2) = 1, a
    // half turn about y.
    MyQuaternion quarter(0.0f, 0.0f, 0.5f * kPi, 0.0f);
    EXPECT_LT(MaxAbsDiff(quarter.Exp(), MyQuaternion(0, 0, 1, 0)), 1e-6f);
}

// Tolerance: 1e-5 on the end points, 2e-4 rad on the swept angle, 1e-4 on the norm (sin θ
// divides, and θ comes as close as 0.01 to 0 or π).
TEST(MyQuaternion, SlerpEndsAndMovesAtConstantAngularSpeed) {
    std::mt19937 rng(kSeed);
    int longerArcs = 0;
    for (int n = 0; n < kSamples; ++n) {
        MyQuaternion p = RandomUnitQuaternion(rng), q = RandomUnitQuaternion(rng);
        float theta = ArcAngle(p, q);
        if (theta < 0.01f || theta > kPi - 0.01f)
            continue;
        if (p.Dot(q) < 0.0f)
            ++longerArcs;
        EXPECT_LT(MaxAbsDiff(MyQuaternion::Slerp(0.0f, p, q), p), 1e-5f);
        EXPECT_LT(MaxAbsDiff(MyQuaternion::Slerp(1.0f, p, q), q), 1e-5f);
        for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) {
            MyQuaternion s = MyQuaternion::Slerp(t, p, q);
            EXPECT_NEAR(s.Magnitude(), 1.0f, 1e-4f);
            // With θ = 2 and t = 0.25 the result lies 0.5 from p and 1.5 from q. Both distances
            // together place it on the arc between them.
            EXPECT_NEAR(ArcAngle(p, s), t * theta, 2e-4f) << "sample " << n << " t " << t;
            EXPECT_NEAR(ArcAngle(s, q), (1.0f - t) * theta, 2e-4f);
        }
    }
    // The shorter arc is not enforced: these pairs sweep more than a quarter circle.
    EXPECT_GT(longerArcs, 0);
}

TEST(MyQuaternion, SlerpWithoutAUsableArcBlendsLinearly) {
    MyQuaternion p;
    p.SetRotateZ(0.4f);
    MyQuaternion close;
    // The quaternion holds half the angle, so 2e-4 of rotation is an arc of 1e-4. The nearly
    // opposite case below likewise ends 1e-4 short of π.
    close.SetRotateZ(0.4f + 2e-4f);
    MyQuaternion opposite = -p;
    MyQuaternion nearlyOpposite;
    nearlyOpposite.SetRotateZ(0.4f + 2.0f * kPi - 2e-4f);
    struct Case {
        const char* name;
        MyQuaternion q;
    } cases[] = {
        {"equal", p},
        {"dot rounds above one", p * 1.0000002f},
        {"less than a thousandth apart", close},
        {"opposite", opposite},
        {"nearly opposite", nearlyOpposite},
    };
    for (const Case& c : cases) {
        for (float t : {0.0f, 0.3f, 0.5f, 1.0f}) {
            MyQuaternion s = MyQuaternion::Slerp(t, p, c.q);
            EXPECT_TRUE(AllFinite(s)) << c.name << " t " << t;
            // Halfway between p and −p a plain blend cancels to zero, so t = 0.5 is the hard case
            // for unit length.
            EXPECT_NEAR(s.Magnitude(), 1.0f, 1e-5f) << c.name;
            MyQuaternion spun = MyQuaternion::SlerpExtraSpins(t, p, c.q, 2);
            EXPECT_TRUE(AllFinite(spun)) << c.name;
        }
    }
    EXPECT_LT(MaxAbsDiff(MyQuaternion::Slerp(0.5f, p, p), p), 1e-6f);
    EXPECT_LT(MaxAbsDiff(MyQuaternion::Slerp(0.5f, p, close), p), 2e-4f);
}

TEST(MyQuaternion, SlerpExtraSpinsAddsHalfTurnsOfPhase) {
    MyQuaternion p, q;
    p.SetRotateX(0.2f);
    q.SetRotateY(1.0f);
    for (float t : {0.0f, 0.3f, 0.7f, 1.0f})
        EXPECT_LT(
            MaxAbsDiff(MyQuaternion::SlerpExtraSpins(t, p, q, 0), MyQuaternion::Slerp(t, p, q)),
            1e-6f);
    EXPECT_LT(MaxAbsDiff(MyQuaternion::SlerpExtraSpins(0.0f, p, q, 1), p), 1e-6f);
    // One extra spin ends on −q: the same rotation reached after an extra half turn of phase.
    EXPECT_LT(MaxAbsDiff(MyQuaternion::SlerpExtraSpins(1.0f, p, q, 1), -q), 1e-5f);
    EXPECT_NEAR(MyQuaternion::SlerpExtraSpins(0.4f, p, q, 1).Magnitude(), 1.0f, 1e-5f);
}

TEST(MyQuaternion, SquadEndsOnItsKeysAndIsStillOnOneAxis) {
    MyQuaternion q0, q1, q2;
    q0.SetRotateZ(0.0f);
    q1.SetRotateZ(0.6f);
    q2.SetRotateZ(1.2f);
    // Evenly spaced keys about one axis need no correction: both control points are q1.
    MyQuaternion a, b;
    // The steps from q1 to its neighbours are −0.6 and +0.6 about z, so their logarithms cancel
    // and the correction is zero.
    MyQuaternion::Intermediate(q0, q1, q2, a, b);
    EXPECT_LT(MaxAbsDiff(a, q1), 1e-5f);
    EXPECT_LT(MaxAbsDiff(b, q1), 1e-5f);

    std::mt19937 rng(kSeed);
    for (int n = 0; n < 200; ++n) {
        MyQuaternion p = RandomUnitQuaternion(rng), q = RandomUnitQuaternion(rng);
        MyQuaternion c0 = RandomUnitQuaternion(rng), c1 = RandomUnitQuaternion(rng);
        // The end points must hold for arbitrary control points, whose influence fades to nothing
        // at t = 0 and t = 1.
        EXPECT_LT(MaxAbsDiff(MyQuaternion::Squad(0.0f, p, c0, c1, q), p), 1e-5f);
        EXPECT_LT(MaxAbsDiff(MyQuaternion::Squad(1.0f, p, c0, c1, q), q), 1e-5f);
        // With each control point equal to its key, the inner curves coincide and the result
        // reduces to a plain Slerp.
        EXPECT_LT(
            MaxAbsDiff(MyQuaternion::Squad(0.3f, p, p, q, q), MyQuaternion::Slerp(0.3f, p, q)),
            1e-5f);
    }
}

} // namespace
