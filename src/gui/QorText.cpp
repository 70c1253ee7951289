/*
 * Compares toolkit names without regard to case, and lays text out to a width the platform
 * measures in the current font: greedy word wrapping, or one line cut short with dots.
 */
#include "gui/QorText.h"

#include <cctype>

#include "platform/Draw2D.h"
#include "services/Utf8.h"

// Texts of different byte lengths differ at once; tolower works byte by byte, so only single-byte
// letters are folded.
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
    // The line being built is always pushed at the end, so an empty text still gives one empty
    // line.
    lines.push_back(line);
    return lines;
}

std::string qor_FitLine(const std::string& text, int width) {
    if (plat::TextWidth(text) <= width) return text;
    static const std::string dots = "...";
    // The longest start that fits with the dots after it; trailing spaces before the dots are dropped.
    int lo = 0;
    int hi = qor_Utf8Length(text);
    while (lo < hi) {
        // Rounding up keeps the search moving when lo=mid: with lo=4 and hi=5, mid is 5, not 4, so
        // the loop cannot stall.
        const int mid = (lo + hi + 1) / 2;
        if (plat::TextWidth(qor_Utf8Left(text, mid) + dots) <= width) lo = mid;
        else hi = mid - 1;
    }
    std::string head = qor_Utf8Left(text, lo);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    return head + dots;
}
