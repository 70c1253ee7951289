// One line of a checkout file makes one entry, cut at its first three commas.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "minigames/darts/TDart_Outs.h"
#include "platform/FileSystem.h"
#include "services/AppLog.h"
#include "shell/EmbeddedFiles.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

namespace {

struct LineCase {
    const char* line;
    int score;
    const char* outstring;
    const char* t1;
    const char* t2;
    const char* t3;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class TDart_OutsLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(TDart_OutsLineTest, CutsTheLineAtItsCommas) {
    const LineCase& c = GetParam();
    const TDart_OutsPtr out = TDart_Outs::FromLine(c.line);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->remainingscore, c.score);
    EXPECT_EQ(out->outstring, c.outstring);
    EXPECT_EQ(out->target[0], c.t1);
    EXPECT_EQ(out->target[1], c.t2);
    EXPECT_EQ(out->target[2], c.t3);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TDart_OutsLineTest,
    ::testing::Values(LineCase{"170,T20,T20,BULL", 170, "T20,T20,BULL", "T20", "T20", "BULL"},
                      LineCase{"40,D20,", 40, "D20,", "D20", "", ""},
                      LineCase{"100,T20,D20", 100, "T20,D20", "T20", "", "D20"},
                      LineCase{"40,D20", 40, "D20", "", "", "D20"},
                      LineCase{"D20", 0, "", "", "", "D20"},   // no comma: no score, no lookup meets it
                      LineCase{"", 0, "", "", "", ""},
                      LineCase{"abc,T1,", 0, "T1,", "T1", "", ""},
                      LineCase{",T1,", 0, "T1,", "T1", "", ""},
                      LineCase{"61x,T15,D8,", 61, "T15,D8,", "T15", "D8", ""},
                      LineCase{"1,A,B,C,D", 1, "A,B,C,D", "A", "B", "C,D"}));

// Each line must be a throw the board has; anything else marks the file damaged.
TEST(TDart_OutsCheck, LegalLines) {
    const struct {
        const char* line;
        bool legal;
    } cases[] = {
        {"170,T20,T20,BULL", true}, {"40,D20,,", true}, {"2,2,,", true},     {"103,T20,D20,3", true},
        {"57,25,D16,", true},       {"", true},         {"40,D20", true},    {"501,T20,,", true},
        {"40,T99,,", false},        {"40,D99,,", false}, {"-40,D20,,", false}, {"NaN,D20,,", false},
        {"40,D20,,nan", false},     {"0,D20,,", false},  {"502,T20,,", false}, {"40,d20,,", false},
        {"40,D0,,", false},         {"40,T21,,", false}, {"40,21,,", false},   {"D20", false},
        {"40,D20,T20,T20,T20", false}, {"4x,D2,,", false}, {"40,D2x,,", false}, {"40,BULLS,,", false},
    };
    for (const auto& c : cases) EXPECT_EQ(TDart_Outs::IsLegalLine(c.line), c.legal) << '"' << c.line << '"';
    // The shipped tables pass whole.
    for (int n = 1; n <= 3; ++n) {
        std::ifstream in(std::string(CV_DATA_ROOT_DIR) + "Media/Data/Outs_" + std::to_string(n) + ".txt");
        std::string line;
        int count = 0;
        while (std::getline(in, line)) {
            EXPECT_TRUE(TDart_Outs::IsLegalLine(line)) << n << ": " << line;
            ++count;
        }
        EXPECT_GT(count, 100) << n;
    }
}

// A line must serve its score with the darts in hand: finish it, or start a finish the darts left can
// complete (no double needed), or, where they cannot finish it at all, set up a score of 2 or more. The
// shipped tables pass whole.
TEST(TDart_OutsCheck, CheckoutLines) {
    const struct {
        const char* line;
        int darts;
        bool checkout;
    } cases[] = {
        {"40,D20,,", 1, true},      {"30,D15,,", 1, true},       {"30,D20,,", 1, false},   {"20,20,,", 1, true},
        {"3,1,,", 1, false},        {"3,1,,", 2, true},          {"2,1,,", 3, false},      {"50,BULL,,", 1, true},
        {"100,T20,,", 1, true},     {"100,T20,D20,", 2, true},   {"100,D20,,", 2, true},   {"100,1,,", 2, false},
        {"170,T20,T20,BULL", 3, true}, {"170,T19,,", 3, false},  {"180,T20,,", 3, true},   {"200,D20,,", 3, true},
        {"59,T19,,", 1, true},      {"59,T20,,", 1, false},      {"25,D11,,", 1, true},    {"25,25,,", 1, true},
        {"21,,,", 1, false},        {"40,,D20,", 3, false},      {"130,,,", 2, true},      {"", 1, true},
        {"41,D20,,", 2, false},     {"41,T13,,", 1, true},       {"1,1,,", 1, true},       {"61,T20,,", 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TDart_Outs::IsCheckoutLine(c.line, c.darts), c.checkout) << '"' << c.line << "\" with " << c.darts;
    }
    for (int n = 1; n <= 3; ++n) {
        std::ifstream in(std::string(CV_DATA_ROOT_DIR) + "Media/Data/Outs_" + std::to_string(n) + ".txt");
        std::string line;
        while (std::getline(in, line)) EXPECT_TRUE(TDart_Outs::IsCheckoutLine(line, n)) << n << ": " << line;
    }
}

std::vector<std::string> gLogLines;
void CaptureLog(const std::string& line) { gLogLines.push_back(line.substr(0, line.find('\r'))); }

// A damaged table file gives way whole to the built-in table, with a logged line; a sound one is read as
// it stands.
TEST(TDart_OutsCheck, DamagedFileFallsBackOnTheBuiltInTable) {
    RegisterEmbeddedFiles();   // the built-in tables are carried in the program, as start-up registers them
    const std::string saved = gAppLoc;
    gAppLoc = cvtest::MakeTempDir("outs") + "/";
    plat::CreateDir(gAppLoc + "Media");
    plat::CreateDir(gAppLoc + "Media/Data");
    const std::string damaged[] = {"40,T99,,\n", "40,D10,,\n-3,D20,,\n", "40,D10,,\nNaN,D20,,\n"};
    for (const std::string& bad : damaged) {
        std::ofstream(gAppLoc + "Media/Data/Outs_1.txt", std::ios::binary) << bad;
        std::ofstream(gAppLoc + "Media/Data/Outs_2.txt", std::ios::binary) << "40,D10,,\r\n";
        std::ofstream(gAppLoc + "Media/Data/Outs_3.txt", std::ios::binary) << "40,D5,,\n";
        AppLogMode(1, CaptureLog);
        gLogLines.clear();
        TDart_Outs::LoadOuts();
        AppLogMode(0, nullptr);
        EXPECT_EQ(TDart_Outs::list_1.size(), 119u) << bad;
        EXPECT_EQ(TDart_Outs::GetOut(40, 3), "D20") << bad;   // the built-in one-dart table
        EXPECT_EQ(TDart_Outs::GetOut(40, 2), "D10");
        EXPECT_EQ(TDart_Outs::GetOut(40, 1), "D5");
        EXPECT_EQ(std::count_if(gLogLines.begin(), gLogLines.end(),
                                [](const std::string& l) {
                                    return l.rfind("ERROR! >>>>>>>>>>>>>> Checkout table Outs_1.txt is damaged", 0) == 0;
                                }),
                  1)
            << bad;
    }
    gAppLoc = saved;
    TDart_Outs::LoadOuts();
}

}  // namespace
