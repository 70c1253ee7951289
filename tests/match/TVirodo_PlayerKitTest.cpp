#include <filesystem>

#include "CourtTestFixture.h"
#include "career/TProfile.h"
#include "engine3d/TBrush.h"
#include "engine3d/TTexture.h"
#include "platform/Pixmap.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

namespace {

using matchtest::CourtTest;
using TP = TVirodo_Player;

class PlayerKitTest : public CourtTest {
protected:
    void TearDown() override {
        gMyProfile = nullptr;
        CourtTest::TearDown();
    }
    static std::shared_ptr<TProfile> Career(int id) {
        auto profile = std::make_shared<TProfile>();
        profile->id = id;
        gMyProfile = profile;
        return profile;
    }
};

TEST_F(PlayerKitTest, HumansColoursFollowTheChosenSponsors) {
    auto profile = Career(P(0).id);
    struct Case {
        int level, selected, colour;
    };
    // The colour is the chosen sponsor's place in its row: 1 white .. 6 black; none or no level: grey.
    const Case cases[] = {{0, 0, 0}, {3, 0, 0}, {0, 12, 0}, {6, 12, 6}, {1, 1, 1}, {4, 27, 3}, {6, 36, 6}};
    for (const Case& c : cases) {
        for (int slot = 0; slot < 6; ++slot) {
            profile->sponsor_Level[static_cast<size_t>(slot)] = c.level;
            profile->sponsor_Selected[static_cast<size_t>(slot)] = c.selected;
        }
        const TP& p = P(0);
        for (int colour : {p.GetColourShirt(), p.GetColourShorts(), p.GetColourShoes(), p.GetColourSocks(),
                           p.GetColourSweatBands(), p.GetColourRacquet()})
            EXPECT_EQ(colour, c.colour) << "level " << c.level << " selected " << c.selected;
    }
    // Everyone else, and everyone without a career, is dressed at random in 1..6, never grey.
    int seen[7] = {};
    for (int i = 0; i < 600; ++i) ++seen[P(1).GetColourShirt()];
    gMyProfile = nullptr;
    for (int i = 0; i < 600; ++i) ++seen[P(0).GetColourShorts()];
    EXPECT_EQ(seen[0], 0);
    for (int c = 1; c <= 6; ++c) EXPECT_GT(seen[c], 100) << c;
}

TEST_F(PlayerKitTest, MagentaIsTheOnlyTransparentColour) {
    plat::TPixmap base(5, 1);
    base.Clear(0x80102030);
    plat::TPixmap layer(5, 1);
    const uint32_t pixels[5] = {0xFFFF00FF, 0x00FF00FF, 0xFFFF00FE, 0xFFFF01FF, 0x00123456};
    for (int x = 0; x < 5; ++x) layer.WritePixel(x, 0, pixels[x]);
    ASSERT_TRUE(TP::LayKitLayer(base, layer));
    EXPECT_EQ(base.ReadPixel(0, 0), 0x80102030u);   // the key, opaque or not, leaves the base
    EXPECT_EQ(base.ReadPixel(1, 0), 0x80102030u);
    EXPECT_EQ(base.ReadPixel(2, 0), 0x80FF00FEu);   // near misses are copied; the base keeps its alpha
    EXPECT_EQ(base.ReadPixel(3, 0), 0x80FF01FFu);
    EXPECT_EQ(base.ReadPixel(4, 0), 0x80123456u);   // a fully transparent pixel of another colour too
    plat::TPixmap other(4, 1);
    other.Clear(0xFF000000);
    EXPECT_FALSE(TP::LayKitLayer(base, other));      // another size: skipped, nothing changed
    EXPECT_EQ(base.ReadPixel(4, 0), 0x80123456u);
}

TEST_F(PlayerKitTest, CompositeLeavesNoFileBehind) {
    const std::string savedApp = gAppLoc, savedSave = gSaveLoc;
    gAppLoc = cvtest::MakeTempDir("kitdata") + "/";
    gSaveLoc = cvtest::MakeTempDir("kituser") + "/";
    std::filesystem::create_directories(gAppLoc + "Media/Models/Kit");
    plat::TPixmap image(8, 8);
    image.Clear(0xFF808080);
    ASSERT_TRUE(plat::SavePixmapPNG(image, gAppLoc + "Media/Models/Kit/Base.png"));
    image.Clear(0xFFFF00FF);
    image.WritePixel(1, 1, 0xFF00FF00);
    for (const char* layer : {"Shirt_Green.png", "Shirt_Red.png", "Hair_Red.png", "Strings.png"})
        ASSERT_TRUE(plat::SavePixmapPNG(image, gAppLoc + "Media/Models/Kit/" + layer));
    TP& p = P(0);
    p.hair = 5;
    p.CreateTexture();
    EXPECT_TRUE(p.tex);
    EXPECT_TRUE(p.stringtex);
    // The body in layer 0, the strings over it in layer 1.
    EXPECT_EQ(p.mesh->brush->tex[0], p.tex);
    EXPECT_EQ(p.mesh->brush->tex[1], p.stringtex);
    EXPECT_TRUE(std::filesystem::is_empty(gSaveLoc));
    // Without a writable user folder there is no body texture, and still no file and no stop.
    TP& q = P(1);
    gSaveLoc = gAppLoc + "missing/";
    q.CreateTexture();
    EXPECT_FALSE(q.tex);
    EXPECT_TRUE(q.stringtex);
    // Without a base image: no body texture either.
    std::filesystem::remove(gAppLoc + "Media/Models/Kit/Base.png");
    gSaveLoc = cvtest::MakeTempDir("kituser2") + "/";
    q.CreateTexture();
    EXPECT_FALSE(q.tex);
    EXPECT_TRUE(std::filesystem::is_empty(gSaveLoc));
    if (p.tex) p.tex->FreeTexture();
    gAppLoc = savedApp, gSaveLoc = savedSave;
}

}  // namespace
