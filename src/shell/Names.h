#pragma once
// Shaping of player and save names.
#include <string>

// Shifts the first vowel after the first letter to the next one (a->e ... u->a, also upper case).
void FudgeName(std::string& name);
std::string GetNewChar(const std::string& c);
// Removes spaces and punctuation and cuts to 20 characters; the argument keeps the result too.
std::string CheckFileName(std::string& name);
