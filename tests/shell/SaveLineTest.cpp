/*
 * These tests check that MyWriteLine and MyReadLine pass save lines through the shared
 * gSaveCipher. On disk each line is scrambled, one byte per character with CR LF endings, and
 * reading gives the text back; with left Control held at debug level 2, plain text is written
 * instead. The fixture builds the cipher from the save seed and a fresh temp file for each test,
 * and TearDown releases the injected key and resets the debug level so no test leaks into the
 * next.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/Stream.h"
#include "shell/Globals.h"
#include "shell/SaveLine.h"
#include "shell/TCipher.h"
#include "support/TestSupport.h"

namespace {

class SaveLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        gSaveCipher = TCipher::Create(CSAVECIPHERSEED);
        gDebugMode = 0;
        path_ = cvtest::MakeTempDir("saveline") + "/test.sav";
    }
    void TearDown() override {
        plat::InjectKey(plat::KEY_LCONTROL, false);
        gDebugMode = 0;
    }
    // The stream is reopened on each call, and the control-key test relies on the file then
    // holding only that call's lines.
    void Write(const std::vector<std::string>& lines) {
        auto out = plat::WriteStream(path_);
        ASSERT_TRUE(out);
        for (const auto& l : lines) EXPECT_EQ(MyWriteLine(*out, l), 0);
    }
    std::string Bytes() {
        std::string bytes;
        EXPECT_TRUE(plat::LoadBytes(path_, bytes));
        return bytes;
    }
    std::string path_;
};

}  // namespace

TEST_F(SaveLineTest, LinesRoundTripAndAreScrambledOnDisk) {
    // "Zoë" is three characters but four UTF-8 bytes; on disk it takes three bytes.
    const std::vector<std::string> lines = {"Tovik Anak,130,1", "", "87.0000000", "//", "Zo\xC3\xAB"};
    Write(lines);
    const std::string bytes = Bytes();
    // The absence of the plain name shows the line was scrambled.
    EXPECT_EQ(bytes.find("Tovik"), std::string::npos);
    // One byte per character plus CR LF per line: 16 + 0 + 10 + 2 + 3 characters, 5 line ends.
    EXPECT_EQ(bytes.size(), 31u + 10u);
    auto in = plat::ReadStream(path_);
    ASSERT_TRUE(in);
    for (const auto& l : lines) EXPECT_EQ(MyReadLine(*in), l);
    EXPECT_EQ(MyReadLine(*in), "");   // end of file: an empty line
}

// These are the Latin-1 printable ranges, 32 to 126 and 160 to 255, with the high ones given as
// UTF-8 as the writer expects.
TEST_F(SaveLineTest, EveryPrintableCharacterSurvivesTheFile) {
    std::string all;
    for (int c = 32; c <= 126; ++c) all += static_cast<char>(c);
    std::string high;
    for (int c = 160; c <= 255; ++c) high += plat::Latin1ToUtf8(std::string(1, static_cast<char>(c)));
    Write({all, high});
    auto in = plat::ReadStream(path_);
    ASSERT_TRUE(in);
    EXPECT_EQ(MyReadLine(*in), all);
    EXPECT_EQ(MyReadLine(*in), high);
}

TEST_F(SaveLineTest, ControlKeyWritesPlainTextOnlyAtDebugLevel2) {
    plat::InjectKey(plat::KEY_LCONTROL, true);
    // Below level 2 the held key makes no difference and the text is still scrambled.
    for (int level : {0, 1}) {
        gDebugMode = level;
        Write({"plain?"});
        EXPECT_EQ(Bytes().find("plain?"), std::string::npos) << "level " << level;
    }
    gDebugMode = 2;
    // At level 2 the raw text and CR LF reach the disk, and reading with the key still held
    // returns it unchanged.
    Write({"plain!"});
    EXPECT_EQ(Bytes(), "plain!\r\n");
    auto in = plat::ReadStream(path_);
    ASSERT_TRUE(in);
    EXPECT_EQ(MyReadLine(*in), "plain!");
}

TEST_F(SaveLineTest, LinesOnDiskAreTheScrambledLatin1OfTheText) {
    // Whatever a line holds (Latin-1 letters, characters Latin-1 lacks, bytes that are not UTF-8), the
    // file holds WriteLine(Encrypt(text)) and reading gives Decrypt(ReadLine()).
    const std::vector<std::string> lines = {
        "Kal Vorin,130,42,87.0000000", "", "M\xC3\xBCller \xC3\xA9t\xC3\xA9", "a\xE2\x82\xAC" "b\xF0\x9F\x98\x80",
        "caf\xE9 \xC0\xAF \xC2", std::string(300, 'x') + "\xC3\xBF"};
    Write(lines);
    const std::string bytes = Bytes();
    std::string expected;
    for (const auto& l : lines) {
        // The expected bytes come from encrypting the UTF-8 text and then converting to Latin-1;
        // the assertion below also requires that scrambling the Latin-1 bytes directly gives the
        // same result.
        const std::string e = gSaveCipher->Encrypt(l);
        expected += plat::Utf8ToLatin1(e) + "\r\n";
        std::string latin1 = plat::Utf8ToLatin1(l);
        gSaveCipher->EncryptBytes(latin1);
        EXPECT_EQ(plat::Latin1ToUtf8(latin1), e) << "the byte form scrambles alike";
    }
    EXPECT_EQ(bytes, expected);
    auto in = plat::ReadStream(path_);
    ASSERT_TRUE(in);
    // The lines hold characters above code 255 and bytes that are not UTF-8, so the read is
    // compared with Decrypt(Encrypt(l)) rather than with l itself.
    for (const auto& l : lines) EXPECT_EQ(MyReadLine(*in), gSaveCipher->Decrypt(gSaveCipher->Encrypt(l)));
}
