// The title screen's load panel offers exactly the saves the loader reads: an overlong name is listed and
// loads (going on under its capped name); a name with a control character or a backslash is not listed,
// and the log says why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "ScreenWorld.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TTable.h"
#include "screens/TScreen_Start.h"
#include "services/AppLog.h"
#include "shell/Names.h"
#include "support/SaveLines.h"

namespace {

std::vector<std::string>& LogLines() {
    static std::vector<std::string> lines;
    return lines;
}

class LoadGameList : public cvtest::ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        qor_TPanel* panel = qor_CreatePanel("pan_loadgame", 0, 0, 800, 600, nullptr);
        TScreen_Start::tbl_LoadGame = qor_CreateTable("tbl_load", 0, 0, 200, "", 300, nullptr, 0, 20, 1, panel);
        TScreen_Start::tbl_LoadGame->AddColumn(300, "", nullptr, 0, 0);
    }
    void TearDown() override {
        TScreen_Start::tbl_LoadGame = nullptr;
        ScreenWorld::TearDown();
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int r = 0; r < TScreen_Start::tbl_LoadGame->CountItems(); ++r) {
            rows.push_back(TScreen_Start::tbl_LoadGame->GetText(r, 0));
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

TEST_F(LoadGameList, ListsWhatLoadsAndLoadsWhatItLists) {
    NewCareer("career");
    const std::string bytes = cvtest::ReadFile(TProfile::SavePath("career"));
    const std::string overlong = std::string(230, 'a');
    const std::vector<std::string> unlisted{"tab\there", "bell\x07", "back\\slash"};
    for (const std::string& name : std::vector<std::string>{overlong, unlisted[0], unlisted[1], unlisted[2]}) {
        std::ofstream(TProfile::SavePath(name), std::ios::binary) << bytes;
    }
    LogLines().clear();
    AppLogMode(1, [](const std::string& line) { LogLines().push_back(line); });
    TScreen_Start::UpdateLoadTable();
    AppLogMode(0, nullptr);
    EXPECT_EQ(Rows(), (std::vector<std::string>{overlong, "career"}));
    const long said = std::count_if(LogLines().begin(), LogLines().end(), [](const std::string& l) {
        return l.find("Save not listed, its name holds a control character") != std::string::npos;
    });
    EXPECT_EQ(said, 3);

    // Every listed row loads.
    for (int r = 0; r < TScreen_Start::tbl_LoadGame->CountItems(); ++r) {
        const std::string name = TScreen_Start::tbl_LoadGame->GetText(r, 0);
        gMyProfile.reset();
        shown.clear();
        TScreen_Start::tbl_LoadGame->SelectItem(r);
        TScreen_Start::LoadGame("");
        ASSERT_TRUE(gMyProfile) << name;
        EXPECT_TRUE(shown.empty()) << name;
        EXPECT_EQ(gMyProfile->savename, name.substr(0, MAXSAVENAMEBYTES)) << name;
        EXPECT_EQ(qor_ScreenName(), "screen_home") << name;
    }
}

// A FIFO or a link to a device under a save's name is not offered: loading it would wait for ever or never
// end. A link to a real save is.
TEST_F(LoadGameList, OnlyRegularFilesAreListed) {
    NewCareer("career");
    const std::string folder = gSaveLoc + "Save/";
    ASSERT_EQ(::mkfifo((folder + "pipe.sav").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", (folder + "zero.sav").c_str()), 0);
    ASSERT_EQ(::symlink((folder + "career.sav").c_str(), (folder + "linked.sav").c_str()), 0);
    ASSERT_EQ(::mkdir((folder + "folder.sav").c_str(), 0700), 0);
    LogLines().clear();
    AppLogMode(1, [](const std::string& line) { LogLines().push_back(line); });
    TScreen_Start::UpdateLoadTable();
    AppLogMode(0, nullptr);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"career", "linked"}));
    const long said = std::count_if(LogLines().begin(), LogLines().end(), [](const std::string& l) {
        return l.find("Save not listed, not a regular file") != std::string::npos;
    });
    EXPECT_EQ(said, 3);
}

}  // namespace
