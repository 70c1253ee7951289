// The display-mode list: the filter shared by the dialog and the settings writer, the labels and the
// preselection of the stored mode, also through an injected mode source.
#include <gtest/gtest.h>

#include <vector>

#include "gui/qor_GUI.h"
#include "gui/qor_TComboBox.h"
#include "platform/Graphics.h"
#include "shell/DisplayModes.h"
#include "shell/Globals.h"
#include "shell/SettingsDialog.h"
#include "support/TestSupport.h"
#include "platform/FileSystem.h"

namespace {

using Modes = std::vector<plat::DisplayMode>;

// Fields are in aggregate order: width, height, bit depth, refresh rate.
plat::DisplayMode M(int w, int h, int d, int r) {
    return plat::DisplayMode{w, h, d, r};
}

// Runs the filter and labels each accepted mode, so a single comparison checks both.
std::vector<std::string> Labels(const Modes& modes) {
    std::vector<std::string> out;
    for (const auto& m : AcceptedDisplayModes(modes)) out.push_back(DisplayModeLabel(m));
    return out;
}

TEST(DisplayModesTest, FilterKeepsUsableModesAndDropsOnlyRepeatsOfTheLastAccepted) {
    const Modes list = {M(800, 600, 32, 60),  M(800, 600, 32, 60),   M(800, 600, 32, 75), M(1024, 768, 16, 0),
                        M(640, 480, 32, 60),  M(1280, 1024, 24, 60), M(1280, 1024, 32, 59)};
    // The second 800x600/60 repeats the last accepted mode and is dropped. The 75 Hz mode is kept.
    // A refresh of 0 leaves the Hz out of the label. 640x480 is too small, 24-bit is refused and
    // 59 Hz is below 60.
    EXPECT_EQ(Labels(list), (std::vector<std::string>{"800 x 600, 32-bit, 60 Hz", "800 x 600, 32-bit, 75 Hz",
                                                      "1024 x 768, 16-bit"}));
    // The second 800x600/60 is not next to its twin among accepted modes, so all three are kept.
    EXPECT_EQ(Labels({M(800, 600, 32, 60), M(1024, 768, 32, 60), M(800, 600, 32, 60)}).size(), 3u);
    // The 50 Hz mode is refused, which makes the third mode a repeat of the last accepted one.
    EXPECT_EQ(Labels({M(1024, 768, 32, 60), M(1024, 768, 32, 50), M(1024, 768, 32, 60)}).size(), 1u);
}

TEST(DisplayModesTest, EachBoundOfTheRule) {
    // A previous mode of all zeros differs from every row, so only the bounds decide: width at
    // least 800, height at least 600, depth 16 or 32, and refresh 0 or at least 60.
    const plat::DisplayMode none{0, 0, 0, 0};
    const struct {
        plat::DisplayMode mode;
        bool accepted;
    } cases[] = {
        {M(800, 600, 32, 59), false}, {M(800, 600, 32, 60), true},  {M(800, 600, 32, 61), true},
        {M(800, 600, 32, 0), true},   {M(799, 600, 32, 60), false}, {M(800, 599, 32, 60), false},
        {M(800, 600, 8, 60), false},  {M(800, 600, 15, 60), false}, {M(800, 600, 24, 60), false},
        {M(800, 600, 31, 60), false}, {M(800, 600, 16, 60), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AcceptsDisplayMode(c.mode, none), c.accepted) << DisplayModeLabel(c.mode);
    }
}

TEST(DisplayModesTest, StoredModeSelectsTheLastMatchAmongAcceptedItems) {
    const struct {
        Modes list;
        plat::DisplayMode stored;
        int index;
    } cases[] = {
        {{M(800, 600, 32, 60), M(1024, 768, 32, 60), M(1024, 768, 32, 75)}, M(1024, 768, 32, 60), 1},
        {{M(1024, 768, 32, 60), M(1024, 768, 32, 60)}, M(1024, 768, 32, 60), 0},
        {{M(1024, 768, 32, 60), M(1024, 768, 16, 60), M(1024, 768, 32, 60)}, M(1024, 768, 32, 60), 2},
        {{M(1024, 768, 32, 60), M(1280, 1024, 24, 60), M(1280, 1024, 32, 60)}, M(1280, 1024, 24, 60), 0},
        {{M(1280, 1024, 24, 60), M(1600, 1200, 32, 60)}, M(1280, 1024, 24, 60), -1},
        {{M(800, 600, 32, 60), M(1024, 768, 32, 60)}, M(1920, 1080, 32, 60), 0},
        {{M(800, 600, 32, 60)}, M(800, 600, 32, 0), 0},
        {{}, M(800, 600, 32, 60), 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(StoredDisplayModeIndex(cases[i].list, cases[i].stored), cases[i].index) << "case " << i;
    }
}

TEST(DisplayModesTest, ResolutionListFollowsAnInjectedModeSource) {
    const std::string root = cvtest::MakeTempDir("modes") + "/";
    plat::CreateDir(root + "Settings");
    {
        std::FILE* f = std::fopen((root + "Settings/Settings.ini").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // These lines are the stored mode, 1024x768, 32-bit, 60 Hz, which the list should
        // preselect.
        std::fputs("screenw=1024\r\nscreenh=768\r\nbitdepth=32\r\nhertz=60\r\n", f);
        std::fclose(f);
    }
    const std::string savedRoot = gSaveLoc;
    gSaveLoc = root;
    // The injected source replaces the platform's mode list. 640x480 is refused, which leaves two
    // items, and the stored 1024x768 is item 1.
    plat::SetModeSource([] { return Modes{M(640, 480, 32, 60), M(800, 600, 32, 60), M(1024, 768, 32, 60)}; });
    qor_TComboBox* box = qor_CreateComboBox("cmb_res_test", "", 0, 0, 200, 20, 0, 0, 0, nullptr);
    ASSERT_NE(box, nullptr);
    // FillResolutionList fills the global cmb_Res, so the test box is installed there.
    cmb_Res = box;
    FillResolutionList();
    EXPECT_EQ(box->CountItems(), 2);
    EXPECT_EQ(box->GetText(0), "800 x 600, 32-bit, 60 Hz");
    EXPECT_EQ(box->SelectedItem(), 1);
    // An empty function clears the source, and cmb_Res is reset so no later test sees this box.
    plat::SetModeSource({});
    cmb_Res = nullptr;
    gSaveLoc = savedRoot;
}

}  // namespace
