// The 2D vector's angles, reflection, normalisation and guarded division, and the value wrap.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/TVec2.h"

namespace {

TEST(TVec2, AngleDifferencesIncludingANullVector) {
    struct Case {
        float ax, ay, bx, by, dif;
    };
    // The expected difference is the smaller angle between the two directions, whatever their
    // order or length: (3,3) and (-2,2) have dot product 3*-2 + 3*2 = 0, so they are 90 apart.
    const Case cases[] = {{1, 0, 0, 1, 90}, {1, 0, -1, 0, 180}, {1, 0, 1, 0, 0}, {0, -1, -1, 0, 90}, {3, 3, -2, 2, 90}};
    for (const Case& c : cases) {
        EXPECT_NEAR(TVec2::Create(c.ax, c.ay)->GetAngleDif(TVec2::Create(c.bx, c.by)), c.dif, 1e-4f)
            << c.ax << "," << c.ay << " " << c.bx << "," << c.by;
    }
    // A null other vector gives 0 rather than failing.
    EXPECT_FLOAT_EQ(TVec2::Create(1, 0)->GetAngleDif(nullptr), 0.0f);
    // The angle is signed: a vector straight down the y axis reads -90, not 270.
    EXPECT_NEAR(TVec2::Create(0, -2)->GetAngle(), -90.0f, 1e-5f);
}

TEST(TVec2, ReflectionNormalisationAndRotation) {
    auto v = TVec2::Create(1, -1);
    // The result (1,1) is (1,-1) less twice its part along the unit normal (0,1), so a normal of
    // length 5 acts as if it had length 1.
    auto r = v->Reflected(TVec2::Create(0, 5));
    EXPECT_NEAR(r->x, 1.0f, 1e-6f);
    EXPECT_NEAR(r->y, 1.0f, 1e-6f);
    // Reflected returns a new vector and leaves v as it was.
    EXPECT_FLOAT_EQ(v->x, 1.0f);
    EXPECT_FLOAT_EQ(v->y, -1.0f);

    auto n = TVec2::Create(3, 4)->Normalized();
    EXPECT_FLOAT_EQ(n->x, 0.6f);
    EXPECT_FLOAT_EQ(n->y, 0.8f);
    // A zero vector normalises to zero instead of dividing by its zero magnitude.
    auto z = TVec2::Create(0, 0)->Normalized();
    EXPECT_FLOAT_EQ(z->x, 0.0f);
    EXPECT_FLOAT_EQ(z->y, 0.0f);

    auto t = TVec2::Create(2, 0);
    // Rotate takes degrees and changes t in place: 90 turns (2,0) into (0,2).
    t->Rotate(90);
    EXPECT_NEAR(t->x, 0.0f, 1e-6f);
    EXPECT_NEAR(t->y, 2.0f, 1e-6f);
    EXPECT_FLOAT_EQ(TVec2::Create(3, 4)->GetMagnitude(), 5.0f);
    // 3*2 + 4*-1 = 2.
    EXPECT_FLOAT_EQ(TVec2::Create(3, 4)->DotProduct(TVec2::Create(2, -1)), 2.0f);
    EXPECT_EQ(TVec2::Copy(nullptr), nullptr);
}

TEST(TVec2, ArithmeticWithNullAndZeroOperands) {
    auto v = TVec2::Create(4, 6);
    // Each null operand leaves v as it was.
    v->AddVec(nullptr);
    v->SubtractVec(nullptr);
    v->MultiplyVec(nullptr);
    v->DivideVec(nullptr);
    v->Divide(2, 0);   // refused: a zero factor
    EXPECT_FLOAT_EQ(v->x, 4.0f);
    EXPECT_FLOAT_EQ(v->y, 6.0f);
    // 4/2 and 6/3 both give 2.
    v->Divide(2, 3);
    EXPECT_FLOAT_EQ(v->x, 2.0f);
    EXPECT_FLOAT_EQ(v->y, 2.0f);
    v->DivideVec(TVec2::Create(2, 0));   // not refused: y is no longer a number you can use
    EXPECT_FLOAT_EQ(v->x, 1.0f);
    EXPECT_FALSE(std::isfinite(v->y));
}

TEST(WrapValue, WrapsIntoThePeriod) {
    // Results lie in [0, 360): -90 gains one period to 270, 360 itself maps to 0, and -720.5 gains
    // three periods to 359.5.
    EXPECT_FLOAT_EQ(WrapValue(-90.0f, 360), 270.0f);
    EXPECT_FLOAT_EQ(WrapValue(450.0f, 360), 90.0f);
    EXPECT_FLOAT_EQ(WrapValue(360.0f, 360), 0.0f);
    EXPECT_FLOAT_EQ(WrapValue(-720.5f, 360), 359.5f);
}

}  // namespace
