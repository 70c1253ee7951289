/*
 * Converts between save-file bytes and plain text lines for tests. PlainLines reads lines with
 * MyReadLine until the buffer reports its end, and Scramble writes lines back through MyWriteLine.
 */
#include "support/SaveLines.h"

#include "career/TSaveBuffer.h"
#include "platform/Stream.h"
#include "shell/SaveLine.h"

namespace cvtest {

std::string ReadFile(const std::string& path) {
    std::string bytes;
    plat::LoadBytes(path, bytes);
    return bytes;
}

std::vector<std::string> PlainLines(const std::string& bytes) {
    TSaveBuffer in(bytes);
    std::vector<std::string> lines;
    while (!in.Eof()) lines.push_back(MyReadLine(in));
    return lines;
}

std::string Scramble(const std::vector<std::string>& lines) {
    TSaveBuffer out;
    for (const auto& line : lines) MyWriteLine(out, line);
    return out.Bytes();
}

}  // namespace cvtest
