/*
 * Holds a date as one Julian Day Number and converts it to and from day, month and year through
 * the shared DayNumbers formulas with the Julian offsets. Every getter decodes gDate afresh, so
 * that number is the only state. Texts combine the decoded parts with a Monday-first weekday
 * table, ordinal suffixes and the month names from Dates.
 */
#include "services/QorDate.h"

#include "services/DayNumbers.h"

namespace {

// With this offset 1 January 1900 gives 2447066 - 32045 = 2415021.
constexpr int64_t kJulianOffset = 32045;
constexpr int64_t kJulianDateOffset = 32044;

// Monday first, matching Weekday, where a day number with remainder 0 is a Monday.
const char* const kWeekdays[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

std::string OrdinalSuffix(int day) {
    const int lastTwo = day % 100;
    // 11, 12 and 13, and likewise 111 or 212, take "th"; otherwise 1, 21 and 31 take "st", 2 and
    // 22 "nd", 3 and 23 "rd".
    if (lastTwo >= 11 && lastTwo <= 13) return "th";
    switch (day % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

}  // namespace

QorDate QorDate::Create(int day, int month, int year) {
    QorDate date;
    if (month <= 0) {
        date.SetJulian(day);
    } else {
        date.SetDate(day, month, year);
    }
    return date;
}

int QorDate::SetDate(int day, int month, int year) {
    // No range check: out-of-range days roll over, so 0/3/2024 stores the number of 29/2/2024.
    gDate = static_cast<int32_t>(DayNumberFromDate(day, month, year, kJulianOffset));
    return gDate;
}

int QorDate::SetDateStr(const std::string& text) {
    int day, month, year;
    ReadDateText(text, day, month, year);
    return SetDate(day, month, year);
}

int QorDate::SetJulian(int julian) {
    gDate = julian;
    // Returns 0, not the stored number as SetDate does.
    return 0;
}

int QorDate::GetJulian() const {
    return gDate;
}

int QorDate::GetDate(int& day, int& month, int& year) const {
    DateFromDayNumber(gDate, kJulianDateOffset, day, month, year);
    return 0;
}

std::string QorDate::GetString(int style, int withWeekday) const {
    if (style < 0 || style > 2) return std::string();
    int day, month, year;
    GetDate(day, month, year);
    std::string w;
    // Style 2 keeps the whole weekday name and the others two letters; without a weekday the text
    // starts with a blank.
    if (withWeekday) w = WeekdayString(GetWeekday(), style == 2 ? 0 : 2);
    switch (style) {
        case 0:
            return w + " " + qor_TwoDigits(day) + " " + qor_TwoDigits(month) + " " + std::to_string(year);
        case 1:
            return w + " " + qor_TwoDigits(day) + " " + MonthString(month, 0) + " " + std::to_string(year);
        default:
            return w + " " + std::to_string(day) + OrdinalSuffix(day) + " " + MonthString(month, 1) + " " +
                   std::to_string(year);
    }
}

int QorDate::ChangeDate(int days, int months, int years) {
    int day, month, year;
    GetDate(day, month, year);
    // Months are counted from 0 so whole years carry over: November plus 3 gives m = 13, one year
    // more and month 2.
    const int64_t m = static_cast<int64_t>(month) + months - 1;
    const int64_t y = static_cast<int64_t>(year) + years + m / 12;
    const int64_t newMonth = m % 12 + 1;   // -10..0 counts as a month of the year before
    // Days are added before conversion, so the day count may run past the month and roll into the
    // next.
    SetDate(static_cast<int32_t>(static_cast<int64_t>(day) + days), static_cast<int32_t>(newMonth),
            static_cast<int32_t>(y));
    return 0;
}

int QorDate::GetWeekday() const {
    return Weekday(gDate);
}

int QorDate::Weekday(int dayNumber) {
    // Negative day numbers (before the epoch) still give 0..6.
    const int r = dayNumber % 7;
    // The C++ remainder keeps the sign: -1 % 7 is -1, moved to 6, Sunday.
    return r < 0 ? r + 7 : r;
}

std::string QorDate::WeekdayString(int weekday, int length) {
    const std::string name = (weekday >= 0 && weekday <= 6) ? kWeekdays[weekday] : "";
    return qor_FitString(name, length);
}

std::string QorDate::MonthString(int month, int full) {
    return qor_Month(month, full);
}

std::vector<QorDate> QorDate::GetWeekdayDates(const QorDate& from, const QorDate& to, int weekday) {
    std::vector<QorDate> dates;
    const int w = from.GetWeekday();
    const int64_t span = static_cast<int64_t>(to.GetJulian()) - from.GetJulian();
    int64_t offset = weekday - w;
    // Days from `from` to its first day on the wanted weekday: from a Wednesday (2) to Monday (0)
    // gives 5.
    if (weekday < w) offset += 7;
    // Stopping below span keeps `to` itself out: with offset 5 and a span of 14 the dates are from
    // + 5 and from + 12.
    for (; offset < span; offset += 7) {
        // Month 0 makes Create take the first argument as the day number.
        dates.push_back(Create(static_cast<int32_t>(from.GetJulian() + offset), 0, 0));
    }
    return dates;
}

int QorDate::GetDay() const {
    int d, m, y;
    GetDate(d, m, y);
    return d;
}

int QorDate::GetMonth() const {
    int d, m, y;
    GetDate(d, m, y);
    return m;
}

int QorDate::GetYear() const {
    int d, m, y;
    GetDate(d, m, y);
    return y;
}
