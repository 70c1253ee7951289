// The title screen's quick match plays on the match engine's one surface: the panel shows it, its button
// steps it, and a surface a career's match left stays the quick match's.
#include <gtest/gtest.h>

#include "Screens2World.h"
#include "gui/qor_TLabel.h"
#include "match/TEngine_Match.h"
#include "screens/TScreen_Start.h"

namespace {

class QuickMatchSurface : public cvtest::Screens2World {
protected:
    int surface = 1;
    void SetUp() override {
        Screens2World::SetUp();
        surface = TEngine_Match::surface;
        TScreen_Start::SetUp();
    }
    void TearDown() override {
        TEngine_Match::surface = surface;
        TScreen_Start::lbl_QuickGame_Surf = nullptr;
        Screens2World::TearDown();
    }
};

TEST_F(QuickMatchSurface, OneSurfaceShownAndStepped) {
    TEngine_Match::surface = 2;   // a clay match was the last one played
    TScreen_Start::UpdateQuickGamePanel();
    ASSERT_TRUE(TScreen_Start::lbl_QuickGame_Surf);
    EXPECT_EQ(TScreen_Start::lbl_QuickGame_Surf->GetText(), "Clay");
    const std::pair<int, const char*> steps[] = {{3, "Grass"}, {1, "Hard"}, {2, "Clay"}};
    for (const auto& [value, name] : steps) {
        TScreen_Start::ButtonQuickMatchSurface();
        EXPECT_EQ(TEngine_Match::surface, value);
        EXPECT_EQ(TScreen_Start::lbl_QuickGame_Surf->GetText(), name);
    }
}

}  // namespace
