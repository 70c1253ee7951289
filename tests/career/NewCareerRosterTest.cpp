// A new career refuses a players table it cannot be played with: one without the human's row made a
// career with no player of its own, one with an id twice broke the tour's draws; both only logged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CareerTestWorld.h"
#include "career/TVirodo_Player.h"
#include "platform/FileSystem.h"
#include "support/TestSupport.h"

namespace {

class NewCareerRoster : public cvtest::CareerWorld {
protected:
    // A data root that is the shipped one but for its players table.
    void UseRosterLines(const std::vector<std::string>& lines) {
        const std::string shipped = CV_DATA_ROOT_DIR;
        const std::string root = cvtest::MakeTempDir("roster") + "/";
        ASSERT_TRUE(plat::CreateDir(root + "Media/Data", true));
        for (const char* folder : {"Settings", "Languages", "Skin"}) {
            ASSERT_EQ(::symlink((shipped + folder).c_str(), (root + folder).c_str()), 0);
        }
        for (const std::string& name : plat::ReadDir(shipped + "Media/Data")) {
            if (name == "Players.csv") continue;
            ASSERT_EQ(::symlink((shipped + "Media/Data/" + name).c_str(), (root + "Media/Data/" + name).c_str()), 0);
        }
        std::ofstream out(root + "Media/Data/Players.csv", std::ios::binary);
        for (const std::string& line : lines) out << line << "\r\n";
        gAppLoc = root;
    }
    static std::vector<std::string> ShippedRosterLines() {
        std::ifstream in(std::string(CV_DATA_ROOT_DIR) + "Media/Data/Players.csv", std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(NewCareerRoster, TablesWithoutTheHumanOrWithAnIdTwiceAreRefusedWithAMessage) {
    const std::vector<std::string> shipped = ShippedRosterLines();
    std::vector<std::string> noHuman;
    std::vector<std::string> twice;   // which also pushes the human's row past the table's 130
    for (const std::string& line : shipped) {
        if (line.rfind("130,", 0) != 0) noHuman.push_back(line);
        twice.push_back(line);
        if (line.rfind("5,", 0) == 0) twice.push_back(line);
    }
    const struct {
        const char* what;
        std::vector<std::string> lines;
        const char* item;   // empty: the career is made
    } cases[] = {
        {"the shipped table", shipped, ""},
        {"no row for the human", noHuman, "it has no row for your player (id 130)"},
        {"an id on two rows", twice, "the id 5 stands on two rows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseRosterLines(c.lines);
        links->shown.clear();
        const auto profile = TProfile::Create("Ada", "Quill", 14, 3, 61, "career");
        if (std::string(c.item).empty()) {
            ASSERT_TRUE(profile);
            ASSERT_TRUE(profile->GetPlayer());
            EXPECT_EQ(profile->GetPlayer()->fname, "Ada");
            EXPECT_TRUE(links->shown.empty());
        } else {
            EXPECT_FALSE(profile);
            ASSERT_EQ(links->shown.size(), 1u);
            EXPECT_EQ(links->shown[0].key, "CMESSAGE_PLAYERSTABLEDAMAGED");
            EXPECT_EQ(links->shown[0].item, c.item);
        }
    }
}

}  // namespace
