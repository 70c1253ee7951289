/*
 * Checks QorTime, which holds a time of day in seconds, together with the free clock functions,
 * which work in minutes or milliseconds. The setters and CreateMins wrap values into one day, but
 * Create and CreateTime keep the value as given, and only the text output wraps. Some increment
 * functions wrap silently, while qor_IncTime and qor_IncMSTime also carry or borrow whole days
 * through an extra out-parameter.
 */
#include "services/QorTime.h"

#include <gtest/gtest.h>

TEST(QorTimeTest, SettersWrapIntoTheDay) {
    struct Case {
        int value;
        bool minutes;
        int seconds;
    };
    // -2881 minutes is two days and one minute back, so it wraps to 1439 minutes, which is 86340
    // seconds.
    const Case cases[] = {
        {-1, false, 86399}, {86400, false, 0}, {90000, false, 3600},
        {1440, true, 0},    {-1, true, 86340}, {-2881, true, 86340},
    };
    for (const Case& c : cases) {
        QorTime t;
        if (c.minutes) t.SetMinutes(c.value);
        else t.SetSeconds(c.value);
        EXPECT_EQ(t.GetSeconds(), c.seconds) << c.value;
    }
    EXPECT_EQ(QorTime::Create(90000).GetSeconds(), 90000);
    EXPECT_EQ(QorTime::CreateMins(-1).GetMinutes(), 1439);
}

TEST(QorTimeTest, CreateTimeKeepsHoursButTextWraps) {
    // Hour 25 stays in the stored seconds and in GetTime; only GetString reduces it into the day,
    // giving 01:00.
    const QorTime t = QorTime::CreateTime(25, 0, 0);
    EXPECT_EQ(t.GetSeconds(), 90000);
    int h, m, s;
    t.GetTime(h, m, s);
    EXPECT_EQ(h, 25);
    EXPECT_EQ(t.GetString(1, 0), "01:00");
}

TEST(QorTimeTest, Texts) {
    struct Case {
        int seconds, hours24, withSeconds;
        const char* text;
    };
    // In 12-hour form, hour 0 prints as 12 AM and 43200 as 12 PM, and the hour is not zero-padded.
    // -60 prints as 23:59, one minute before midnight.
    const Case cases[] = {
        {0, 1, 0, "00:00"},        {0, 0, 0, "12:00 AM"},           {43200, 0, 0, "12:00 PM"},
        {47109, 1, 1, "13:05:09"}, {47109, 0, 1, "1:05:09 PM"},     {3599, 0, 1, "12:59:59 AM"},
        {-60, 1, 0, "23:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QorTime::Create(c.seconds).GetString(c.hours24, c.withSeconds), c.text) << c.seconds;
    }
}

TEST(QorTimeTest, CreateString) {
    // Text without a colon gives nullptr. Once there is a colon, missing or non-numeric parts read
    // as 0, so "x:5" is five minutes, 300 seconds.
    EXPECT_EQ(QorTime::CreateString("0730"), nullptr);
    EXPECT_EQ(QorTime::CreateString(""), nullptr);
    struct Case {
        const char* text;
        int seconds;
    };
    const Case cases[] = {{"7:30", 27000}, {"7:30:15", 27015}, {"12:34:56", 45296}, {":", 0}, {"x:5", 300}};
    for (const Case& c : cases) {
        const auto t = QorTime::CreateString(c.text);
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_EQ(t->GetSeconds(), c.seconds) << c.text;
    }
}

TEST(ClockTest, ClockStrings) {
    // 1500 minutes is 25:00; setting the third argument wraps it to 1:00, and setting the second
    // zero-pads the hour.
    EXPECT_EQ(qor_ClockString(65, 1, 0), "01:05");
    EXPECT_EQ(qor_ClockString(65, 0, 0), "1:05");
    EXPECT_EQ(qor_ClockString(1500, 0, 1), "1:00");
    EXPECT_EQ(qor_ClockString(1500, 0, 0), "25:00");
    EXPECT_EQ(qor_ClockMinutesStr("7:30"), 450);
    EXPECT_EQ(qor_ClockMinutesStr("730"), 0);
    int h, m;
    qor_ClockTime(1500, h, m, 1);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 0);
}

TEST(ClockTest, IncrementsCarryDays) {
    int minutes = 1430;
    qor_IncMinutes(minutes, 20);
    EXPECT_EQ(minutes, 10);

    minutes = 1430;
    int days = 5;
    qor_IncTime(minutes, days, 20);
    EXPECT_EQ(minutes, 10);
    EXPECT_EQ(days, 6);

    int ms = 86399999;
    days = 0;
    qor_IncMSTime(ms, days, 1);
    EXPECT_EQ(ms, 0);
    EXPECT_EQ(days, 1);

    // Going back past midnight stays within the day and borrows one.
    minutes = 10;
    days = 6;
    qor_IncTime(minutes, days, -20);
    EXPECT_EQ(minutes, 1430);
    EXPECT_EQ(days, 5);
    ms = 5;
    qor_IncMillisecs(ms, -10);
    EXPECT_EQ(ms, 86399995);

    EXPECT_EQ(qor_MSToMin(59999), 0);
    EXPECT_EQ(qor_MSToMin(60000), 1);
    EXPECT_EQ(qor_MinToMS(2), 120000);
}
