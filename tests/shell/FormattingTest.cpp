/*
 * These tests check the shell's text helpers against fixed expected strings: reals, money,
 * thousands separators, cut floats, splitting, weekday names, week numbers, dates, positions and
 * times. Outputs that depend on the language are compared with GetLocaleText lookups instead of
 * literals, so they hold for whatever texts are loaded. Each table-driven loop streams its input
 * after the assertion, so a failure names the case.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "services/Locale.h"
#include "shell/Formatting.h"

TEST(FormattingTest, RealsAsPercentHashPoint9g) {
    const std::pair<double, std::string> cases[] = {
        {60.0, "60.0000000"},
        {static_cast<double>(0.01f), "0.00999999978"},
        {0.0, "0.00000000"},
        {50.0, "50.0000000"},
        {87.0, "87.0000000"},
        {-2.75, "-2.75000000"},
        {123456789.0, "123456789."},
        {1e10, "1.00000000e+10"},
        {0.0001, "0.000100000000"},
        {0.00001, "1.00000000e-05"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(RealToString(v), text) << v;
}

// A minus goes before the dollar sign and commas split every three digits. The smallest int is
// written as -2147483647 - 1 because 2147483648 does not fit an int literal, so its magnitude must
// format without overflow.
TEST(FormattingTest, Money) {
    const std::pair<int, std::string> cases[] = {
        {0, "$0"},
        {999, "$999"},
        {1000, "$1,000"},
        {-1500, "-$1,500"},
        {-1, "-$1"},
        {123456, "$123,456"},
        {1234567, "$1,234,567"},
        {2147483647, "$2,147,483,647"},
        {-2147483647 - 1, "-$2,147,483,648"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(GetStringCash(amount), text) << amount;
}

// Empty input stays empty; 15 digits get four commas, grouped from the right.
TEST(FormattingTest, ThousandsSeparatorsUpToFifteenDigits) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"123", "123"},
        {"1234", "1,234"},
        {"123456789012345", "123,456,789,012,345"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(GetStringNumberWithCommas(in), out) << in;
    // StrInsert puts text before the given byte index, so index 0 prepends.
    std::string s = "abef";
    StrInsert(s, "cd", 2);
    EXPECT_EQ(s, "abcdef");
    StrInsert(s, "<", 0);
    EXPECT_EQ(s, "<abcdef");
}

// Digits past the requested count are cut, not rounded: 66.666664 with one decimal gives 66.6 and
// -2.75 gives -2.7 (toward zero). Asking for 20 decimals of 0.5 yields only nine.
TEST(FormattingTest, FloatAsStringCutsWithoutRounding) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {66.666664f, 1, "66.6"}, {100.0f, 1, "100.0"}, {3.99f, 0, "3"},   {-2.75f, 1, "-2.7"},
        {0.0f, 1, "0.0"},        {2.675f, 2, "2.67"},  {1.5f, 2, "1.50"}, {0.5f, 20, "0.500000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetFloatAsString(c.value, c.decimals), c.text) << c.value;
}

// Every separator ends a field, so empty fields are kept: "" gives one empty field, a trailing or
// leading space adds an empty one, and two spaces give an empty middle field.
TEST(FormattingTest, SplitStringAtASpace) {
    using V = std::vector<std::string>;
    const std::pair<std::string, V> cases[] = {
        {"a b", V{"a", "b"}}, {"", V{""}}, {"a ", V{"a", ""}}, {" a", V{"", "a"}}, {"a  b", V{"a", "", "b"}},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(SplitString(in, " "), out) << "'" << in << "'";
}

// Day 0 is Sunday and 6 is Saturday; 7 and -1 fall outside and give an empty string.
TEST(FormattingTest, WeekdayNames) {
    EXPECT_EQ(GetStringDayOfTheWeek(1), GetLocaleText("day_Monday"));
    EXPECT_EQ(GetStringDayOfTheWeek(0), GetLocaleText("day_Sunday"));
    EXPECT_EQ(GetStringDayOfTheWeek(6), GetLocaleText("day_Saturday"));
    EXPECT_EQ(GetStringDayOfTheWeek(7), "");
    EXPECT_EQ(GetStringDayOfTheWeek(-1), "");
}

// Days before the year's first week start still count as week 1, so week 1 can span up to 14 days,
// for example 1 to 14 January 2008. A late December day can reach week 53, as in 2024.
TEST(FormattingTest, WeekOfTheYearAcrossYearEnds) {
    struct Case {
        int day, month, year, week;
    };
    const Case cases[] = {
        // 2007: 1 January has weekday 0.
        {1, 1, 2007, 1}, {8, 1, 2007, 1}, {9, 1, 2007, 2}, {31, 12, 2007, 52},
        // 2008: 1 January has weekday 1, so the first week start is 8 January.
        {1, 1, 2008, 1}, {14, 1, 2008, 1}, {15, 1, 2008, 2},
        // 2024, a leap year whose 1 January has weekday 0.
        {31, 12, 2024, 53}, {1, 1, 2025, 1},
    };
    // These pin the weekdays that the case comments rely on, so a wrong table fails here first.
    EXPECT_EQ(QorDate::Create(1, 1, 2007).GetWeekday(), 0);
    EXPECT_EQ(QorDate::Create(1, 1, 2008).GetWeekday(), 1);
    EXPECT_EQ(QorDate::Create(1, 1, 2024).GetWeekday(), 0);
    for (const Case& c : cases) {
        EXPECT_EQ(GetWeekOfTheYear(QorDate::Create(c.day, c.month, c.year)), c.week)
            << c.day << "/" << c.month << "/" << c.year;
    }
    // The localized "Week" text, a space, then the number.
    EXPECT_EQ(GetStringWeekOfTheYear(QorDate::Create(9, 1, 2007)), GetLocaleText("Week") + " 2");
}

// The second argument picks the month form: 1 uses the three-letter key, 0 the full month name;
// the day has no leading zero.
TEST(FormattingTest, DateText) {
    const QorDate d = QorDate::Create(5, 3, 2010);
    EXPECT_EQ(GetStringDate(d, 1), "5 " + GetLocaleText("tla_March") + " 2010");
    EXPECT_EQ(GetStringDate(d, 0), "5 " + GetLocaleText("month_March") + " 2010");
}

TEST(FormattingTest, PositionsAndTimes) {
    // Only 1, 2 and 3 themselves get st, nd and rd; 11 and 21 both take th.
    const std::pair<int, std::string> places[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {11, "11th"}, {21, "21th"},
                                                  {0, "0th"}};
    for (const auto& [n, text] : places) EXPECT_EQ(GetStringPosition(n), text);
    // Zero time prints the placeholder.
    EXPECT_EQ(GetStringTime(0, 0), "--:--:--");
    // 83456 ms is 1 min 23 s 456 ms; style 1 drops the minutes and keeps seconds and the first two
    // millisecond digits.
    EXPECT_EQ(GetStringTime(83456, 0), "01:23:456");
    EXPECT_EQ(GetStringTime(83456, 1), "23:45");
    // Milliseconds are padded to three digits.
    EXPECT_EQ(GetStringTime(61005, 0), "01:01:005");
}
