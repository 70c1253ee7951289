#include "gui/QorText.h"

#include <cctype>

#include "platform/Draw2D.h"

bool qor_SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::vector<std::string> qor_WrapText(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& piece : qor_SplitString(text, ' ')) {
        if (line.empty()) {
            line = piece;
        } else if (plat::TextWidth(line + " " + piece) <= width) {
            line += " " + piece;
        } else {
            lines.push_back(line);
            line = piece;
        }
    }
    lines.push_back(line);
    return lines;
}
