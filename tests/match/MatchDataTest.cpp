// The match's data: the tuning file's keys (read as line prefixes, so none may begin another) and the court
// line overlay, whose lines must lie where the tuning puts the rules.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Pixmap.h"
#include "shell/ConfigFile.h"

namespace {

std::vector<std::string> EngineKeys() {
    std::ifstream file(std::string(CV_TEST_FIXTURES) + "/../data/root/Settings/Engine.ini");
    std::vector<std::string> keys;
    std::string line;
    while (std::getline(file, line)) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos && eq > 0) keys.push_back(line.substr(0, eq));
    }
    return keys;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

float Engine(const std::string& key, float min, float max) {
    return LoadVariable(std::string(CV_TEST_FIXTURES) + "/../data/root/Settings/Engine.ini", key, min, max);
}

TEST(MatchData, NoTuningKeyBeginsAnother) {
    const std::vector<std::string> keys = EngineKeys();
    ASSERT_GT(keys.size(), 40u);
    for (size_t a = 0; a < keys.size(); ++a) {
        for (size_t b = 0; b < keys.size(); ++b) {
            if (a == b) continue;
            const std::string ka = Lower(keys[a]), kb = Lower(keys[b]);
            EXPECT_FALSE(kb.compare(0, ka.size(), ka) == 0) << keys[a] << " begins " << keys[b];
        }
    }
}

TEST(MatchData, CourtAndCameraKeysArePresent) {
    const std::vector<std::string> keys = EngineKeys();
    auto has = [&](const std::string& k) {
        for (const auto& key : keys)
            if (Lower(key) == k) return true;
        return false;
    };
    for (const char* k : {"entityfx", "stadscalex", "stadscaley", "stadscalez", "netheight", "netcordalpha",
                          "numcams", "camlooseness", "baseline", "serviceline", "sideline", "gamespeed",
                          "updatespersecond"}) {
        EXPECT_TRUE(has(k)) << k;
    }
    const int numcams = static_cast<int>(Engine("numcams", 1, 99));
    EXPECT_LE(numcams, 9);
    for (int n = 1; n <= numcams; ++n) {
        for (const char* k : {"camfov", "camyaw", "camdist", "camrot"}) {
            EXPECT_TRUE(has(k + std::to_string(n))) << k << n;
        }
        EXPECT_GE(Engine("camfov" + std::to_string(n), 0, 180), 1) << n;
    }
    // The court fits its floor: the surface spans x -800..800 and z -1600..1600.
    EXPECT_LT(Engine("sideline", -99999, 99999), 800);
    EXPECT_LT(Engine("baseline", 0, 99999), 1600);
    EXPECT_LT(Engine("serviceline", 0, 99999), Engine("baseline", 0, 99999));
}

// The overlay covers -1600..1600 on both axes; a line drawn at a tuning value shows at that pixel, and the
// area between the lines is clear.
TEST(MatchData, CourtLinesLieWhereTheTuningPutsThem) {
    const auto img = plat::LoadPixmapPNG(std::string(CV_DATA_ROOT_DIR) + "Media/Models/Court/Court_V.png");
    ASSERT_TRUE(img);
    const int n = img->width();
    ASSERT_EQ(img->height(), n);
    auto px = [&](float units) { return static_cast<int>(std::lround((units + 1600.0f) / 3200.0f * n - 0.5f)); };
    auto opaque = [&](int x, int y) { return ((img->ReadPixel(x, y) >> 24) & 255u) > 128; };
    const float base = Engine("baseline", 0, 99999), service = Engine("serviceline", 0, 99999);
    const float side = Engine("sideline", -99999, 99999);
    const int mid = n / 2;
    const int between = px(side / 2);   // inside a service box, off the centre line
    for (float z : {-base, base, -service, service}) {
        EXPECT_TRUE(opaque(between, px(z))) << "line at z " << z;
        EXPECT_FALSE(opaque(between, px(z) + 4)) << "clear beside z " << z;
        EXPECT_FALSE(opaque(between, px(z) - 4)) << "clear beside z " << z;
    }
    for (float x : {-side, side}) {
        EXPECT_TRUE(opaque(px(x), px(service + 100))) << "sideline at x " << x;
        EXPECT_FALSE(opaque(px(x) + 4, px(service + 100)));
        EXPECT_FALSE(opaque(px(x), px(base + 40))) << "the sideline ends at the baseline";
    }
    EXPECT_TRUE(opaque(mid, px(service / 2)));            // centre service line
    EXPECT_FALSE(opaque(mid, px((service + base) / 2)));  // none between service line and baseline
    EXPECT_FALSE(opaque(px(side + 60), px(0)));           // nothing outside the singles court
}

}  // namespace
