/*
 * Checks QorDate, which stores a date as a Julian day number (1 January 1900 is 2415021), against
 * the free qor_ functions, which count days from 1 January 1900 as 0, so the two scales differ by
 * 2415021. SetDate, ChangeDate and the string readers do not reject out-of-range days and months;
 * they count on into the neighbouring months and years. The two families number weekdays
 * differently: QorDate gives 0 for Monday, while qor_Weekday gives 1 for Monday and qor_Calendar
 * puts Sundays in column 0. The helpers rebuild the Gregorian calendar independently so that every
 * day can be checked.
 */
#include "services/QorDate.h"

#include <gtest/gtest.h>

#include <tuple>

#include "shell/Formatting.h"

namespace {

struct Ymd {
    int d, m, y;
};

Ymd DateOf(const QorDate& date) {
    Ymd r{};
    date.GetDate(r.d, r.m, r.y);
    return r;
}

// Gregorian rule: 2000 and 2008 are leap years, 1900 is not.
bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1 to 12 because it indexes kDays at m - 1 without a check; February gives 29 in a leap
// year.
int DaysIn(int m, int y) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

TEST(QorDateTest, EpochsAndWeekdayZero) {
    const QorDate d1900 = QorDate::Create(1, 1, 1900);
    EXPECT_EQ(d1900.GetJulian(), 2415021);
    EXPECT_EQ(d1900.GetWeekday(), 0);
    EXPECT_EQ(QorDate::WeekdayString(0, 0), "Monday");
    EXPECT_EQ(QorDate::Create(1, 1, 2000).GetJulian(), 2451545);

    // With month and year both zero, Create takes its first argument as a Julian day number, so
    // this comes back as 1/1/1900.
    const Ymd back = DateOf(QorDate::Create(2415021, 0, 0));
    EXPECT_EQ(std::tie(back.d, back.m, back.y), std::make_tuple(1, 1, 1900));

    // The qor_ scale is the Julian number minus 2415021, so 1/1/1900 is 0 and the day before is
    // -1.
    EXPECT_EQ(qor_JulianDay(1, 1, 1900), 0);
    EXPECT_EQ(qor_JulianDay(31, 12, 1899), -1);
    EXPECT_EQ(qor_JulianWeekday(0), 1);
    EXPECT_EQ(qor_JulianWeekdayStr(0, 0), "Monday");
    EXPECT_EQ(qor_Weekday(1, 1, 1900), 1);
}

// Every day from 1 January 1 to 31 December 9999 follows the one before it on the Gregorian calendar,
// and both scales convert back to the same number.
TEST(QorDateTest, DayByDayWalkMatchesGregorianCalendar) {
    QorDate first = QorDate::Create(1, 1, 1);
    const int start = first.GetJulian();
    const int end = QorDate::Create(31, 12, 9999).GetJulian();
    int d = 1, m = 1, y = 1;
    int failures = 0;
    // failures < 5 ends the walk after five reported mismatches, so one systematic error cannot
    // print millions of lines.
    for (int n = start; n <= end && failures < 5; ++n) {
        QorDate date;
        date.SetJulian(n);
        int gd, gm, gy;
        date.GetDate(gd, gm, gy);
        if (gd != d || gm != m || gy != y) {
            ADD_FAILURE() << "JDN " << n << " gave " << gd << "/" << gm << "/" << gy << " expected " << d << "/" << m
                          << "/" << y;
            ++failures;
        }
        QorDate again;
        if (again.SetDate(d, m, y) != n) {
            ADD_FAILURE() << "SetDate(" << d << "," << m << "," << y << ") != " << n;
            ++failures;
        }
        int fd, fm, fy;
        qor_JulianDate(n - 2415021, fd, fm, fy);
        if (fd != d || fm != m || fy != y || qor_JulianDay(d, m, y) != n - 2415021) {
            ADD_FAILURE() << "1900 scale differs at " << n;
            ++failures;
        }
        // Both weekday calls run for every day, but a mismatch counts only from n = 2415020, which
        // is 31 December 1899.
        if (qor_Weekday(d, m, y) != qor_JulianWeekday(n - 2415021) && n >= 2415020) {
            ADD_FAILURE() << "weekday formulas differ at " << n;
            ++failures;
        }
        // Advances the expected date by hand: 28/2/1900 steps to 1/3/1900 because DaysIn(2, 1900)
        // is 28, and 31/12 rolls over both month and year.
        if (++d > DaysIn(m, y)) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
}

TEST(QorDateTest, OutOfRangeDaysAndMonthsCountOn) {
    struct Case {
        int d, m, y, ed, em, ey;
    };
    // Day 0 is the last day of the previous month, so 0/3/2008 is 29 February because 2008 is
    // leap. Month 13 is January of the next year and month 0 is December of the year before. Month
    // -11 is twelve steps back from 1, which is January 2007.
    const Case cases[] = {
        {29, 2, 2007, 1, 3, 2007}, {31, 2, 2008, 2, 3, 2008}, {0, 3, 2008, 29, 2, 2008},
        {1, 13, 2008, 1, 1, 2009}, {1, 14, 2008, 1, 2, 2009}, {1, 0, 2008, 1, 12, 2007},
        {1, -11, 2008, 1, 1, 2007},
    };
    for (const Case& c : cases) {
        QorDate date;
        date.SetDate(c.d, c.m, c.y);
        EXPECT_EQ(date.GetJulian(), QorDate::Create(c.ed, c.em, c.ey).GetJulian())
            << c.d << "/" << c.m << "/" << c.y;
    }
}

TEST(QorDateTest, ChangeDateMovesMonthsThenDays) {
    struct Case {
        int d, m, y, days, months, years, ed, em, ey;
    };
    // The months move first and any day overflow is resolved afterwards. 31/1/2007 plus one month
    // is 31/2/2007, which counts on three days past 28 February to 3 March. In the same way
    // 29/2/2008 plus a year becomes 1/3/2009.
    const Case cases[] = {
        {31, 1, 2007, 0, 1, 0, 3, 3, 2007},    {31, 1, 2008, 0, 1, 0, 2, 3, 2008},
        {15, 1, 2008, 0, -1, 0, 15, 12, 2007}, {15, 2, 2008, 0, -14, 0, 15, 12, 2006},
        {1, 3, 2008, -1, 0, 0, 29, 2, 2008},   {29, 2, 2008, 0, 0, 1, 1, 3, 2009},
        {31, 12, 2008, 1, 0, 0, 1, 1, 2009},   {28, 12, 2008, 7, 0, 0, 4, 1, 2009},
    };
    for (const Case& c : cases) {
        QorDate date = QorDate::Create(c.d, c.m, c.y);
        date.ChangeDate(c.days, c.months, c.years);
        const Ymd r = DateOf(date);
        EXPECT_EQ(std::tie(r.d, r.m, r.y), std::tie(c.ed, c.em, c.ey)) << c.d << "/" << c.m << "/" << c.y;
    }
}

TEST(QorDateTest, WeekOfTheYearAcrossYearEnds) {
    struct Case {
        int d, m, y, week;
    };
    const Case cases[] = {
        {1, 1, 2008, 1},  {7, 1, 2008, 1},   {8, 1, 2008, 1},   {14, 1, 2008, 1},  {15, 1, 2008, 2},
        {31, 12, 2008, 52}, {1, 1, 2009, 1}, {5, 1, 2009, 1},   {6, 1, 2009, 1},   {13, 1, 2009, 2},
        {31, 12, 2007, 52}, {2, 1, 2007, 1}, {31, 12, 2024, 53}, {1, 1, 2025, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetWeekOfTheYear(QorDate::Create(c.d, c.m, c.y)), c.week) << c.d << "/" << c.m << "/" << c.y;
    }
}

TEST(QorDateTest, DateTexts) {
    // The first argument picks the layout and the second adds a two-letter weekday; without the
    // weekday a leading space remains. Layout 2 writes the day with an ordinal, so 11 becomes
    // 11th, and layout 3 gives empty text.
    EXPECT_EQ(QorDate::Create(1, 1, 2008).GetString(0, 1), "Tu 01 01 2008");
    EXPECT_EQ(QorDate::Create(1, 1, 2008).GetString(1, 1), "Tu 01 Jan 2008");
    EXPECT_EQ(QorDate::Create(1, 1, 2008).GetString(2, 1), "Tuesday 1st January 2008");
    EXPECT_EQ(QorDate::Create(5, 3, 2008).GetString(0, 0), " 05 03 2008");
    EXPECT_EQ(QorDate::Create(22, 3, 2008).GetString(2, 0), " 22nd March 2008");
    EXPECT_EQ(QorDate::Create(11, 3, 2008).GetString(2, 0), " 11th March 2008");
    EXPECT_EQ(QorDate::Create(23, 3, 2008).GetString(2, 0), " 23rd March 2008");
    EXPECT_EQ(QorDate::Create(5, 3, 2008).GetString(3, 1), "");

    // The layouts are numbered differently here: 0 is long, 1 is short, 2 is numeric with dashes.
    // The year prints as its last two digits, zero-padded, so year 5 shows as 05.
    EXPECT_EQ(qor_DateStr(1, 1, 2008, 0, 1), "Tuesday 1 January 2008");
    EXPECT_EQ(qor_DateStr(1, 1, 2008, 1, 1), "Tu 1 Jan 08");
    EXPECT_EQ(qor_DateStr(1, 1, 2008, 2, 1), "Tu 01-01-08");
    EXPECT_EQ(qor_DateStr(5, 3, 2008, 2, 0), "05-03-08");
    EXPECT_EQ(qor_DateStr(5, 3, 5, 1, 0), "5 Mar 05");
    EXPECT_EQ(qor_DateStr(5, 3, 2008, 7, 0), "");
    EXPECT_EQ(qor_JulianDateStr(0, 0, 0), "1 January 1900");
    EXPECT_EQ(qor_JulianDateStr(0, 0, 1), "Monday 1 January 1900");

    // Months outside 1 to 12 and weekdays outside 0 to 6 give empty text, but WeekdayString still
    // pads to its width.
    EXPECT_EQ(qor_Month(0, 1), "");
    EXPECT_EQ(qor_Month(13, 1), "");
    EXPECT_EQ(qor_Month(9, 0), "Sep");
    EXPECT_EQ(QorDate::WeekdayString(2, 10), "Wednesday ");
    EXPECT_EQ(QorDate::WeekdayString(0, 10), "Monday    ");
    EXPECT_EQ(QorDate::WeekdayString(7, 2), "  ");
    EXPECT_EQ(qor_WeekdayString(7), "");
    EXPECT_EQ(qor_WeekdayString(-1), "");
}

TEST(QorDateTest, DateStringsAndMalformedInput) {
    struct Case {
        const char* text;
        int d, m, y;
    };
    // Missing or non-numeric pieces read as 0 and count on like any other out-of-range value.
    const Case cases[] = {
        {"31/2/2008", 2, 3, 2008}, {" 5/ 3/2008/extra", 5, 3, 2008}, {"+7/-1/2008", 7, 11, 2007},
        {"abc", 30, 11, -1},       {"", 30, 11, -1},                 {"1/1", 1, 1, 0},
    };
    // Worked example: "abc" reads as 0/0/0. Month 0 is December of year -1, and day 0 is the day
    // before 1 December, so the result is 30 November -1. In "+7/-1/2008", month -1 is two months
    // before January, which is November 2007.
    for (const Case& c : cases) {
        QorDate date;
        const int n = date.SetDateStr(c.text);
        EXPECT_EQ(n, QorDate::Create(c.d, c.m, c.y).GetJulian()) << c.text;
        EXPECT_EQ(qor_JulianDayStr(c.text), n - 2415021) << c.text;
    }
    // Absurd numbers wrap without trapping.
    QorDate huge;
    huge.SetDateStr("99999999999/99999999/2147483647");
    // Only consistency is checked: whatever day the overflowing values produce, the instance's
    // weekday must match the static Weekday of its own Julian number.
    EXPECT_EQ(huge.GetWeekday(), QorDate::Weekday(huge.GetJulian()));
}

TEST(QorDateTest, MonthsCalendarAndAges) {
    EXPECT_EQ(qor_MonthDays(2, 1900), 28);
    EXPECT_EQ(qor_MonthDays(2, 2000), 29);
    EXPECT_EQ(qor_MonthDays(2, 2008), 29);
    EXPECT_EQ(qor_MonthDays(12, 2008), 31);
    EXPECT_EQ(qor_MonthDays(4, 2008), 30);

    // The grid is indexed [column][row]. Columns are weekdays starting with Sunday, rows are
    // weeks, and empty cells hold 0. March 2008 begins on a Saturday, so 1 sits alone in column 6
    // and the 31st reaches a sixth row.
    const QorCalendarGrid grid = qor_Calendar(3, 2008);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(grid[c][0], 0);
    EXPECT_EQ(grid[6][0], 1);
    EXPECT_EQ(grid[0][1], 2);
    EXPECT_EQ(grid[6][1], 8);
    EXPECT_EQ(grid[0][5], 30);
    EXPECT_EQ(grid[1][5], 31);
    for (int c = 2; c < 7; ++c) EXPECT_EQ(grid[c][5], 0);

    // A 29 February birthday adds a year only on 1 March in a non-leap year, and a date before the
    // birth gives 0.
    const int birth = qor_JulianDay(29, 2, 2008);
    EXPECT_EQ(qor_JulianAge(qor_JulianDay(28, 2, 2009), birth), 0);
    EXPECT_EQ(qor_JulianAge(qor_JulianDay(1, 3, 2009), birth), 1);
    EXPECT_EQ(qor_JulianAge(birth - 1, birth), 0);
    EXPECT_EQ(qor_IncDateYear(birth), qor_JulianDay(1, 3, 2009));

    // Months wrap within 1 to 12: 11 + 14 = 25 gives month 1 and carries two years, from 2008 to
    // 2010.
    EXPECT_EQ(qor_IncMonths(12, 1), 1);
    EXPECT_EQ(qor_IncMonths(1, -1), 12);
    int m = 11, y = 2008;
    qor_IncMonthYear(m, y, 14);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(y, 2010);
    m = 1, y = 2008;
    qor_IncMonthYear(m, y, -1);
    EXPECT_EQ(m, 12);
    EXPECT_EQ(y, 2007);

    int d = 31, mm = 12, yy = 2008;
    qor_MoveDate(d, mm, yy, 1);
    EXPECT_EQ(std::tie(d, mm, yy), std::make_tuple(1, 1, 2009));
    EXPECT_EQ(qor_WeekdayType(0), 0);
    EXPECT_EQ(qor_WeekdayType(6), 0);
    EXPECT_EQ(qor_WeekdayType(3), 1);
}

TEST(QorDateTest, WeekdayLists) {
    const int first = qor_JulianDay(3, 3, 2008);   // a Monday: free weekday 1
    // qor_Weekdays(start, span, weekday) lists the days in [start, start + span) that fall on that
    // weekday. Span 15 catches Mondays at offsets 0, 7 and 14, and span 14 catches Sundays (0) at
    // offsets 6 and 13.
    EXPECT_TRUE(qor_Weekdays(first, 0, 1).empty());
    EXPECT_EQ(qor_Weekdays(first, 1, 1), std::vector<int>{first});
    EXPECT_TRUE(qor_Weekdays(first, 1, 2).empty());
    EXPECT_EQ(qor_Weekdays(first, 15, 1), (std::vector<int>{first, first + 7, first + 14}));
    EXPECT_EQ(qor_Weekdays(first, 14, 0), (std::vector<int>{first + 6, first + 13}));

    const QorDate monday = QorDate::Create(3, 3, 2008);
    ASSERT_EQ(monday.GetWeekday(), 0);
    // The end date is excluded, so Monday to the same Monday is empty. Tuesdays from 3 to 31 March
    // 2008 are the 4th, 11th, 18th and 25th, and a reversed range is empty.
    EXPECT_TRUE(QorDate::GetWeekdayDates(monday, monday, 0).empty());
    const QorDate nextMonday = QorDate::Create(10, 3, 2008);
    const auto dates = QorDate::GetWeekdayDates(monday, nextMonday, 0);
    ASSERT_EQ(dates.size(), 1u);
    EXPECT_EQ(dates[0].GetJulian(), monday.GetJulian());
    const auto tuesdays = QorDate::GetWeekdayDates(monday, QorDate::Create(31, 3, 2008), 1);
    ASSERT_EQ(tuesdays.size(), 4u);
    EXPECT_EQ(tuesdays[3].GetDay(), 25);
    EXPECT_TRUE(QorDate::GetWeekdayDates(nextMonday, monday, 0).empty());
}
