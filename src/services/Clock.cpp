/*
 * Clock arithmetic on minutes and milliseconds of a day. Results wrap into the day, and in the
 * day-carrying forms the overflow moves into a day count. Sums are made in 64 bits and then cut to
 * 32.
 */
#include "services/Clock.h"

#include <cstdint>

#include "services/Dates.h"

namespace {

int32_t Wrap32(int64_t v) {
    return static_cast<int32_t>(v);
}

// A time of day that the remainder rule left negative is brought back into the day.
int64_t IntoDay(int64_t value, int64_t dayLength) {
    // Example: -90 % 1440 is -90, so the result is 1350.
    const int64_t r = value % dayLength;
    return r < 0 ? r + dayLength : r;
}

}  // namespace

int qor_ClockTime(int minutes, int& hours, int& mins, int wrap) {
    // Negative input gives negative hours and minutes here, because division truncates; only
    // qor_ClockString wraps first.
    hours = minutes / 60;
    mins = minutes % 60;
    if (wrap) hours %= 24;
    return 0;
}

std::string qor_ClockString(int minutes, int pad, int wrap) {
    int hours, mins;
    // Negative minutes read as that many minutes before midnight.
    qor_ClockTime(minutes < 0 ? Wrap32(IntoDay(minutes, 1440)) : minutes, hours, mins, wrap);
    return (pad ? qor_TwoDigits(hours) : std::to_string(hours)) + ":" + qor_TwoDigits(mins);
}

int qor_ClockMinutes(int hours, int minutes) {
    return Wrap32(static_cast<int64_t>(hours) * 60 + minutes);
}

int qor_ClockMinutesStr(const std::string& text) {
    const size_t colon = text.find(':');
    // Text with no colon reads as 0.
    if (colon == std::string::npos) return 0;
    return qor_ClockMinutes(qor_ReadLeadingInt(text.substr(0, colon)), qor_ReadLeadingInt(text.substr(colon + 1)));
}

int qor_IncMinutes(int& minutes, int count) {
    minutes = Wrap32(IntoDay(static_cast<int64_t>(minutes) + count, 1440));
    return 0;
}

int qor_IncMillisecs(int& millisecs, int count) {
    millisecs = Wrap32(IntoDay(static_cast<int64_t>(millisecs) + count, 86400000));
    return 0;
}

namespace {

void IncWithDays(int& value, int& days, int count, int64_t dayLength) {
    const int64_t total = static_cast<int64_t>(value) + count;
    int64_t carry = total / dayLength;
    int64_t rest = total % dayLength;
    // Example: 30 minutes with count -90 totals -60, so carry 0 and rest -60 become 1380 and -1,
    // which is 23:00 on the day before.
    if (rest < 0) {   // going back past midnight borrows a day
        rest += dayLength;
        carry -= 1;
    }
    days = Wrap32(static_cast<int64_t>(days) + carry);
    value = Wrap32(rest);
}

}  // namespace

int qor_IncTime(int& minutes, int& days, int count) {
    IncWithDays(minutes, days, count, 1440);
    return 0;
}

int qor_IncMSTime(int& millisecs, int& days, int count) {
    IncWithDays(millisecs, days, count, 86400000);
    return 0;
}

int qor_MSToMin(int millisecs) {
    // Truncates toward zero, so 119999 ms is 1 minute.
    return millisecs / 60000;
}

int qor_MinToMS(int minutes) {
    return Wrap32(static_cast<int64_t>(minutes) * 60000);
}
