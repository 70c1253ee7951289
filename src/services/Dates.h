#pragma once
// Calendar arithmetic over 1900 day numbers (1 January 1900 is 0), calendar grids, ages and date texts.
// Month and weekday names here are fixed English texts. Weekdays: 0 Sunday .. 6 Saturday.
#include <array>
#include <string>
#include <vector>

void qordate_Init();

int qor_JulianDay(int day, int month, int year);
int qor_JulianDayStr(const std::string& text);   // "day/month/year"
int qor_JulianDate(int dayNumber, int& day, int& month, int& year);
int qor_GetYear(int dayNumber);
int qor_MoveDate(int& day, int& month, int& year, int days);
int qor_IncDateYear(int dayNumber);
int qor_JulianAge(int now, int birth);
int qor_Weekday(int day, int month, int year);
int qor_JulianWeekday(int dayNumber);
int qor_WeekdayType(int weekday);
std::string qor_WeekdayString(int weekday);
std::string qor_WeekdayStr(int day, int month, int year, int length);
std::string qor_JulianWeekdayStr(int dayNumber, int length);
std::string qor_Month(int month, int full);
int qor_MonthDays(int month, int year);
int qor_IncMonths(int month, int count);
int qor_IncMonthYear(int& month, int& year, int count);
// 7 columns (0 Sunday .. 6 Saturday) of 6 week rows; 0 where the weekday lies outside the month.
using QorCalendarGrid = std::array<std::array<int, 6>, 7>;
QorCalendarGrid qor_Calendar(int month, int year);
std::vector<int> qor_Weekdays(int first, int count, int weekday);
std::string qor_DateStr(int day, int month, int year, int style, int withWeekday);
std::string qor_JulianDateStr(int dayNumber, int style, int withWeekday);

// Shared by the date and clock texts: leading blanks, optional sign, decimal digits; no digits give 0.
int qor_ReadLeadingInt(const std::string& text);
// A value below 10 gets a "0" in front.
std::string qor_TwoDigits(int value);
// The text cut to length characters, or filled with blanks up to it; length 0 keeps it whole.
std::string qor_FitString(const std::string& text, int length);
