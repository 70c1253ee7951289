#pragma once
// Display names of the key codes 0..299 in the run's language; codes without a name hold "".
#include <array>
#include <string>

extern std::array<std::string, 300> keystring;

// The language-table key that names a code, or "" for a code without a name.
std::string KeyNameKey(int code);
void SetUpKeyNames();
