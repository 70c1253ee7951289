// Every generated picture and sound the game loads is in the built data folder or the embedded set, is not
// empty, and has the kind, size and layout its loader expects.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Incbin.h"
#include "platform/Pixmap.h"
#include "shell/EmbeddedFiles.h"

namespace {

// The relative paths below are appended directly, so the root must end with a path separator.
const std::string kRoot = CV_DATA_ROOT_DIR;

// A missing file leaves the stream failed and gives an empty vector, which the callers report as
// missing.
std::vector<unsigned char> ReadData(const std::string& rel) {
    std::ifstream in(kRoot + rel, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Registers the embedded set before the lookup. An unknown name gives an empty vector; otherwise
// the bytes are copied out.
std::vector<unsigned char> ReadEmbedded(const std::string& name) {
    RegisterEmbeddedFiles();
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!plat::IncbinFind(name, &data, &size)) return {};
    return std::vector<unsigned char>(data, data + size);
}

// Reads four bytes in big-endian order starting at at, so at + 3 must lie inside b.
uint32_t Be32(const std::vector<unsigned char>& b, size_t at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// The other fields are filled only when ok is set; otherwise they stay 0.
struct PngHeader {
    bool ok = false;
    int w = 0, h = 0, depth = 0, colourType = 0, interlace = 0;
};

// 33 bytes covers the 8-byte signature, the IHDR length and type (8 bytes), its 13-byte body and a
// 4-byte CRC. Width and height sit at 16 and 20, then bit depth and colour type, and the interlace
// flag is at 28, after the compression and filter bytes.
PngHeader ParsePng(const std::vector<unsigned char>& b) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PngHeader p;
    if (b.size() < 33 || !std::equal(sig, sig + 8, b.begin()) || std::string(b.begin() + 12, b.begin() + 16) != "IHDR")
        return p;
    p.ok = true;
    p.w = static_cast<int>(Be32(b, 16));
    p.h = static_cast<int>(Be32(b, 20));
    p.depth = b[24];
    p.colourType = b[25];
    p.interlace = b[28];
    return p;
}

struct VorbisHeader {
    bool ok = false;
    int channels = 0;
    uint32_t rate = 0;
};

VorbisHeader ParseOgg(const std::vector<unsigned char>& b) {
    VorbisHeader v;
    // 58 bytes is the 27-byte page header, one lacing byte and the 30-byte identification packet.
    // Byte 26 counts the lacing bytes, so the first packet starts at 27 + b[26].
    if (b.size() < 58 || std::string(b.begin(), b.begin() + 4) != "OggS") return v;
    size_t packet = 27 + b[26];
    // The identification packet starts with type 1 and "vorbis", then a 4-byte version. The
    // channel count is at +11 and the little-endian sample rate at +12.
    if (b.size() < packet + 16 || b[packet] != 1 || std::string(b.begin() + packet + 1, b.begin() + packet + 7) != "vorbis")
        return v;
    v.ok = true;
    v.channels = b[packet + 11];
    v.rate = uint32_t(b[packet + 12]) | (uint32_t(b[packet + 13]) << 8) | (uint32_t(b[packet + 14]) << 16) |
             (uint32_t(b[packet + 15]) << 24);
    return v;
}

// Size rules: exact size (w, h), or at most (w, h) when fit is set; 0 leaves a side free.
struct Picture {
    std::string path;
    int w, h;
    bool fit;
};

// Entries given as 0, 0, false only need to exist and decode.
std::vector<Picture> DataPictures() {
    std::vector<Picture> p;
    const std::string btn = "Skin/Graphics/Buttons/";
    for (const char* n : {"BtnHome", "BtnSponsors", "BtnCalendar", "BtnAchievements", "BtnQuit", "BtnOptions",
                          "BtnHelp", "BtnBlackJack", "BtnRoulette", "BtnSlots", "BtnStable"})
        p.push_back({btn + n + ".png", 32, 32, true});
    p.push_back({btn + "BtnPlay.png", 64, 32, true});
    p.push_back({btn + "BtnPlayRace.png", 64, 32, true});
    for (const char* n : {"actRest", "actTraining", "actShopping", "actCasino", "actStable", "actKart", "actDarts",
                          "Planner_0", "HighLight", "surfHard", "surfClay", "surfGrass", "Controls_Key", "Controls_Joy"})
        p.push_back({btn + n + ".png", 56, 48, true});
    p.push_back({btn + "QuitSmall.png", 16, 16, true});
    p.push_back({btn + "Scroll_Up.png", 0, 0, false});
    p.push_back({btn + "Scroll_Down.png", 0, 0, false});
    for (int i = 1; i <= 10; ++i) {
        p.push_back({btn + "Vehicle_" + std::to_string(i) + ".png", 94, 68, true});
        p.push_back({btn + "Property_" + std::to_string(i) + ".png", 94, 68, true});
        p.push_back({btn + "Gym_" + std::to_string(i) + ".png", 94, 78, true});
    }
    for (int i = 1; i <= 5; ++i) p.push_back({btn + "Training_" + std::to_string(i) + ".png", 95, 145, true});
    // Six by six sponsor pictures, 36 files.
    for (int c = 1; c <= 6; ++c)
        for (int l = 1; l <= 6; ++l)
            p.push_back({btn + "Sponsors/Sponsor_" + std::to_string(c) + "_" + std::to_string(l) + ".png", 100, 64, true});
    // Three surfaces times four values, each with a plain and an "s" file: 24 files.
    for (const char* s : {"Clay", "Hard", "Grass"})
        for (int t : {250, 500, 1000, 2000}) {
            p.push_back({"Media/Images/Interface/Trn_" + std::string(s) + std::to_string(t) + ".png", 56, 48, true});
            p.push_back({"Media/Images/Interface/Trn_" + std::string(s) + std::to_string(t) + "s.png", 0, 0, false});
        }
    for (const char* n : {"Help", "Title", "Cash", "Star", "StarBG", "StarL", "StarR", "JoyDirecs", "AchievementNo",
                          "AchievementYes", "swoosh_1", "swoosh_2"})
        p.push_back({std::string("Media/Images/Interface/") + n + ".png", 0, 0, false});
    for (const char* n : {"NRG", "Skills", "Lifestyle", "Smiley_1", "Smiley_2", "Smiley_3"})
        p.push_back({std::string("Media/Images/Profile/") + n + ".png", 0, 0, false});
    p.push_back({"Media/Images/Nations/FlagShine.png", 0, 0, false});
    // Numbers 0 to 210 give 211 files.
    for (int id = 0; id <= 210; ++id) p.push_back({"Media/Images/Nations/NationIm_" + std::to_string(id) + ".png", 0, 0, false});
    const char* suits[4] = {"club", "diamond", "heart", "spade"};
    p.push_back({"Media/Images/Casino/BlackJack/back.png", 0, 0, false});
    // Four suits with values 2 to 14 each: 52 files.
    for (const char* s : suits)
        for (int v = 2; v <= 14; ++v)
            p.push_back({"Media/Images/Casino/BlackJack/" + std::to_string(v) + "_" + s + ".png", 0, 0, false});
    for (const char* n : {"bust", "blackjack", "win", "lose", "tie"})
        p.push_back({std::string("Media/Images/Casino/BlackJack/") + n + ".png", 0, 0, false});
    // The skin: nine-slice sources of 30 x 30 (10-pixel tiles) or 15 x 15 (5-pixel tiles), bar pieces, arrows.
    const std::string skin = "Skin/Graphics/";
    for (const char* n : {"panel", "button", "combobox", "menu", "progress"}) p.push_back({skin + n + ".png", 30, 30, false});
    p.push_back({skin + "textfield.png", 15, 15, false});
    p.push_back({skin + "vscrollbar.png", 15, 7, false});
    p.push_back({skin + "hscrollbar.png", 7, 15, false});
    p.push_back({skin + "checkbox.png", 30, 15, false});
    for (const char* n : {"scrollup", "scrolldown", "scrollleft", "scrollright"}) p.push_back({skin + n + ".png", 15, 15, false});
    p.push_back({skin + "combobox arrow.png", 8, 6, false});
    p.push_back({skin + "search.png", 12, 12, false});
    for (const char* n : {"design", "progress_design", "scrollback", "cursors/normal",
                          "cursors/mouseover", "cursors/mousedown", "cursors/caret"})
        p.push_back({skin + n + ".png", 0, 0, false});
    return p;
}

// With fit set, a side may be smaller than the bound but not larger. Without fit, a zero target
// skips that side.
void CheckSize(const Picture& pic, int w, int h) {
    if (pic.fit) {
        EXPECT_LE(w, pic.w) << pic.path;
        EXPECT_LE(h, pic.h) << pic.path;
    } else {
        if (pic.w) {
            EXPECT_EQ(w, pic.w) << pic.path;
        }
        if (pic.h) {
            EXPECT_EQ(h, pic.h) << pic.path;
        }
    }
}

TEST(AssetManifest, DataRootPicturesDecodeAtTheSizeTheirGadgetsUse) {
    for (const Picture& pic : DataPictures()) {
        std::vector<unsigned char> bytes = ReadData(pic.path);
        // ASSERT ends the test at the first missing file, so the files after it go unchecked.
        ASSERT_FALSE(bytes.empty()) << pic.path << " is missing or empty";
        PngHeader h = ParsePng(bytes);
        ASSERT_TRUE(h.ok) << pic.path;
        EXPECT_EQ(h.depth, 8) << pic.path;
        EXPECT_EQ(h.interlace, 0) << pic.path;
        CheckSize(pic, h.w, h.h);
        // The decoder must agree with the header's width and height.
        plat::PixmapPtr px = plat::LoadPixmapPNG(kRoot + pic.path);
        ASSERT_TRUE(px) << pic.path << " does not decode";
        EXPECT_EQ(px->width(), h.w) << pic.path;
        EXPECT_EQ(px->height(), h.h) << pic.path;
    }
}

// Only the widths are compared; the heights are not checked.
TEST(AssetManifest, StarHalvesShareOneWidth) {
    PngHeader l = ParsePng(ReadData("Media/Images/Interface/StarL.png"));
    PngHeader r = ParsePng(ReadData("Media/Images/Interface/StarR.png"));
    ASSERT_TRUE(l.ok && r.ok);
    EXPECT_EQ(l.w, r.w);
}

// alpha selects the expected PNG colour type: 6 for RGB with alpha, 2 for plain RGB.
struct Embedded {
    const char* name;
    int w, h;
    bool alpha;
};

TEST(AssetManifest, EmbeddedPicturesHaveTheirSizesAndNoMaskColour) {
    const Embedded pics[] = {
        {"Inc/bg_main.png", 800, 531, false},        {"Inc/bg_main1.png", 800, 531, false},
        {"Inc/bg_newplayer.png", 800, 528, false},   {"Inc/bg_roulette.png", 800, 532, false},
        {"Inc/bg_blackjack.png", 800, 530, false},   {"Inc/bg_slots.png", 800, 570, false},
        {"Inc/bg_minimachine.png", 350, 260, true},  {"Inc/bg_sponsors.png", 800, 496, false},
        {"Inc/bg_achievements.png", 800, 480, false}, {"Inc/bg_training.png", 800, 529, false},
        {"Inc/bg_options.png", 800, 533, false},     {"Inc/bg_calendar.png", 800, 530, false},
        {"Inc/bg_shop.png", 800, 559, false},        {"Inc/bg_casino.png", 800, 600, false},
        {"Inc/bg_stable.png", 800, 523, false},      {"Inc/bg_darts.png", 800, 600, false},
        {"Inc/dartboard.png", 480, 480, true},
    };
    for (const Embedded& e : pics) {
        std::vector<unsigned char> bytes = ReadEmbedded(e.name);
        ASSERT_FALSE(bytes.empty()) << e.name;
        PngHeader h = ParsePng(bytes);
        ASSERT_TRUE(h.ok) << e.name;
        EXPECT_EQ(h.w, e.w) << e.name;
        EXPECT_EQ(h.h, e.h) << e.name;
        EXPECT_EQ(h.depth, 8) << e.name;
        EXPECT_EQ(h.interlace, 0) << e.name;
        EXPECT_EQ(h.colourType, e.alpha ? 6 : 2) << e.name;
        // The incbin:: prefix makes the loader read from the embedded set that ReadEmbedded
        // registered.
        plat::PixmapPtr px = plat::LoadPixmapPNG(std::string("incbin::") + e.name);
        ASSERT_TRUE(px) << e.name << " does not decode";
        // Pictures with alpha skip the mask-colour scan.
        if (e.alpha) continue;
        int masked = 0;
        for (int y = 0; y < px->height(); ++y)
            for (int x = 0; x < px->width(); ++x)
                for (uint32_t mask : {0x008080u, 0xff00ffu, 0x000000u})
                    if ((px->ReadPixel(x, y) & 0xffffff) == mask) ++masked;
        EXPECT_EQ(masked, 0) << e.name << " holds a mask colour";
    }
}

// The slot frame: three opaque reel backings at x 26, 127, 228 (y 31, 96 x 200), transparent elsewhere,
// each an 86 x 192 grey gradient, dark at the ends and white in the middle.
TEST(AssetManifest, SlotFrameBackingsLieUnderTheReelWindows) {
    // Registered here because this test loads the picture without going through ReadEmbedded.
    RegisterEmbeddedFiles();
    plat::PixmapPtr px = plat::LoadPixmapPNG("incbin::Inc/bg_minimachine.png");
    ASSERT_TRUE(px);
    // A grey pixel has equal channels, so the low byte stands for all three.
    auto alpha = [&](int x, int y) { return px->ReadPixel(x, y) >> 24; };
    auto grey = [&](int x, int y) { return px->ReadPixel(x, y) & 0xff; };
    // A backing spans columns x0 to x0 + 95 and rows 31 to 230 (31 + 200 - 1). Both of its corners
    // must be opaque and the columns just outside it transparent. The gradient's middle row is 35
    // + 96, half of 192 below its top row at 35.
    for (int x0 : {26, 127, 228}) {
        EXPECT_EQ(alpha(x0, 31), 255u);
        EXPECT_EQ(alpha(x0 + 95, 230), 255u);
        EXPECT_EQ(alpha(x0 - 1, 100), 0u);
        EXPECT_EQ(alpha(x0 + 96, 100), 0u);
        EXPECT_GT(grey(x0 + 48, 35 + 96), 240u);   // middle of the gradient
        EXPECT_LT(grey(x0 + 48, 36), 60u);         // near the top
        EXPECT_LT(grey(x0 + 48, 225), 60u);        // near the bottom
    }
    // (5, 5) lies left of the first backing, and (175, 250) lies below the middle one.
    EXPECT_EQ(alpha(5, 5), 0u);
    EXPECT_EQ(alpha(175, 250), 0u);
}

// The dartboard's rings where the scoring looks: bull red, outer bull green, treble and double coloured,
// singles light or dark, nothing scored beyond 171 pixels but the number ring.
TEST(AssetManifest, DartboardRingsLieWhereTheScoringLooks) {
    RegisterEmbeddedFiles();
    plat::PixmapPtr px = plat::LoadPixmapPNG("incbin::Inc/dartboard.png");
    ASSERT_TRUE(px);
    // Offsets are measured from the centre, (240, 240) in the 480 x 480 picture; red sits in bits
    // 16 to 23 and green in bits 8 to 15.
    auto rgb = [&](int dx, int dy) { return px->ReadPixel(240 + dx, 240 + dy) & 0xffffff; };
    auto red = [](uint32_t c) { return ((c >> 16) & 255) > 150 && ((c >> 8) & 255) < 80; };
    auto green = [](uint32_t c) { return ((c >> 8) & 255) > 100 && ((c >> 16) & 255) < 80; };
    EXPECT_TRUE(red(rgb(0, 3)));           // bullseye
    EXPECT_TRUE(green(rgb(10, 0)));        // outer bull, sector 6
    const int up = -1;                     // sector 20 is straight up and dark: red treble and double
    // Rows grow downward, so a negative offset looks up. Points 86 and 164 pixels from the centre
    // fall in the treble and double rings.
    EXPECT_TRUE(red(rgb(0, up * 86)));
    EXPECT_TRUE(red(rgb(0, up * 164)));
    EXPECT_TRUE(red(rgb(0, 86)));          // sector 3, straight down, is dark too
    EXPECT_TRUE(green(rgb(86, 0)));        // sector 6, to the right, is light: green rings
    EXPECT_TRUE(green(rgb(164, 0)));
    EXPECT_EQ(px->ReadPixel(2, 2) >> 24, 0u);  // corners transparent
}

TEST(AssetManifest, SoundsAreVorbisAndEmbeddedOnesMono44100) {
    const char* bank[] = {"Click", "SelectActivity", "Open", "Error", "Success_1", "Success_2", "Success_3",
                          "Achievement", "SkillsUp", "News", "Rest", "Ambience/Casino", "BlackJackSweep",
                          "RouletteSpin", "RouletteHit", "RouletteLand", "SlotsArm", "SlotsStop", "SlotsWin",
                          "SlotsNudgeGet", "Cash", "Ambience/Bar", "Virodo/Hit_Normal", "Virodo/Hit_Serve",
                          "Virodo/Hit_Slice", "Virodo/Hit_Volley", "Virodo/Bounce_1", "Virodo/Bounce_2", "Virodo/Net",
                          "Virodo/Squeek_1", "Virodo/Squeek_2", "Virodo/Squeek_3", "Virodo/Squeek_4",
                          "Virodo/Fault_1", "Virodo/Fault_2", "Virodo/Fault_3", "Virodo/Fault_4",
                          "Virodo/Crowd_Start", "Virodo/Crowd_Point", "Virodo/Crowd_Oh", "Virodo/Crowd_Win"};
    // A missing file reads as empty, which fails ParseOgg's size check, so a missing sound fails
    // the expectation.
    for (const char* n : bank) {
        std::string path = std::string("Media/Sounds/") + n + ".ogg";
        VorbisHeader v = ParseOgg(ReadData(path));
        EXPECT_TRUE(v.ok) << path;
    }
    for (const char* n : {"Engine", "Gravel", "Edge", "Rumble", "Crash_Car", "Crash_Wall"}) {
        std::string path = std::string("Driving/Media/Sounds/") + n + ".ogg";
        EXPECT_TRUE(ParseOgg(ReadData(path)).ok) << path;
    }
    const char* embedded[] = {"Inc/DartClean1.ogg", "Inc/DartClean2.ogg", "Inc/DartClean3.ogg",
                              "Inc/DartClash1.ogg", "Inc/DartClash2.ogg", "Inc/DartClash3.ogg",
                              "Inc/Music/AllOrNothing.ogg", "Inc/Music/PowerHour.ogg", "Inc/Music/FromDawnToDusk.ogg"};
    // Only the embedded sounds must also be mono at 44100 Hz; ASSERT ends the test on one that
    // does not parse.
    for (const char* n : embedded) {
        VorbisHeader v = ParseOgg(ReadEmbedded(n));
        ASSERT_TRUE(v.ok) << n;
        EXPECT_EQ(v.channels, 1) << n;
        EXPECT_EQ(v.rate, 44100u) << n;
    }
}

TEST(AssetManifest, FontsAreTrueTypeFiles) {
    for (const char* n : {"Inc/trebucbd.ttf", "Inc/erasdemi.ttf"}) {
        std::vector<unsigned char> b = ReadEmbedded(n);
        // Twelve bytes is the TrueType offset table, which is more than the four that Be32 reads
        // at 0.
        ASSERT_GE(b.size(), 12u) << n;
        EXPECT_EQ(Be32(b, 0), 0x00010000u) << n;  // TrueType outlines
    }
}

TEST(AssetManifest, CreditsHaveTwentyCrLfLinesInThreeGroups) {
    std::vector<unsigned char> b = ReadEmbedded("Inc/Credits.txt");
    std::string text(b.begin(), b.end());
    std::vector<std::string> lines;
    size_t at = 0;
    // Each CR LF ends a line, and at moves to just past it.
    for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) lines.push_back(text.substr(at, end - at));
    // at equals the size only when nothing follows the last CR LF.
    EXPECT_EQ(at, text.size()) << "every line ends with CR LF";
    ASSERT_EQ(lines.size(), 20u);
    int headings = 0;
    // Lines ending in "..." count as headings from index 3 onward, and index 3 must itself be the
    // first of the three.
    for (size_t i = 3; i < lines.size(); ++i)
        if (lines[i].size() > 3 && lines[i].compare(lines[i].size() - 3, 3, "...") == 0) ++headings;
    EXPECT_EQ(headings, 3);
    EXPECT_EQ(lines[3].substr(lines[3].size() - 3), "...");
}

}  // namespace
