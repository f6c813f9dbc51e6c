/*
 * Implements 3×3 matrix arithmetic and the decompositions built on it: singular values,
 * orthonormal bases, axis-angle and Euler conversions, and symmetric eigenproblems. Elements are
 * addressed as [row][column] and angles are in radians. The singular value and eigenvalue solvers
 * first reduce the matrix to a narrow band, then shrink the off-diagonal entries with plane
 * rotations, gathering those rotations in the factor matrices as they go. Degenerate input is met
 * with tolerances, clamps and substitute axes.
 */
#include "math/matrix33.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Below this a length or pivot counts as zero; dividing by it would overflow.
constexpr float kTiny = 1e-20f;

// Rounding can push a cosine or sine slightly past 1, where acos and asin would return NaN.
float Clamp1(float v) {
    return std::clamp(v, -1.0f, 1.0f);
}

// (a, b) -> (c·a − s·b, s·a + c·b): the one plane rotation the decompositions use.
void Rotate(float& a, float& b, float c, float s) {
    // The new b still needs the old a, so the new a waits in a temporary.
    float na = c * a - s * b;
    b = s * a + c * b;
    a = na;
}

// Cosine and sine of the rotation whose pattern above maps (y, z) to (r, 0).
void Givens(float y, float z, float& c, float& s) {
    // For (3, 4) r is 5, c = 0.6 and s = -0.8: Rotate then gives 1.8 + 3.2 = 5 and -2.4 + 2.4 = 0.
    float r = std::hypot(y, z);
    // A zero pair is already in the wanted form; the identity avoids 0/0.
    if (r == 0.0f) {
        c = 1.0f;
        s = 0.0f;
        return;
    }
    c = y / r;
    s = -z / r;
}

// Multiplies A from the right by a rotation, while RotateRows with the same p, q, c and s
// multiplies from the left by its inverse. Using one on B and the other on the adjoining factor
// therefore leaves their product unchanged.
void RotateColumns(Matrix33& A, int p, int q, float c, float s) {
    for (int i = 0; i < 3; ++i)
        Rotate(A[i][p], A[i][q], c, s);
}

void RotateRows(Matrix33& A, int p, int q, float c, float s) {
    for (int j = 0; j < 3; ++j)
        Rotate(A[p][j], A[q][j], c, s);
}

// The reflection I − 2vvᵀ/vᵀv that maps the part of x from index `first` on onto the
// axis `first`; identity when that part is zero.
Matrix33 Householder(const Vector3& x, int first) {
    // Components before `first` have to be zero for the reflection to leave those axes alone; this
    // relies on a default Vector3 being zero.
    Vector3 v;
    for (int i = first; i < 3; ++i)
        v[i] = x[i];
    float len = v.length();
    if (len <= kTiny)
        return Matrix33::IDENTITY;
    // Adding the length with the sign of the component avoids cancellation. For x = (3, 4, 0) and
    // first = 0, v becomes (8, 4, 0) and the reflection sends x to (-5, 0, 0).
    v[first] += v[first] >= 0.0f ? len : -len;
    float vv = v.dot(v);
    Matrix33 H;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            H[i][j] = (i == j ? 1.0f : 0.0f) - 2.0f * v[i] * v[j] / vv;
    return H;
}

Matrix33 AxisRotation(int axis, float angle) {
    Matrix33 R = Matrix33::IDENTITY;
    // Taking p and q in cyclic order makes a positive angle turn right-handed about each axis: for
    // axis 2 a quarter turn carries x to y.
    int p = (axis + 1) % 3;
    int q = (axis + 2) % 3;
    float c = std::cos(angle);
    float s = std::sin(angle);
    R[p][p] = c;
    R[p][q] = -s;
    R[q][p] = s;
    R[q][q] = c;
    return R;
}

// Gram–Schmidt of the columns of M into Q. A column with nothing left after removing the
// earlier directions takes the coordinate axis least aligned with them instead.
Matrix33 GramSchmidt(const Matrix33& M) {
    Matrix33 Q = Matrix33::ZERO;
    for (int i = 0; i < 3; ++i) {
        Vector3 original = M.GetColumn(i);
        Vector3 v = original;
        for (int j = 0; j < i; ++j) {
            Vector3 q = Q.GetColumn(j);
            // Projects the already reduced v rather than the original column, which loses less to
            // rounding.
            v = v - q * q.dot(v);
        }
        float len = v.length();
        // The second test is relative: a long column that almost cancels leaves mostly rounding
        // noise, whose direction means nothing.
        if (len <= kTiny || len <= Matrix33::EPSILON * original.length()) {
            if (i == 2) {
                // The first two columns are already orthonormal, so their cross product is the
                // remaining direction and makes the basis right-handed.
                v = Q.GetColumn(0).cross(Q.GetColumn(1));
                len = v.length();
            } else {
                int best = 0;
                float bestDot = 2.0f;
                for (int axis = 0; axis < 3; ++axis) {
                    // For the first column the three scores tie at 0 and the strict comparison
                    // keeps the x axis. For the second, the smallest component of a unit vector is
                    // at most 1/√3, so a good length survives the projection below.
                    float d = i == 0 ? 0.0f : std::fabs(Q.GetColumn(0)[axis]);
                    if (d < bestDot) {
                        bestDot = d;
                        best = axis;
                    }
                }
                v = Vector3();
                v[best] = 1.0f;
                for (int j = 0; j < i; ++j) {
                    Vector3 q = Q.GetColumn(j);
                    v = v - q * q.dot(v);
                }
                len = v.length();
            }
        }
        Q.SetColumn(i, v * (1.0f / len));
    }
    return Q;
}

} // namespace

Matrix33::Matrix33(const float values[3][3]) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = values[i][j];
}

Vector3 Matrix33::GetColumn(int column) const {
    return {m[0][column], m[1][column], m[2][column]};
}

void Matrix33::SetColumn(int column, const Vector3& v) {
    m[0][column] = v.x;
    m[1][column] = v.y;
    m[2][column] = v.z;
}

// The axes become columns, so the matrix carries x to a, y to b and z to c.
void Matrix33::FromAxes(const Vector3& a, const Vector3& b, const Vector3& c) {
    SetColumn(0, a);
    SetColumn(1, b);
    SetColumn(2, c);
}

// Exact comparison without tolerance; a NaN element makes a matrix unequal even to itself.
bool Matrix33::operator==(const Matrix33& o) const {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (m[i][j] != o.m[i][j])
                return false;
    return true;
}

Matrix33 Matrix33::operator+(const Matrix33& o) const {
    Matrix33 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][j] + o.m[i][j];
    return r;
}

Matrix33 Matrix33::operator-(const Matrix33& o) const {
    Matrix33 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][j] - o.m[i][j];
    return r;
}

Matrix33 Matrix33::operator*(const Matrix33& o) const {
    Matrix33 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    return r;
}

Vector3 Matrix33::operator*(const Vector3& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix33 Matrix33::operator-() const {
    return *this * -1.0f;
}

Matrix33 Matrix33::operator*(float s) const {
    Matrix33 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][j] * s;
    return r;
}

// Treats v as a row vector, which gives the same result as M.Transpose() * v.
Vector3 operator*(const Vector3& v, const Matrix33& M) {
    return {v.x * M[0][0] + v.y * M[1][0] + v.z * M[2][0],
            v.x * M[0][1] + v.y * M[1][1] + v.z * M[2][1],
            v.x * M[0][2] + v.y * M[1][2] + v.z * M[2][2]};
}

Matrix33 operator*(float s, const Matrix33& M) {
    return M * s;
}

Matrix33 Matrix33::Transpose() const {
    Matrix33 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[j][i];
    return r;
}

// Builds the adjugate in out, then divides it by the determinant. out must not be this same
// matrix, because its elements are written while m is still being read. On a false return out
// holds the undivided adjugate.
bool Matrix33::Inverse(Matrix33& out, float tolerance) const {
    out.m[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    out.m[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    out.m[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    out.m[1][0] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    out.m[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    out.m[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    out.m[2][0] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    out.m[2][1] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
    out.m[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    // The first column of the adjugate holds the cofactors of row 0, so the determinant costs just
    // three more products.
    float det = m[0][0] * out.m[0][0] + m[0][1] * out.m[1][0] + m[0][2] * out.m[2][0];
    if (std::fabs(det) <= tolerance)
        return false;
    float inv = 1.0f / det;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out.m[i][j] *= inv;
    return true;
}

Matrix33 Matrix33::Inverse(float tolerance) const {
    Matrix33 out = ZERO;
    Inverse(out, tolerance);
    return out;
}

float Matrix33::Determinant() const {
    float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    float c10 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    float c20 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    return m[0][0] * c00 + m[0][1] * c10 + m[0][2] * c20;
}

// M = L·A·R with A upper bidiagonal: reflections clear column 0 below the diagonal, row 0
// beyond the superdiagonal and column 1 below the diagonal, in that order.
void Matrix33::Bidiagonalize(Matrix33& A, Matrix33& L, Matrix33& R) const {
    A = *this;
    // A Householder reflection is its own inverse, so the same H that is applied to A also goes
    // into L or R to undo it.
    Matrix33 H = Householder(A.GetColumn(0), 0);
    A = H * A;
    L = H;
    // The zero in front keeps this reflection off column 0, whose cleared entries would otherwise
    // fill up again.
    H = Householder(Vector3(0.0f, A[0][1], A[0][2]), 1);
    A = A * H;
    R = H;
    H = Householder(A.GetColumn(1), 1);
    A = H * A;
    L = L * H;
    // These entries are zero but for rounding; the later steps assume an exactly bidiagonal
    // matrix.
    A[1][0] = A[2][0] = A[0][2] = A[2][1] = 0.0f;
}

// One implicit-shift QR step on the bidiagonal block first..last, chasing the bulge down
// with plane rotations; L and R absorb them so that L·B·R stays fixed.
void Matrix33::GolubKahanStep(Matrix33& B, Matrix33& L, Matrix33& R, int first, int last) {
    float dm = B[last - 1][last - 1];
    float fm = B[last - 1][last];
    // A block of two has no superdiagonal entry above its last pair.
    float fmm = last - 2 >= first ? B[last - 2][last - 1] : 0.0f;
    float dn = B[last][last];
    float t11 = dm * dm + fmm * fmm;
    float t12 = dm * fm;
    float t22 = dn * dn + fm * fm;
    // Wilkinson shift: the eigenvalue of the trailing 2-by-2 of BᵀB nearer its last entry.
    float delta = 0.5f * (t11 - t22);
    float root = std::hypot(delta, t12);
    // Giving root the sign of delta avoids cancellation. With t11 = t22 = 2 and t12 = 1, delta is
    // 0, denom is 1 and mu is 1, one of the eigenvalues 1 and 3.
    float denom = delta + (delta >= 0.0f ? root : -root);
    float mu = denom != 0.0f ? t22 - t12 * t12 / denom : t22;

    // y and z are the first column of BᵀB − mu·I, so the shift enters through the first rotation
    // and BᵀB itself is not formed.
    float y = B[first][first] * B[first][first] - mu;
    float z = B[first][first] * B[first][first + 1];
    for (int k = first; k < last; ++k) {
        float c, s;
        Givens(y, z, c, s);
        // Clears the bulge at (k-1, k+1), if there is one, and creates a new one below the
        // diagonal at (k+1, k).
        RotateColumns(B, k, k + 1, c, s);
        RotateRows(R, k, k + 1, c, s);
        if (k > first)
            B[k - 1][k + 1] = 0.0f;
        Givens(B[k][k], B[k + 1][k], c, s);
        // Clears the entry below the diagonal and pushes the bulge to (k, k+2), where the next
        // column rotation picks it up.
        RotateRows(B, k, k + 1, c, s);
        RotateColumns(L, k, k + 1, c, s);
        B[k + 1][k] = 0.0f;
        if (k < last - 1) {
            y = B[k][k + 1];
            z = B[k][k + 2];
        }
    }
}

// Produces M = L·diag(S)·R, with R as the right factor itself, not its transpose. The values in S
// are non-negative but not sorted. Each pass drops negligible superdiagonal entries, selects the
// block still coupled, and either splits it at a zero diagonal entry or runs one shifted step on
// it.
void Matrix33::SingularValueDecomposition(Matrix33& L, Vector3& S, Matrix33& R) const {
    Matrix33 B;
    Bidiagonalize(B, L, R);
    float scale = 0.0f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            scale = std::max(scale, std::fabs(B[i][j]));

    for (int iteration = 0; iteration < ms_iSvdMaxIterations; ++iteration) {
        // An entry counts as negligible relative to its two diagonal neighbours, so the test does
        // not depend on the overall size of the matrix.
        for (int k = 0; k < 2; ++k)
            if (std::fabs(B[k][k + 1]) <=
                ms_fSvdEpsilon * (std::fabs(B[k][k]) + std::fabs(B[k + 1][k + 1])))
                B[k][k + 1] = 0.0f;
        if (B[0][1] == 0.0f && B[1][2] == 0.0f)
            break;
        // With B[0][1] zero and B[1][2] not, the block is 1..2; with the reverse it is 0..1; with
        // both nonzero it is 0..2.
        int first = B[0][1] == 0.0f ? 1 : 0;
        int last = B[1][2] == 0.0f ? 1 : 2;

        // A zero on the diagonal stalls the shifted step; rotate its superdiagonal away first.
        int zero = -1;
        for (int k = first; k <= last; ++k)
            if (std::fabs(B[k][k]) <= EPSILON * scale) {
                zero = k;
                break;
            }
        if (zero >= 0 && zero < last) {
            B[zero][zero] = 0.0f;
            // Turning row `zero` against the rows below moves its superdiagonal entry to the right
            // until it leaves the block. Row `zero` is then empty and the block falls apart there.
            for (int j = zero + 1; j <= last; ++j) {
                float c = 1.0f, s = 0.0f;
                float r = std::hypot(B[j][j], B[zero][j]);
                if (r != 0.0f) {
                    c = B[j][j] / r;
                    s = B[zero][j] / r;
                }
                RotateRows(B, zero, j, c, s);
                RotateColumns(L, zero, j, c, s);
                B[zero][j] = 0.0f;
                B[j][zero] = 0.0f;
            }
        } else if (zero == last) {
            B[last][last] = 0.0f;
            // A zero in the last place has no rows below it, so its column is cleared instead,
            // from the bottom up, with rotations that go into R.
            for (int j = last - 1; j >= first; --j) {
                float c, s;
                Givens(B[j][j], B[j][last], c, s);
                RotateColumns(B, j, last, c, s);
                RotateRows(R, j, last, c, s);
                B[j][last] = 0.0f;
                B[last][j] = 0.0f;
            }
        } else {
            GolubKahanStep(B, L, R, first, last);
        }
    }

    for (int i = 0; i < 3; ++i) {
        S[i] = B[i][i];
        // S[i] scales row i of R, so flipping both keeps the product: -2 times (0, 1, 0) equals 2
        // times (0, -1, 0).
        if (S[i] < 0.0f) {
            S[i] = -S[i];
            for (int j = 0; j < 3; ++j)
                R[i][j] = -R[i][j];
        }
    }
}

// The inverse of SingularValueDecomposition, so R is taken as it comes and is not transposed.
void Matrix33::SingularValueComposition(const Matrix33& L, const Vector3& S, const Matrix33& R) {
    Matrix33 D = ZERO;
    D[0][0] = S.x;
    D[1][1] = S.y;
    D[2][2] = S.z;
    *this = L * D * R;
}

void Matrix33::Orthonormalize() {
    *this = GramSchmidt(*this);
}

// Splits M into a rotation Q, scales D and the shears U = (xy, xz, yz) of a unit upper triangular
// matrix, so that M = Q·diag(D)·U.
void Matrix33::QDUDecomposition(Matrix33& Q, Vector3& D, Vector3& U) const {
    Q = GramSchmidt(*this);
    // Negating a 3×3 matrix flips the sign of its determinant, so Q becomes a proper rotation and
    // the reflection shows up as negative scales: diag(1, 1, -1) gives D = (-1, -1, -1).
    if (Q.Determinant() < 0.0f)
        Q = -Q;
    Matrix33 Rt = Q.Transpose() * *this;
    D = Vector3(Rt[0][0], Rt[1][1], Rt[2][2]);
    // A collapsed axis gets shear 0 instead of a division by nearly nothing.
    auto shear = [](float r, float d) { return std::fabs(d) > kTiny ? r / d : 0.0f; };
    U = Vector3(shear(Rt[0][1], D.x), shear(Rt[0][2], D.x), shear(Rt[1][2], D.y));
}

// Finds the largest root of x³ + k2·x² + k1·x + k0, with the coefficients given lowest power
// first. It expects three real roots, as the characteristic polynomial of a symmetric matrix has.
float Matrix33::MaxCubicRoot(float coefficients[3]) {
    float k0 = coefficients[0];
    float k1 = coefficients[1];
    float k2 = coefficients[2];
    // For three real roots this quantity is half the sum of their squared differences. Near zero
    // they coincide at their mean: (-1, 3, -3) gives 9 - 9 = 0 and root 1.
    if (k2 * k2 - 3.0f * k1 <= 1e-6f)
        return -k2 / 3.0f;
    auto poly = [&](float x) { return ((x + k2) * x + k1) * x + k0; };
    // Start at or beyond the largest root so that Newton's method walks down onto it; from
    // 1 it could settle on a smaller root when two roots exceed 1.
    float x = std::max({std::fabs(k0), 1.0f + std::fabs(k1), 1.0f + std::fabs(k2)});
    float value = poly(x);
    for (int i = 0; i < 16 && std::fabs(value) > 1e-6f; ++i) {
        float slope = (3.0f * x + 2.0f * k2) * x + k1;
        // A flat slope would divide by zero, so the current estimate is kept.
        if (slope == 0.0f)
            break;
        x -= value / slope;
        value = poly(x);
    }
    return x;
}

// The largest singular value: the square root of the largest eigenvalue of MᵀM. For diag(3, 2, 1)
// that product is diag(9, 4, 1); divided by 9 its largest root is 1, and sqrt(9 · 1) gives 3.
float Matrix33::SpectralNorm() const {
    Matrix33 P = Transpose() * *this;
    float pmax = 0.0f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            pmax = std::max(pmax, std::fabs(P[i][j]));
    if (pmax <= kTiny)
        return 0.0f;
    // Scaling the largest entry to 1 suits the absolute tolerances in MaxCubicRoot; pmax is
    // multiplied back at the end.
    P = P * (1.0f / pmax);
    float k[3];
    // The coefficients of the characteristic polynomial: minus the determinant, the sum of the
    // principal 2-by-2 minors, and minus the trace.
    k[0] = -P.Determinant();
    k[1] = P[0][0] * P[1][1] - P[0][1] * P[1][0] + P[0][0] * P[2][2] - P[0][2] * P[2][0] +
           P[1][1] * P[2][2] - P[1][2] * P[2][1];
    k[2] = -(P[0][0] + P[1][1] + P[2][2]);
    float root = MaxCubicRoot(k);
    // Rounding can leave a tiny negative root, which sqrt would turn into NaN.
    return std::sqrt(pmax * std::max(root, 0.0f));
}

void Matrix33::ToAxisAngle(Vector3& axis, float& angle) const {
    float trace = m[0][0] + m[1][1] + m[2][2];
    // The trace of a rotation is 1 + 2·cos(angle), so the angle comes out in [0, π].
    angle = std::acos(Clamp1(0.5f * (trace - 1.0f)));
    if (angle <= 0.0f) {
        axis = Vector3(1.0f, 0.0f, 0.0f);
        return;
    }
    // For a rotation this is 2·sin(angle) times the axis, so its length fades near no turn and
    // near a half turn.
    Vector3 v(m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]);
    if (angle < kPi && v.length() > 0.001f) {
        axis = v;
        axis.normalize();
        return;
    }
    // A short skew part below a quarter turn means almost no rotation; the axis then hardly
    // matters and a fixed one is returned.
    if (angle < 0.5f * kPi) {
        axis = Vector3(0.0f, 1.0f, 0.0f);
        return;
    }
    // Near a half turn the skew part vanishes; R ≈ 2aaᵀ − I, so the axis comes from the
    // largest diagonal element and the symmetric off-diagonal ones.
    int i = 0;
    if (m[1][1] > m[i][i])
        i = 1;
    if (m[2][2] > m[i][i])
        i = 2;
    int j = (i + 1) % 3;
    int k = (i + 2) % 3;
    // For a half turn the sum under the root is 4·a[i]², so half is |a[i]|. A half turn about z,
    // diag(-1, -1, 1), gives sqrt(4) / 2 = 1 and the axis (0, 0, 1).
    float half = 0.5f * std::sqrt(std::max(m[i][i] - m[j][j] - m[k][k] + 1.0f, 0.0f));
    axis = Vector3();
    axis[i] = half;
    if (half > kTiny) {
        axis[j] = 0.25f * (m[i][j] + m[j][i]) / half;
        axis[k] = 0.25f * (m[i][k] + m[k][i]) / half;
    }
    // Keep the sense of rotation that the skew part still shows.
    if (v.dot(axis) < 0.0f)
        axis = -axis;
    axis.normalize();
}

// Rodrigues' formula. The axis must have unit length, otherwise the result is not a rotation.
// About z by a quarter turn, c = 0 and s = 1 give m[1][0] = 1 and m[0][1] = -1.
void Matrix33::FromAxisAngle(const Vector3& axis, float angle) {
    float c = std::cos(angle);
    float s = std::sin(angle);
    float t = 1.0f - c;
    float x = axis.x, y = axis.y, z = axis.z;
    m[0][0] = c + t * x * x;
    m[0][1] = t * x * y - s * z;
    m[0][2] = t * x * z + s * y;
    m[1][0] = t * x * y + s * z;
    m[1][1] = c + t * y * y;
    m[1][2] = t * y * z - s * x;
    m[2][0] = t * x * z - s * y;
    m[2][1] = t * y * z + s * x;
    m[2][2] = c + t * z * z;
}

// Multiplying a column vector applies the rotation about k first and the one about i last.
void Matrix33::FromEulerAngles(int i, int j, int k, float a, float b, float c) {
    *this = AxisRotation(i, a) * AxisRotation(j, b) * AxisRotation(k, c);
}

// For R = R_i(a)·R_j(b)·R_k(c) the element (i, k) is ±sin b; the sign and the pairs
// feeding atan2 depend on whether i, j, k is a cyclic order of x, y, z.
bool Matrix33::ToEulerAngles(int i, int j, int k, float& a, float& b, float& c) const {
    float sign = (j - i + 3) % 3 == 1 ? 1.0f : -1.0f;
    float sb = Clamp1(sign * m[i][k]);
    // Within 1e-6 of ±1 the outer pairs shrink to cos b < 0.0015 and carry mostly rounding
    // noise; treating that as the lock costs less angle than reading the noise.
    if (std::fabs(sb) < 1.0f - EPSILON) {
        b = std::asin(sb);
        // Both arguments carry the factor cos b, which is positive here, so it cancels and atan2
        // finds the right quadrant.
        a = std::atan2(-sign * m[j][k], m[k][k]);
        c = std::atan2(-sign * m[i][j], m[i][i]);
        return true;
    }
    // Gimbal lock: only a + c or a − c is defined. Take c = 0 and read a off what remains
    // once the middle rotation is undone.
    b = sb > 0.0f ? 0.5f * kPi : -0.5f * kPi;
    c = 0.0f;
    // With c taken as 0, removing the rotation about j leaves a pure rotation about i, whose sine
    // and cosine sit at (q, p) and (p, p) as in AxisRotation.
    Matrix33 N = *this * AxisRotation(j, b).Transpose();
    int p = (i + 1) % 3;
    int q = (i + 2) % 3;
    a = std::atan2(N[q][p], N[p][p]);
    return false;
}

// The letters give the product from left to right: XYZ stands for Rx(a)·Ry(b)·Rz(c), and the five
// variants below follow the same scheme.
bool Matrix33::ToEulerAnglesXYZ(float& a, float& b, float& c) const {
    return ToEulerAngles(0, 1, 2, a, b, c);
}
bool Matrix33::ToEulerAnglesXZY(float& a, float& b, float& c) const {
    return ToEulerAngles(0, 2, 1, a, b, c);
}
bool Matrix33::ToEulerAnglesYXZ(float& a, float& b, float& c) const {
    return ToEulerAngles(1, 0, 2, a, b, c);
}
bool Matrix33::ToEulerAnglesYZX(float& a, float& b, float& c) const {
    return ToEulerAngles(1, 2, 0, a, b, c);
}
bool Matrix33::ToEulerAnglesZXY(float& a, float& b, float& c) const {
    return ToEulerAngles(2, 0, 1, a, b, c);
}
bool Matrix33::ToEulerAnglesZYX(float& a, float& b, float& c) const {
    return ToEulerAngles(2, 1, 0, a, b, c);
}
void Matrix33::FromEulerAnglesXYZ(float a, float b, float c) {
    FromEulerAngles(0, 1, 2, a, b, c);
}
void Matrix33::FromEulerAnglesXZY(float a, float b, float c) {
    FromEulerAngles(0, 2, 1, a, b, c);
}
void Matrix33::FromEulerAnglesYXZ(float a, float b, float c) {
    FromEulerAngles(1, 0, 2, a, b, c);
}
void Matrix33::FromEulerAnglesYZX(float a, float b, float c) {
    FromEulerAngles(1, 2, 0, a, b, c);
}
void Matrix33::FromEulerAnglesZXY(float a, float b, float c) {
    FromEulerAngles(2, 0, 1, a, b, c);
}
void Matrix33::FromEulerAnglesZYX(float a, float b, float c) {
    FromEulerAngles(2, 1, 0, a, b, c);
}

// One reflection in the (y, z) plane clears m02; the matrix becomes that reflection.
void Matrix33::Tridiagonal(float diag[3], float subdiag[3]) {
    float a = m[0][0], b = m[0][1], c = m[0][2];
    float d = m[1][1], e = m[1][2], f = m[2][2];
    diag[0] = a;
    // Index 2 has no matrix entry behind it, but QLAlgorithm writes there as it sweeps.
    subdiag[2] = 0.0f;
    float ell = std::hypot(b, c);
    // m02 is already negligible, so no reflection is needed and the entries are taken over as they
    // are.
    if (std::fabs(c) <= kTiny || ell <= kTiny) {
        diag[1] = d;
        diag[2] = f;
        subdiag[0] = b;
        subdiag[1] = e;
        *this = IDENTITY;
        return;
    }
    // With b = 3 and c = 4, ell is 5 and the unit pair (0.6, 0.8) turns row 0 from (a, 3, 4) into
    // (a, 5, 0).
    b /= ell;
    c /= ell;
    float q = 2.0f * b * e + c * (f - d);
    diag[1] = d + c * q;
    diag[2] = f - c * q;
    subdiag[0] = ell;
    subdiag[1] = e - b * q;
    *this = Matrix33(1.0f, 0.0f, 0.0f, 0.0f, b, c, 0.0f, c, -b);
}

// Turns diag into eigenvalues by implicitly shifted QL sweeps and applies the rotations to the
// columns of this matrix. It must start with the transform left by Tridiagonal, so that column i
// ends as the eigenvector for diag[i]. Returns false if an eigenvalue needs more than 32 sweeps.
bool Matrix33::QLAlgorithm(float diag[3], float subdiag[3]) {
    for (int l = 0; l < 3; ++l) {
        int iteration = 0;
        for (;;) {
            int n = l;
            // Finds the end n of the coupled block that starts at l; n == l means diag[l] has
            // settled.
            for (; n < 2; ++n) {
                float dd = std::fabs(diag[n]) + std::fabs(diag[n + 1]);
                if (std::fabs(subdiag[n]) <= 1e-7f * dd)
                    break;
            }
            if (n == l)
                break;
            if (iteration++ == 32)
                return false;
            float g = (diag[l + 1] - diag[l]) / (2.0f * subdiag[l]);
            float r = std::hypot(g, 1.0f);
            // g starts as diag[n] minus the shift. With diag = (2, 2), subdiag[0] = 1 and n = 1 it
            // is 1, and the sweep gives p = 1, hence the eigenvalues 1 and 3 in a single pass.
            g = diag[n] - diag[l] + subdiag[l] / (g + (g >= 0.0f ? r : -r));
            float s = 1.0f, c = 1.0f, p = 0.0f;
            bool deflated = false;
            for (int i = n - 1; i >= l; --i) {
                float f = s * subdiag[i];
                float b = c * subdiag[i];
                r = std::hypot(f, g);
                subdiag[i + 1] = r;
                // Both parts of the rotation vanished, so the block splits here: the pending p is
                // settled and the search for a block starts again.
                if (r == 0.0f) {
                    diag[i + 1] -= p;
                    subdiag[n] = 0.0f;
                    deflated = true;
                    break;
                }
                s = f / r;
                c = g / r;
                g = diag[i + 1] - p;
                r = (diag[i] - g) * s + 2.0f * c * b;
                p = s * r;
                diag[i + 1] = g + p;
                g = c * r - b;
                // Applies the same rotation to columns i and i + 1, keeping the vectors in step
                // with the diagonal.
                for (int row = 0; row < 3; ++row) {
                    float t = m[row][i + 1];
                    m[row][i + 1] = s * m[row][i] + c * t;
                    m[row][i] = c * m[row][i] - s * t;
                }
            }
            if (deflated)
                continue;
            diag[l] -= p;
            subdiag[l] = g;
            subdiag[n] = 0.0f;
        }
    }
    return true;
}

// Needs a symmetric matrix. vectors[i] belongs to values[i]; the values are not sorted.
void Matrix33::EigenSolveSymmetric(float values[3], Vector3 vectors[3]) const {
    Matrix33 Q = *this;
    float subdiag[3];
    Q.Tridiagonal(values, subdiag);
    Q.QLAlgorithm(values, subdiag);
    for (int i = 0; i < 3; ++i)
        vectors[i] = Q.GetColumn(i);
    // The reflection in Tridiagonal can leave the vectors left-handed. A negated eigenvector is
    // still one, so flipping the third restores a right-handed set.
    if (vectors[0].cross(vectors[1]).dot(vectors[2]) < 0.0f)
        vectors[2] = -vectors[2];
}

// Forms u·vᵀ, with u along the rows and v along the columns: (1, 2, 3) and (4, 5, 6) give
// out[1][2] = 2 · 6 = 12.
void Matrix33::TensorProduct(const Vector3& u, const Vector3& v, Matrix33& out) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out.m[i][j] = u[i] * v[j];
}
