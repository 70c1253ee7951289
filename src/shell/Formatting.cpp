/*
 * Turns numbers, money, dates, weekdays, places and lap times into display text, with localised
 * words taken from the locale table. GetStringCash builds on GetStringNumberWithCommas, which
 * inserts separators with StrInsert. The week number steps a QorDate forward from 1 January, and
 * day and month names come from locale keys. Only GetStringTime pads its digits by hand, keeping
 * the two-digit and three-digit fields at a fixed width.
 */
#include "shell/Formatting.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "services/Locale.h"
#include "services/StringHelpers.h"

std::string GetStringCash(int amount) {
    // The sign goes in front of the dollar, so -1500 becomes "-$1,500", and the digits passed on
    // never carry a minus.
    std::string text = amount >= 0 ? "$" : "-$";
    // Through 64 bits: the absolute value of the lowest 32-bit amount does not fit in 32.
    text += GetStringNumberWithCommas(std::to_string(amount >= 0 ? static_cast<long long>(amount)
                                                                  : -static_cast<long long>(amount)));
    return text;
}

std::string GetStringNumberWithCommas(const std::string& digits) {
    std::string text = digits;
    // Each pass inserts at most one comma, counted from the right; the step grows by four because
    // the previous comma adds a character. With "1234567", step 3 inserts at 4 to give "1234,567",
    // then step 7 inserts at 1 to give "1,234,567". At most four commas are added.
    for (int step = 3; step <= 15; step += 4) {
        const int length = static_cast<int>(text.size());
        if (length > step) StrInsert(text, ",", length - step);
    }
    return text;
}

void StrInsert(std::string& target, const std::string& insert, int position) {
    // Out-of-range positions are clamped, so a negative position prepends and one past the end
    // appends, and nothing throws.
    if (position < 0) position = 0;
    if (position > static_cast<int>(target.size())) position = static_cast<int>(target.size());
    const auto at = static_cast<size_t>(position);
    std::string result;
    result.reserve(target.size() + insert.size());
    result.append(target, 0, at).append(insert).append(target, at, std::string::npos);
    target = std::move(result);
}

std::string GetFloatAsString(float value, int decimals) {
    // A request for 0 decimals is passed on as -1.
    return CutAfterPoint(RealToString(static_cast<double>(value)), decimals == 0 ? -1 : decimals);
}

std::vector<std::string> SplitString(const std::string& text, const std::string& separator) {
    // Only a single-character separator is handed to qor_SplitString.
    if (separator.size() == 1) return qor_SplitString(text, separator[0]);
    // Only one-character separators are used; anything else finds no separator.
    return {text};
}

std::string GetStringDayOfTheWeek(int weekday) {
    static const char* const keys[7] = {"day_Sunday",   "day_Monday", "day_Tuesday", "day_Wednesday",
                                        "day_Thursday", "day_Friday", "day_Saturday"};
    // Index 0 is Sunday; anything outside 0..6 returns "" without a locale lookup.
    if (weekday < 0 || weekday > 6) return "";
    return GetLocaleText(keys[weekday]);
}

int GetWeekOfTheYear(const QorDate& date) {
    int day = 0, month = 0, year = 0;
    date.GetDate(day, month, year);
    QorDate start = QorDate::Create(1, 1, year);
    // The do-while always moves at least one day, so counting starts at the first weekday-1 day
    // after 1 January, even when 1 January is itself weekday 1.
    do {
        start.ChangeDate(1, 0, 0);
    } while (start.GetWeekday() != 1);
    int count = 0;
    // Counts the weekly starts that fall on or before the date; the first such start itself
    // already counts 1.
    while (start.GetJulian() <= date.GetJulian()) {
        start.ChangeDate(7, 0, 0);
        ++count;
    }
    // Dates before the first counted start give 0 here and are reported as week 1.
    return count == 0 ? 1 : count;
}

std::string GetStringWeekOfTheYear(const QorDate& date) {
    return GetLocaleText("Week") + " " + std::to_string(GetWeekOfTheYear(date));
}

std::string GetStringDate(const QorDate& date, int style) {
    static const char* const months[12] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    int day = 0, month = 0, year = 0;
    date.GetDate(day, month, year);
    std::string name;
    if (month >= 1 && month <= 12) {
        // A non-zero style uses the "tla_" keys, zero the "month_" keys; a month outside 1..12
        // leaves the name empty, so the text holds two spaces.
        name = GetLocaleText(std::string(style != 0 ? "tla_" : "month_") + months[month - 1]);
    }
    return std::to_string(day) + " " + name + " " + std::to_string(year);
}

std::string GetStringPosition(int place) {
    // Only 1 to 3 get their own suffix; every other value, 0 and negatives included, takes "th".
    switch (place) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return std::to_string(place) + "th";
    }
}

std::string GetStringTime(int milliseconds, int shortForm) {
    // Zero and negative times show as blank dashes, so a time never set reads as unset.
    if (milliseconds < 1) return "--:--:--";
    // For 83456 ms this gives minutes 1, seconds 23 and thousandths 456, so "01:23:456" in long
    // form. Minutes above 99 simply print more digits.
    const int minutes = milliseconds / 1000 / 60;
    const int seconds = (milliseconds % 60000) / 1000;
    const int thousandths = milliseconds % 1000;
    auto two = [](int v) {
        std::string text = std::to_string(v);
        if (v < 10) text.insert(text.begin(), '0');
        return text;
    };
    std::string milli = std::to_string(thousandths);
    // Left-pads to three digits, so 7 becomes "007", before the short form cuts it to two without
    // rounding: "23:45".
    milli.insert(0, 3 - milli.size(), '0');
    if (shortForm != 0) return two(seconds) + ":" + milli.substr(0, 2);
    return two(minutes) + ":" + two(seconds) + ":" + milli;
}
