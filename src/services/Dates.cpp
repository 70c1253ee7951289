/*
 * Converts between calendar dates and day numbers counted from 1 January 1900 with the shared
 * 64-bit formulas, and builds weekdays, month lengths, calendar grids, ages and date texts on top
 * of them. qor_JulianDay and qor_JulianDate are the two conversion points: moving a date, adding a
 * year, ages and month lengths all round-trip through them. Weekdays come either from a congruence
 * over day, month and year (qor_Weekday) or from the day number mod 7 (qor_JulianWeekday), both
 * with 0 as Sunday. qordate_Init does its work once and also starts the misc module.
 */
#include "services/Dates.h"

#include <cctype>
#include <cstdint>

#include "services/DayNumbers.h"
#include "services/QorMisc.h"

namespace {

// Day-number offsets: 32045 gives Julian Day Numbers, 32045 + 2415021 counts from 1 January 1900.
constexpr int64_t kDay1900Offset = 2447066;
// The inverse formula takes an offset one below kDay1900Offset; with it, day number 0 reads back
// as 1 January 1900.
constexpr int64_t kDate1900Offset = 2447065;

// Indexed by the 0 Sunday .. 6 Saturday weekdays that qor_Weekday and qor_JulianWeekday return.
const char* const kFreeWeekdays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

// Set on the first qordate_Init call so later calls return at once.
bool gDateInitDone = false;

// Two-digit year: the last two characters of year + 1000.
std::string ShortYear(int year) {
    // Adding 1000 keeps a leading zero for small years: 7 becomes "1007", giving "07", and 2024
    // gives "24".
    const std::string text = std::to_string(static_cast<int64_t>(year) + 1000);
    return text.size() >= 2 ? text.substr(text.size() - 2) : text;
}

}  // namespace

// The calendar formulas run in 64 bits so that absurd inputs wrap instead of overflowing.
int64_t DayNumberFromDate(int64_t day, int64_t month, int64_t year, int64_t offset) {
    const int64_t a = (14 - month) / 12;
    const int64_t y = year + 4800 - a;
    const int64_t m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - offset;
}

void DateFromDayNumber(int64_t n, int64_t offset, int& day, int& month, int& year) {
    int64_t c = n + offset;
    const int64_t b = (4 * c + 3) / 146097;
    c = c - (146097 * b) / 4;
    const int64_t d = (4 * c + 3) / 1461;
    const int64_t e = c - (1461 * d) / 4;
    const int64_t m = (5 * e + 2) / 153;
    day = static_cast<int32_t>(e - (153 * m + 2) / 5 + 1);
    month = static_cast<int32_t>(m + 3 - 12 * (m / 10));
    year = static_cast<int32_t>(100 * b + d - 4800 + m / 10);
}

void qordate_Init() {
    if (gDateInitDone) return;
    gDateInitDone = true;
    qormisc_Init();
}

// Example: " -12abc" gives -12, and "abc" or an empty text gives 0.
int qor_ReadLeadingInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    uint32_t value = 0;   // wraps like a 32-bit reader instead of overflowing
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10u + static_cast<uint32_t>(text[i] - '0');
        ++i;
    }
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

std::string qor_TwoDigits(int value) {
    std::string text;
    // So 7 gives "07" and 12 stays "12".
    if (value < 10) text += '0';
    text += std::to_string(value);
    return text;
}

std::string qor_FitString(const std::string& text, int length) {
    if (length <= 0) return text;
    // Example: "Monday" with length 2 gives "Mo"; "May" with length 5 gives "May" followed by two
    // blanks.
    std::string out = text.substr(0, static_cast<size_t>(length));
    out.resize(static_cast<size_t>(length), ' ');
    return out;
}

int qor_JulianDay(int day, int month, int year) {
    // Worked through the formula, 1/1/1900 gives 2447066 before the offset is subtracted, so its
    // day number is 0.
    return static_cast<int32_t>(DayNumberFromDate(day, month, year, kDay1900Offset));
}

// "day/month/year"; missing pieces read as 0 like pieces without digits.
void ReadDateText(const std::string& text, int& day, int& month, int& year) {
    const std::vector<std::string> parts = qor_SplitString(text, '/');
    day = parts.size() > 0 ? qor_ReadLeadingInt(parts[0]) : 0;
    month = parts.size() > 1 ? qor_ReadLeadingInt(parts[1]) : 0;
    year = parts.size() > 2 ? qor_ReadLeadingInt(parts[2]) : 0;
}

int qor_JulianDayStr(const std::string& text) {
    int day, month, year;
    ReadDateText(text, day, month, year);
    return qor_JulianDay(day, month, year);
}

int qor_JulianDate(int dayNumber, int& day, int& month, int& year) {
    // The return value is always 0; the date comes back only through the three references.
    DateFromDayNumber(dayNumber, kDate1900Offset, day, month, year);
    return 0;
}

int qor_GetYear(int dayNumber) {
    int d, m, y;
    qor_JulianDate(dayNumber, d, m, y);
    return y;
}

int qor_MoveDate(int& day, int& month, int& year, int days) {
    // Because the forward formula accepts out-of-range days, a date such as 32/1/2000 is
    // normalised to 1/2/2000 even when days is 0.
    const int n = static_cast<int32_t>(static_cast<int64_t>(qor_JulianDay(day, month, year)) + days);
    qor_JulianDate(n, day, month, year);
    return 0;
}

int qor_IncDateYear(int dayNumber) {
    int d, m, y;
    qor_JulianDate(dayNumber, d, m, y);
    // 29/2/2000 becomes 29/2/2001, which the formula rolls over to the day number of 1/3/2001.
    return qor_JulianDay(d, m, y + 1);
}

int qor_JulianAge(int now, int birth) {
    // A birth date after now gives 0 instead of a negative age.
    if (birth > now) return 0;
    int nd, nm, ny, bd, bm, by;
    qor_JulianDate(now, nd, nm, ny);
    qor_JulianDate(birth, bd, bm, by);
    int age = ny - by;
    // The age drops by one until the birthday's month and day are reached: born 10/5/1990 and now
    // 9/5/2020 gives 29.
    if (bm > nm) --age;
    if (bm == nm && bd > nd) --age;
    return age;
}

int qor_Weekday(int day, int month, int year) {
    int64_t m = month, y = year;
    // January and February count as months 13 and 14 of the year before, so the leap day falls at
    // the end of the counted year.
    if (m < 3) {
        m += 12;
        y -= 1;
    }
    const int64_t j = y / 100;
    const int64_t k = y % 100;
    // The +6 turns the congruence's Saturday-first result into 0 Sunday .. 6 Saturday.
    return static_cast<int32_t>((day + (26 * (m + 1)) / 10 + k + k / 4 + j / 4 + 5 * j + 6) % 7);
}

int qor_JulianWeekday(int dayNumber) {
    // Day 0, 1 January 1900, was a Monday and gives 1.
    return static_cast<int32_t>((static_cast<int64_t>(dayNumber) + 1) % 7);
}

int qor_WeekdayType(int weekday) {
    // Sunday and Saturday give 0; every other value gives 1.
    return (weekday == 0 || weekday == 6) ? 0 : 1;
}

std::string qor_WeekdayString(int weekday) {
    if (weekday < 0 || weekday > 6) return std::string();
    return kFreeWeekdays[weekday];
}

std::string qor_WeekdayStr(int day, int month, int year, int length) {
    return qor_FitString(qor_WeekdayString(qor_Weekday(day, month, year)), length);
}

std::string qor_JulianWeekdayStr(int dayNumber, int length) {
    return qor_FitString(qor_WeekdayString(qor_JulianWeekday(dayNumber)), length);
}

std::string qor_Month(int month, int full) {
    if (month < 1 || month > 12) return std::string();
    const std::string name = kMonths[month - 1];
    // A nonzero full gives the whole name, 0 its first three letters.
    return full ? name : name.substr(0, 3);
}

int qor_MonthDays(int month, int year) {
    int m = month, y = year;
    qor_IncMonthYear(m, y, 1);
    int d;
    // The day before the first of the next month is the last day of this one: for February 2024
    // that is 29/2/2024, giving 29.
    qor_JulianDate(qor_JulianDay(1, m, y) - 1, d, m, y);
    return d;
}

int qor_IncMonths(int month, int count) {
    if (count < 0) {
        // Counting backwards: wrap into 1..12 the mathematical way.
        const int64_t r = ((static_cast<int64_t>(month) - 1 + count) % 12 + 12) % 12;
        return static_cast<int32_t>(r + 1);
    }
    // Example: month 11 with count 3 gives 13 % 12 + 1, so 2.
    return static_cast<int32_t>((static_cast<int64_t>(month) - 1 + count) % 12 + 1);
}

int qor_IncMonthYear(int& month, int& year, int count) {
    if (count < 0) {
        // Counting in whole months from year 0 makes the borrow automatic: January 2000 with -1
        // gives total 23999, so year 1999 and month index 11, December.
        const int64_t total = static_cast<int64_t>(year) * 12 + (month - 1) + count;
        int64_t y = total / 12;
        int64_t m = total % 12;
        if (m < 0) {
            m += 12;
            y -= 1;
        }
        year = static_cast<int32_t>(y);
        month = static_cast<int32_t>(m + 1);
        return 0;
    }
    int64_t y = static_cast<int64_t>(year) + count / 12;
    // One more year when the month passes December: November 2000 plus 3 gives year 2001 and,
    // through qor_IncMonths, month 2.
    if (static_cast<int64_t>(month) + count % 12 > 12) y += 1;
    year = static_cast<int32_t>(y);
    month = qor_IncMonths(month, count);
    return 0;
}

QorCalendarGrid qor_Calendar(int month, int year) {
    QorCalendarGrid grid{};
    const int first = qor_Weekday(1, month, year);
    const int n = qor_MonthDays(month, year);
    for (int i = 0; i < n; ++i) {
        const int cell = first + i;
        // The weekday of the 1st is the column of the first cell and each later day moves one cell
        // on; a month starting on Saturday puts day 31 in cell 36, column 1 of row 5.
        const int column = cell % 7, row = cell / 7;
        if (column >= 0 && row >= 0 && row < 6) grid[static_cast<size_t>(column)][static_cast<size_t>(row)] = i + 1;
    }
    return grid;
}

std::vector<int> qor_Weekdays(int first, int count, int weekday) {
    std::vector<int> result;
    const int w = qor_JulianWeekday(first);
    int offset = weekday - w;
    // Days forward from first to the first day on the wanted weekday: starting on a Wednesday (3)
    // and asking for Monday (1) gives 5.
    if (weekday < w) offset += 7;
    if (offset > count - 1) return result;
    // Count of matches inside the count days: with offset 5 and count 14, (13 - 5) / 7 + 1 = 2, so
    // first + 5 and first + 12.
    const int n = (count - 1 - offset) / 7 + 1;
    result.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) result.push_back(first + offset + 7 * i);
    return result;
}

std::string qor_DateStr(int day, int month, int year, int style, int withWeekday) {
    std::string w;
    // Style 0 keeps the whole weekday name; the other styles cut it to two letters.
    if (withWeekday) w = qor_WeekdayStr(day, month, year, style == 0 ? 0 : 2) + " ";
    switch (style) {
        case 0:
            return w + std::to_string(day) + " " + qor_Month(month, 1) + " " + std::to_string(year);
        case 1:
            return w + std::to_string(day) + " " + qor_Month(month, 0) + " " + ShortYear(year);
        case 2:
            return w + qor_TwoDigits(day) + "-" + qor_TwoDigits(month) + "-" + ShortYear(year);
        default:
            // Any style other than 0, 1 or 2 gives an empty text, weekday included.
            return std::string();
    }
}

std::string qor_JulianDateStr(int dayNumber, int style, int withWeekday) {
    int d, m, y;
    qor_JulianDate(dayNumber, d, m, y);
    return qor_DateStr(d, m, y, style, withWeekday);
}
