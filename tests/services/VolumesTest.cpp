/*
 * Checks the user-folder and volume queries against a throwaway home folder. The fixture saves
 * HOME and three XDG variables before each test and puts them back afterwards, and UseHome points
 * them at a fresh scratch folder. The expectations rely on the lookups reading the environment
 * when called, because the tests change it after volumes_Init has run in SetUp. The volume queries
 * run against the real root and against a path that does not exist.
 */
#include "services/Volumes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/FileSystem.h"
#include "support/TestSupport.h"

namespace {

// Points HOME and the XDG variables at a scratch home for one test.
class VolumesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR"}) {
            const char* v = std::getenv(name);
            // nullopt records a variable that was unset, so TearDown removes it instead of setting
            // it to an empty value.
            saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
        volumes_Init();
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    // Creates the folder and its parents, points HOME and XDG_CONFIG_HOME into it, and unsets the
    // other two variables so the lookups fall back to their defaults under HOME.
    static std::string UseHome(const std::string& leaf) {
        const std::string home = cvtest::MakeTempDir("volumes") + "/" + leaf;
        plat::CreateDir(home, true);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_DOCUMENTS_DIR");
        return home;
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

TEST_F(VolumesTest, DocumentsFolderIsFoundWithoutTrailingSlash) {
    for (const char* leaf : {"plain", "J\xC3\xBCrgen \xE6\x97\xA5"}) {
        const std::string home = UseHome(leaf);
        // The folder is created with a trailing slash, and the lookup must return it without one.
        ASSERT_TRUE(plat::CreateDir(home + "/Documents/"));
        EXPECT_EQ(GetUserDocumentsDir(), home + "/Documents") << leaf;
        EXPECT_EQ(GetUserHomeDir(), home);
    }
}

TEST_F(VolumesTest, DocumentsFolderFromTheUserDirsTable) {
    const std::string home = UseHome("xdg");
    plat::CreateDir(home + "/.config");
    plat::CreateDir(home + "/Papers");
    plat::CreateDir(home + "/Desk");
    {
        std::FILE* f = std::fopen((home + "/.config/user-dirs.dirs").c_str(), "w");
        ASSERT_NE(f, nullptr);
        // Includes a comment line, and $HOME inside the quoted values, which the lookup must
        // expand to the scratch home.
        std::fputs("# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\n", f);
        std::fclose(f);
    }
    EXPECT_EQ(GetUserDocumentsDir(), home + "/Papers");
    EXPECT_EQ(GetUserDesktopDir(), home + "/Desk");
}

TEST_F(VolumesTest, MissingFoldersAreNotCreated) {
    const std::string home = UseHome("bare");
    // Without a Documents folder the home folder stands in; nothing is created.
    EXPECT_EQ(GetUserDocumentsDir(), home);
    EXPECT_EQ(plat::FileType(home + "/Documents"), plat::FILETYPE_NONE);
    // The desktop has no fallback and gives empty text. The app folder appears only once
    // .local/share exists, which is the default while XDG_DATA_HOME is unset.
    EXPECT_EQ(GetUserDesktopDir(), "");
    EXPECT_EQ(GetUserAppDir(), "");
    plat::CreateDir(home + "/.local/share", true);
    EXPECT_EQ(GetUserAppDir(), home + "/.local/share");
}

TEST_F(VolumesTest, CustomDirKinds) {
    EXPECT_EQ(GetCustomDir(0), "");
    EXPECT_EQ(GetCustomDir(2), "");
    const std::string shared = GetCustomDir(1);
    ASSERT_FALSE(shared.empty());
    EXPECT_EQ(shared[0], '/');
    EXPECT_EQ(plat::FileType(shared), plat::FILETYPE_DIR);
}

TEST_F(VolumesTest, SizesOfTheRootAndOfNothing) {
    const int64_t size = GetVolumeSize("/");
    const int64_t free = GetVolumeFreeSpace("/");
    EXPECT_GT(size, 0);
    EXPECT_GE(free, 0);
    EXPECT_LE(free, size);
    EXPECT_EQ(GetVolumeSize("/no/such/path"), 0);
    EXPECT_EQ(GetVolumeFreeSpace("/no/such/path"), 0);

    // A missing path still yields an object, marked unavailable with an empty name and size 0.
    const auto none = GetVolumeInfo("/no/such/path");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->available, 0);
    EXPECT_EQ(none->volumeName, "");
    EXPECT_EQ(none->volumeSize, 0);

    const auto root = GetVolumeInfo("/");
    EXPECT_EQ(root->available, 1);
    EXPECT_EQ(root->volumeName, "/");
    EXPECT_EQ(root->volumeSize, size);
}

TEST_F(VolumesTest, ListingHoldsAtMostThirtyQueriedVolumes) {
    // Each listed volume must be available, named, and refresh with result 0; only the root's size
    // is compared before and after the refresh.
    const auto list = ListVolumes();
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->size(), 1u);
    EXPECT_LE(list->size(), 30u);
    for (const auto& v : *list) {
        EXPECT_EQ(v->available, 1);
        EXPECT_FALSE(v->volumeName.empty());
        const int64_t before = v->volumeSize;
        EXPECT_EQ(v->Refresh(), 0);
        EXPECT_EQ(v->available, 1);
        if (v->volumeName == "/") {
            EXPECT_EQ(v->volumeSize, before);
        }
    }
}
