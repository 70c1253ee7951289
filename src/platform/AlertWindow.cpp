#include "platform/AlertWindow.h"

#include <algorithm>
#include <vector>

#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"

namespace plat {

namespace {

constexpr int kAlertWidth = 560;
constexpr int kAlertMargin = 20;
constexpr int kAlertButtonW = 90;
constexpr int kAlertButtonH = 30;

// Where a word wider than the box is cut: after its last "/" that keeps the first part within room (a path
// then breaks between folders), else before the first character that overflows; never before its first.
size_t AlertWordCut(const std::string& word, float room) {
    size_t fits = 0;
    size_t slash = 0;
    size_t at = 0;
    while (at < word.size()) {
        size_t next = at + 1;
        while (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80) ++next;
        if (fits > 0 && TextWidth(word.substr(0, next)) > room) break;
        if (word[at] == '/') slash = next;
        fits = next;
        at = next;
    }
    return slash > 0 && slash < word.size() ? slash : fits;
}

// The text in lines that fit the box's width, broken at spaces; a word longer than a line is broken too.
std::vector<std::string> AlertLines(const std::string& text) {
    std::vector<std::string> lines;
    const float room = static_cast<float>(kAlertWidth - 2 * kAlertMargin);
    size_t start = 0;
    while (start <= text.size()) {
        const size_t newline = text.find('\n', start);
        const std::string paragraph = text.substr(start, newline == std::string::npos ? std::string::npos : newline - start);
        std::string line;
        size_t at = 0;
        while (at < paragraph.size()) {
            size_t end = paragraph.find(' ', at);
            if (end == std::string::npos) end = paragraph.size();
            const std::string word = paragraph.substr(at, end - at);
            const std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && TextWidth(longer) > room) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            while (TextWidth(line) > room) {
                const size_t cut = AlertWordCut(line, room);
                if (cut >= line.size()) break;
                lines.push_back(line.substr(0, cut));
                line = line.substr(cut);
            }
            at = end + 1;
        }
        lines.push_back(line);
        if (newline == std::string::npos) break;
        start = newline + 1;
    }
    return lines;
}

}  // namespace

bool ShowAlertWindow(const std::string& title, const std::string& text, const std::function<void()>& frame) {
    if (GraphicsOpen()) return false;
    const std::string gameTitle = AppTitle();
    SetAppTitle(title);
    // The box is laid out for the plain default font, whatever font the game last drew with.
    const ImageFontPtr gameFont = GetImageFont();
    SetImageFont(nullptr);
    // Text sizes come from the font alone: the lines are laid out before the window opens, to size it.
    const std::vector<std::string> lines = AlertLines(text);
    const float lineHeight = std::max(TextHeight("Ag"), 12.0f) + 4.0f;
    GraphicsSettings window;
    window.width = kAlertWidth;
    window.height = std::clamp(static_cast<int>(static_cast<float>(lines.size()) * lineHeight) + 3 * kAlertMargin +
                                   kAlertButtonH, 140, 600);
    window.fullscreen = false;
    window.wantAccum = false;
    const bool opened = OpenGraphics(window);
    SetAppTitle(gameTitle);
    if (!opened) {
        SetImageFont(gameFont);
        return false;
    }
    Begin2D();
    const float buttonX = static_cast<float>((kAlertWidth - kAlertButtonW) / 2);
    const float buttonY = static_cast<float>(window.height - kAlertMargin - kAlertButtonH);
    FlushKeys();
    FlushMouse();
    bool done = false;
    while (!done) {
        SetClsColor(40, 40, 48);
        Cls();
        SetBlend(ALPHABLEND);
        SetAlpha(1.0f);
        SetColor(255, 255, 255);
        float y = static_cast<float>(kAlertMargin);
        for (const std::string& line : lines) {
            DrawText(line, static_cast<float>(kAlertMargin), y);
            y += lineHeight;
        }
        SetColor(90, 110, 150);
        DrawRect(buttonX, buttonY, kAlertButtonW, kAlertButtonH);
        SetColor(255, 255, 255);
        DrawText("OK", buttonX + (kAlertButtonW - TextWidth("OK")) / 2, buttonY + (kAlertButtonH - TextHeight("OK")) / 2);
        if (frame) frame();
        Flip(1);
        const bool overButton = MouseX() >= buttonX && MouseX() < buttonX + kAlertButtonW && MouseY() >= buttonY &&
                                MouseY() < buttonY + kAlertButtonH;
        if (KeyHit(KEY_RETURN) > 0 || KeyHit(KEY_ESCAPE) > 0 || KeyHit(KEY_SPACE) > 0) done = true;
        if (MouseHit(1) > 0 && overButton) done = true;
        if (AppTerminate()) done = true;
        Delay(10);
    }
    CloseGraphics();
    SetImageFont(gameFont);
    return true;
}

}  // namespace plat
