/*
 * Checks the engine's matrix, vector and quaternion math against hand-worked values and
 * independent reference code. A TMatrix grid is column-major: grid[i] is column i, grid[3][0..2]
 * holds the translation and grid[i][3] the bottom row. Local helpers build identities, compare
 * columns or whole matrices within kTol, and form a full reference product.
 */
#include "engine3d/TMatrix.h"
#include "engine3d/TQuaternion.h"
#include "engine3d/TVector.h"

#include <gtest/gtest.h>

#include <cmath>


namespace {

constexpr float kTol = 1e-4f;

TMatrix Identity() {
    TMatrix m;
    m.LoadIdentity();
    return m;
}

void ExpectColumn(const TMatrix& m, int i, float a, float b, float c, float d) {
    EXPECT_NEAR(m.grid[i][0], a, kTol) << "column " << i;
    EXPECT_NEAR(m.grid[i][1], b, kTol) << "column " << i;
    EXPECT_NEAR(m.grid[i][2], c, kTol) << "column " << i;
    EXPECT_NEAR(m.grid[i][3], d, kTol) << "column " << i;
}

void ExpectMatrixNear(const TMatrix& a, const TMatrix& b, float tol = kTol) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(a.grid[i][j], b.grid[i][j], tol) << i << "," << j;
}

// Full 4x4 product in column-major terms, for comparison.
TMatrix FullProduct(const TMatrix& a, const TMatrix& b) {
    // Cell (row j, column i) sums a's row j times b's column i over k, so b acts on a vector
    // first; unlike the in-place Multiply, it also fills the bottom row.
    TMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.grid[k][j] * b.grid[i][k];
            r.grid[i][j] = s;
        }
    return r;
}

const float kS30 = 0.5f, kC30 = 0.8660254f;

}  // namespace

TEST(TMatrixTest, NewIsZeroAndLoadIdentityGivesIdentity) {
    TMatrix m;
    for (auto& col : m.grid)
        for (float v : col) EXPECT_EQ(v, 0.0f);
    m.LoadIdentity();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(m.grid[i][j], i == j ? 1.0f : 0.0f);
}

// Translate(2,3,5) lands in column 3. RotatePitch(30) turns the y axis toward +z, RotateYaw(30)
// turns x toward -z, and RotateRoll(30) turns x toward +y.
TEST(TMatrixTest, SingleOperationsOnIdentity) {
    TMatrix t = Identity();
    t.Translate(2, 3, 5);
    ExpectColumn(t, 3, 2, 3, 5, 1);

    TMatrix p = Identity();
    p.RotatePitch(30);
    ExpectColumn(p, 1, 0, kC30, kS30, 0);
    ExpectColumn(p, 2, 0, -kS30, kC30, 0);

    TMatrix y = Identity();
    y.RotateYaw(30);
    ExpectColumn(y, 0, kC30, 0, -kS30, 0);
    ExpectColumn(y, 2, kS30, 0, kC30, 0);

    TMatrix r = Identity();
    r.RotateRoll(30);
    ExpectColumn(r, 0, kC30, kS30, 0, 0);
    ExpectColumn(r, 1, -kS30, kC30, 0, 0);
}

// The rolled, translated base makes call order visible: Rotate(p, y, r) must equal yaw, then
// pitch, then roll. The cases include angles past 180 degrees.
TEST(TMatrixTest, RotateIsYawThenPitchThenRoll) {
    struct Case { float p, y, r; };
    for (const Case c : {Case{30, 0, 0}, Case{0, 30, 0}, Case{0, 0, 30}, Case{10, 20, 30}, Case{-75, 140, 200}}) {
        TMatrix base = Identity();
        base.RotateRoll(12);
        base.Translate(1, 2, 3);
        TMatrix a = base, b = base;
        a.Rotate(c.p, c.y, c.r);
        b.RotateYaw(c.y);
        b.RotatePitch(c.p);
        b.RotateRoll(c.r);
        ExpectMatrixNear(a, b);
    }
}

// The in-place operations write only the top three cells of each column, so the odd values planted
// in the bottom row survive.
TEST(TMatrixTest, InPlaceOperationsLeaveBottomRowAlone) {
    TMatrix m = Identity();
    m.grid[0][3] = 7;
    m.grid[1][3] = 8;
    m.grid[2][3] = 9;
    m.grid[3][3] = 4;
    TMatrix other = Identity();
    other.Translate(1, 1, 1);
    m.Multiply(other);
    m.Translate(1, 2, 3);
    m.Scale(2, 3, 4);
    m.Rotate(10, 20, 30);
    EXPECT_EQ(m.grid[0][3], 7);
    EXPECT_EQ(m.grid[1][3], 8);
    EXPECT_EQ(m.grid[2][3], 9);
    EXPECT_EQ(m.grid[3][3], 4);
}

// Both inputs keep the bottom row 0,0,0,1, where Multiply agrees with the full product. Squaring
// checks Multiply when its argument is the matrix itself.
TEST(TMatrixTest, MultiplyMatchesFullProductAndSquaresItself) {
    TMatrix a = Identity();
    a.Rotate(15, 40, -20);
    a.Translate(3, -1, 2);
    a.Scale(1, 2, 0.5f);
    TMatrix b = Identity();
    b.Rotate(-60, 10, 5);
    b.Translate(-2, 4, 1);
    TMatrix ab = a;
    ab.Multiply(b);
    ExpectMatrixNear(ab, FullProduct(a, b));
    TMatrix sq = a;
    sq.Multiply(sq);
    ExpectMatrixNear(sq, FullProduct(a, a));
}

TEST(TMatrixTest, TranslateAfterRotationMovesAlongRotatedAxes) {
    TMatrix m = Identity();
    m.RotateYaw(90);
    m.Translate(0, 0, 1);
    ExpectColumn(m, 3, 1, 0, 0, 1);
}

// Inverse undoes rotation plus translation to within 1e-5, but not a scale: for a scale of 2, the
// product's first cell reads 4.
TEST(TMatrixTest, InverseOfRigidMatrixOnly) {
    TMatrix m = Identity();
    m.Rotate(25, -70, 33);
    m.Translate(4, 5, -6);
    TMatrix prod = m.Inverse();
    prod.Multiply(m);
    ExpectMatrixNear(prod, Identity(), 1e-5f);

    TMatrix s = Identity();
    s.Scale(2, 2, 2);
    TMatrix notId = s.Inverse();
    notId.Multiply(s);
    EXPECT_NEAR(notId.grid[0][0], 4.0f, kTol);
}

// +x gives yaw -90, +z gives 0 and -z gives -180. A vector rising toward +y has negative pitch,
// and the zero vector reads -90.
TEST(TVectorTest, YawPitchCompareAndLength) {
    EXPECT_NEAR(TVector::VectorYaw(1, 0, 0), -90, kTol);
    EXPECT_NEAR(TVector::VectorYaw(0, 0, 1), 0, kTol);
    EXPECT_NEAR(TVector::VectorYaw(0, 0, -1), -180, kTol);
    EXPECT_NEAR(TVector::VectorPitch(0, 1, 1), -45, kTol);
    EXPECT_NEAR(TVector::VectorPitch(0, -1, 1), 45, kTol);
    EXPECT_NEAR(TVector::VectorPitch(0, 0, 0), -90, kTol);
    EXPECT_EQ(TVector::VectorPitch(1, 1e-7f, 0), 0.0f);   // within 0.0001 degrees snaps to exactly 0

    const TVector a{1, 2, 3};
    struct Case { TVector other; int expected; };
    for (const Case& c : {Case{{1, 2, 3}, 0}, Case{{0, 5, 5}, 1}, Case{{2, 0, 0}, -1}, Case{{1, 2, 3.1f}, -1},
                          Case{{NAN, 2, 4}, -1}})
        EXPECT_EQ(a.Compare(c.other), c.expected) << c.other.x << "," << c.other.y << "," << c.other.z;

    // SetLength scales (3,0,4), whose length is 5, by 10/5 = 2 to give (6,0,8), and returns 0.
    // Normalizing a zero vector leaves NaN.
    TVector v{3, 0, 4};
    EXPECT_EQ(v.SetLength(10), 0.0f);
    EXPECT_NEAR(v.x, 6, kTol);
    EXPECT_NEAR(v.z, 8, kTol);
    TVector zero;
    zero.Normalize();
    EXPECT_TRUE(std::isnan(zero.x));

    const TVector c = TVector::Create(1, 0, 0).Cross({0, 1, 0});
    EXPECT_EQ(c.z, 1.0f);
    EXPECT_EQ(TVector::Create(1, 2, 3).Dot({4, 5, 6}), 32.0f);
}

// QuatToMat overwrites the rotation block and sets grid[3][3] from 0 to 1, while keeping the
// translation in grid[3][0..2].
TEST(TQuaternionTest, QuatToMatKeepsTranslationAndSnapsSmallCells) {
    TMatrix m;
    m.grid[3][0] = 19;
    m.grid[3][1] = 20;
    m.grid[3][2] = 21;
    m.grid[0][3] = 0.00005f;    // strictly inside the snap band
    m.grid[1][3] = 0.0001f;     // on the bound: survives
    TQuaternion::QuatToMat(1, 0, 0, 0, m);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(m.grid[i][j], i == j ? 1.0f : 0.0f);
    EXPECT_EQ(m.grid[3][0], 19);
    EXPECT_EQ(m.grid[3][2], 21);
    EXPECT_EQ(m.grid[0][3], 0.0f);
    EXPECT_EQ(m.grid[1][3], 0.0001f);
    EXPECT_EQ(m.grid[3][3], 1.0f);
}

namespace {

// The quaternion whose QuatToMat matrix equals m's 3x3 block.
void QuatOf(const TMatrix& m, float& w, float& x, float& y, float& z) {
    const auto& R = m.grid;   // read as the row-major rotation
    // Needs 1 + trace > 0, else w is 0 and the lines below divide by zero. The identity gives w =
    // 1 and x = y = z = 0.
    w = std::sqrt(1.0f + R[0][0] + R[1][1] + R[2][2]) / 2.0f;
    x = (R[2][1] - R[1][2]) / (4 * w);
    y = (R[0][2] - R[2][0]) / (4 * w);
    z = (R[1][0] - R[0][1]) / (4 * w);
}

}  // namespace

TEST(TQuaternionTest, QuatToEulerAngles) {
    // A half angle of 15 degrees makes a 30-degree turn: about x it reads as pitch +30, about y as
    // yaw -30, and about z as roll -30.
    const float c15 = std::cos(15 * 3.14159265f / 180), s15 = std::sin(15 * 3.14159265f / 180);
    struct Case { float w, x, y, z, p, yw, r; };
    for (const Case& c : {Case{c15, s15, 0, 0, 30, 0, 0}, Case{c15, 0, s15, 0, 0, -30, 0},
                          Case{c15, 0, 0, s15, 0, 0, -30}}) {
        float p, y, r;
        TQuaternion::QuatToEuler(c.w, c.x, c.y, c.z, p, y, r);
        EXPECT_NEAR(p, c.p, 1e-3);
        EXPECT_NEAR(y, c.yw, 1e-3);
        EXPECT_NEAR(r, c.r, 1e-3);
    }
    struct RotCase { float p, y, r, ep, ey, er; };
    // Passed through Rotate and QuatOf, (10,20,30) comes back with pitch negated. At pitch 90 the
    // yaw of 30 is lost, and yaw and roll both read 0.
    for (const RotCase& c : {RotCase{10, 20, 30, -10, 20, 30}, RotCase{90, 30, 0, -90, 0, 0}}) {
        TMatrix m = Identity();
        m.Rotate(c.p, c.y, c.r);
        float w, x, y, z;
        QuatOf(m, w, x, y, z);
        float p, yw, r;
        TQuaternion::QuatToEuler(w, x, y, z, p, yw, r);
        EXPECT_NEAR(p, c.ep, 0.05);
        EXPECT_NEAR(yw, c.ey, 0.05);
        EXPECT_NEAR(r, c.er, 0.05);
    }
}

TEST(TQuaternionTest, SlerpAlongTheShortArc) {
    auto rad = [](float d) { return d * 3.14159265f / 180; };
    // a and b use 5 and 45 degree angles about y, so the angle moves linearly in t: 0.5 gives 25,
    // and 1.5 extrapolates to 65. The negated b must give the same short-arc result.
    const float ay = std::sin(rad(5)), aw = std::cos(rad(5)), by = std::sin(rad(45)), bw = std::cos(rad(45));
    struct Case { float t, angle; };
    for (float sign : {1.0f, -1.0f})
        for (const Case& c : {Case{0, 5}, Case{1, 45}, Case{0.5f, 25}, Case{1.5f, 65}}) {
            float cx, cy, cz, cw;
            EXPECT_EQ(TQuaternion::Slerp(0, ay, 0, aw, 0, sign * by, 0, sign * bw, cx, cy, cz, cw, c.t), 0);
            EXPECT_NEAR(cy, std::sin(rad(c.angle)), 1e-4) << c.t << " sign " << sign;
            EXPECT_NEAR(cw, std::cos(rad(c.angle)), 1e-4) << c.t << " sign " << sign;
            EXPECT_NEAR(cx, 0, 1e-6);
        }

    float cx, cy, cz, cw;
    // Inputs 0.0005 apart per component return 1 and copy a. At 0.0011 apart they return 0, like
    // the cases above.
    EXPECT_EQ(TQuaternion::Slerp(0.1f, 0.2f, 0.3f, 0.9f, 0.1005f, 0.2005f, 0.3005f, 0.9005f, cx, cy, cz, cw, 0.7f), 1);
    EXPECT_EQ(cx, 0.1f);
    EXPECT_EQ(cw, 0.9f);
    EXPECT_EQ(TQuaternion::Slerp(0.1f, 0.2f, 0.3f, 0.9f, 0.1011f, 0.2011f, 0.3011f, 0.9011f, cx, cy, cz, cw, 0.7f), 0);

    TQuaternion::Slerp(0, 0, 0, 2, 0, 0, 2, 0, cx, cy, cz, cw, 0.5f);   // d = 0: b is negated
    // The length-2 inputs have dot 0, so they are 90 degrees apart. At t = 0.5 each weight is sin
    // 45 / sin 90 = 0.7071, so cz = 0.7071 * -2 and cw = 0.7071 * 2.
    EXPECT_NEAR(cz, -1.4142f, 1e-3);
    EXPECT_NEAR(cw, 1.4142f, 1e-3);
}
