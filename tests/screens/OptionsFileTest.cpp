// "Settings/Options.ini": the default file byte for byte, hostile values read clamped, a changed binding
// that survives a save and a load, a file read once whatever its size, and a capture that times out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/FileSystem.h"
#include "screens/ModalFrame.h"
#include "screens/TScreen_Options.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "gui/GamePadFactory.h"
#include "shell/ConfigFileHold.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

namespace {

using O = TScreen_Options;

// Reads in binary mode so that "\r\n" stays two bytes when compared with the expected text. A file
// that cannot be opened yields an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes in binary mode so that the cases' "\r\n" and NUL bytes reach the disk unchanged. The
// temporary stream is flushed and closed at the end of the statement, before the next line loads
// the file.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A function-local static, so that the capture-less log lambda handed to `AppLogMode` can reach it
// without a capture.
std::vector<std::string>& OptionsLogLines() {
    static std::vector<std::string> lines;
    return lines;
}

// `SetUp` snapshots every option a test may change, and `TearDown` writes the snapshot back. Each
// test also gets a fresh temporary folder as `gSaveLoc`.
class OptionsFile : public ::testing::Test {
protected:
    // The options are program-wide: the tests leave them as they found them.
    std::array<O::Binding, 11> bindings{};
    int control = 0, difficulty = 0, sets = 0, games = 0, camview = 0;
    float fx = 0, music = 0;
    // The order here is the index into `bindings`, shared by `SetUp` and `TearDown`. A new binding
    // must be added here and also counted in both array sizes of 11.
    std::array<O::Binding*, 11> All() {
        return {&O::j_Up, &O::j_Down, &O::j_Left, &O::j_Right, &O::j_Button1, &O::j_Button2,
                &O::j_Button3, &O::j_Button4, &O::j_Accel, &O::j_Brake, &O::j_Pause};
    }
    void TearDown() override {
        for (size_t i = 0; i < bindings.size(); ++i) *All()[i] = bindings[i];
        O::j_Control = control;
        O::difficulty = difficulty;
        O::sets = sets;
        O::games = games;
        O::camview = camview;
        O::vol_SoundFX = fx;
        O::vol_Music = music;
    }
    void SetUp() override {
        for (size_t i = 0; i < bindings.size(); ++i) bindings[i] = *All()[i];
        control = O::j_Control;
        difficulty = O::difficulty;
        sets = O::sets;
        games = O::games;
        camview = O::camview;
        fx = O::vol_SoundFX;
        music = O::vol_Music;
        // `OptionsPath` resolves under `gSaveLoc`, so every load and save below stays inside this
        // temporary folder.
        gSaveLoc = cvtest::MakeTempDir("options") + "/";
        // The Settings folder must exist for a save to succeed; the failed-save test removes
        // exactly this precondition.
        plat::CreateDir(gSaveLoc + "Settings");
        gJoyCount = 0;
    }
};

// Both `ReadFile` and the `expected` text keep the "\r\n" endings byte for byte. Each `k_` line is
// element 0 of a `Binding` and each `j_` line is element 1, so `k_Up=38` with `j_Up=-3` loads as
// `j_Up == {38, -3}`.
TEST_F(OptionsFile, ANewFileHoldsTheDefaultsByteForByte) {
    O::WriteNewOptionsIni();
    const std::string expected =
        "j_Control=0\r\nk_Up=38\r\nk_Down=40\r\nk_Left=37\r\nk_Right=39\r\nk_Button1=83\r\nk_Button2=65\r\n"
        "k_Button3=68\r\nk_Button4=87\r\nk_Accel=83\r\nk_Brake=65\r\nk_Pause=27\r\nj_Up=-3\r\nj_Down=-4\r\n"
        "j_Left=-1\r\nj_Right=-2\r\nj_Button1=0\r\nj_Button2=1\r\nj_Button3=2\r\nj_Button4=3\r\nj_Accel=0\r\n"
        "j_Brake=1\r\nj_Pause=4\r\nsoundfx=100\r\nmusic=100\r\ndifficulty=2\r\nsets=1\r\ngames=3\r\ncamview=3\r\n";
    EXPECT_EQ(ReadFile(O::OptionsPath()), expected);
    O::LoadOptions();
    EXPECT_EQ(O::difficulty, 2);
    EXPECT_EQ(O::sets, 1);
    EXPECT_EQ(O::games, 3);
    EXPECT_EQ(O::camview, 3);
    EXPECT_FLOAT_EQ(O::vol_SoundFX, 100);
    EXPECT_FLOAT_EQ(O::vol_Music, 100);
    EXPECT_EQ(O::j_Up, (O::Binding{38, -3}));
    EXPECT_EQ(O::j_Pause, (O::Binding{27, 4}));
}

TEST_F(OptionsFile, HostileValuesLoadClamped) {
    struct Case {
        const char* file;
        int difficulty, sets, games, camview;
        float fx, music;
        O::Binding up, pause;
        int control;
    };
    // First case traced: `difficulty` 7 becomes 3, `sets` 9 becomes 5, `games` 8 becomes 6,
    // `camview` 0 becomes 1, `music` -10 becomes 0, and `j_Control=5` is read as 0. Second case:
    // 12000 gives 9999, -20000 gives -9999, 38.9 gives 38 and -3.9 gives -3.
    const Case cases[] = {
        // Codes outside the tables are kept as read: only -9999..9999 clamps, toward zero when truncated.
        {"k_Up=-9999\r\nj_Up=9999\r\nk_Pause=300\r\nj_Pause=-5\r\ndifficulty=7\r\nsets=9\r\ngames=8\r\n"
         "camview=0\r\nsoundfx=55.5\r\nmusic=-10\r\nj_Control=5\r\n",
         3, 5, 6, 1, 55.5f, 0, {-9999, 9999}, {300, -5}, 0},
        {"k_Up=12000\r\nj_Up=-20000\r\nk_Pause=38.9\r\nj_Pause=-3.9\r\n", 2, 1, 3, 3, 100, 100, {9999, -9999},
         {38, -3}, 0},
        // Missing lines take the defaults of a new file; an even number of sets becomes 1.
        {"sets=4\r\n", 2, 1, 3, 3, 100, 100, {38, -3}, {27, 4}, 0},
        // Case and order do not matter; the last of two lines wins; the largest valid codes stay.
        {"K_UP=90\r\nk_up=299\r\nJ_UP=31\r\nj_Pause=-4\r\nk_Pause=0\r\nsets=3\r\n", 2, 3, 3, 3, 100, 100,
         {299, 31}, {0, -4}, 0},
        // A value that is no number (empty, text, NaN) is read as missing.
        {"difficulty=\r\ngames=abc\r\nmusic=nan\r\nsoundfx=inf\r\nk_Up=\r\n", 2, 1, 3, 3, 100, 100, {38, -3},
         {27, 4}, 0},
    };
    // Nothing resets the globals between cases. The third case shows that a missing line returns
    // to its default instead of keeping the previous case's value.
    for (const Case& c : cases) {
        WriteFile(O::OptionsPath(), c.file);
        O::LoadOptions();
        EXPECT_EQ(O::difficulty, c.difficulty) << c.file;
        EXPECT_EQ(O::sets, c.sets) << c.file;
        EXPECT_EQ(O::games, c.games) << c.file;
        EXPECT_EQ(O::camview, c.camview) << c.file;
        EXPECT_FLOAT_EQ(O::vol_SoundFX, c.fx) << c.file;
        EXPECT_FLOAT_EQ(O::vol_Music, c.music) << c.file;
        EXPECT_EQ(O::j_Up, c.up) << c.file;
        EXPECT_EQ(O::j_Pause, c.pause) << c.file;
        EXPECT_EQ(O::j_Control, c.control) << c.file;
        // Every label lookup of a loaded code stays inside its table.
        for (int type : {0, 1}) {
            O::j_Control = type;
            // The label is discarded. The loop only drives `GetButtonLabel` with the loaded
            // extremes, such as 9999, -9999 and 300, for both controller types.
            for (const O::Binding* b : All()) (void)O::GetButtonLabel((*b)[static_cast<size_t>(type)]);
        }
        O::j_Control = 0;
    }
}

TEST_F(OptionsFile, AnUnreadableFileLoadsTheDefaultsAndIsRewritten) {
    std::string utf16;
    // Appending a NUL after each byte turns the default text into little-endian UTF-16; the
    // "\xff\xfe" mark is prefixed in the cases.
    for (char c : O::DefaultOptionsText()) utf16 += std::string{c, '\0'};
    const std::string full = O::DefaultOptionsText();
    struct Case {
        std::string file;
        bool rewritten;   // nothing in it could be read
        const char* what;
    };
    // The truncated case stops just before `k_Button2` with a partial key. Its earlier lines read,
    // so the file is not rewritten. Every value checked below still matches the defaults, because
    // the missing lines take them.
    const Case cases[] = {
        {"", true, "empty"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 16), true, "binary"},
        {"\xff\xfe" + utf16, true, "UTF-16"},
        {full.substr(0, full.find("k_Button2")) + "k_Butt", false, "truncated"},
    };
    for (const Case& c : cases) {
        WriteFile(O::OptionsPath(), c.file);
        // Non-default values, so that a load that restored nothing would show up in the checks
        // below.
        O::difficulty = 0;
        O::vol_Music = 0;
        O::j_Pause = {0, 0};
        OptionsLogLines().clear();
        // Mode 1 routes each log line into `OptionsLogLines`, and mode 0 ends the capture before
        // the checks.
        AppLogMode(1, [](const std::string& line) { OptionsLogLines().push_back(line); });
        O::LoadOptions();
        AppLogMode(0, nullptr);
        const std::vector<std::string>& log = OptionsLogLines();
        EXPECT_EQ(O::difficulty, 2) << c.what;
        EXPECT_EQ(O::sets, 1) << c.what;
        EXPECT_EQ(O::games, 3) << c.what;
        EXPECT_EQ(O::camview, 3) << c.what;
        EXPECT_FLOAT_EQ(O::vol_SoundFX, 100) << c.what;
        EXPECT_FLOAT_EQ(O::vol_Music, 100) << c.what;
        EXPECT_EQ(O::j_Up, (O::Binding{38, -3})) << c.what;
        EXPECT_EQ(O::j_Pause, (O::Binding{27, 4})) << c.what;
        const bool said = std::any_of(log.begin(), log.end(), [](const std::string& l) {
            return l.find("Options file could not be read") != std::string::npos;
        });
        EXPECT_EQ(said, c.rewritten) << c.what;
        // A rewrite is detected twice: by the log line and by the file becoming exactly
        // `DefaultOptionsText`. The shorter truncated file can never equal it.
        EXPECT_EQ(ReadFile(O::OptionsPath()) == full, c.rewritten) << c.what;
    }
}

TEST_F(OptionsFile, AChangedBindingSurvivesSaveAndLoad) {
    O::WriteNewOptionsIni();
    O::LoadOptions();
    // Element 0 is the keyboard code; 90 is the code of Z.
    O::j_Button3[0] = 90;   // Z
    // Element 1 is the joystick code.
    O::j_Brake[1] = 7;
    O::vol_SoundFX = 55.5f;
    O::difficulty = 3;
    ASSERT_EQ(O::SaveOptions(), 0);
    const std::string saved = ReadFile(O::OptionsPath());
    EXPECT_NE(saved.find("k_Button3=90\r\n"), std::string::npos);
    // The volume is written as a whole number: 55.5 is saved as "55" and reloads as 55, not 55.5.
    EXPECT_NE(saved.find("soundfx=55\r\n"), std::string::npos);
    // Cleared so that only the reload can bring the 90 back.
    O::j_Button3 = {0, 0};
    O::LoadOptions();
    EXPECT_EQ(O::j_Button3[0], 90);
    EXPECT_EQ(O::j_Brake[1], 7);
    EXPECT_EQ(O::difficulty, 3);
    EXPECT_FLOAT_EQ(O::vol_SoundFX, 55);
}

TEST_F(OptionsFile, ASaveThatCannotBeWrittenKeepsTheOldFile) {
    O::WriteNewOptionsIni();
    const std::string before = ReadFile(O::OptionsPath());
    const std::string root = gSaveLoc;
    // This path has no Settings folder, so the write fails and `SaveOptions` returns -1.
    gSaveLoc = root + "missing/";   // no Settings folder to write into
    EXPECT_EQ(O::SaveOptions(), -1);
    // Restored before reading, so `OptionsPath` names the original file, which must be untouched.
    gSaveLoc = root;
    EXPECT_EQ(ReadFile(O::OptionsPath()), before);
}

TEST_F(OptionsFile, ButtonLabelsByControllerType) {
    LoadLocaleFile(std::string(CV_DATA_ROOT_DIR) + "Languages/Languages.kvt");
    SetCurrentLocale("en");
    O::j_Control = 1;
    // Type 1 names stick directions for negative codes and numbered buttons for others. Type 0
    // gives "" for -1 and 300, and type 2 gives "" even for code 1.
    EXPECT_EQ(O::GetButtonLabel(-3), "Stick up");
    EXPECT_EQ(O::GetButtonLabel(7), "Button 7");
    O::j_Control = 0;
    EXPECT_EQ(O::GetButtonLabel(-1), "");
    EXPECT_EQ(O::GetButtonLabel(300), "");
    O::j_Control = 2;
    EXPECT_EQ(O::GetButtonLabel(1), "");
    O::j_Control = 0;
}

// However large the file, it is read from disk once, not once per key.
TEST_F(OptionsFile, ALargeFileIsReadOnce) {
    // `2 << 20` is 2,097,152 bytes of filler, with a '\n' every 80 bytes from byte 80 on. None of
    // these lines is a key.
    std::string file(2 << 20, '#');
    for (size_t i = 80; i < file.size(); i += 80) file[i] = '\n';
    file += "\r\n" + O::DefaultOptionsText();
    WriteFile(O::OptionsPath(), file + "k_Up=90\r\n");
    const size_t before = ConfigFileHold::DiskBytesRead();
    O::LoadOptions();
    // "k_Up=90\r\n" is 9 bytes, so the counter grows by exactly one read of the whole file.
    EXPECT_EQ(ConfigFileHold::DiskBytesRead() - before, file.size() + 9);
    // The later `k_Up=90` overrides the default 38 earlier in the file, while `j_Up` keeps its
    // default -3.
    EXPECT_EQ(O::j_Up, (O::Binding{90, -3}));
    EXPECT_EQ(O::j_Pause, (O::Binding{27, 4}));
}

// A wait for a new control that gets nothing in 5000 ms of the game clock stores 0 into the element of the
// controller type, which clears a keyboard binding (its caption empty) and binds a joystick's button 0.
TEST_F(OptionsFile, ACaptureThatTimesOutStoresZero) {
    LoadLocaleFile(std::string(CV_DATA_ROOT_DIR) + "Languages/Languages.kvt");
    SetCurrentLocale("en");
    int passes = 0;
    // Each pass of the wait advances the game clock by 1000 ms. Six passes means 6000 ms had
    // elapsed by the time the wait returned.
    SetModalFrame([&passes] {
        ++passes;
        gGameTime += 1000;
    });
    struct Case {
        int control;
        O::Binding after;
        const char* caption;
    };
    // Type 0 zeroes element 0 and keeps the joystick 2, giving an empty caption. Type 1 zeroes
    // element 1 and keeps the key 68, giving "Button 0".
    const Case cases[] = {{0, {0, 2}, ""}, {1, {68, 0}, "Button 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        passes = 0;
        O::j_Control = c.control;
        // Reset in every case so that both cases start from `{68, 2}`.
        O::j_Button3 = {68, 2};
        O::CaptureBinding(O::j_Button3);
        EXPECT_EQ(O::j_Button3, c.after);
        EXPECT_EQ(passes, 6);
        EXPECT_EQ(O::GetButtonLabel(O::j_Button3[static_cast<size_t>(c.control)]), c.caption);
    }
    // Removes the frame hook so that later waits do not advance the clock.
    SetModalFrame(nullptr);
    O::j_Control = 0;
}

}  // namespace
