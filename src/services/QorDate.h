#pragma once
// One calendar date held as a Julian Day Number (1 January 1900 is 2415021; number mod 7 = 0 is a Monday).
// Career save files store these numbers. Weekdays here: 0 Monday .. 6 Sunday.
#include <cstdint>
#include <string>
#include <vector>

#include "services/Dates.h"

class QorDate {
public:
    int32_t gDate = 0;

    // month <= 0: day is taken as a Julian Day Number and year is ignored.
    static QorDate Create(int day, int month, int year);
    int SetDate(int day, int month, int year);
    int SetDateStr(const std::string& text);   // "day/month/year"
    int SetJulian(int julian);
    int GetJulian() const;
    int GetDate(int& day, int& month, int& year) const;
    // style 0 "dd mm yyyy", 1 "dd Mon yyyy", 2 "1st January yyyy"; the text starts with the weekday part.
    std::string GetString(int style, int withWeekday) const;
    int ChangeDate(int days, int months, int years);
    int GetWeekday() const;
    static int Weekday(int dayNumber);
    static std::string WeekdayString(int weekday, int length);
    static std::string MonthString(int month, int full);
    // Every date on the weekday from `from` (included) up to `to` (excluded), ascending.
    static std::vector<QorDate> GetWeekdayDates(const QorDate& from, const QorDate& to, int weekday);
    int GetDay() const;
    int GetMonth() const;
    int GetYear() const;
};
