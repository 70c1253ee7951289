/*
 * Checks the ini readers against files written under a temporary data root: numeric reads with
 * clamping, reads with a fallback, string reads, path resolution and holds that pin a file's
 * contents. The fixture points the process-wide roots gAppLoc and gSaveLoc at a fresh folder and
 * sends the app log to Capture, so a test can assert both the value read and the exact log lines.
 * TearDown restores the roots and the log. Most tests are tables: each row writes bytes with File
 * and reads one key from them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "services/AppLog.h"
#include "shell/ConfigFile.h"
#include "shell/ConfigFileHold.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

namespace {

// Log lines collected by Capture. SetUp clears them, and tests clear them again just before the
// calls whose lines they compare.
std::vector<std::string> gLines;

void Capture(const std::string& line) {
    // Trailing CR and LF are stripped so expectations hold no line ends, e.g. "Load variable: flip
    // = 1.00000000\n" is stored without the final "\n".
    std::string l = line;
    while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
    gLines.push_back(l);
}

class ConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The trailing slash matters because the roots are joined to names by plain concatenation,
        // as in dir_ + "data/".
        dir_ = cvtest::MakeTempDir("config") + "/";
        // The roots are globals shared with every other test, so they are saved here and put back
        // in TearDown.
        savedApp_ = gAppLoc;
        savedSave_ = gSaveLoc;
        gAppLoc = dir_ + "data/";
        gSaveLoc = dir_ + "user/";
        // Each log line goes to Capture until TearDown switches the log back with mode 0 and no
        // callback.
        AppLogMode(1, Capture);
        gLines.clear();
    }
    void TearDown() override {
        AppLogMode(0, nullptr);
        gAppLoc = savedApp_;
        gSaveLoc = savedSave_;
    }
    // Writes the bytes to a file under the data root and returns its full path.
    std::string File(const std::string& bytes, const std::string& name = "Settings/Engine.ini") {
        const std::string path = gAppLoc + name;
        // For a name without a slash, such as "lf.ini", the last slash is the one that ends
        // gAppLoc, so only the root folder is created.
        const size_t slash = path.rfind('/');
        std::string cmd = path.substr(0, slash);
        std::filesystem::create_directories(cmd);
        // Binary mode writes "\r\n" and embedded zero bytes unchanged. The std::string overload
        // writes all size() bytes, not just up to a zero.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string dir_, savedApp_, savedSave_;
};

}  // namespace

TEST_F(ConfigFileTest, NumericReadsFromATableOfFiles) {
    struct Case {
        const char* file;
        const char* key;
        float min, max, expected;
        const char* what;
    };
    // Taken together, the rows show that a key matches case-insensitively as the start of a line
    // and the value is read after one separator character of any kind. The last matching line
    // wins. The result is clamped to [min, max] with the lower bound applied first, and a missing
    // key or a NaN gives min.
    const Case cases[] = {
        {"FLIP=1\n", "Flip", -1, 1, 1, "case ignored on both sides"},
        {"flip=1\nflipper=5\n", "flip", -1, 10, 0, "longer key matches; last wins; 'er=5' reads 0"},
        {"updatespersecond=60 ; sixty\n", "updatespersecond", 10, 120, 60, "text after the number ignored"},
        {" flip=1\n;flip=1\n", "flip", -5, 5, 0, "blank or semicolon before the key: no match"},
        {"flip=\n", "flip", -5, 5, 0, "key and separator only"},
        {"flip\n", "flip", -5, 5, 0, "key alone"},
        {"ups=500\n", "ups", 10, 120, 120, "above max"},
        {"ups=-3\n", "ups", 10, 120, 10, "below min"},
        {"ups=60.5\n", "ups", 10, 120, 60.5f, "fraction kept"},
        {"other=1\n", "ups", 10, 120, 10, "missing key gives min"},
        {"ups = 5\n", "ups", -10, 10, 0, "blank before separator: value starts with '='"},
        {"ups=nan\n", "ups", 3, 7, 3, "not a number becomes min"},
        {"ups=inf\n", "ups", 3, 7, 7, "infinite becomes max"},
        {"ups=5\n", "ups", 8, 2, 2, "min above max gives max"},
        {"ups=1e2x\n", "ups", 0, 1000, 100, "exponent"},
        {"a=1\r\nups=42\r\nb=2", "ups", 0, 100, 42, "CR LF ends"},
        {"a=1\nups=42", "ups", 0, 100, 42, "last line without end"},
        {"ups=1\0ups=9\n", "ups", 0, 100, 9, "zero byte ends a line"},
        {"ups=4\rx\n", "ups", 0, 100, 4, "CR dropped mid-line: '4x'"},
        {"\xC9T\xC9=7\n", "\xC3\xA9t\xC3\xA9", 0, 100, 7, "accented capitals lower-cased"},
    };
    for (const Case& c : cases) {
        // Lengths by hand: one case holds a zero byte.
        std::string bytes(c.file);
        // As a C string, c.file stops at the zero byte, so the 12 bytes are rebuilt by length:
        // "ups=1" (5) + "\0" (1) + "ups=9\n" (6).
        if (std::string(c.what) == "zero byte ends a line") bytes = std::string("ups=1\0ups=9\n", 12);
        // Every row overwrites the same Settings/Engine.ini, so no value carries over from an
        // earlier row.
        const std::string path = File(bytes);
        EXPECT_FLOAT_EQ(LoadVariable(path, c.key, c.min, c.max), c.expected) << c.what;
    }
}

TEST_F(ConfigFileTest, ReadsWithAFallbackForWhatTheFileDoesNotHold) {
    struct Case {
        std::string file;
        float expected;
        bool found;
        const char* what;
    };
    const Case cases[] = {
        {"vol=40\n", 40, true, "present"},
        {"vol=400\n", 100, true, "present, clamped"},
        {"vol=1e300\n", 100, true, "beyond a float, clamped"},
        {"other=1\n", 75, false, "missing"},
        {"vol=\n", 75, false, "empty value"},
        {"vol=loud\n", 75, false, "text"},
        {"vol=nan\n", 75, false, "not a number"},
        {"vol=-inf\n", 75, false, "infinite"},
        {std::string("\xff\xfev\0o\0l\0=\0\x34\0", 12), 75, false, "UTF-16"},
        {"", 75, false, "empty file"},
    };
    for (const Case& c : cases) {
        const std::string path = File(c.file);
        // found starts as the opposite of the expected flag, so the check proves the call wrote
        // it.
        bool found = !c.found;
        EXPECT_FLOAT_EQ(LoadVariableOr(path, "Vol", 0, 100, 75, &found), c.expected) << c.what;
        EXPECT_EQ(found, c.found) << c.what;
    }
    gLines.clear();
    // No found pointer is passed here. The fallback 175 is clamped to max, giving 100, while the
    // log shows the fallback as given, printed with six decimals.
    EXPECT_FLOAT_EQ(LoadVariableOr(gAppLoc + "none.ini", "vol", 0, 100, 175), 100);   // the fallback clamps too
    EXPECT_EQ(gLines, (std::vector<std::string>{"Could not load variable: vol, default 175.000000"}));
}

TEST_F(ConfigFileTest, LogLinesOfEachNumericOutcome) {
    const std::string path = File("FLIP=1\nspeed=0.01\n");
    LoadVariable(path, "Flip", -1, 1);
    // Keys are logged in lower case. Values appear with nine significant digits, so 0.01 shows as
    // its nearest float, 0.00999999978.
    EXPECT_EQ(gLines, (std::vector<std::string>{"Load variable: flip = 1.00000000"}));
    gLines.clear();
    LoadVariable(path, "speed", 0, 1);
    EXPECT_EQ(gLines, (std::vector<std::string>{"Load variable: speed = 0.00999999978"}));
    gLines.clear();
    LoadVariable(path, "Missing", 10, 120);
    // A missing key logs the failure first and then the min it falls back to.
    EXPECT_EQ(gLines, (std::vector<std::string>{"Could not load variable: missing",
                                                "Load variable: missing = 10.0000000"}));
    gLines.clear();
    const std::string absent = gAppLoc + "Settings/None.ini";
    EXPECT_FLOAT_EQ(LoadVariable(absent, "debug", 0, 1), 0.0f);
    // A missing file logs a single line with the resolved full path and the key, and returns min
    // without the "Load variable" line.
    EXPECT_EQ(gLines, (std::vector<std::string>{"Could not open file: " + absent + ": debug"}));
    gLines.clear();
    EXPECT_FLOAT_EQ(LoadVariable(absent, "updatespersecond", 10, 120), 10.0f);
}

TEST_F(ConfigFileTest, StringReadsAndTheirLogLines) {
    const std::string path = File("Language=EN \nlanguage=De-AT \nname=\nsaveloc=/Home/X/\n");
    // Both key and value are lower-cased and the trailing blank is kept. The later "language=De-AT
    // " line wins over "Language=EN ".
    EXPECT_EQ(LoadVariableString(path, "LANGUAGE"), "de-at ");
    EXPECT_EQ(gLines, (std::vector<std::string>{"Load variable: language"}));
    EXPECT_EQ(LoadVariableString(path, "name"), "");
    EXPECT_EQ(LoadVariableString(path, "saveloc"), "/home/x/");
    gLines.clear();
    EXPECT_EQ(LoadVariableString(path, "missing"), "");
    // String reads log "Load variable" before the lookup, so on failure the order is the reverse
    // of the numeric reads.
    EXPECT_EQ(gLines, (std::vector<std::string>{"Load variable: missing", "Could not load variable: missing"}));
    gLines.clear();
    const std::string absent = gAppLoc + "nothing.ini";
    EXPECT_EQ(LoadVariableString(absent, "Key"), "");
    EXPECT_EQ(gLines, (std::vector<std::string>{"Load variable: key", "Could not open file: " + absent + ": key"}));
}

TEST_F(ConfigFileTest, PathRule) {
    File("karts=3\n", "Driving/Settings/Engine.ini");
    // A relative name resolves under gAppLoc, which is where File wrote it.
    EXPECT_FLOAT_EQ(LoadVariable("Driving/Settings/Engine.ini", "karts", 0, 10), 3.0f);
    EXPECT_EQ(LoadVariableString("Driving/Settings/Engine.ini", "karts"), "3");

    // A path holding the user root is used as it is.
    std::filesystem::create_directories(gSaveLoc + "Settings");
    std::ofstream(gSaveLoc + "Settings/Settings.ini", std::ios::binary) << "screenW=1024\r\n";
    // The max of 1111111 only keeps 1024 inside the range.
    EXPECT_FLOAT_EQ(LoadVariable(gSaveLoc + "Settings/Settings.ini", "screenW", 800, 1111111), 1024.0f);

    // A relative path is never read from the working folder.
    gLines.clear();
    LoadVariable("Settings/Nowhere.ini", "x", 0, 1);
    // The log shows the name joined to gAppLoc, not a path in the working folder.
    EXPECT_EQ(gLines, (std::vector<std::string>{"Could not open file: " + gAppLoc + "Settings/Nowhere.ini: x"}));

    // Before start-up sets the roots, paths are used unchanged.
    const std::string full = gAppLoc + "Driving/Settings/Engine.ini";
    gAppLoc.clear();
    gSaveLoc.clear();
    // With both roots empty, a full path is still read as given.
    EXPECT_FLOAT_EQ(LoadVariable(full, "karts", 0, 10), 3.0f);
}

TEST_F(ConfigFileTest, CrLfAndLfFilesReadTheSame) {
    const std::string lf = File("a=1.5\nb=hello\nc=-7\n", "lf.ini");
    const std::string crlf = File("a=1.5\r\nb=hello\r\nc=-7\r\n", "crlf.ini");
    for (const char* key : {"a", "c", "d"}) {
        // "d" is in neither file, so both reads give the min of -10.
        EXPECT_FLOAT_EQ(LoadVariable(lf, key, -10, 10), LoadVariable(crlf, key, -10, 10)) << key;
    }
    EXPECT_EQ(LoadVariableString(lf, "b"), LoadVariableString(crlf, "b"));
}

// A hold reads its file once: what the readers see meanwhile is the file as it stood when the hold began,
// also for a file that was missing then; nested holds of the same file share it, and once the last ends
// the disk is read again.
TEST_F(ConfigFileTest, AHoldServesItsFileFromOneRead) {
    // path is the full path of Settings/Engine.ini, while the holds below name the same file both
    // ways.
    const std::string path = File("speed=1\nname=Fast\n");
    {
        const ConfigFileHold hold("Settings/Engine.ini");
        // The file on disk changes after the hold began, but the reads below still see "speed=1".
        File("speed=2\n");
        EXPECT_FLOAT_EQ(LoadVariable("Settings/Engine.ini", "speed", 0, 9), 1.0f);
        EXPECT_FLOAT_EQ(LoadVariableOr(path, "speed", 0, 9, 5), 1.0f);   // the full path is the same file
        EXPECT_EQ(LoadVariableStringKeepCase("Settings/Engine.ini", "name"), "Fast");
        {
            // A nested hold named by the full path shares the outer hold's contents.
            const ConfigFileHold inner(path);
            File("speed=3\n");
            EXPECT_FLOAT_EQ(LoadVariable("Settings/Engine.ini", "speed", 0, 9), 1.0f);
        }
        EXPECT_FLOAT_EQ(LoadVariable("Settings/Engine.ini", "speed", 0, 9), 1.0f);
        // Another file is not held.
        File("speed=4\n", "Settings/Other.ini");
        EXPECT_FLOAT_EQ(LoadVariable("Settings/Other.ini", "speed", 0, 9), 4.0f);
    }
    // Once the outer hold ends, the disk is read again and shows the last write, "speed=3". The
    // Other.ini write does not touch this file.
    EXPECT_FLOAT_EQ(LoadVariable("Settings/Engine.ini", "speed", 0, 9), 3.0f);

    std::filesystem::remove(path);
    {
        // This hold begins while the file is missing, so the file written next stays invisible
        // until the hold ends.
        const ConfigFileHold hold("Settings/Engine.ini");
        File("speed=6\n");
        gLines.clear();
        EXPECT_FLOAT_EQ(LoadVariableOr("Settings/Engine.ini", "speed", 0, 9, 5), 5.0f);
        EXPECT_EQ(LoadVariableString("Settings/Engine.ini", "speed"), "");
        bool refused = false;
        // Only the presence of an open failure is checked, because the exact lines from the two
        // calls are not compared.
        for (const std::string& line : gLines) refused = refused || line.find("Could not open file") != std::string::npos;
        EXPECT_TRUE(refused);
    }
    EXPECT_FLOAT_EQ(LoadVariable("Settings/Engine.ini", "speed", 0, 9), 6.0f);
}
