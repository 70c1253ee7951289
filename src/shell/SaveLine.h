#pragma once
// The only way save-file blocks write and read their lines: every line passes through gSaveCipher, except
// at debug level 2 while the left Control key is held (plain text, for developers).
#include <string>

#include "platform/Stream.h"

int MyWriteLine(plat::TStream& stream, const std::string& text);   // always 0
std::string MyReadLine(plat::TStream& stream);                    // "" at the end of the file
