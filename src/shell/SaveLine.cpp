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

// Control characters (C0, DEL and C1) in the Latin-1 bytes of a line become spaces: scrambled, some of them
// turn into a line end and would split the line on disk.
void BlankControls(std::string& bytes) {
    for (char& ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 || (c >= 127 && c < 160)) ch = ' ';
    }
}

}  // namespace

std::string SaveField(const std::string& text) {
    std::string field = text;
    for (char& ch : field) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == ',' || c < 32 || c == 127) ch = ' ';
    }
    return field;
}

// Scrambled lines go from text to disk bytes (and back) in one conversion: the same bytes as
// WriteLine(Encrypt(text)) and Decrypt(ReadLine()), without the UTF-8 round trip in between.
int MyWriteLine(plat::TStream& stream, const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() + 2);
    plat::AppendUtf8AsLatin1(bytes, text.data(), text.size());
    BlankControls(bytes);
    if (PlainLines()) {
        bytes += "\r\n";
        stream.Write(bytes.data(), bytes.size());
        return 0;
    }
    Cipher().EncryptBytes(bytes);
    bytes += "\r\n";
    stream.Write(bytes.data(), bytes.size());
    return 0;
}

std::string MyReadLine(plat::TStream& stream) {
    std::string bytes;
    stream.ReadLineBytes(bytes);
    if (!PlainLines()) Cipher().DecryptBytes(bytes);
    std::string line;
    plat::AppendLatin1AsUtf8(line, bytes.data(), bytes.size());
    return line;
}
