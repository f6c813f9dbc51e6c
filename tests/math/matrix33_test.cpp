/*
 * Checks Matrix33, with a little of Vector3 and ClampAngle, chiefly by properties: a decomposition
 * is multiplied back together, an inverse is multiplied with its matrix, angles go into a matrix
 * and out again. Random matrices cover the ordinary range; fixed tables cover singular, zero and
 * repeated-value input, where a method could divide by zero or lose a direction. A tolerance goes
 * with the range of the entries and the determinant filter of its test, so change them together.
 */
#include "math/clamp_angle.h"
#include "math/matrix33.h"
#include "tests/math/math_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace mathtest;

namespace {

// A length of 0.0005 is under the limit, so the result is up and not the vector's own z direction;
// the zero vector takes the same way out. (3, 0, 4) has length 5 and gives 0.6 and 0.8.
TEST(Vector3, NormalizeFallsBackToUpBelowOneThousandth) {
    Vector3 tiny(0.0f, 0.0f, 0.0005f);
    tiny.normalize();
    EXPECT_EQ(tiny, Vector3(0.0f, 1.0f, 0.0f));
    Vector3 zero;
    zero.normalize();
    EXPECT_EQ(zero, Vector3(0.0f, 1.0f, 0.0f));
    Vector3 v(3.0f, 0.0f, 4.0f);
    v.normalize();
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.z, 0.8f);
}

// At most one turn of 360 is added or taken off, so the result can lie outside [0, 360): 725 ends
// at 365 and -400 at -40. 360 itself becomes 0.
TEST(ClampAngle, TakesOneCorrectionStep) {
    struct Case {
        float in, out;
    } cases[] = {{-30.0f, 330.0f}, {725.0f, 365.0f}, {360.0f, 0.0f},
                 {0.0f, 0.0f},     {10.0f, 10.0f},   {-400.0f, -40.0f}};
    for (const Case& c : cases) {
        float a = c.in;
        ClampAngle(a);
        EXPECT_FLOAT_EQ(a, c.out) << "from " << c.in;
    }
}

TEST(Matrix33, ProductsFollowTheColumnVectorConvention) {
    std::mt19937 rng(kSeed);
    for (int n = 0; n < 200; ++n) {
        Matrix33 A = RandomMatrix(rng), B = RandomMatrix(rng);
        Vector3 v(Uniform(rng, -1, 1), Uniform(rng, -1, 1), Uniform(rng, -1, 1));
        EXPECT_LT(MaxAbsDiff((A * B) * v, A * (B * v)), 1e-5f);
        // With v on the left it counts as a row, which is the same as the transpose applied to a
        // column.
        EXPECT_LT(MaxAbsDiff(v * A, A.Transpose() * v), 1e-6f);
        EXPECT_NEAR((A * B).Determinant(), A.Determinant() * B.Determinant(), 1e-3f);
    }
    // The entries are given row by row, so M times the x axis picks the first column and the x
    // axis times M the first row. The determinant is 1·(50 − 48) − 2·(40 − 42) + 3·(32 − 35) = 2 +
    // 4 − 9 = −3.
    Matrix33 M(1, 2, 3, 4, 5, 6, 7, 8, 10);
    EXPECT_EQ(M * Vector3(1, 0, 0), Vector3(1, 4, 7));
    EXPECT_EQ(Vector3(1, 0, 0) * M, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(M.Determinant(), -3.0f);
    Matrix33 F;
    // The axes become columns, so F[0][2] is the first entry of the third axis.
    F.FromAxes({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    EXPECT_EQ(F.GetColumn(1), Vector3(4, 5, 6));
    EXPECT_EQ(F[0][2], 7.0f);
}

// Tolerance: entries in [−2, 2] with |det| ≥ 0.1 keep the condition small enough for 1e-4.
TEST(Matrix33, InverseTimesMatrixIsIdentity) {
    std::mt19937 rng(kSeed);
    int tested = 0;
    for (int n = 0; n < kSamples; ++n) {
        Matrix33 M = RandomMatrix(rng);
        if (std::fabs(M.Determinant()) < 0.1f)
            continue;
        ++tested;
        Matrix33 inv;
        ASSERT_TRUE(M.Inverse(inv));
        // Both overloads and both sides are covered: inv is multiplied from the right, the
        // returned inverse from the left.
        EXPECT_LT(MaxAbsDiff(M * inv, Matrix33::IDENTITY), 1e-4f);
        EXPECT_LT(MaxAbsDiff(M.Inverse() * M, Matrix33::IDENTITY), 1e-4f);
    }
    // Keeps the determinant filter honest: if it dropped most samples, the loop would prove
    // little.
    EXPECT_GT(tested, kSamples / 2);
}

// For a singular matrix the method answers false but still fills the result with the adjugate, not
// divided by the determinant, so no infinity or NaN comes out.
TEST(Matrix33, InverseOfSingularMatrixAnswersFalseWithTheAdjugate) {
    struct Case {
        const char* name;
        Matrix33 M;
    } cases[] = {
        {"rank two", Matrix33(1, 2, 3, 4, 5, 6, 7, 8, 9)},
        {"rank one", Matrix33(1, 2, 3, 2, 4, 6, -1, -2, -3)},
        {"zero", Matrix33::ZERO},
    };
    for (const Case& c : cases) {
        Matrix33 out;
        EXPECT_FALSE(c.M.Inverse(out)) << c.name;
        EXPECT_TRUE(AllFinite(out)) << c.name;
        // M·adj(M) = det(M)·I = 0.
        EXPECT_LT(MaxAbs(c.M * out), 1e-5f) << c.name;
        // The returning overload has no flag for failure, so it must hand back the very same
        // adjugate.
        EXPECT_EQ(c.M.Inverse(), out) << c.name;
    }
    Matrix33 adj;
    Matrix33(1, 2, 3, 4, 5, 6, 7, 8, 9).Inverse(adj);
    // The top left entry is 5·9 − 6·8 = −3, and the one to its right is −(2·9 − 3·8) = 6.
    EXPECT_EQ(adj, Matrix33(-3, 6, -3, 6, -12, 6, -3, 6, -3));
}

// Asks that L and R be orthogonal, that no singular value be negative and that L·S·R give M again.
// R is already the right-hand factor and must not be transposed. The composition method has to
// reach the same product.
void ExpectSvdRecomposes(const Matrix33& M, const std::string& what) {
    Matrix33 L, R;
    Vector3 S;
    M.SingularValueDecomposition(L, S, R);
    // Never below 1, so a zero or tiny matrix is held to an absolute tolerance and not to one near
    // 0. With entries up to 100 the tolerance grows to about 0.03.
    float scale = std::max(1.0f, MaxAbs(M));
    EXPECT_LT(OrthogonalityError(L), 1e-5f) << what;
    EXPECT_LT(OrthogonalityError(R), 1e-5f) << what;
    EXPECT_GE(S.x, 0.0f) << what;
    EXPECT_GE(S.y, 0.0f) << what;
    EXPECT_GE(S.z, 0.0f) << what;
    EXPECT_LT(MaxAbsDiff(L * Diagonal(S) * R, M), 3e-4f * scale) << what;
    Matrix33 back;
    back.SingularValueComposition(L, S, R);
    EXPECT_LT(MaxAbsDiff(back, M), 3e-4f * scale) << what;
}

// Tolerance: 1e-5 on orthogonality; 3e-4 relative to the largest entry on recomposition,
// since iteration stops once a superdiagonal is below 1e-4 of its diagonal neighbours.
TEST(Matrix33, SingularValueDecompositionRecomposesRandomMatrices) {
    std::mt19937 rng(kSeed);
    // Odd samples have entries up to 2 and even ones up to 100, so the error must grow no faster
    // than the matrix.
    for (int n = 0; n < kSamples; ++n)
        ExpectSvdRecomposes(RandomMatrix(rng, n % 2 ? 2.0f : 100.0f),
                            "sample " + std::to_string(n));
}

TEST(Matrix33, SingularValueDecompositionOfAwkwardMatrices) {
    // Zero rows, columns or diagonal entries, repeated singular values and input that is already
    // bidiagonal are the places where an iteration can stall or divide by zero.
    struct Case {
        const char* name;
        Matrix33 M;
    } cases[] = {
        {"zero", Matrix33::ZERO},
        {"identity", Matrix33::IDENTITY},
        {"negative diagonal", Matrix33(-2, 0, 0, 0, 3, 0, 0, 0, -0.5f)},
        {"rank one", Matrix33(1, 2, 3, 2, 4, 6, -1, -2, -3)},
        {"rank two", Matrix33(1, 2, 3, 4, 5, 6, 7, 8, 9)},
        {"zero middle column", Matrix33(1, 0, 2, 3, 0, 4, 5, 0, 6)},
        {"zero first row", Matrix33(0, 0, 0, 1, 2, 3, 4, 5, 7)},
        {"already bidiagonal with zero diagonal", Matrix33(1, 1, 0, 0, 0, 1, 0, 0, 1)},
        {"bidiagonal, zero last diagonal", Matrix33(2, 1, 0, 0, 3, 1, 0, 0, 0)},
        {"rotation", Matrix33(0, -1, 0, 1, 0, 0, 0, 0, 1)},
        {"tiny", Matrix33(1e-20f, 0, 0, 0, 2e-20f, 0, 0, 1e-20f, 0)},
    };
    for (const Case& c : cases)
        ExpectSvdRecomposes(c.M, c.name);

    Matrix33 L, R;
    Vector3 S;
    Matrix33(-2, 0, 0, 0, 3, 0, 0, 0, -0.5f).SingularValueDecomposition(L, S, R);
    // Sorted first, so the test does not depend on the order in which the values come out. The
    // entries −2 and −0.5 must show up as 2 and 0.5, with their signs moved into L or R.
    std::vector<float> values{S.x, S.y, S.z};
    std::sort(values.begin(), values.end());
    EXPECT_NEAR(values[0], 0.5f, 1e-6f);
    EXPECT_NEAR(values[1], 2.0f, 1e-6f);
    EXPECT_NEAR(values[2], 3.0f, 1e-6f);
}

// Tolerance: 1e-4 relative; the norm goes through a square root of a scaled cubic root.
TEST(Matrix33, SpectralNormIsTheLargestSingularValue) {
    std::mt19937 rng(kSeed);
    for (int n = 0; n < kSamples; ++n) {
        Matrix33 M = RandomMatrix(rng);
        Matrix33 L, R;
        Vector3 S;
        M.SingularValueDecomposition(L, S, R);
        // The decomposition iterates to all three values, so its largest one checks the norm by a
        // separate route.
        float largest = std::max({S.x, S.y, S.z});
        EXPECT_NEAR(M.SpectralNorm(), largest, 1e-4f * largest) << "sample " << n;
    }
    EXPECT_EQ(Matrix33::ZERO.SpectralNorm(), 0.0f);
    EXPECT_NEAR(Matrix33::IDENTITY.SpectralNorm(), 1.0f, 1e-6f);
    EXPECT_NEAR(Matrix33(0, 0, 0, 0, -7, 0, 0, 0, 2).SpectralNorm(), 7.0f, 1e-5f);
}

TEST(Matrix33, MaxCubicRootFindsTheLargestOfThreeRoots) {
    struct Case {
        const char* name;
        float r1, r2, r3;
    } cases[] = {
        // Two roots above 1: a walk down from 1 would settle on 1.3.
        {"two roots above one", 1.4f, 1.3f, 0.3f},
        {"largest is one", 1.0f, 0.5f, 0.25f},
        {"distinct", 2.5f, 0.4f, 0.1f},
        {"double largest", 1.5f, 1.5f, 0.0f},
    };
    for (const Case& c : cases) {
        // Coefficients of x³ + k[2]·x² + k[1]·x + k[0], from expanding (x − r1)(x − r2)(x − r3).
        // The roots 1, 0.5 and 0.25 give −0.125, 0.875 and −1.75.
        float k[3] = {-c.r1 * c.r2 * c.r3, c.r1 * c.r2 + c.r1 * c.r3 + c.r2 * c.r3,
                      -(c.r1 + c.r2 + c.r3)};
        // At a double root the curve only touches zero, so a coefficient error e can shift the
        // root by about √e; 2e-3 leaves room for that.
        EXPECT_NEAR(Matrix33::MaxCubicRoot(k), c.r1, 2e-3f) << c.name;
    }
    // (x − 1)³ = x³ − 3x² + 3x − 1: at this triple root the slope is zero as well.
    float triple[3] = {-1.0f, 3.0f, -3.0f};
    EXPECT_FLOAT_EQ(Matrix33::MaxCubicRoot(triple), 1.0f);
}

// Tolerance: 1e-4 on orthonormality; one Gram–Schmidt pass over columns with |det| ≥ 0.05
// loses a few more digits than a rotation would.
TEST(Matrix33, OrthonormalizeGivesOrthonormalColumnsKeepingTheFirstDirection) {
    std::mt19937 rng(kSeed);
    for (int n = 0; n < kSamples; ++n) {
        Matrix33 M = RandomMatrix(rng);
        if (std::fabs(M.Determinant()) < 0.05f)
            continue;
        Matrix33 Q = M;
        Q.Orthonormalize();
        EXPECT_LT(OrthogonalityError(Q), 1e-4f);
        Vector3 first = M.GetColumn(0);
        // The dot product with a unit vector equals the full length only when both point the same
        // way, so a flipped first column fails too.
        EXPECT_NEAR(Q.GetColumn(0).dot(first), first.length(), 1e-5f * first.length());
    }
}

// A zero column, or one that depends on those before it, leaves a remainder of length zero in
// Gram–Schmidt. Both methods must then find a replacement direction instead of dividing by that
// length.
TEST(Matrix33, DegenerateColumnsStillGiveAnOrthonormalBasis) {
    struct Case {
        const char* name;
        Matrix33 M;
    } cases[] = {
        {"zero", Matrix33::ZERO},
        {"zero first column", Matrix33(0, 1, 2, 0, 3, 4, 0, 5, 7)},
        {"equal columns", Matrix33(1, 1, 1, 2, 2, 2, 3, 3, 3)},
        {"zero last column", Matrix33(1, 0, 0, 0, 1, 0, 0, 0, 0)},
        {"first along y, second zero", Matrix33(0, 0, 0, 1, 0, 0, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        Matrix33 Q = c.M;
        Q.Orthonormalize();
        EXPECT_TRUE(AllFinite(Q)) << c.name;
        EXPECT_LT(OrthogonalityError(Q), 1e-5f) << c.name;

        Matrix33 R;
        Vector3 D, U;
        c.M.QDUDecomposition(R, D, U);
        EXPECT_TRUE(AllFinite(R)) << c.name;
        // The sum is finite only if each term is, so one check covers all six values.
        EXPECT_TRUE(std::isfinite(D.x + D.y + D.z + U.x + U.y + U.z)) << c.name;
        EXPECT_LT(OrthogonalityError(R), 1e-5f) << c.name;
    }
}

// Tolerance: 1e-4 on orthonormality and relative to the largest entry for the recomposition.
TEST(Matrix33, QduRecomposesWithARotationAndUnitShears) {
    std::mt19937 rng(kSeed);
    for (int n = 0; n < kSamples; ++n) {
        Matrix33 M = RandomMatrix(rng);
        if (std::fabs(M.Determinant()) < 0.05f)
            continue;
        Matrix33 Q;
        Vector3 D, U;
        M.QDUDecomposition(Q, D, U);
        EXPECT_LT(OrthogonalityError(Q), 1e-4f);
        // A determinant of 1 and not −1 makes Q a pure rotation. The shear has determinant 1 too,
        // so a reflection in M must show as a negative sign in D.
        EXPECT_NEAR(Q.Determinant(), 1.0f, 1e-5f);
        // U fills the places above a diagonal of ones, row by row.
        Matrix33 shear(1, U.x, U.y, 0, 1, U.z, 0, 0, 1);
        EXPECT_LT(MaxAbsDiff(Q * Diagonal(D) * shear, M), 1e-4f * MaxAbs(M)) << "sample " << n;
    }
}

// Tolerance: 1e-4 relative to the largest entry on M·v = λ·v, 1e-5 on orthonormality.
TEST(Matrix33, EigenSolveOfSymmetricMatrices) {
    std::mt19937 rng(kSeed);
    // The identity has the eigenvalue 1 three times and the second matrix has 2 twice; their
    // eigenvectors are not unique, yet the solver must return perpendicular ones. The fourth has
    // 1, −1 and 0.
    std::vector<Matrix33> matrices = {
        Matrix33::IDENTITY,
        Matrix33(2, 0, 0, 0, 2, 0, 0, 0, 1),
        Matrix33(3, 1, 0, 1, 3, 0, 0, 0, 5),
        Matrix33(0, 0, 1, 0, 0, 0, 1, 0, 0),
        Matrix33::ZERO,
    };
    for (int n = 0; n < kSamples; ++n) {
        Matrix33 A = RandomMatrix(rng);
        // Half the sum of a matrix and its transpose is symmetric, as the solver needs, and the
        // entries stay within [−2, 2].
        matrices.push_back((A + A.Transpose()) * 0.5f);
    }
    for (size_t n = 0; n < matrices.size(); ++n) {
        const Matrix33& M = matrices[n];
        float values[3];
        Vector3 vectors[3];
        M.EigenSolveSymmetric(values, vectors);
        Matrix33 V;
        V.FromAxes(vectors[0], vectors[1], vectors[2]);
        EXPECT_LT(OrthogonalityError(V), 1e-5f) << "matrix " << n;
        // Asks for a right-handed set of vectors: a single flipped eigenvector still satisfies M·v
        // = λ·v but turns the determinant to −1.
        EXPECT_NEAR(V.Determinant(), 1.0f, 1e-5f) << "matrix " << n;
        float scale = std::max(1.0f, MaxAbs(M));
        for (int i = 0; i < 3; ++i)
            EXPECT_LT(MaxAbsDiff(M * vectors[i], vectors[i] * values[i]), 1e-4f * scale)
                << "matrix " << n << " vector " << i;
    }
}

TEST(Matrix33, AxisAngleRoundTrip) {
    std::mt19937 rng(kSeed);
    // The difference between a rotation and its transpose shrinks with the sine of the angle, so
    // near 0 and near π it says little about the axis. The fixed angles test those ends.
    std::vector<float> angles = {1e-3f, 0.5f * kPi, kPi - 1e-2f, kPi - 1e-4f, kPi};
    for (int n = 0; n < kSamples; ++n)
        angles.push_back(Uniform(rng, 0.01f, kPi));
    for (size_t n = 0; n < angles.size(); ++n) {
        Vector3 axis = RandomUnitVector(rng);
        Matrix33 R;
        R.FromAxisAngle(axis, angles[n]);
        EXPECT_LT(OrthogonalityError(R), 1e-5f);
        Vector3 outAxis;
        float outAngle;
        R.ToAxisAngle(outAxis, outAngle);
        EXPECT_NEAR(outAngle, angles[n], 2e-3f) << "angle " << angles[n];
        // At a half turn an axis and its negative give the same rotation, so the rebuilt matrix is
        // compared and not the axis.
        Matrix33 back;
        back.FromAxisAngle(outAxis, outAngle);
        // Axis 1e-3 from the identity is below the axis threshold; only the angle matters.
        float tolerance = angles[n] < 0.01f ? 2e-3f : 1e-3f;
        EXPECT_LT(MaxAbsDiff(back, R), tolerance) << "angle " << angles[n];
    }
    Vector3 axis;
    float angle;
    // The identity turns about no particular axis; the answer is fixed as the x axis with an angle
    // of exactly 0.
    Matrix33::IDENTITY.ToAxisAngle(axis, angle);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3(1, 0, 0));
}

using ToEuler = bool (Matrix33::*)(float&, float&, float&) const;
using FromEuler = void (Matrix33::*)(float, float, float);

// Ties the two conversions of one order to the axis indices, 0 for x to 2 for z, so that one loop
// can test all orders.
struct EulerOrder {
    const char* name;
    int axes[3];
    ToEuler to;
    FromEuler from;
};

const EulerOrder kOrders[] = {
    {"XYZ", {0, 1, 2}, &Matrix33::ToEulerAnglesXYZ, &Matrix33::FromEulerAnglesXYZ},
    {"XZY", {0, 2, 1}, &Matrix33::ToEulerAnglesXZY, &Matrix33::FromEulerAnglesXZY},
    {"YXZ", {1, 0, 2}, &Matrix33::ToEulerAnglesYXZ, &Matrix33::FromEulerAnglesYXZ},
    {"YZX", {1, 2, 0}, &Matrix33::ToEulerAnglesYZX, &Matrix33::FromEulerAnglesYZX},
    {"ZXY", {2, 0, 1}, &Matrix33::ToEulerAnglesZXY, &Matrix33::FromEulerAnglesZXY},
    {"ZYX", {2, 1, 0}, &Matrix33::ToEulerAnglesZYX, &Matrix33::FromEulerAnglesZYX},
};

// Relies on a default Vector3 being zero, so that setting one component gives a unit axis.
Matrix33 AboutAxis(int axis, float angle) {
    Vector3 v;
    v[axis] = 1.0f;
    Matrix33 R;
    R.FromAxisAngle(v, angle);
    return R;
}

TEST(Matrix33, EulerBuildersMultiplyRightHandedRotationsInOrder) {
    // A quarter turn about z must take x to y. This settles the sense of rotation first, as the
    // products below could still agree if every rotation turned the wrong way.
    Matrix33 quarterZ = AboutAxis(2, 0.5f * kPi);
    EXPECT_LT(MaxAbsDiff(quarterZ * Vector3(1, 0, 0), Vector3(0, 1, 0)), 1e-6f);
    for (const EulerOrder& o : kOrders) {
        Matrix33 built;
        (built.*o.from)(0.3f, -0.7f, 1.1f);
        // The first angle belongs to the leftmost factor, so with column vectors the last rotation
        // acts first. Three different angles make a swapped pair show.
        Matrix33 expected =
            AboutAxis(o.axes[0], 0.3f) * AboutAxis(o.axes[1], -0.7f) * AboutAxis(o.axes[2], 1.1f);
        EXPECT_LT(MaxAbsDiff(built, expected), 1e-6f) << o.name;
    }
}

// Tolerance: 1e-3 rad on the angles with the middle angle at least 0.05 rad from ±π/2.
TEST(Matrix33, EulerRoundTripsAwayFromGimbalLock) {
    std::mt19937 rng(kSeed);
    for (const EulerOrder& o : kOrders) {
        for (int n = 0; n < kSamples; ++n) {
            // The outer angles stay 0.01 short of ±π, where π and −π are the same rotation and the
            // sign could flip. The middle one stays within about ±1.52, since beyond ±π/2 a second
            // triple describes the same matrix and the input would not come back.
            float a = Uniform(rng, -kPi + 0.01f, kPi - 0.01f);
            float b = Uniform(rng, -0.5f * kPi + 0.05f, 0.5f * kPi - 0.05f);
            float c = Uniform(rng, -kPi + 0.01f, kPi - 0.01f);
            Matrix33 R;
            (R.*o.from)(a, b, c);
            float ra, rb, rc;
            EXPECT_TRUE((R.*o.to)(ra, rb, rc)) << o.name;
            EXPECT_NEAR(ra, a, 1e-3f) << o.name;
            EXPECT_NEAR(rb, b, 1e-3f) << o.name;
            EXPECT_NEAR(rc, c, 1e-3f) << o.name;
        }
    }
}

// Tolerance: 1e-5 on the rebuilt matrix.
TEST(Matrix33, EulerAtGimbalLockAnswersFalseWithZeroLastAngle) {
    std::mt19937 rng(kSeed);
    for (const EulerOrder& o : kOrders) {
        for (float b : {0.5f * kPi, -0.5f * kPi}) {
            for (int n = 0; n < 200; ++n) {
                // With the middle angle at ±π/2 the outer two turn about the same line, so only
                // their sum or difference shows in the matrix. The reader gives it all to the
                // first angle and sets the last to 0.
                float a = Uniform(rng, -1.5f, 1.5f);
                float c = Uniform(rng, -1.5f, 1.5f);
                Matrix33 R;
                (R.*o.from)(a, b, c);
                float ra, rb, rc;
                EXPECT_FALSE((R.*o.to)(ra, rb, rc)) << o.name;
                EXPECT_EQ(rc, 0.0f) << o.name;
                EXPECT_FLOAT_EQ(rb, b) << o.name;
                // ra need not equal a, so the test is whether the returned angles rebuild the same
                // matrix.
                Matrix33 back;
                (back.*o.from)(ra, rb, rc);
                EXPECT_LT(MaxAbsDiff(back, R), 1e-5f) << o.name;
            }
        }
    }
    // A quarter turn about y carries z onto x, so 0.3 about x and 0.2 about z merge into 0.5 about
    // x.
    Matrix33 R = AboutAxis(0, 0.3f) * AboutAxis(1, 0.5f * kPi) * AboutAxis(2, 0.2f);
    float a, b, c;
    EXPECT_FALSE(R.ToEulerAnglesXYZ(a, b, c));
    EXPECT_EQ(c, 0.0f);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
}

} // namespace
