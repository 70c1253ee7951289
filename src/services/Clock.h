#pragma once
// Clock functions over minutes of the day (0..1439) and milliseconds of the day (0..86399999).
#include <string>

int qor_ClockTime(int minutes, int& hours, int& mins, int wrap);
std::string qor_ClockString(int minutes, int pad, int wrap);   // "h:mm" / "hh:mm"
int qor_ClockMinutes(int hours, int minutes);
int qor_ClockMinutesStr(const std::string& text);              // "h:mm"; 0 without ":"
int qor_IncMinutes(int& minutes, int count);
int qor_IncMillisecs(int& millisecs, int count);
int qor_IncTime(int& minutes, int& days, int count);
int qor_IncMSTime(int& millisecs, int& days, int count);
int qor_MSToMin(int millisecs);
int qor_MinToMS(int minutes);
