#pragma once
// Character (not byte) positions in UTF-8 text, for editing.
#include <string>

int qor_Utf8Length(const std::string& text);
// Byte offset of the character index, clamped to the text.
size_t qor_Utf8Offset(const std::string& text, int index);
// The first count characters.
std::string qor_Utf8Left(const std::string& text, int count);
std::string qor_Utf8Encode(int codepoint);
