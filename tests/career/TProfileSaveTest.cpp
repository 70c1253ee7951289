#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "career/TFixture.h"
#include "career/TNews.h"
#include "career/TSaveBuffer.h"
#include "career/TShopItem.h"
#include "career/TStableBlock.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "CareerTestWorld.h"
#include "platform/Stream.h"
#include "services/AppLog.h"
#include "shell/SaveLine.h"
#include "support/SaveLines.h"
#include "support/TestSupport.h"

namespace {

using cvtest::CareerWorld;
using cvtest::PlainLines;
using cvtest::ReadFile;
using cvtest::Scramble;

void FillEveryField(TProfile& p) {
    p.stablesize = 3;
    p.cash = 123456;
    p.horsespend = 11;
    p.horseearn = 12;
    p.gamblingspend = 13;
    p.gamblingwin = 14;
    p.sponsorearnings = 15;
    p.prizeearnings = 16;
    p.othermoney = 17;
    p.happiness = 57.5f;
    p.lastgym_speed = p.dateGame.GetJulian() - 3;
    p.lastgym_stamina = p.dateGame.GetJulian() - 4;
    for (int k = 0; k < TProfile::SPONSORS; ++k) {
        p.sponsor_Level[static_cast<size_t>(k)] = k + 1;
        p.sponsor_Selected[static_cast<size_t>(k)] = 6 * k + 1 + (k % 6);
    }
    for (int n = 1; n < TProfile::ACHIEVEMENTS; ++n) p.achievements[static_cast<size_t>(n)] = 2400000 + n;
    for (int i = 0; i < TProfile::PLANNERSLOTS; ++i) p.planner[static_cast<size_t>(i)] = i % 7;
    p.planner[3] = 105;
}

void ExpectSameProfile(const TProfile& a, const TProfile& b) {
    EXPECT_EQ(a.savename, b.savename);
    EXPECT_EQ(a.dateGame.GetJulian(), b.dateGame.GetJulian());
    EXPECT_EQ(a.stablesize, b.stablesize);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.dateDOB.GetJulian(), b.dateDOB.GetJulian());
    EXPECT_EQ(a.cash, b.cash);
    EXPECT_EQ(a.horsespend, b.horsespend);
    EXPECT_EQ(a.horseearn, b.horseearn);
    EXPECT_EQ(a.gamblingspend, b.gamblingspend);
    EXPECT_EQ(a.gamblingwin, b.gamblingwin);
    EXPECT_EQ(a.sponsorearnings, b.sponsorearnings);
    EXPECT_EQ(a.prizeearnings, b.prizeearnings);
    EXPECT_EQ(a.othermoney, b.othermoney);
    EXPECT_EQ(a.happiness, b.happiness);
    EXPECT_EQ(a.sponsor_Level, b.sponsor_Level);
    EXPECT_EQ(a.sponsor_Selected, b.sponsor_Selected);
    EXPECT_EQ(a.achievements, b.achievements);
    EXPECT_EQ(a.planner, b.planner);
    EXPECT_EQ(a.lastgym_speed, b.lastgym_speed);
    EXPECT_EQ(a.lastgym_stamina, b.lastgym_stamina);
}

class ProfileSave : public CareerWorld {
protected:
    // A new career with every profile field set, a bought item, a fixture and a news item, saved.
    std::string SavedCareer(const std::string& name = "career") {
        auto p = NewCareer(name);
        FillEveryField(*p);
        TShopItem::GetItemById(12)->m_Owned = 2;
        // A load keeps weeks 1 to 46 of the points table only; clear the rest so a resave compares whole.
        for (auto& player : TVirodo_Player::list) {
            for (size_t w = 46; w < player->points.size(); ++w) player->points[w] = 0;
        }
        TFixture::Create(1, 7, 2, {3, 130}, {{{6, 4}, {3, 6}, {7, 6}, {-1, -1}, {-1, -1}}}, 1);
        TFixture::Create(2, 7, 2, {5, 9}, {{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}}, 0);
        TNews::Create(p->dateGame.GetJulian(), "Final, and a comma", 0);
        EXPECT_EQ(p->SaveProfile(), 0);
        return ReadFile(TProfile::SavePath(name));
    }
};

TEST_F(ProfileSave, NewCareerRoundTripsEveryField) {
    const std::string bytes = SavedCareer();
    const TProfile saved = *gMyProfile;

    TProfile loaded;
    ASSERT_TRUE(loaded.TryLoadProfile("career"));
    ExpectSameProfile(saved, loaded);

    ASSERT_NE(TShopItem::GetItemById(12), nullptr);
    EXPECT_EQ(TShopItem::GetItemById(12)->m_Owned, 2);
    EXPECT_EQ(TShopItem::list->size(), 30u);
    auto human = TVirodo_Player::GetPlayerById(130);
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(human->fname, "Ada");
    EXPECT_EQ(human->lname, "Quill");
    EXPECT_EQ(human->nationality, 61);
    ASSERT_EQ(TFixture::list.size(), 2u);
    EXPECT_EQ(TFixture::list.back()->setscores[0][0], -1);
    EXPECT_EQ(TFixture::list.back()->result, 0);
    EXPECT_EQ(TNews::list.back()->news, "Final, and a comma");

    // Saving the loaded career again writes the same bytes: every block read back what it wrote.
    gMyProfile = std::make_shared<TProfile>(loaded);
    ASSERT_EQ(gMyProfile->SaveProfile(), 0);
    EXPECT_EQ(ReadFile(TProfile::SavePath("career")), bytes);
}

TEST_F(ProfileSave, FileFormatIsExact) {
    const std::string bytes = SavedCareer();
    const std::vector<std::string> lines = PlainLines(bytes);
    const TProfile& p = *gMyProfile;
    ASSERT_GT(lines.size(), 92u + 6u + 50u);
    EXPECT_EQ(lines[0], std::to_string(p.dateGame.GetJulian()));
    EXPECT_EQ(lines[2], "130");
    EXPECT_EQ(lines[4], "123456");
    EXPECT_EQ(lines[12], "57.5000000");
    EXPECT_EQ(lines[15], "1");    // level of category 1
    EXPECT_EQ(lines[16], "1");    // its selection
    EXPECT_EQ(lines[26], "36");   // selection of category 6
    EXPECT_EQ(lines[27], "0");    // achievement slot 0
    EXPECT_EQ(lines[80], "105");  // planner slot 3
    EXPECT_EQ(lines[92], "1,SHOP_CAR_1,1,2500,0");
    for (size_t i = lines.size() - 50; i < lines.size(); ++i) EXPECT_EQ(lines[i], "SPARE");
    EXPECT_EQ(lines[lines.size() - 51], "//");
    // Lines end "\r\n" and are scrambled: no plain text in the file.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(bytes.find("SPARE"), std::string::npos);
}

TEST_F(ProfileSave, SaveCutAnywhereIsRefusedAndTouchesNothing) {
    const std::string bytes = SavedCareer("whole");
    const std::vector<std::string> lines = PlainLines(bytes);
    // Byte offsets of a few line starts: inside the profile, after it, inside the players block, the spares.
    std::vector<size_t> starts{0};
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') starts.push_back(i + 1);
    }
    const std::vector<size_t> cuts{0,          1,          starts[40],      starts[92],     starts[92] + 7,
                                   starts[150], starts[300], bytes.size() / 2, starts[starts.size() - 2],
                                   bytes.size() - 1, bytes.size() - 2};
    const size_t shopItems = TShopItem::list->size();
    const size_t players = TVirodo_Player::list.size();
    for (size_t cut : cuts) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const std::string part = bytes.substr(0, cut);
        ASSERT_TRUE(plat::WriteFileAtomic(TProfile::SavePath("cut"), part));
        TProfile p;
        p.cash = 777;
        EXPECT_FALSE(p.TryLoadProfile("cut"));
        EXPECT_EQ(p.cash, 777);
        EXPECT_EQ(TShopItem::list->size(), shopItems);
        EXPECT_EQ(TVirodo_Player::list.size(), players);
        EXPECT_EQ(ReadFile(TProfile::SavePath("cut")), part);
    }
    EXPECT_EQ(ReadFile(TProfile::SavePath("whole")), bytes);
}

TEST_F(ProfileSave, DamagedSavesAreRefused) {
    const std::vector<std::string> lines = PlainLines(SavedCareer());
    struct Damage {
        const char* what;
        size_t line;
        std::string text;
    };
    const std::vector<Damage> cases{
        {"letters in a profile number", 4, "12x"},
        {"empty profile line", 10, ""},
        {"happiness not a number", 12, "nan"},
        {"shop line short of fields", 92, "1,SHOP_CAR_1,1"},
        {"shop block without its end", 122, "1,SHOP_CAR_1,1,2500,0"},
    };
    ASSERT_EQ(lines[122], "//");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> damaged = lines;
        damaged[c.line] = c.text;
        ASSERT_TRUE(plat::WriteFileAtomic(TProfile::SavePath("damaged"), Scramble(damaged)));
        TProfile p;
        EXPECT_FALSE(p.TryLoadProfile("damaged"));
    }
}

TEST_F(ProfileSave, OutOfRangeValuesLoadClamped) {
    std::vector<std::string> lines = PlainLines(SavedCareer());
    lines[0] = "-5";             // game date
    lines[1] = "99";             // stable size
    lines[2] = "7";              // id
    lines[4] = "99999999999";    // cash beyond 32 bits
    lines[12] = "250.0";         // happiness
    lines[15] = "9";             // sponsor level
    lines[16] = "40";            // selection of category 0 (1..6)
    lines[18] = "9";             // selection of category 1 (7..12): kept
    lines[27] = "5";             // achievement slot 0 is never granted
    lines[28] = "-3";            // achievement 1
    lines[77] = "50";            // planner code between the activities and the tournaments
    lines[78] = "-1";
    ASSERT_TRUE(plat::WriteFileAtomic(TProfile::SavePath("edited"), Scramble(lines)));
    TProfile p;
    ASSERT_TRUE(p.TryLoadProfile("edited"));
    EXPECT_EQ(p.dateGame.GetJulian(), TProfile::FIRSTDAY);
    EXPECT_EQ(p.stablesize, 8);
    EXPECT_EQ(p.id, 130);
    EXPECT_EQ(p.cash, INT_MAX);
    EXPECT_EQ(p.happiness, 100.0f);
    EXPECT_EQ(p.sponsor_Level[0], 6);
    EXPECT_EQ(p.sponsor_Selected[0], 0);
    EXPECT_EQ(p.sponsor_Selected[1], 9);
    EXPECT_EQ(p.achievements[0], 0);
    EXPECT_EQ(p.achievements[1], 0);
    EXPECT_EQ(p.planner[0], 0);
    EXPECT_EQ(p.planner[1], 0);
    EXPECT_EQ(p.planner[3], 105);
}

// Writes fail while the process may write no more than a few bytes to any file (works as root too).
class FileSizeLimit {
public:
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    sighandler_t oldHandler_{};
};

TEST_F(ProfileSave, FailedWriteKeepsThePreviousSave) {
    const std::string before = SavedCareer();
    gMyProfile->cash = 5;
    {
        FileSizeLimit limit;
        EXPECT_EQ(gMyProfile->SaveProfile(), -1);
    }
    EXPECT_EQ(ReadFile(TProfile::SavePath("career")), before);
    ASSERT_FALSE(links->shown.empty());
    EXPECT_EQ(links->shown.back().key, "CMESSAGE_SAVEFAILED");
    // No temporary file is left behind.
    EXPECT_EQ(plat::ReadDir(userRoot + "Save"), std::vector<std::string>{"career.sav"});
}

TEST_F(ProfileSave, ReadOnlyFolderKeepsThePreviousSave) {
    if (geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
    const std::string before = SavedCareer();
    chmod((userRoot + "Save").c_str(), 0555);
    gMyProfile->cash = 5;
    EXPECT_EQ(gMyProfile->SaveProfile(), -1);
    chmod((userRoot + "Save").c_str(), 0755);
    EXPECT_EQ(ReadFile(TProfile::SavePath("career")), before);
}

TEST_F(ProfileSave, UnusableSaveNamesAreNeitherWrittenNorRead) {
    NewCareer("../escape");
    EXPECT_EQ(gMyProfile->SaveProfile(), -1);
    EXPECT_EQ(plat::FileType(userRoot + "escape.sav"), plat::FILETYPE_NONE);
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "tab\there"}) {
        EXPECT_FALSE(TProfile::IsUsableSaveName(name)) << name;
    }
    EXPECT_TRUE(TProfile::IsUsableSaveName("AdaQuill2027"));
}

// Names reach the save from typing, the roster, the name lists and the news: commas and control characters
// (some scramble to a line end) never split a line or shift a field, and what was saved loads.
TEST_F(ProfileSave, NamesWithCommasAndControlCharactersStillLoad) {
    auto p = NewCareer();
    const auto human = TVirodo_Player::GetPlayerById(130);
    ASSERT_TRUE(human);
    human->fname = "Ada, Jr";
    human->lname = std::string("Qu\x16ill\r\n", 8) + std::string(1, '\0') + "x\xC2\x85y";   // NUL, NEL
    TShopItem::GetItemById(12)->m_Name = "Car, red\x0B";
    TVirodo_Tournament::list.front()->town = "Port,\x16Royal";
    TNews::Create(p->dateGame.GetJulian(), "Line\x16" "break, and \x01 more", 0);
    ASSERT_EQ(p->SaveProfile(), 0);
    TProfile loaded;
    ASSERT_TRUE(loaded.TryLoadProfile("career"));
    const auto back = TVirodo_Player::GetPlayerById(130);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fname, "Ada  Jr");
    EXPECT_EQ(back->lname, "Qu ill   x y");
    EXPECT_EQ(TShopItem::GetItemById(12)->m_Name, "Car  red ");
    EXPECT_EQ(TVirodo_Tournament::list.front()->town, "Port  Royal");
    bool found = false;
    for (const auto& n : TNews::list) found = found || n->news == "Line break, and   more";
    EXPECT_TRUE(found);
    EXPECT_EQ(TVirodo_Player::list.size(), 130u);
}

// A save the loader would refuse is never written: the old one stays and the player is told.
TEST_F(ProfileSave, SaveThatWouldNotLoadIsNotWritten) {
    const std::string before = SavedCareer();
    TStableBlock::Register(nullptr, [](plat::TStream& out) {
        MyWriteLine(out, "a stable line short of fields");
        MyWriteLine(out, "//");
        return 0;
    });
    gMyProfile->cash = 5;
    EXPECT_EQ(gMyProfile->SaveProfile(), -1);
    TStableBlock::Register(nullptr, nullptr);
    EXPECT_EQ(ReadFile(TProfile::SavePath("career")), before);
    ASSERT_FALSE(links->shown.empty());
    EXPECT_EQ(links->shown.back().key, "CMESSAGE_SAVEFAILED");
}

// Numbers inside the blocks must parse whole: a damaged one refuses the save instead of loading a wrong value.
TEST_F(ProfileSave, DamagedBlockNumbersAreRefused) {
    const std::vector<std::string> lines = PlainLines(SavedCareer());
    auto lineOf = [&lines](size_t from, const std::string& start) {
        for (size_t i = from; i < lines.size(); ++i) {
            if (lines[i].rfind(start, 0) == 0) return i;
        }
        return lines.size();
    };
    auto field = [](std::string line, size_t index, const std::string& text) {
        size_t start = 0;
        for (size_t f = 0; f < index; ++f) start = line.find(',', start) + 1;
        const size_t end = line.find(',', start);
        return line.replace(start, end == std::string::npos ? std::string::npos : end - start, text);
    };
    const size_t shop = 92;
    const size_t players = lineOf(shop, "//") + 2;   // after the shop's "//" and the empty stable's "//"
    const size_t tournaments = lineOf(players, "//") + 1;
    const size_t fixtures = lineOf(tournaments, "//") + 1;
    const size_t news = lineOf(fixtures, "//") + 1;
    ASSERT_LT(news, lines.size());
    struct Damage {
        const char* what;
        size_t line;
        size_t field;
        std::string text;
    };
    const std::vector<Damage> cases{
        {"shop price with letters", shop, 3, "12x"},
        {"shop count empty", shop, 4, ""},
        {"player id not a number", players, 0, "x"},
        {"player energy nan", players, 8, "nan"},
        {"player skill real", players, 9, "1.5"},
        {"player points word", players, 30, "many"},
        {"tournament week blank", tournaments, 2, " "},
        {"tournament stage as a real", tournaments, 9, "9e9"},
        {"fixture player half a number", fixtures, 3, "3-"},
        {"fixture result hex", fixtures, 15, "$1"},
        {"news date letters", news, 0, "day"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> damaged = lines;
        damaged[c.line] = field(damaged[c.line], c.field, c.text);
        ASSERT_NE(damaged[c.line], lines[c.line]);
        ASSERT_TRUE(plat::WriteFileAtomic(TProfile::SavePath("damaged"), Scramble(damaged)));
        TProfile p;
        p.cash = 777;
        EXPECT_FALSE(p.TryLoadProfile("damaged"));
        EXPECT_EQ(p.cash, 777);
    }
    // The same lines undamaged load.
    ASSERT_TRUE(plat::WriteFileAtomic(TProfile::SavePath("damaged"), Scramble(lines)));
    TProfile p;
    EXPECT_TRUE(p.TryLoadProfile("damaged"));
}

// A block end moved, doubled or lost, or lines after the last block: the lines keep parsing as numbers, so
// only their shapes and the end of the file tell.
TEST_F(ProfileSave, MisplacedBlockEndsAndTrailingLinesAreRefused) {
    const std::vector<std::string> lines = PlainLines(SavedCareer());
    auto endOf = [&lines](size_t block) {   // the line index of the block's "//" (0 = shop)
        size_t at = 91;
        for (size_t b = 0; b <= block; ++b) {
            do ++at;
            while (lines[at] != "//");
        }
        return at;
    };
    const size_t tournamentsEnd = endOf(3), fixturesEnd = endOf(4), newsEnd = endOf(5);
    ASSERT_EQ(fixturesEnd - tournamentsEnd, 3u);   // the two fixtures
    ASSERT_EQ(lines.size() - newsEnd, 51u);        // the spare lines
    auto moved = [&lines](size_t from, size_t to) {
        std::vector<std::string> v = lines;
        v.erase(v.begin() + static_cast<long>(from));
        v.insert(v.begin() + static_cast<long>(to), "//");
        return v;
    };
    auto inserted = [&lines](size_t at, const std::string& text) {
        std::vector<std::string> v = lines;
        v.insert(v.begin() + static_cast<long>(at), text);
        return v;
    };
    struct Damage {
        const char* what;
        std::vector<std::string> lines;
    };
    const std::vector<Damage> cases{
        {"fixtures' end moved up: a fixture read as news", moved(fixturesEnd, tournamentsEnd + 2)},
        {"tournaments' end moved up: a tournament read as a fixture", moved(tournamentsEnd, tournamentsEnd - 1)},
        {"fixtures' end doubled: the news read as spare lines", inserted(fixturesEnd, "//")},
        {"news end doubled", inserted(newsEnd, "//")},
        {"a line after the spare lines", inserted(lines.size(), "SPARE")},
        {"an empty line at the end", inserted(lines.size(), "")},
        {"a fixture line with a field too many", inserted(fixturesEnd, lines[fixturesEnd - 1] + ",0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(plat::WriteFileAtomic(TProfile::SavePath("damaged"), Scramble(c.lines)));
        TProfile p;
        p.cash = 777;
        EXPECT_FALSE(p.TryLoadProfile("damaged"));
        EXPECT_EQ(p.cash, 777);
    }
    // A save the game wrote before these checks (kept as its plain lines) still loads, and so does one it
    // writes now with a stable of horses (the loader's fuzz seed).
    std::vector<std::string> older;
    std::stringstream plain(ReadFile(cvtest::FixturePath("career/fixtures/older_save_lines.txt")));
    for (std::string line; std::getline(plain, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        older.push_back(line);
    }
    ASSERT_GT(older.size(), 200u);
    ASSERT_TRUE(plat::WriteFileAtomic(TProfile::SavePath("older"), Scramble(older)));
    TProfile loaded;
    EXPECT_TRUE(loaded.TryLoadProfile("older"));
    ASSERT_TRUE(plat::WriteFileAtomic(TProfile::SavePath("seed"), ReadFile(cvtest::FixturePath("../fuzz/corpus/save/career"))));
    EXPECT_TRUE(loaded.TryLoadProfile("seed"));
}

// A save whose name is too long to write again beside its temporary file still loads, and the career goes
// on under the name cut to the limit; names are never cut inside a character.
TEST_F(ProfileSave, OverlongSaveNamesLoadAndSaveUnderACappedName) {
    const std::string bytes = SavedCareer();
    const std::string longName = std::string(199, 'a') + "\xC3\xA9" + std::string(44, 'b');   // 245 bytes
    std::ofstream(TProfile::SavePath(longName), std::ios::binary) << bytes;
    ASSERT_EQ(plat::FileType(TProfile::SavePath(longName)), plat::FILETYPE_FILE);
    EXPECT_FALSE(TProfile::IsUsableSaveName(longName));
    EXPECT_TRUE(TProfile::IsUsableSaveName(std::string(200, 'a')));
    auto p = std::make_shared<TProfile>();
    ASSERT_TRUE(p->TryLoadProfile(longName));
    EXPECT_EQ(p->savename, std::string(199, 'a'));
    gMyProfile = p;
    EXPECT_EQ(p->SaveProfile(), 0);
    TProfile again;
    EXPECT_TRUE(again.TryLoadProfile(std::string(199, 'a')));
    // A new career given an overlong name is refused with the message, not written half-way.
    NewCareer(std::string(201, 'c'));
    EXPECT_EQ(gMyProfile->SaveProfile(), -1);
    EXPECT_EQ(links->shown.back().key, "CMESSAGE_SAVEFAILED");
}

TEST_F(ProfileSave, NewsOlderThanNinetyDaysIsDropped) {
    auto p = NewCareer();
    const int today = p->dateGame.GetJulian();
    TNews::ClearNewsList();
    TNews::Create(today - 90, "ninety", 0);
    TNews::Create(today - 89, "eighty-nine", 0);
    ASSERT_EQ(p->SaveProfile(), 0);
    const auto lines = PlainLines(ReadFile(TProfile::SavePath("career")));
    const std::vector<std::string> tail(lines.end() - 53, lines.end() - 50);
    EXPECT_EQ(tail[1], std::to_string(today - 89) + ",eighty-nine");
    EXPECT_EQ(tail[2], "//");
}

std::vector<std::string>& SaveLog() {
    static std::vector<std::string> lines;
    return lines;
}

// Saves that are not regular files, or far longer than any save, are refused at once with the reason
// logged: a FIFO held the load for ever, a link to /dev/zero grew without end.
TEST_F(ProfileSave, SavesThatAreNotPlainFilesOrTooLongAreRefusedAtOnce) {
    const std::string bytes = SavedCareer("whole");
    const std::string folder = userRoot + "Save/";
    ASSERT_EQ(::mkfifo((folder + "pipe.sav").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", (folder + "zero.sav").c_str()), 0);
    ASSERT_EQ(::symlink((folder + "whole.sav").c_str(), (folder + "linked.sav").c_str()), 0);
    // Sparse: 300 MB on paper, nothing on the disk.
    ASSERT_TRUE(plat::WriteFileAtomic(folder + "huge.sav", bytes));
    ASSERT_EQ(::truncate((folder + "huge.sav").c_str(), 300ll << 20), 0);
    const struct {
        const char* name;
        bool loads;
        const char* logged;
    } cases[] = {
        {"pipe", false, "Save is not a regular file"},
        {"zero", false, "Save is not a regular file"},
        {"huge", false, "Save file is too large to be a career save"},
        {"linked", true, "LoadProfile:"},
    };
    const size_t players = TVirodo_Player::list.size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveLog().clear();
        AppLogMode(1, [](const std::string& line) { SaveLog().push_back(line); });
        TProfile p;
        p.cash = 777;
        EXPECT_EQ(p.TryLoadProfile(c.name), c.loads);
        AppLogMode(0, nullptr);
        if (!c.loads) {
            EXPECT_EQ(p.cash, 777);
        }
        EXPECT_EQ(TVirodo_Player::list.size(), players);
        bool found = false;
        for (const std::string& line : SaveLog()) found = found || line.find(c.logged) != std::string::npos;
        EXPECT_TRUE(found) << c.logged;
    }
}

using ProfileLoadDeath = ProfileSave;

TEST_F(ProfileLoadDeath, MissingSaveEndsTheProgramWithTheAlert) {
    TProfile p;
    EXPECT_EXIT(p.LoadProfile("nothere"), ::testing::ExitedWithCode(1), "Could not load file: .*nothere\\.sav");
}

}  // namespace
