#pragma once
// The only way save-file blocks write and read their lines: every line passes through gSaveCipher, except
// at debug level 2 while the left Control key is held (plain text, for developers).
#include <string>

#include "platform/Stream.h"

// Control characters in the text are written as spaces, so a line always stays one line.
int MyWriteLine(plat::TStream& stream, const std::string& text);   // always 0
std::string MyReadLine(plat::TStream& stream);                    // "" at the end of the file
// A text (a name, a town) made fit to stand as one comma-separated field of a save line: commas and control
// characters become spaces. The last field of a line may keep its commas.
std::string SaveField(const std::string& text);
