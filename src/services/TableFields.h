#pragma once
// Field reading shared by the career's data tables and save blocks: fields separated by ",", no quoting,
// the last field of a line is the whole rest.
#include <string>

// Takes the text before the next "," out of `rest` (which then starts after it). Without a "," the field
// is empty and `rest` stays as it is.
std::string NextField(std::string& rest);

// Leading number of a text: blanks, an optional sign, then digits ("$" hexadecimal, "%" binary); 0 when
// there are none. Values beyond 32 bits saturate.
int FieldInt(const std::string& text);

// Leading decimal real (sign, fraction, exponent); 0 when there is none.
double FieldReal(const std::string& text);
