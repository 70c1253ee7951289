/*
 * Checks the small string, colour, array, list and geometry helpers against tables of inputs and
 * expected outputs, covering the empty, out-of-range and duplicate cases each one has to survive.
 * Each row's input is streamed into the failure message, so a failing row names itself. The
 * weighted-pick test seeds the shared generator with SeedRnd before drawing.
 */
#include <gtest/gtest.h>

#include "services/QorMisc.h"
#include "services/Random.h"

using Pieces = std::vector<std::string>;

TEST(StringHelpersTest, SplitString) {
    struct Case {
        const char* text;
        Pieces pieces;
    };
    // A text with n separators always gives n+1 pieces, so the empty text gives one empty piece
    // and "/" gives two.
    const Case cases[] = {
        {"pan_settings/lbl_version", {"pan_settings", "lbl_version"}},
        {"", {""}},
        {"plain", {"plain"}},
        {"a/", {"a", ""}},
        {"/a", {"", "a"}},
        {"a//b", {"a", "", "b"}},
        {"/", {"", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(qor_SplitString(c.text, '/'), c.pieces) << c.text;
    EXPECT_EQ(qor_SplitString("two  words", ' '), (Pieces{"two", "", "words"}));
}

TEST(StringHelpersTest, SelectStringFindsLastMatchWithoutCase) {
    const Pieces items{"zero", "Match", "MATCH", "other"};
    // Matching ignores case and the last match wins: "Match" and "MATCH" both match, and index 2
    // is returned. Not found returns -1000, not -1.
    EXPECT_EQ(qor_SelectString(items, "match"), 2);
    EXPECT_EQ(qor_SelectString(items, "none"), -1000);
    EXPECT_EQ(qor_SelectString({}, "x"), -1000);
}

TEST(StringHelpersTest, FormatFloatCutsWithoutRounding) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // Digits are cut, not rounded: 2.675f is stored just below 2.675, so it gives "2.67". Zero
    // decimals still leaves the point ("1."), and a request for 20 gives only 8.
    const Case cases[] = {
        {2.675f, 2, "2.67"},  {1.5f, 2, "1.50"}, {-1.5f, 2, "-1.50"},       {1.5f, 0, "1."},
        {1.5f, 20, "1.50000000"}, {1e10f, 2, "1.00"}, {0.0f, 3, "0.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(qor_Format_Float(c.value, c.decimals), c.text) << c.value;
}

TEST(ColourHelpersTest, HexColour) {
    struct Case {
        const char* text;
        int r, g, b;
    };
    // Channels start at 1, 2, 3 so that untouched ones show.
    const Case cases[] = {
        {"FF8000", 255, 128, 0}, {"ff8000", 255, 128, 0}, {"FF800", 1, 2, 3}, {"#FF8000", 1, 2, 3},
        {"", 1, 2, 3},           {"zzzzzz", 0, 0, 0},     {"Fz80z1", 15, 128, 0},
    };
    for (const Case& c : cases) {
        int r = 1, g = 2, b = 3;
        EXPECT_EQ(qor_HexColour(c.text, r, g, b), 0);
        EXPECT_EQ(r, c.r) << c.text;
        EXPECT_EQ(g, c.g) << c.text;
        EXPECT_EQ(b, c.b) << c.text;
    }
    EXPECT_EQ(qor_ColourToHex({255, 128, 0}), "FF8000");
    // Each channel keeps its low 8 bits: 300 is 0x12C, giving "2C", and -1 gives "FF".
    EXPECT_EQ(qor_ColourToHex({300, -1, 10}), "2CFF0A");
}

TEST(ArrayHelpersTest, RemoveMovesLastIntoTheGap) {
    std::vector<int> a{10, 20, 30, 40};
    // The removed value is returned and the last element fills its slot, so order is not kept:
    // removing index 1 of {10,20,30,40} leaves {10,40,30}.
    EXPECT_EQ(RemoveArrayElement(a, 1), 20);
    EXPECT_EQ(a, (std::vector<int>{10, 40, 30}));
    EXPECT_EQ(RemoveArrayElement(a, 2), 30);
    EXPECT_EQ(a, (std::vector<int>{10, 40}));
    Pieces s{"a", "b", "c"};
    RemoveArrayElementStr(s, 0);
    EXPECT_EQ(s, (Pieces{"c", "b"}));

    std::vector<int> empty;
    // An empty vector gives 0 rather than failing.
    EXPECT_EQ(RemoveRandomElement(empty), 0);
    std::vector<int> one{7};
    EXPECT_EQ(RemoveRandomElement(one), 7);
    EXPECT_TRUE(one.empty());
}

TEST(ArrayHelpersTest, RandomElementFollowsWeights) {
    EXPECT_EQ(qor_RandomElement({}, 10), -1);
    SeedRnd(12345);
    for (int i = 0; i < 200; ++i) {
        const int pick = qor_RandomElement({0, 5, 0, 5}, 10);
        EXPECT_TRUE(pick == 1 || pick == 3) << pick;
    }
    // A total above the weights' sum can land past the end.
    bool sawEnd = false;
    // With weight 1 and a total of 100, most draws return 1, which is weights.size().
    for (int i = 0; i < 200 && !sawEnd; ++i) sawEnd = qor_RandomElement({1}, 100) == 1;
    EXPECT_TRUE(sawEnd);
}

TEST(ArrayHelpersTest, SmallHelpers) {
    std::vector<int> a{4, 5, 4};
    // The first index is returned when the value appears more than once.
    EXPECT_EQ(qor_ArrayContainsInt(a, 4), 0);
    EXPECT_EQ(qor_ArrayContainsInt(a, 9), -1);
    qor_AddElement(a, 9);
    qor_AddArray(a, {1, 2});
    EXPECT_EQ(a, (std::vector<int>{4, 5, 4, 9, 1, 2}));
    int x = 1, y = 2;
    qor_SwapInts(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
}

TEST(ListHelpersTest, ListTypeAndListHelpers) {
    ListType a, b, c;
    TObjectList list;
    EXPECT_EQ(qor_ListFirst(list), nullptr);
    a.AddLast(list);
    b.AddLast(list);
    c.AddFirst(list);
    EXPECT_EQ(list, (TObjectList{&c, &a, &b}));
    a.Remove();
    EXPECT_EQ(list, (TObjectList{&c, &b}));
    EXPECT_FALSE(a.InList());
    a.Remove();   // not in a list: nothing happens
    EXPECT_EQ(qor_ListFirst(list), &c);

    // Null entries are skipped while appending, but duplicates are kept.
    TObjectList more{&a, nullptr, &a};
    qor_AddList(list, more);
    EXPECT_EQ(list, (TObjectList{&c, &b, &a, &a}));
}

TEST(LineIntersectionTest, Cases) {
    // x and y are written only when 1 is returned; every case below returns 0 and leaves them at
    // -1.
    float x = -1, y = -1;
    EXPECT_EQ(qor_LineIntersection(x, y, 0, 0, 10, 10, 0, 10, 10, 0), 1);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FLOAT_EQ(y, 5);
    x = y = -1;
    EXPECT_EQ(qor_LineIntersection(x, y, 0, 0, 1, 1, 0, 10, 10, 0), 0);      // lines cross beyond segment 1
    EXPECT_EQ(qor_LineIntersection(x, y, 0, 0, 10, 0, 0, 1, 10, 1), 0);      // parallel
    EXPECT_EQ(qor_LineIntersection(x, y, 0, 0, 10, 0, 2, 0, 8, 0), 0);       // collinear overlap
    EXPECT_EQ(qor_LineIntersection(x, y, 0, 5, 10, 5, 5, 0, 5, 10), 0);      // vertical segment 2
    EXPECT_FLOAT_EQ(x, -1);
    EXPECT_FLOAT_EQ(y, -1);
}
