/*
 * Tests the plat stream layer: UTF-8 and Latin-1 conversion, line reading and writing,
 * little-endian binary fields, buffered file streams, and the openers chosen by name or protocol
 * prefix. Most tests write through WriteStream or OpenStream, check the raw file with LoadBytes,
 * then read it back through ReadStream, so each direction is checked against the bytes on disk. A
 * memory stream over the same bytes is the reference that a buffered file stream must match in
 * both lines and positions. The incbin tests share one registration made once per suite in
 * SetUpTestSuite.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Incbin.h"
#include "platform/Stream.h"
#include "support/TestSupport.h"

namespace {

// Loops until Eof rather than until an empty line, so empty lines and a last line without a
// terminator are both collected; with utf8 the bytes are kept as read, otherwise ReadLine converts
// them from Latin-1.
std::vector<std::string> AllLines(plat::TStream& s, bool utf8 = false) {
    std::vector<std::string> lines;
    while (!s.Eof()) lines.push_back(utf8 ? plat::ReadLineUTF8(s) : plat::ReadLine(s));
    return lines;
}

// Each pair is checked in both directions, and empty maps to empty; each two-byte UTF-8 sequence
// here stands for one Latin-1 byte, so the Latin-1 side is one byte shorter per such character.
TEST(PlatformText, Latin1AndUtf8Conversions) {
    const struct {
        std::string utf8;
        std::string latin1;
    } cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"M\xC3\xBCller \xC3\xA9t\xC3\xA9", "M\xFCller \xE9t\xE9"},
        {"\xC3\xBF\xC2\xA0", "\xFF\xA0"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::Utf8ToLatin1(c.utf8), c.latin1);
        EXPECT_EQ(plat::Latin1ToUtf8(c.latin1), c.utf8);
    }
    // Characters Latin-1 cannot hold become '?', one per character; bytes that are not UTF-8 stay as they are.
    EXPECT_EQ(plat::Utf8ToLatin1("a\xE2\x82\xAC" "b\xF0\x9F\x98\x80"), "a?b?");
    EXPECT_EQ(plat::Utf8ToLatin1("caf\xE9"), "caf\xE9");
    EXPECT_EQ(plat::Utf8ToLatin1("\xC0\xAF"), "\xC0\xAF") << "overlong forms are not decoded";
}

// In these cases malformed or cut-off input passes through byte for byte, while the one valid
// sequence above the Latin-1 range becomes a single '?'.
TEST(PlatformText, BrokenAndBorderlineUtf8) {
    const struct {
        std::string utf8;
        std::string latin1;
    } cases[] = {
        {"\xC2", "\xC2"},                       // a lead byte at the end
        {"\xC3" "A", "\xC3" "A"},               // a lead byte without its follower
        {"\xC2\x80\xC3\xBF", "\x80\xFF"},       // both ends of the upper half
        {"\xC4\x80", "?"},                      // the first code Latin-1 cannot hold
        {"\xC1\x81", "\xC1\x81"},                 // overlong two-byte form
        {"\xE0\x80\x80", "\xE0\x80\x80"},         // overlong three-byte form
        {"\x80\xBF", "\x80\xBF"},                 // followers without a lead
        {"a\xE2\x82", "a\xE2\x82"},               // a cut-off three-byte character
    };
    for (const auto& c : cases) EXPECT_EQ(plat::Utf8ToLatin1(c.utf8), c.latin1) << c.utf8;
    // The append forms take a pointer and a length and add to the end: 'x' stays, 2 UTF-8 bytes
    // are added as 1 Latin-1 byte, then 1 Latin-1 byte is added as 2 UTF-8 bytes.
    std::string appended = "x";
    plat::AppendUtf8AsLatin1(appended, "\xC3\xA9", 2);
    plat::AppendLatin1AsUtf8(appended, "\xE9", 1);
    EXPECT_EQ(appended, "x\xE9\xC3\xA9") << "the append forms keep what is there";
}

// WriteLine converts each line to Latin-1 and ends it with CR LF, an empty line included; ReadLine
// converts back and drops the CR, so the vector survives the round trip.
TEST(PlatformText, LinesRoundTripThroughLatin1Files) {
    std::string dir = cvtest::MakeTempDir("lines");
    std::string path = dir + "/names.txt";
    const std::vector<std::string> lines = {"J\xC3\xBCrgen", "Fran\xC3\xA7ois \xC3\x98stergaard", "", "end"};
    {
        plat::StreamPtr w = plat::WriteStream(path);
        ASSERT_TRUE(w);
        for (const auto& l : lines) plat::WriteLine(*w, l);
    }
    std::string raw;
    ASSERT_TRUE(plat::LoadBytes(path, raw));
    // Four lines give four CR LF pairs; the empty third line is nothing but its terminator.
    EXPECT_EQ(raw, "J\xFCrgen\r\nFran\xE7ois \xD8stergaard\r\n\r\nend\r\n");
    plat::StreamPtr r = plat::ReadStream(path);
    ASSERT_TRUE(r);
    EXPECT_EQ(AllLines(*r), lines);
}

// Neither WriteLineUTF8 nor ReadLineUTF8 converts, so a character Latin-1 cannot hold comes back
// unchanged.
TEST(PlatformText, Utf8LinesKeepTheirBytes) {
    std::string path = cvtest::MakeTempDir("utf8") + "/help.txt";
    {
        plat::StreamPtr w = plat::WriteStream(path);
        ASSERT_TRUE(w);
        plat::WriteLineUTF8(*w, "\xE2\x82\xAC 5");
    }
    plat::StreamPtr r = plat::ReadStream(path);
    ASSERT_TRUE(r);
    EXPECT_EQ(plat::ReadLineUTF8(*r), "\xE2\x82\xAC 5");
    // Eof right after the only line shows its terminator was consumed by the read.
    EXPECT_TRUE(r->Eof());
}

TEST(PlatformText, LinesEndAtLineFeedZeroOrEndAndDropCarriageReturns) {
    // The data mixes CR LF, a CR inside a word, a NUL, CR CR LF and an unterminated last line:
    // each CR is dropped wherever it sits, and a NUL ends a line as LF does.
    static const unsigned char data[] = "one\r\ntw\ro\nthree\0four\r\r\nlast";
    // sizeof counts the literal's own terminating zero, so one is subtracted to leave 'last'
    // without any terminator.
    plat::StreamPtr s = plat::MemoryStream(data, sizeof data - 1);
    EXPECT_EQ(AllLines(*s), (std::vector<std::string>{"one", "two", "three", "four", "last"}));
    EXPECT_EQ(plat::ReadLine(*s), "") << "reading past the end gives empty lines";
}

// Fields are stored low byte first: 0x01020304 becomes 04 03 02 01, -2 in two's complement becomes
// FE FF FF FF, and 1.5f, the IEEE single 0x3FC00000, becomes 00 00 C0 3F.
TEST(PlatformBinary, LittleEndianIntegersAndFloats) {
    std::string path = cvtest::MakeTempDir("bin") + "/data.bin";
    {
        plat::StreamPtr w = plat::WriteStream(path);
        ASSERT_TRUE(w);
        plat::WriteInt(*w, 0x01020304);
        plat::WriteInt(*w, -2);
        plat::WriteFloat(*w, 1.5f);
        plat::WriteByte(*w, 0xAB);
        EXPECT_TRUE(w->Good());
    }
    std::string raw;
    ASSERT_TRUE(plat::LoadBytes(path, raw));
    EXPECT_EQ(raw, std::string("\x04\x03\x02\x01\xFE\xFF\xFF\xFF\x00\x00\xC0\x3F\xAB", 13));
    plat::StreamPtr r = plat::ReadStream(path);
    ASSERT_TRUE(r);
    // 4 + 4 + 4 + 1 = 13 bytes.
    EXPECT_EQ(r->Size(), 13);
    EXPECT_EQ(plat::ReadInt(*r), 0x01020304);
    EXPECT_EQ(plat::ReadInt(*r), -2);
    EXPECT_FLOAT_EQ(plat::ReadFloat(*r), 1.5f);
    EXPECT_EQ(plat::ReadByte(*r), 0xAB);
    EXPECT_TRUE(r->Eof());
    // At position 2 the bytes are 02 01, read low first as 0x0102, and the position moves on by
    // two to 4.
    EXPECT_TRUE(r->Seek(2));
    EXPECT_EQ(plat::ReadShort(*r), 0x0102);
    EXPECT_EQ(r->Pos(), 4);
    // From position 4, 9 of the 13 bytes remain, so asking for 100 returns 9.
    EXPECT_EQ(plat::ReadString(*r, 100).size(), 9u) << "a short read stops at the end";
}

// OpenStream with read and write both set creates a missing file, keeps an existing one whole, and
// uses one position for reads and writes.
TEST(PlatformStreams, ReadWriteStreamsUpdateInPlace) {
    std::string path = cvtest::MakeTempDir("rw") + "/data.bin";
    {
        plat::StreamPtr s = plat::OpenStream(path, true, true);
        ASSERT_TRUE(s) << "a missing file is created";
        s->Write("abcdef", 6);
    }
    plat::StreamPtr s = plat::OpenStream(path, true, true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Size(), 6) << "an existing file is not truncated";
    EXPECT_EQ(plat::ReadString(*s, 2), "ab");
    // After reading 'ab' the position is 2, so 'XY' replaces 'cd' and the next read starts at 4.
    s->Write("XY", 2);
    EXPECT_EQ(plat::ReadString(*s, 2), "ef");
    // Closing the stream before LoadBytes makes sure the written bytes are in the file when it is
    // read.
    s.reset();
    std::string bytes;
    ASSERT_TRUE(plat::LoadBytes(path, bytes));
    EXPECT_EQ(bytes, "abXYef");
}

// Bytes of every kind a line reader meets, long enough to span several read blocks of a file.
std::string MixedLineBytes() {
    std::string bytes;
    // A fixed seed with a linear congruential step gives the same bytes on every run, so a failing
    // line number can be reproduced.
    unsigned seed = 7;
    const std::string ends[] = {"\r\n", "\n", std::string(1, '\0'), "\r\r\n"};
    for (int line = 0; bytes.size() < 200000; ++line) {
        seed = seed * 1103515245u + 12345u;
        // The upper bits of the state give lengths from 0 to 299, so empty lines occur too.
        const size_t length = (seed >> 16) % 300;
        // Every seventh byte of a line, from index 3, is 0xE9, a byte above 0x7F, so Latin-1
        // conversion is exercised throughout.
        for (size_t i = 0; i < length; ++i) bytes += static_cast<char>(i % 7 == 3 ? 0xE9 : 'a' + (line + i) % 26);
        if (line % 5 == 0) bytes += "\r";   // a stray CR inside a line
        // The four endings take turns, so each of CR LF, LF, NUL and CR CR LF ends about a quarter
        // of the lines.
        bytes += ends[line % 4];
    }
    // The final line has no terminator; only the end of the data ends it.
    return bytes + "no line end";
}

// The file stream refills from disk while the memory stream holds everything, so comparing every
// line and position catches a line or CR LF pair split across a refill.
TEST(PlatformStreams, BufferedFileReadsMatchTheBytesExactly) {
    const std::string bytes = MixedLineBytes();
    const std::string path = cvtest::MakeTempDir("buffered") + "/lines.txt";
    ASSERT_TRUE(plat::WriteFileAtomic(path, bytes));
    plat::StreamPtr file = plat::ReadStream(path);
    plat::StreamPtr memory = plat::MemoryStream(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    ASSERT_TRUE(file);
    // Line by line, the file gives the lines and positions that the bytes held in memory give.
    int lines = 0;
    while (!memory->Eof()) {
        ASSERT_FALSE(file->Eof()) << "line " << lines;
        ASSERT_EQ(plat::ReadLine(*file), plat::ReadLine(*memory)) << "line " << lines;
        ASSERT_EQ(file->Pos(), memory->Pos()) << "line " << lines;
        ++lines;
    }
    // Over 200000 bytes at under 300 bytes a line give well over 1000 lines.
    EXPECT_GT(lines, 1000);
    EXPECT_TRUE(file->Eof());
    EXPECT_EQ(file->Pos(), static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(plat::ReadLine(*file), "");

    // Seeks back and forth, inside and outside what was read last, then reads of every size.
    const int64_t positions[] = {10, 70000, 69990, 65535, 65536, 0, 199999, 131072, 5};
    for (int64_t at : positions) {
        ASSERT_TRUE(file->Seek(at)) << at;
        EXPECT_EQ(file->Pos(), at);
        // Position 199999 plus the 4 bytes read still lies inside the data, whose size is at least
        // 200011.
        EXPECT_EQ(plat::ReadString(*file, 3), bytes.substr(size_t(at), 3)) << at;
        EXPECT_EQ(plat::ReadByte(*file), static_cast<unsigned char>(bytes[size_t(at) + 3])) << at;
        EXPECT_EQ(file->Pos(), at + 4);
    }
    ASSERT_TRUE(file->Seek(100));
    // One read of 150000 bytes must match the memory bytes exactly and advance the position by the
    // full amount.
    EXPECT_EQ(plat::ReadString(*file, 150000), bytes.substr(100, 150000)) << "a read larger than a block";
    EXPECT_EQ(file->Pos(), 150100);
    // The last three bytes are the end of the unterminated final line, so ReadLine returns them
    // and reaches Eof.
    ASSERT_TRUE(file->Seek(static_cast<int64_t>(bytes.size()) - 3));
    EXPECT_FALSE(file->Eof());
    EXPECT_EQ(plat::ReadLine(*file), "end");
    EXPECT_TRUE(file->Eof());
}

// Reads and writes share a position: after 'line1' and its LF the position is 6, the 5-byte write
// overwrites 'line2' but not its LF, and the reader continues at 11.
TEST(PlatformStreams, WritesAfterReadsLandWhereTheReaderIs) {
    const std::string path = cvtest::MakeTempDir("readwrite") + "/lines.txt";
    ASSERT_TRUE(plat::WriteFileAtomic(path, "line1\nline2\nline3\n"));
    {
        plat::StreamPtr s = plat::OpenStream(path, true, true);
        ASSERT_TRUE(s);
        EXPECT_EQ(plat::ReadLine(*s), "line1");
        EXPECT_EQ(s->Pos(), 6);
        EXPECT_EQ(s->Write("LINE2", 5), 5u);
        EXPECT_EQ(s->Pos(), 11);
        // Position 11 is the LF that ended the old second line, so this line is empty.
        EXPECT_EQ(plat::ReadLine(*s), "");
        EXPECT_EQ(plat::ReadLine(*s), "line3");
        EXPECT_TRUE(s->Eof());
        // At Eof the write appends; WriteLine adds CR LF, which is why only the last line ends
        // differently in the file.
        plat::WriteLine(*s, "line4");
        EXPECT_TRUE(s->Eof());
        ASSERT_TRUE(s->Seek(6));
        EXPECT_EQ(plat::ReadLine(*s), "LINE2") << "reads after writes see what was written";
    }
    std::string bytes;
    ASSERT_TRUE(plat::LoadBytes(path, bytes));
    EXPECT_EQ(bytes, "line1\nLINE2\nline3\nline4\r\n");
}

// A reader that reached the end is not stuck there: once the writer flushes more, Eof turns false
// again and the new line is read.
TEST(PlatformStreams, ReaderAtTheEndSeesLinesAddedLater) {
    const std::string path = cvtest::MakeTempDir("growing") + "/log.txt";
    plat::StreamPtr writer = plat::WriteStream(path);
    ASSERT_TRUE(writer);
    plat::WriteLine(*writer, "first");
    // Flush puts the line in the file so a separate stream opened on it can read it.
    ASSERT_TRUE(writer->Flush());
    plat::StreamPtr reader = plat::ReadStream(path);
    ASSERT_TRUE(reader);
    EXPECT_EQ(plat::ReadLine(*reader), "first");
    EXPECT_TRUE(reader->Eof());
    EXPECT_EQ(plat::ReadLine(*reader), "");
    plat::WriteLine(*writer, "second");
    ASSERT_TRUE(writer->Flush());
    EXPECT_FALSE(reader->Eof());
    EXPECT_EQ(plat::ReadLine(*reader), "second");
    EXPECT_TRUE(reader->Eof());
}

// Each opener returns null for a missing file, a folder, a missing parent folder and an empty
// name.
TEST(PlatformStreams, FilesThatCannotBeOpened) {
    std::string dir = cvtest::MakeTempDir("open");
    EXPECT_FALSE(plat::ReadStream(dir + "/missing.txt"));
    EXPECT_FALSE(plat::ReadStream(dir)) << "a folder is not a file";
    EXPECT_FALSE(plat::WriteStream(dir + "/no/such/folder/x.txt"));
    EXPECT_FALSE(plat::ReadStream(""));
}

// Only regular files are read by name: a FIFO or a device would block the reader or never end.
TEST(PlatformStreams, OnlyRegularFilesAreReadByName) {
    const std::string dir = cvtest::MakeTempDir("special");
    const std::string fifo = dir + "/pipe.sav";
    // The FIFO is created in the temporary folder with owner-only permissions; mkfifo returns 0 on
    // success.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A writer holds the FIFO open, so even a reader that would wait for one gets through to the check.
    const int holder = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(holder, 0);
    // Links to a device and to the FIFO check that the regular-file test is applied to what a link
    // points at, not to the link.
    ASSERT_EQ(::symlink("/dev/zero", (dir + "/zero.sav").c_str()), 0);
    ASSERT_EQ(::symlink(fifo.c_str(), (dir + "/tofifo.sav").c_str()), 0);
    {
        plat::StreamPtr w = plat::WriteStream(dir + "/plain.sav");
        ASSERT_TRUE(w);
        plat::WriteLine(*w, "plain");
    }
    // A link to a plain file is followed and reads as the file itself.
    ASSERT_EQ(::symlink((dir + "/plain.sav").c_str(), (dir + "/toplain.sav").c_str()), 0);
    const struct {
        std::string path;
        bool readable;
    } cases[] = {
        {fifo, false},
        {dir + "/tofifo.sav", false},
        {dir + "/zero.sav", false},
        {"/dev/null", false},
        {dir + "/plain.sav", true},
        {dir + "/toplain.sav", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(plat::ReadStream(c.path) != nullptr, c.readable);
        // The output starts non-empty so the check below shows LoadBytes empties it when it
        // refuses a file.
        std::string bytes = "left over";
        EXPECT_EQ(plat::LoadBytes(c.path, bytes), c.readable);
        // A readable file gives 'plain' plus the CR LF that WriteLine added.
        EXPECT_EQ(bytes, c.readable ? "plain\r\n" : "");
    }
    ::close(holder);
}

// The third argument is an inclusive cap: 10 bytes pass a cap of 10, fail a cap of 9, and a
// failure leaves the output empty.
TEST(PlatformStreams, LoadBytesRefusesFilesLongerThanItsBound) {
    const std::string dir = cvtest::MakeTempDir("bound");
    const std::string path = dir + "/big.bin";
    {
        plat::StreamPtr w = plat::WriteStream(path);
        ASSERT_TRUE(w);
        w->Write("0123456789", 10);
    }
    std::string bytes;
    EXPECT_TRUE(plat::LoadBytes(path, bytes, 10));
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_FALSE(plat::LoadBytes(path, bytes, 9));
    EXPECT_EQ(bytes, "");
    // A sparse file of 300 MB is refused by its size, without reading it.
    ASSERT_EQ(::truncate(path.c_str(), 300ll << 20), 0);
    EXPECT_FALSE(plat::LoadBytes(path, bytes, 1 << 20));
    // A capacity under 1 MB shows no buffer was reserved for the file's stated size.
    EXPECT_LT(bytes.capacity(), size_t{1} << 20) << "nothing of it was read";
}

// Backslashes act as folder separators for CreateDir and WriteStream, so the file is found under
// the forward-slash name.
TEST(PlatformStreams, BackslashesAreFolded) {
    std::string dir = cvtest::MakeTempDir("slash");
    ASSERT_TRUE(plat::CreateDir(dir + "\\Sub"));
    {
        plat::StreamPtr w = plat::WriteStream(dir + "\\Sub\\a.txt");
        ASSERT_TRUE(w);
        plat::WriteLine(*w, "x");
    }
    EXPECT_EQ(plat::FileType(dir + "/Sub/a.txt"), plat::FILETYPE_FILE);
}

// Registers a fixed byte array once for the whole suite as Test/Credits.txt, which every test here
// opens through the incbin:: prefix.
class PlatformIncbin : public ::testing::Test {
protected:
    // sizeof counts the literal's terminating zero, so the registered length leaves it out.
    static constexpr unsigned char kCredits[] = "Line one\r\nLine two\r\n\r\nAfter a blank\r\n";
    static void SetUpTestSuite() {
        plat::IncbinAdd("Test/Credits.txt", kCredits, sizeof kCredits - 1);
    }
};

// The stream reads the registered array itself, so Size is the registered length and IncbinFind
// returns the very same pointer.
TEST_F(PlatformIncbin, StreamReadsTheRegisteredBytesInPlace) {
    plat::StreamPtr s = plat::ReadStream("incbin::Test/Credits.txt");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Size(), static_cast<int64_t>(sizeof kCredits - 1));
    EXPECT_EQ(AllLines(*s), (std::vector<std::string>{"Line one", "Line two", "", "After a blank"}));
    EXPECT_TRUE(s->Eof());
    // Position 5 lies inside 'Line one', so the line read is its rest.
    ASSERT_TRUE(s->Seek(5));
    EXPECT_EQ(s->Pos(), 5);
    EXPECT_EQ(plat::ReadLine(*s), "one");
    // Seek accepts 0 up to Size inclusive and refuses anything outside; seeking to Size leaves the
    // stream at Eof.
    EXPECT_FALSE(s->Seek(-1));
    EXPECT_FALSE(s->Seek(s->Size() + 1));
    EXPECT_TRUE(s->Seek(s->Size()));
    EXPECT_TRUE(s->Eof());
    const unsigned char* data = nullptr;
    size_t size = 0;
    ASSERT_TRUE(plat::IncbinFind("Test/Credits.txt", &data, &size));
    EXPECT_EQ(data, kCredits) << "nothing is copied";
}

// The protocol word before :: matches in any case, while the name after it must match exactly; a
// changed case, a trailing space, an unknown name, an unknown protocol and a single colon all
// fail.
TEST_F(PlatformIncbin, ProtocolWordIgnoresCaseButTheNameDoesNot) {
    const struct {
        const char* path;
        bool opens;
    } cases[] = {
        {"incbin::Test/Credits.txt", true},  {"INCBIN::Test/Credits.txt", true},
        {"InCbIn::Test/Credits.txt", true},  {"incbin::test/Credits.txt", false},
        {"incbin::Test/CREDITS.TXT", false}, {"incbin::Test/Credits.txt ", false},
        {"incbin::Nothing.txt", false},      {"nosuchproto::Test/Credits.txt", false},
        {"incbin:Test/Credits.txt", false},
    };
    for (const auto& c : cases) EXPECT_EQ(static_cast<bool>(plat::ReadStream(c.path)), c.opens) << c.path;
    // FileType follows the same rule: the exact name is a file, a different case is nothing.
    EXPECT_EQ(plat::FileType("incbin::Test/Credits.txt"), plat::FILETYPE_FILE);
    EXPECT_EQ(plat::FileType("incbin::Test/credits.txt"), plat::FILETYPE_NONE);
}

// Writing is refused at both levels: opening for writing gives no stream, and a write on a read
// stream returns 0 and clears Good.
TEST_F(PlatformIncbin, IsReadOnly) {
    EXPECT_FALSE(plat::WriteStream("incbin::Test/Credits.txt"));
    EXPECT_FALSE(plat::OpenStream("incbin::Test/Credits.txt", true, true));
    EXPECT_FALSE(plat::WriteStream("incbin::New.txt"));
    plat::StreamPtr s = plat::ReadStream("incbin::Test/Credits.txt");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Write("x", 1), 0u);
    EXPECT_FALSE(s->Good());
    std::string bytes;
    ASSERT_TRUE(plat::LoadBytes("incbin::Test/Credits.txt", bytes));
    // kCredits ends in a zero byte, so comparing it as a C string covers every registered byte.
    EXPECT_EQ(bytes, reinterpret_cast<const char*>(kCredits));
}

// IncbinAdd returns 0 for a name already taken and leaves the first bytes in place, and 1 for a
// new name.
TEST_F(PlatformIncbin, FirstRegistrationStays) {
    static const unsigned char other[] = "other";
    EXPECT_EQ(plat::IncbinAdd("Test/Credits.txt", other, 5), 0);
    std::string bytes;
    ASSERT_TRUE(plat::LoadBytes("incbin::Test/Credits.txt", bytes));
    EXPECT_EQ(bytes.size(), sizeof kCredits - 1);
    EXPECT_EQ(plat::IncbinAdd("Test/Other.txt", other, 5), 1);
    EXPECT_EQ(plat::IncbinAdd("test/other.txt", other, 5), 1) << "names differing in case are different names";
}

// Protocol names are stored lower case, so 'Mem' answers to MEM:: and mem::, while the rest after
// the first :: reaches the opener unchanged.
TEST(PlatformStreams, RegisteredProtocolsAreLookedUpLowerCase) {
    static const unsigned char bytes[] = "abc";
    plat::RegisterStreamProtocol("Mem", [](const std::string& rest, bool r, bool w) -> plat::StreamPtr {
        // The opener accepts only the exact name x, read-only; any other request returns null,
        // which is how the last two lookups fail.
        if (rest != "x" || !r || w) return nullptr;
        return plat::MemoryStream(bytes, 3);
    });
    EXPECT_TRUE(plat::ReadStream("MEM::x"));
    EXPECT_TRUE(plat::ReadStream("mem::x"));
    EXPECT_FALSE(plat::ReadStream("mem::X"));
    EXPECT_FALSE(plat::ReadStream("mem::x::y")) << "everything after the first separator is the name";
}

}  // namespace
