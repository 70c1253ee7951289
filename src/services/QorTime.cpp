/*
 * Keeps a time of day as a count of seconds, with factories from seconds, minutes, separate parts
 * or "h:mm[:ss]" text, and getters that split the count back into parts. Only SetSeconds and
 * SetMinutes wrap into one day; Create and SetTime store any value, including negative ones.
 * GetString folds whatever is stored onto a 24-hour clock before writing it in 24-hour or AM/PM
 * form.
 */
#include "services/QorTime.h"

#include "services/Dates.h"

namespace {

// A floor-style remainder, always 0..length - 1: -60 with length 86400 gives 86340.
int32_t IntoRange(int64_t value, int64_t length) {
    const int64_t r = value % length;
    return static_cast<int32_t>(r < 0 ? r + length : r);
}

}  // namespace

QorTime QorTime::Create(int seconds) {
    QorTime t;
    t.gSeconds = seconds;
    return t;
}

QorTime QorTime::CreateMins(int minutes) {
    QorTime t;
    t.SetMinutes(minutes);
    return t;
}

QorTime QorTime::CreateTime(int hours, int minutes, int seconds) {
    QorTime t;
    t.SetTime(hours, minutes, seconds);
    return t;
}

std::unique_ptr<QorTime> QorTime::CreateString(const std::string& text) {
    const size_t first = text.find(':');
    if (first == std::string::npos) return nullptr;
    // Hours come from before the first ":", minutes from after it, where reading stops at a second
    // ":"; "7:05" gives 7, 5 and 0, and "7:5:9" gives 7, 5 and 9.
    const int hours = qor_ReadLeadingInt(text.substr(0, first));
    const int minutes = qor_ReadLeadingInt(text.substr(first + 1));
    const size_t second = text.find(':', first + 1);
    const int seconds = second == std::string::npos ? 0 : qor_ReadLeadingInt(text.substr(second + 1));
    return std::make_unique<QorTime>(CreateTime(hours, minutes, seconds));
}

int QorTime::SetSeconds(int seconds) {
    gSeconds = IntoRange(seconds, 86400);
    return 0;
}

int QorTime::SetMinutes(int minutes) {
    // Example: -30 minutes wraps to 1410, stored as 84600 seconds.
    gSeconds = IntoRange(minutes, 1440) * 60;
    return 0;
}

int QorTime::SetTime(int hours, int minutes, int seconds) {
    gSeconds = static_cast<int32_t>(static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60 + seconds);
    return 0;
}

int QorTime::GetTime(int& hours, int& minutes, int& seconds) const {
    // Example: 3725 seconds gives 1 hour, 2 minutes and 5 seconds; a negative count gives negative
    // parts.
    hours = gSeconds / 3600;
    const int rest = gSeconds - hours * 3600;
    minutes = rest / 60;
    seconds = rest - minutes * 60;
    return 0;
}

int QorTime::GetSeconds() const {
    return gSeconds;
}

int QorTime::GetMinutes() const {
    return gSeconds / 60;
}

std::string QorTime::GetString(int hours24, int withSeconds) const {
    // A negative time reads as that long before midnight.
    QorTime t;
    // Example: -60 becomes 86340, shown as 23:59.
    t.gSeconds = gSeconds < 0 ? IntoRange(gSeconds, 86400) : gSeconds;
    int hours, minutes, seconds;
    t.GetTime(hours, minutes, seconds);
    // Counts past one day wrap: 90000 seconds gives hour 25, shown as 1.
    hours %= 24;
    const bool morning = hours < 12;
    std::string text;
    if (hours24) {
        text = qor_TwoDigits(hours);
    } else {
        // Morning is decided before this fold, so hour 12 reads 12 PM and hour 0 reads 12 AM.
        hours %= 12;
        text = std::to_string(hours == 0 ? 12 : hours);
    }
    text += ':';
    text += qor_TwoDigits(minutes);
    if (withSeconds) {
        text += ':';
        text += qor_TwoDigits(seconds);
    }
    if (!hours24) text += morning ? " AM" : " PM";
    return text;
}
