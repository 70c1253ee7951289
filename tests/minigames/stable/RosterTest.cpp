/*
 * Exercises the stable roster's two load paths and its daily upkeep. LoadData with no buffer
 * builds a new career from Media/Data/Horse.ini under gAppLoc. LoadData with a buffer reads a
 * block of comma lines ended by "//", and SaveData writes the same form back. Each test fills the
 * static THorse::list, runs the screen's static functions and checks names, fields, clamps, log
 * lines and refusals. HorseFile and Block build the two kinds of input, and PlainLines reads a
 * written buffer back as lines; the fixture's seeded random source makes random rosters repeat
 * between runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "career/TSaveBuffer.h"
#include "career/TStableBlock.h"
#include "services/AppLog.h"
#include "services/Utf8.h"
#include "platform/FileSystem.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "shell/SaveLine.h"
#include "StableWorld.h"

namespace {

using stabletest::StableWorld;

class Roster : public StableWorld {
protected:
    // A data root holding only a horse file with these bytes.
    void HorseFile(const std::string& bytes) {
        // The trailing slash matters because the paths below and gAppLoc are joined to it by plain
        // concatenation.
        const std::string root = cvtest::MakeTempDir("horses") + "/";
        plat::CreateDir(root + "Media");
        plat::CreateDir(root + "Media/Data");
        // Binary mode keeps "\r\n" and control bytes exactly as given, which the name-cleaning
        // test depends on.
        std::ofstream(root + "Media/Data/Horse.ini", std::ios::binary) << bytes;
        // Pointing gAppLoc at the new root is what makes the next LoadData(nullptr) read this
        // file.
        gAppLoc = root;
    }
    static std::vector<std::string> PlainLines(const TSaveBuffer& buffer) {
        // A separate reading buffer starts at the first byte, whatever position the written buffer
        // was left at.
        TSaveBuffer in(buffer.Bytes());
        std::vector<std::string> lines;
        while (!in.Eof()) lines.push_back(MyReadLine(in));
        return lines;
    }
    static TSaveBuffer Block(const std::vector<std::string>& lines) {
        TSaveBuffer out;
        for (const auto& line : lines) MyWriteLine(out, line);
        // Rewinds so LoadData reads from the first line instead of from the end of what was
        // written.
        out.Seek(0);
        return out;
    }
};

TEST_F(Roster, NewCareerFromTheHorseFile) {
    std::string file;
    // At one horse in five for sale, 400 lines give about 80, well inside the 40 to 120 band
    // checked below.
    for (int i = 0; i < 400; ++i) file += "Horse " + std::to_string(i) + "\n";
    HorseFile(file);
    ASSERT_EQ(TScreen_Stable::LoadData(nullptr), 0);
    ASSERT_EQ(THorse::list.size(), 400u);
    int id = 0;
    int forSale = 0;
    std::map<int, int> colours;
    for (const auto& h : THorse::list) {
        // Ids follow file order from 0, and each name is its line without the newline.
        EXPECT_EQ(h->m_Id, id);
        EXPECT_EQ(h->m_Name, "Horse " + std::to_string(id));
        ++id;
        // A new career gives the player no horse.
        EXPECT_NE(h->m_Owned, 1);
        forSale += h->m_Owned == -1 ? 1 : 0;
        ++colours[h->m_Colour];
        EXPECT_GE(h->m_Strength, 40.0f);
        EXPECT_LE(h->m_Strength, 100.0f);
        EXPECT_GE(h->m_Health, 80.0f);
        EXPECT_GE(h->m_Energy, 80.0f);
        int prize = 0;
        for (int place : h->m_Form) {
            EXPECT_GE(place, 0);
            EXPECT_LE(place, 6);
            // Prize money is derived from form: 50,000 for a win, 25,000 for second, 10,000 for
            // third and nothing otherwise, so form {1, 2, 3, 0, 0} would give 85,000.
            prize += place == 1 ? 50000 : place == 2 ? 25000 : place == 3 ? 10000 : 0;
        }
        EXPECT_EQ(h->m_Prize, prize);
        EXPECT_EQ(h->m_LastRan, 0);
    }
    EXPECT_GT(forSale, 40);    // one in five
    EXPECT_LT(forSale, 120);
    // Colours are drawn unevenly; with the fixed seed, colour 3 must be far rarer than colour 1,
    // yet colour 4 must still appear.
    EXPECT_GT(colours[1], colours[3] * 3);   // colours 3 and 4 are rare
    EXPECT_GT(colours[4], 0);
    EXPECT_EQ(colours.size(), 4u);
}

TEST_F(Roster, NamesAreCleanedAndMadeUnique) {
    // Trace: the "\r" goes with the line end, and the comma becomes a space because save lines are
    // comma-separated. The tab and the control byte become spaces, and the blank line still makes
    // a horse with an empty name. The second and third "Dusty" get " (2)" and " (3)".
    HorseFile("Dusty\r\nBad,Name\nDusty\n\tTab\x01" "Ctl\n\nDusty\n");
    TScreen_Stable::LoadData(nullptr);
    std::vector<std::string> names;
    for (const auto& h : THorse::list) names.push_back(h->m_Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Dusty", "Bad Name", "Dusty (2)", " Tab Ctl", "", "Dusty (3)"}));
}

TEST_F(Roster, MissingHorseFileGivesAnEmptyRoster) {
    // A horse left over from earlier must be gone: a missing file gives an empty roster, not the
    // old one, and still returns success.
    Horse("left over", 50, 1);
    gAppLoc = cvtest::MakeTempDir("nohorses") + "/";
    EXPECT_EQ(TScreen_Stable::LoadData(nullptr), 0);
    EXPECT_TRUE(THorse::list.empty());
}

TEST_F(Roster, SaveBlockIsExact) {
    // A save line holds, in order: id, name, energy, health, strength, five form places, prize,
    // owner, last-ran and colour. The fixture sets colour to 1 + id % 4, so 1 for id 0 and 2 for
    // id 1. Floats are written to nine significant digits, which is why 72.35f appears as
    // 72.3499985.
    Horse("Tallow", 72.35f, 1, 69.5f, 87.0f, {3, 0, 6, 12, 1}, 110000);
    auto b = Horse("Quill", 30.0f, -1, 100.0f, 1.0f);
    b->m_LastRan = 2455001;
    TSaveBuffer out;
    TScreen_Stable::SaveData(out);
    EXPECT_EQ(PlainLines(out), (std::vector<std::string>{
                                   "0,Tallow,87.0000000,69.5000000,72.3499985,3,0,6,12,1,110000,1,0,1",
                                   "1,Quill,1.00000000,100.000000,30.0000000,0,0,0,0,0,0,-1,2455001,2",
                                   "//"}));
    // With no horses the block is only its "//" terminator.
    THorse::list.clear();
    TSaveBuffer empty;
    TScreen_Stable::SaveData(empty);
    EXPECT_EQ(PlainLines(empty), std::vector<std::string>{"//"});
}

TEST_F(Roster, BlockRoundTripsAndLeavesTheNextBlock) {
    HorseFile("Alpha\nBravo\nCharlie\nDelta\n");
    TScreen_Stable::LoadData(nullptr);
    // Fields are edited after loading so the round trip covers changed values, not just file data.
    THorse::list.front()->m_Owned = 1;
    THorse::list.back()->m_Health = 33.3f;
    TSaveBuffer first;
    TScreen_Stable::SaveData(first);
    // The extra line stands for the next save block; LoadData must stop right after "//" and leave
    // it unread.
    MyWriteLine(first, "next block");
    first.Seek(0);
    ASSERT_EQ(TScreen_Stable::LoadData(&first), 0);
    EXPECT_EQ(MyReadLine(first), "next block");
    ASSERT_EQ(THorse::list.size(), 4u);
    TSaveBuffer second;
    TScreen_Stable::SaveData(second);
    MyWriteLine(second, "next block");
    // Saving what was loaded must reproduce the first buffer byte for byte, trailing line
    // included.
    EXPECT_EQ(second.Bytes(), first.Bytes());
}

TEST_F(Roster, BlockReadingClampsAndSkipsComments) {
    // Trace of the clamps: energy 500 becomes 100, health -3 becomes 1 and strength 7 becomes 30.
    // Form 200 becomes 99, prize -9 becomes 0, owner 9 becomes 1, last-ran -4 becomes 0 and colour
    // 77 becomes 4. The image is then img_horse[3], one below the colour. The "; a comment" line
    // is skipped.
    TSaveBuffer in = Block({"; a comment", "5,Wild,500,-3,7,1,2,3,4,200,-9,9,-4,77", "//", "after"});
    ASSERT_EQ(TScreen_Stable::LoadData(&in), 0);
    ASSERT_EQ(THorse::list.size(), 1u);
    const auto& h = THorse::list.front();
    EXPECT_EQ(h->m_Id, 5);
    EXPECT_EQ(h->m_Energy, 100.0f);
    EXPECT_EQ(h->m_Health, 1.0f);
    EXPECT_EQ(h->m_Strength, 30.0f);
    EXPECT_EQ(h->m_Form, (std::array<int, 5>{1, 2, 3, 4, 99}));
    EXPECT_EQ(h->m_Prize, 0);
    EXPECT_EQ(h->m_Owned, 1);
    EXPECT_EQ(h->m_LastRan, 0);
    EXPECT_EQ(h->m_Colour, 4);
    EXPECT_EQ(h->image, THorse::img_horse[3]);
    // Reading stops at "//", so "after" is still there for whoever reads next.
    EXPECT_EQ(MyReadLine(in), "after");
}

TEST_F(Roster, DamagedBlockIsRefusedAndTheRosterKept) {
    // A well-formed line with id 1; every case puts its damage in the second line, and "id twice"
    // simply repeats this one.
    const std::string good = "1,Ok,50.0000000,50.0000000,50.0000000,0,0,0,0,0,0,0,0,1";
    const struct {
        const char* what;
        std::string line;
    } cases[] = {
        {"short of fields", "1,Ok,50,50,50,0,0,0,0,0,0,0,0"},
        {"letters in a number", "1,Ok,50,5x0,50,0,0,0,0,0,0,0,0,1"},
        {"empty number", "1,Ok,50,50,50,0,,0,0,0,0,0,0,1"},
        {"not finite", "1,Ok,nan,50,50,0,0,0,0,0,0,0,0,1"},
        {"a field too many", "1,Ok,50,50,50,0,0,0,0,0,0,0,0,1,1"},
        {"id twice", good},
        {"an empty line", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        THorse::list.clear();
        Horse("Keeper", 50, 1);
        // The same lines go through CheckBlock directly and through LoadData. Both must refuse,
        // and the refusal must leave the existing "Keeper" roster in place rather than a half-read
        // one.
        TSaveBuffer in = Block({good, c.line, "//"});
        EXPECT_FALSE(TScreen_Stable::CheckBlock({good, c.line}));
        EXPECT_EQ(TScreen_Stable::LoadData(&in), -1);
        ASSERT_EQ(THorse::list.size(), 1u);
        EXPECT_EQ(THorse::list.front()->m_Name, "Keeper");
    }
    // Comment lines pass CheckBlock, and a second line with a new id and owner -1 is accepted
    // alongside the good one.
    EXPECT_TRUE(TScreen_Stable::CheckBlock({good, "; note", "2,Other,1,1,30,0,0,0,0,0,0,-1,0,2"}));
}

std::vector<std::string> gRosterLog;
// Keeps each logged line up to its first '\r'; a line with none is kept whole, so the search below
// matches on the text alone.
void CaptureRosterLog(const std::string& line) { gRosterLog.push_back(line.substr(0, line.find('\r'))); }

// A name longer than the game can show, from the horse file or a save, is cut to MAXHORSENAME characters
// (never inside a UTF-8 character) with a logged line, so an 8 MiB name neither lives in the roster nor
// makes an 8 MB save; names within the bound stay as they are and log nothing.
TEST_F(Roster, OverlongNamesAreCutWithALoggedLine) {
    const int bound = TScreen_Stable::MAXHORSENAME;
    const std::string huge(8u << 20, 'N');
    std::string accented;
    for (int i = 0; i < bound + 5; ++i) accented += "\xC3\xA9";   // é, two bytes in UTF-8
    const std::string fits(static_cast<size_t>(bound), 'F');
    const struct {
        const char* what;
        std::string name;   // as the program holds it (UTF-8)
        std::string file;   // as the horse file holds it (Latin-1)
        std::string loaded;
    } cases[] = {
        {"8 MiB name", huge, huge, std::string(static_cast<size_t>(bound), 'N')},
        {"two-byte letters", accented, std::string(static_cast<size_t>(bound + 5), '\xE9'),
         accented.substr(0, static_cast<size_t>(2 * bound))},
        {"name at the bound", fits, fits, fits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A cut happened exactly when the loaded name differs from the full one, and that decides
        // whether one log line is expected.
        const bool cut = c.loaded != c.name;
        for (const bool fromSave : {false, true}) {
            SCOPED_TRACE(fromSave ? "save block" : "horse file");
            gRosterLog.clear();
            // Logging is captured only around the load, so the save below cannot add to the count.
            AppLogMode(1, CaptureRosterLog);
            if (fromSave) {
                TSaveBuffer in = Block({"0," + c.name + ",50,50,50,0,0,0,0,0,0,0,0,1", "//"});
                ASSERT_EQ(TScreen_Stable::LoadData(&in), 0);
            } else {
                // A second line follows the long name, so the long name does not end the file.
                HorseFile(c.file + "\nShort\n");
                ASSERT_EQ(TScreen_Stable::LoadData(nullptr), 0);
            }
            AppLogMode(0, nullptr);
            ASSERT_FALSE(THorse::list.empty());
            ASSERT_LE(THorse::list.front()->m_Name.size(), 4u * bound);   // a failure prints no 8 MiB name
            EXPECT_EQ(THorse::list.front()->m_Name, c.loaded);
            // Counted in UTF-8 characters, every case ends at exactly the bound, including the
            // case that was never cut.
            EXPECT_EQ(qor_Utf8Length(THorse::list.front()->m_Name), bound);
            const auto logged = std::count_if(gRosterLog.begin(), gRosterLog.end(), [](const std::string& l) {
                return l.find("Horse name cut to") != std::string::npos;
            });
            EXPECT_EQ(logged, cut ? 1 : 0);
            TSaveBuffer out;
            TScreen_Stable::SaveData(out);
            // A cut name keeps the whole saved block under 1,000 bytes, against an 8 MiB input.
            EXPECT_LT(out.Bytes().size(), 1000u);
        }
    }
}

TEST_F(Roster, DailyCareByOwner) {
    // On these cases the player's horse gains 5 energy (capped at 100) and loses 0.5 health
    // (floored at 1). It loses 0.05 strength (floored at 30) whenever health ends the day below
    // 70, so the well horse keeps 60. The ill message comes only on the day health first drops
    // below 70. Another owner's horse recovers: 98 energy and 99.8 health both reach 100.
    struct Case {
        const char* what;
        int owned;
        float energy, health, strength;
        float energyAfter, healthAfter, strengthAfter;
        bool message;
    } cases[] = {
        {"player's horse crossing 70", 1, 50, 70.0f, 60, 55, 69.5f, 59.95f, true},
        {"player's horse already ill", 1, 50, 69.5f, 60, 55, 69.0f, 59.95f, false},
        {"player's horse well", 1, 98, 90.0f, 60, 100, 89.5f, 60, false},
        {"strength clamped", 1, 50, 60.0f, 30.02f, 55, 59.5f, 30.0f, false},
        {"health floor", 1, 50, 1.2f, 40, 55, 1.0f, 39.95f, false},
        {"other owner's recovers", 0, 98, 99.8f, 60, 100, 100, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        THorse::list.clear();
        links->shown.clear();
        auto h = Horse("Nag", c.strength, c.owned, c.health, c.energy);
        // racenumber is set non-zero to show that a day resets it to 0.
        TScreen_Stable::racenumber = 4;
        TScreen_Stable::DoDailyUpdate();
        EXPECT_EQ(TScreen_Stable::racenumber, 0);
        EXPECT_FLOAT_EQ(h->m_Energy, c.energyAfter);
        EXPECT_FLOAT_EQ(h->m_Health, c.healthAfter);
        // A tolerance is used because 60 - 0.05 in float is not exactly 59.95.
        EXPECT_NEAR(h->m_Strength, c.strengthAfter, 1e-4);
        ASSERT_EQ(links->shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(links->shown[0].key, "CMESSAGE_HORSEBECOMESILL");
            EXPECT_EQ(links->shown[0].item, "Nag");
        }
    }
    // Horses for sale wander within [-5, 5) energy and [-0.5, 0.5) health a day, inside their ranges.
    THorse::list.clear();
    // Starts near the top of health and the bottom of energy so the walk meets both clamps.
    auto s = Horse("Wander", 50, -1, 99.9f, 3.0f);
    for (int day = 0; day < 200; ++day) {
        const float e = s->m_Energy;
        const float hp = s->m_Health;
        TScreen_Stable::DoDailyUpdate();
        // The bounds allow for clamping; from energy 3 the lowest allowed is 1, not -2.
        EXPECT_GE(s->m_Energy, std::max(1.0f, e - 5.0f));
        EXPECT_LE(s->m_Energy, std::min(100.0f, e + 5.0f));
        EXPECT_LE(std::abs(s->m_Health - hp), 0.5f + 1e-4f);
        EXPECT_LE(s->m_Health, 100.0f);
    }
}

TEST_F(Roster, CountAndRegisteredBlock) {
    Horse("a", 50, 1);
    Horse("b", 50, -1);
    Horse("c", 50, 0);
    Horse("d", 50, 1);
    // Only owner 1 counts; -1 (for sale) and 0 do not.
    EXPECT_EQ(TScreen_Stable::CountHorsesOwned(), 2);
    // Registering hooks TStableBlock to the stable's own save and load, so the generic block
    // carries all four horses. The closing Register(nullptr, nullptr) unhooks it for later tests.
    TScreen_Stable::RegisterSaveBlock();
    TSaveBuffer out;
    TStableBlock::SaveData(out);
    out.Seek(0);
    THorse::list.clear();
    TStableBlock::LoadData(&out);
    EXPECT_EQ(THorse::list.size(), 4u);
    TStableBlock::Register(nullptr, nullptr);
}

// A race day prepared in one career never reaches the next one started or loaded in the same run: the
// career's end (the header's Quit) drops it, and so does a new roster on its own. The next career's own
// horse then joins a fresh field instead of racing alone.
TEST_F(Roster, ARaceDayNeverOutlivesItsCareer) {
    using S = TScreen_Stable;
    std::string file;
    for (int i = 0; i < 20; ++i) file += "Horse " + std::to_string(i) + "\n";
    HorseFile(file);
    // Both ways out of a career are tried: an explicit EndCareer, and a new roster simply loaded
    // over the old one.
    for (bool quit : {true, false}) {
        ASSERT_EQ(S::LoadData(nullptr), 0);
        // A race day is prepared first, so the next career would inherit it if it leaked through.
        S::ButtonRace();
        ASSERT_EQ(S::racestatus, 1);
        if (quit) {
            S::EndCareer();
            EXPECT_TRUE(THorse::list.empty());
            EXPECT_TRUE(THorse::runners.empty());
            EXPECT_EQ(S::racestatus, 0);
            EXPECT_EQ(S::racenumber, 0);
        }
        ASSERT_EQ(S::LoadData(nullptr), 0);   // the next career
        EXPECT_EQ(S::racestatus, 0) << quit;
        EXPECT_EQ(S::racenumber, 0) << quit;
        // One stall, and the first horse is made the player's with health 90, so RaceHorse has an
        // owned horse to enter.
        gMyProfile->stablesize = 1;
        const THorsePtr mine = THorse::list.front();
        mine->m_Owned = 1;
        mine->m_Health = 90.0f;
        // The stable screen must be current and its tables filled before a row can be selected.
        qor_SetScreen("screen_stable", 0);
        S::SetUpScreen_Stable();
        SelectRow(S::tbl_Owned, mine);
        links->shown.clear();
        S::RaceHorse();
        ASSERT_EQ(S::racestatus, 1) << quit;
        EXPECT_EQ(S::racenumber, 1) << quit;
        // The fresh field holds at least 7 runners, with the player's horse added last.
        EXPECT_GE(THorse::runners.size(), 7u) << quit;
        EXPECT_EQ(THorse::runners.back(), mine);
        S::ButtonRace();
        EXPECT_EQ(gEngineMode, 2) << quit;
        EXPECT_TRUE(links->shown.size() == 1 && links->Keys()[0] == "CMESSAGE_RACEHORSE") << quit;
        // Reset by hand so the second pass starts with no race and engine mode 0.
        gEngineMode = 0;
        S::racestatus = 0;
    }
}

// Repeated names get " (2)", " (3)" ... after the first, also past a name already taken as written; a
// horse file of 50,000 equal lines gives a roster of the first MAXHORSES, each named apart, at once; a save
// block of more horses than that is refused whole.
TEST_F(Roster, RepeatedNamesAndRosterBound) {
    // Trace: the second "A" gets "A (2)". The third line asks for "A (2)", already taken, so it
    // gets "A (2) (2)". The fourth "A" skips the taken "A (2)" and gets "A (3)".
    HorseFile("A\nA\nA (2)\nA\nB\n");
    ASSERT_EQ(TScreen_Stable::LoadData(nullptr), 0);
    std::vector<std::string> names;
    for (const auto& h : THorse::list) names.push_back(h->m_Name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A (2)", "A (2) (2)", "A (3)", "B"}));

    std::string same;
    for (int i = 0; i < 50000; ++i) same += "Twin\n";
    HorseFile(same);
    // Only the first MAXHORSES lines are kept. Numbered "Twin", "Twin (2)" and onward, the last is
    // "Twin (1000)", so that check holds only while MAXHORSES is 1000.
    ASSERT_EQ(TScreen_Stable::LoadData(nullptr), 0);
    ASSERT_EQ(THorse::list.size(), static_cast<size_t>(TScreen_Stable::MAXHORSES));
    std::set<std::string> unique;
    for (const auto& h : THorse::list) unique.insert(h->m_Name);
    EXPECT_EQ(unique.size(), THorse::list.size());
    EXPECT_EQ(THorse::list.back()->m_Name, "Twin (1000)");

    // A save block: MAXHORSES horses of one name load, one more is refused and the roster kept.
    for (int extra : {0, 1}) {
        std::vector<std::string> lines;
        for (int id = 0; id < TScreen_Stable::MAXHORSES + extra; ++id) {
            // Every line is named "Twin", so a save block is not refused for repeated names, only
            // for its count.
            lines.push_back(std::to_string(id) + ",Twin,50,50,50,0,0,0,0,0,0,0,0,1");
        }
        EXPECT_EQ(TScreen_Stable::CheckBlock(lines), extra == 0);
        THorse::list.clear();
        Horse("Keeper", 50, 1);
        lines.push_back("//");
        TSaveBuffer in = Block(lines);
        EXPECT_EQ(TScreen_Stable::LoadData(&in), extra == 0 ? 0 : -1);
        EXPECT_EQ(THorse::list.size(), extra == 0 ? static_cast<size_t>(TScreen_Stable::MAXHORSES) : 1u);
    }
}

}  // namespace
