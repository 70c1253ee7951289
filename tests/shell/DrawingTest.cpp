/*
 * Checks the drawing helpers: parsing and writing hex colours, clamping with the lower bound
 * applied first, angles and distances between points, the short-way difference of two angles, and
 * the vector products.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shell/Drawing.h"

TEST(DrawingTest, HexColourReadsSixDigitsOrTheDollarFFForm) {
    struct Case {
        const char* text;
        int r, g, b;
    };
    const Case cases[] = {
        {"FF8000", 255, 128, 0}, {"ff8000", 255, 128, 0}, {"$FFFF8000", 255, 128, 0}, {"00ff00", 0, 255, 0},
        {"zz1x0g", 0, 1, 0},     // a pair stops at its first non-digit
        {"ABCDEFG", 0xDE, 15, 0},   // 7 characters: the first three dropped, missing ones are spaces
    };
    for (const Case& c : cases) {
        int r = -1, g = -1, b = -1;
        HexColour(c.text, r, g, b);
        EXPECT_EQ(r, c.r) << c.text;
        EXPECT_EQ(g, c.g) << c.text;
        EXPECT_EQ(b, c.b) << c.text;
    }
    int r = 7, g = 8, b = 9;
    // A five-character string leaves all three outputs unchanged, so the 7, 8 and 9 packed into
    // 70809 are proven untouched.
    HexColour("00000", r, g, b);
    EXPECT_EQ(r * 10000 + g * 100 + b, 70809);
}

TEST(DrawingTest, ColourToHexUsesTheLowEightBits) {
    EXPECT_EQ(ColourToHex({255, 128, 0}, "$FF"), "$FFFF8000");
    // Only the low eight bits are written: 256 gives 00, -1 gives FF and 10 gives 0A.
    EXPECT_EQ(ColourToHex({256, -1, 10}, ""), "00FF0A");
    int r = 0, g = 0, b = 0;
    HexColour(ColourToHex({12, 34, 56}, "$FF"), r, g, b);
    EXPECT_EQ(r, 12);
    EXPECT_EQ(g, 34);
    EXPECT_EQ(b, 56);
}

TEST(DrawingTest, ClampingLowerBoundFirst) {
    int i = 4;
    // 4 is first raised to the lower bound 5 and then lowered to 3, so the upper bound wins when
    // min exceeds max.
    ValidateMinMax(i, 5, 3);
    EXPECT_EQ(i, 3);
    i = 10;
    ValidateMinMax(i, 0, 5);
    EXPECT_EQ(i, 5);
    float f = std::nanf("");
    ValidateMinMaxFloat(f, 1.0f, 2.0f);
    // A NaN becomes the lower bound.
    EXPECT_EQ(f, 1.0f);
    double d = -4.0;
    ValidateMinMaxDouble(d, -1.0, 1.0);
    EXPECT_EQ(d, -1.0);
}

TEST(DrawingTest, DirectionsAndDistances) {
    EXPECT_FLOAT_EQ(GetDirection(0, 0, 1, 0), 0.0f);
    EXPECT_FLOAT_EQ(GetDirection(0, 0, 0, 1), 90.0f);
    EXPECT_FLOAT_EQ(GetDirection(0, 0, -1, 0), 180.0f);
    EXPECT_FLOAT_EQ(GetDirection(0, 0, 0, -1), 270.0f);
    EXPECT_FLOAT_EQ(GetDirection(3, 3, 3, 3), 0.0f);
    EXPECT_FLOAT_EQ(GetDistance(0, 0, 3, 4), 5.0f);
}

TEST(DrawingTest, AngleDifferenceTakesTheShorterWay) {
    struct Case {
        float a1, a2;
        int absolute;
        float expected;
    };
    // The result is a2 minus a1 taken the short way round, signed unless absolute is 1. An exact
    // half turn keeps the sign of a2 minus a1.
    const Case cases[] = {{350, 10, 0, 20}, {10, 350, 0, -20}, {10, 350, 1, 20}, {0, 180, 0, 180},
                          {180, 0, 0, -180}, {90, 90, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(GetDiffBetweenTwoAngles(c.a1, c.a2, c.absolute), c.expected, 1e-3f) << c.a1 << "," << c.a2;
    }
}

TEST(DrawingTest, PerpDotAndVectors) {
    shell::TVector x, y;
    x.x = 1;
    y.y = 1;
    // The results match the 2-D cross product x.x*y.y - x.y*y.x: 1 one way round and -1 the other.
    EXPECT_FLOAT_EQ(perp_dot(x, y), 1.0f);
    EXPECT_FLOAT_EQ(perp_dot(y, x), -1.0f);
    y.z = 5;
    x.z = 2;
    // The dot product includes z: x = (1, 0, 2) and y = (0, 1, 5) give 2*5 = 10.
    EXPECT_FLOAT_EQ(x.Dot(y), 10.0f);
    EXPECT_FLOAT_EQ(x.Copy2Vec()->z, 2.0f);
}

TEST(DrawingTest, VerifyAngleBringsIntoRange) {
    const std::pair<float, float> cases[] = {{-10, 350}, {720, 0}, {359.5f, -0.5f}, {45, 45}};
    for (const auto& [in, out] : cases) {
        float a = in;
        VerifyAngle(a);
        EXPECT_FLOAT_EQ(a, out) << in;
    }
}
