// Every timed notice the code draws fits the screen's width at 800 x 600 and 1024 x 768, at its largest (the
// last frame it shows at full strength), with the longest last names of the tour's roster and the longest a player can
// give: no lit pixel reaches a side edge. A notice too wide is drawn smaller, still centred where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "LitDisplay.h"
#include "career/TScreenMessage.h"
#include "platform/ImageFont.h"
#include "services/Locale.h"
#include "services/StringHelpers.h"
#include "shell/GameClock.h"
#include "shell/Names.h"
#include "shell/ResourceLoaders.h"

namespace {

// Capitals as the match writes its notices.
std::string Capitals(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

// The last names of the roster as the tour shows them (the loader's small change to each, upper case).
std::vector<std::string> RosterLastNames() {
    std::ifstream in(std::string(CV_DATA_ROOT_DIR) + "Media/Data/Players.csv", std::ios::binary);
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == ';' || line.rfind("//", 0) == 0) continue;
        const size_t a = line.find(',');
        const size_t b = a == std::string::npos ? a : line.find(',', a + 1);
        const size_t c = b == std::string::npos ? b : line.find(',', b + 1);
        if (c == std::string::npos) continue;
        std::string name = line.substr(b + 1, c - b - 1);
        FudgeName(name);
        names.push_back(Capitals(name));
    }
    return names;
}

struct Span {
    int lit = 0;
    int minX = 1 << 30;
    int maxX = -1;
};

Span LitColumns(int w, int h) {
    Span s;
    shellgl::ForEachLit(w, h, [&s](int x, int) {
        ++s.lit;
        s.minX = std::min(s.minX, x);
        s.maxX = std::max(s.maxX, x);
    });
    return s;
}

class NoticeFit : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void TearDown() override {
        TScreenMessage::ClearAll();
        shellgl::CloseDisplayWithFonts();
    }
};

TEST_P(NoticeFit, EveryCodeDrawnNoticeFitsTheScreensWidth) {
    const auto [w, h] = GetParam();
    ASSERT_TRUE(shellgl::OpenDisplayWithFonts(w, h));
    gAppLoc = CV_DATA_ROOT_DIR;
    LoadLocaleFile(gAppLoc + "Languages/Languages.kvt");
    SetCurrentLocale("en");
    ASSERT_TRUE(fnt_Medium);

    // The widest last name of the roster, and the longest a player can give (19 characters with a
    // one-letter first name), in the widest capital.
    std::vector<std::string> names = RosterLastNames();
    ASSERT_GT(names.size(), 50u);
    const auto widest = std::max_element(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return plat::FontTextWidth(fnt_Medium, a) < plat::FontTextWidth(fnt_Medium, b);
    });
    const std::vector<std::string> lastNames = {*widest, std::string(19, 'W')};

    struct Notice {
        std::string text;
        int y;
        float scl;
        plat::ImagePtr img;
    };
    std::vector<Notice> notices;
    for (const std::string& name : lastNames) {
        notices.push_back({GetLocaleText("GAME SET AND MATCH") + " " + name, h / 2 + 50, 1.0f, nullptr});
        notices.push_back({GetLocaleText("SET") + " " + name, h / 2 - 50, 1.0f, nullptr});
        notices.push_back({GetLocaleText("GAME") + " " + name, h / 2 - 50, 1.0f, nullptr});
    }
    for (const char* key : {"TIE BREAK", "MATCH POINT", "SET POINT", "SECOND SERVE", "LET", "ACE!"}) {
        notices.push_back({GetLocaleText(key), h / 2, 1.0f, nullptr});
    }
    notices.push_back({"DEUCE", h / 2 - 50, 1.0f, nullptr});
    notices.push_back({"ADV - 40", h / 2 - 50, 1.0f, nullptr});
    for (const char* shot : {"Forehand", "Backhand", "Volley", "Spin"}) {
        std::string text = GetLocaleText("CMESSAGE_SHOTERROR", "");
        text = ReplaceAll(text, "$shottype", GetLocaleText(shot, ""));
        notices.push_back({Capitals(text), (h / 5) * 2, 1.0f, nullptr});
    }
    notices.push_back({GetLocaleText("Player Cam", ""), h - 30, 0.5f, nullptr});
    notices.push_back({GetLocaleText("settings_JOYNOTFOUND"), h / 2, 0.7f, nullptr});
    notices.push_back({GetLocaleText("CMESSAGE_GETKEY"), h - 40, 0.7f, nullptr});
    notices.push_back({GetLocaleText("New Achievement!"), h - 100, 1.0f,
                       LoadMyImage(gAppLoc + "Media/Images/Interface/AchievementYes.png", -1)});
    for (const char* banner : {"win", "bust", "lose"}) {
        notices.push_back({"", (h / 5) * 2, 1.0f,
                           LoadMyImage(gAppLoc + "Media/Images/Casino/BlackJack/" + banner + ".png", -1)});
    }

    for (const Notice& n : notices) {
        SCOPED_TRACE(n.text.empty() ? std::string("an image") : n.text);
        TScreenMessage::ClearAll();
        gGameTime = 100000;
        TScreenMessage::Create(w / 2, n.y, n.text, 2000, n.scl, 255, 255, 255, n.img);
        // Its last frame, the largest it grows; an image alone has faded out by then, so its last frame
        // still at full strength.
        gGameTime += n.text.empty() ? 1500 : 2000;
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
        TScreenMessage::DrawAll();
        const Span s = LitColumns(w, h);
        ASSERT_GT(s.lit, 0) << "nothing drawn";
        EXPECT_GT(s.minX, 0) << "cut at the left edge at " << w << "x" << h;
        EXPECT_LT(s.maxX, w - 1) << "cut at the right edge at " << w << "x" << h;
    }
}

INSTANTIATE_TEST_SUITE_P(BothSizes, NoticeFit, ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}));

}  // namespace
