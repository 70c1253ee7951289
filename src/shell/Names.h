#pragma once
// Shaping of player and save names.
#include <cstddef>
#include <string>

// Shifts the first vowel after the first letter to the next one (a->e ... u->a, also upper case).
void FudgeName(std::string& name);
std::string GetNewChar(const std::string& c);
// Removes spaces, punctuation and control characters and cuts to 20 characters; the argument keeps the
// result too.
std::string CheckFileName(std::string& name);
// Whether CheckFileName removes this character (one character, UTF-8).
bool FileNameDrops(const std::string& character);

// The longest save name in bytes: "<name>.sav" and the temporary name a save is written under first
// (".<name>.sav.tmp-XXXXXX") must both fit the file system's 255-byte limit on a file name.
constexpr size_t MAXSAVENAMEBYTES = 200;
