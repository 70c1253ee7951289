/*
 * Reads the embedded credits text once and splits it on LF. It drops the CRs in each line and
 * converts the line from Latin-1 to UTF-8 before it is appended to the global list.
 */
#include "shell/Credits.h"

#include <cstdio>

#include "platform/Stream.h"
#include "platform/System.h"
#include "services/AppLog.h"

std::vector<std::string> credits;

void LoadCredits() {
    AppLog("LoadCredits");
    std::string bytes;
    if (!plat::LoadBytes("incbin::Inc/Credits.txt", bytes)) {
        std::fputs("Could not open file: Credits.txt\n", stderr);
        plat::EndProgram(1);
    }
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        // A last line without an LF is kept, and a trailing LF adds no empty line.
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        std::erase(line, '\r');
        credits.push_back(plat::Latin1ToUtf8(line));
        start = end + 1;
    }
    AppLog("CreditsLoaded");
}
