#pragma once
// Numbers, money and dates as the player sees them, and two small string helpers.
#include <string>
#include <vector>

#include "services/QorDate.h"
#include "services/StringHelpers.h"   // RealToString


std::string GetStringCash(int amount);                          // "$1,000", "-$1,500"
std::string GetStringNumberWithCommas(const std::string& digits);
void StrInsert(std::string& target, const std::string& insert, int position);
// The "%#.9g" text cut (not rounded) after that many decimals; 0 decimals drop the point too.
std::string GetFloatAsString(float value, int decimals);
std::vector<std::string> SplitString(const std::string& text, const std::string& separator);
std::string GetStringDayOfTheWeek(int weekday);                 // localised; "" outside 0..6
int GetWeekOfTheYear(const QorDate& date);                      // 1..53
std::string GetStringWeekOfTheYear(const QorDate& date);        // "Week 12" (localised word)
std::string GetStringDate(const QorDate& date, int style);      // "5 Mar 2010"; style 0: long month
std::string GetStringPosition(int place);                       // "1st", "2nd", "3rd", "4th"
std::string GetStringTime(int milliseconds, int shortForm);     // "01:23:456" or "23:45"
