// One line of a checkout file makes one entry, cut at its first three commas.
#include <gtest/gtest.h>

#include <ostream>

#include "minigames/darts/TDart_Outs.h"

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

}  // namespace
