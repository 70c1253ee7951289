#include "shell/SaveLine.h"

#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "shell/Globals.h"
#include "shell/TCipher.h"

namespace {

// Debug level 2 with the left Control key held at this moment: plain lines for developers.
bool PlainLines() {
    return gDebugMode == 2 && plat::KeyDown(plat::KEY_LCONTROL);
}

// Start-up creates the scrambler before any save is touched; a save line must never go out unscrambled.
const TCipher& Cipher() {
    if (!gSaveCipher) gSaveCipher = TCipher::Create(CSAVECIPHERSEED);
    return *gSaveCipher;
}

}  // namespace

int MyWriteLine(plat::TStream& stream, const std::string& text) {
    plat::WriteLine(stream, PlainLines() ? text : Cipher().Encrypt(text));
    return 0;
}

std::string MyReadLine(plat::TStream& stream) {
    std::string line = plat::ReadLine(stream);
    if (PlainLines()) return line;
    return Cipher().Decrypt(line);
}
