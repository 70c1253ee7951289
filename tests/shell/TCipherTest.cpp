/*
 * These tests cover TCipher, a byte substitution built from a seed: enc is a shuffle of 0 to 255,
 * dec is its inverse, and Encrypt and Decrypt map each character's code of a UTF-8 text through
 * them. The table comes from KnuthShuffle drawing from the shared generator seeded with the given
 * seed, so one seed always yields one table, and Create does not leave the generator where the
 * shuffle's draws end. The save seed is also checked never to send a character a save line can
 * hold to 0, 10 or 13.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "services/Random.h"
#include "shell/TCipher.h"

namespace {

// Save lines hold only these codes; the line reader ends a line at 0 and 10 and drops 13.
bool CanOccurInSaveLine(int c) {
    return (c >= 32 && c <= 126) || (c >= 160 && c <= 255);
}

// Each code is written as UTF-8, one byte below 0x80 and otherwise two bytes, high bits after 0xC0
// and low six after 0x80; 233 gives 0xC3 0xA9. Codes here stay at 255 or below.
std::string Latin1Text(int from, int to) {
    std::string utf8;
    for (int c = from; c <= to; ++c) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

}  // namespace

TEST(TCipherTest, SaveSeedNeverScramblesALineCharacterToALineBreak) {
    // The seed's low 31 bits are checked to be neither 0 nor the largest 31-bit value.
    const int32_t low31 = CSAVECIPHERSEED & 0x7fffffff;
    EXPECT_NE(low31, 0);
    EXPECT_NE(low31, 2147483647);
    const auto cipher = TCipher::Create(CSAVECIPHERSEED);
    for (int c = 0; c < 256; ++c) {
        if (!CanOccurInSaveLine(c)) continue;
        const int e = cipher->enc[static_cast<size_t>(c)];
        // If a line character scrambled to 0, 10 or 13, the reader would cut or shorten the line
        // on disk.
        EXPECT_TRUE(e != 0 && e != 10 && e != 13) << "code " << c << " scrambles to " << e;
    }
}

TEST(TCipherTest, TablesArePermutationAndInverse) {
    const auto cipher = TCipher::Create(CSAVECIPHERSEED);
    ASSERT_EQ(cipher->enc.size(), 256u);
    ASSERT_EQ(cipher->dec.size(), 256u);
    std::vector<int32_t> sorted = cipher->enc;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, enc equals 0 to 255, so every code appears exactly once.
    for (int i = 0; i < 256; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
    for (int i = 0; i < 256; ++i) {
        // dec undoes enc for every code.
        EXPECT_EQ(cipher->dec[static_cast<size_t>(cipher->enc[static_cast<size_t>(i)])], i);
    }
}

TEST(TCipherTest, TheSameSeedBuildsTheSameTableInEveryRun) {
    const auto a = TCipher::Create(CSAVECIPHERSEED);
    const auto b = TCipher::Create(CSAVECIPHERSEED);
    EXPECT_EQ(a->enc, b->enc);
    // The table is the shuffle of the fixed sequence: rebuilding it by hand gives the same permutation.
    SeedRnd(CSAVECIPHERSEED);
    std::vector<int32_t> manual(256);
    for (int i = 0; i < 256; ++i) manual[static_cast<size_t>(i)] = i;
    // 255 swaps for 256 entries: position i swaps with a draw from i to 255, and the last position
    // gets no draw.
    for (int i = 0; i <= 254; ++i) std::swap(manual[static_cast<size_t>(i)], manual[static_cast<size_t>(Rand(i, 255))]);
    EXPECT_EQ(a->enc, manual);
}

TEST(TCipherTest, RoundTripKeepsEveryTextOfCodesUpTo255) {
    const auto cipher = TCipher::Create(CSAVECIPHERSEED);
    // Codes 1 to 255 cover every nonzero Latin-1 character; the empty text must stay empty.
    const std::string texts[] = {"", "Kal Vorin,130,42,87.0000000", Latin1Text(1, 255), "Zo\xC3\xAB \xC3\x85sa"};
    for (const std::string& s : texts) {
        const std::string e = cipher->Encrypt(s);
        EXPECT_EQ(cipher->Decrypt(e), s);
    }
    EXPECT_EQ(cipher->Encrypt(""), "");
}

TEST(TCipherTest, SubstitutionKeepsLengthAndEqualCharacters) {
    const auto cipher = TCipher::Create(CSAVECIPHERSEED);
    const std::string plain = "aabba";
    const std::string e = cipher->Encrypt(plain);
    // Compare on the Latin-1 codes: one character each.
    std::vector<int> codes;
    // Equal characters map to equal codes and different ones to different codes, as a permutation
    // must; length is kept.
    for (char c : plain) codes.push_back(cipher->enc[static_cast<unsigned char>(c)]);
    EXPECT_EQ(codes[0], codes[1]);
    EXPECT_EQ(codes[2], codes[3]);
    EXPECT_EQ(codes[0], codes[4]);
    EXPECT_NE(codes[0], codes[2]);
    // The result is the UTF-8 of each substituted code, so a code of 128 or more takes two bytes.
    EXPECT_EQ(e, Latin1Text(codes[0], codes[0]) + Latin1Text(codes[1], codes[1]) + Latin1Text(codes[2], codes[2]) +
                     Latin1Text(codes[3], codes[3]) + Latin1Text(codes[4], codes[4]));
}

TEST(TCipherTest, ShuffleDrawsOncePerSwap) {
    SeedRnd(4242);
    const int32_t before = RndSeed();
    // A one-element shuffle makes no swap and so draws nothing.
    EXPECT_EQ(TCipher::KnuthShuffle(1), std::vector<int32_t>{0});
    EXPECT_EQ(RndSeed(), before);   // no draw

    SeedRnd(4242);
    const auto two = TCipher::KnuthShuffle(2);
    const int32_t afterShuffle = RndSeed();
    SeedRnd(4242);
    const int j = Rand(0, 1);
    EXPECT_EQ(RndSeed(), afterShuffle);   // exactly one draw
    // With two entries the single draw decides the order: 1 swaps them and 0 keeps them.
    EXPECT_EQ(two, j == 0 ? std::vector<int32_t>({0, 1}) : std::vector<int32_t>({1, 0}));
}

TEST(TCipherTest, GeneratorIsReseededAfterBuilding) {
    TCipher::Create(CSAVECIPHERSEED);
    const int32_t after = RndSeed();
    // Where the fixed sequence would stand after the shuffle's 255 draws.
    SeedRnd(CSAVECIPHERSEED);
    // This replays the shuffle's 255 draws to find where the generator would stand after building.
    for (int i = 0; i < 255; ++i) Rand(0, 1);
    EXPECT_NE(after, RndSeed());
}
