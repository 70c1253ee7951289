#pragma once
// One translation of a key: its text and an optional integer value.
#include <cstdint>
#include <string>

class TLocalePart {
public:
    std::string text;
    int32_t value = 0;

    static TLocalePart Create(const std::string& text, int32_t value);
};
