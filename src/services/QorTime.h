#pragma once
// A time of day in seconds since midnight.
#include <cstdint>
#include <memory>
#include <string>

#include "services/Clock.h"

class QorTime {
public:
    int32_t gSeconds = 0;

    static QorTime Create(int seconds);                          // stored unchanged
    static QorTime CreateMins(int minutes);
    static QorTime CreateTime(int hours, int minutes, int seconds);
    // "h:mm" or "h:mm:ss"; null when the text holds no ":".
    static std::unique_ptr<QorTime> CreateString(const std::string& text);
    int SetSeconds(int seconds);     // wrapped into 0..86399
    int SetMinutes(int minutes);     // wrapped into 0..1439 minutes
    int SetTime(int hours, int minutes, int seconds);   // not wrapped
    int GetTime(int& hours, int& minutes, int& seconds) const;
    int GetSeconds() const;
    int GetMinutes() const;
    std::string GetString(int hours24, int withSeconds) const;
};
