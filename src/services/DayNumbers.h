#pragma once
// The two calendar formulas shared by QorDate and the 1900 day-number functions, in 64 bits.
#include <cstdint>
#include <string>

// offset 32045 gives the Julian Day Number; 2447066 the 1900 day number.
int64_t DayNumberFromDate(int64_t day, int64_t month, int64_t year, int64_t offset);
// offset 32044 reads a Julian Day Number; 2447065 a 1900 day number.
void DateFromDayNumber(int64_t n, int64_t offset, int& day, int& month, int& year);
// "day/month/year": pieces read as leading integers; missing pieces read as 0.
void ReadDateText(const std::string& text, int& day, int& month, int& year);
