// The court-line overlay fades lines out by the karting speed, and its walk survives the removals it makes.
#include <gtest/gtest.h>

#include <vector>

#include "minigames/karting/TEngine_Driving.h"
#include "platform/Draw2D.h"
#include "shell/TLine.h"

namespace {

class TLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = TEngine_Driving::gGameSpeedNormal;   // difficulty 2 without a career
        TEngine_Driving::gGameSpeedNormal = 1.0f;
        TLine::list.reset();
    }
    void TearDown() override {
        TEngine_Driving::gGameSpeedNormal = saved_;
        TLine::list.reset();
    }
    static std::vector<float> Fades() {
        std::vector<float> f;
        for (const auto& l : *TLine::list) f.push_back(l->fade);
        return f;
    }
    float saved_ = 0.0f;
};

TEST_F(TLineTest, NothingToDrawBeforeTheFirstLine) {
    EXPECT_EQ(TLine::DrawAll(), 0);
    EXPECT_FALSE(TLine::list);
}

TEST_F(TLineTest, LinesFadeOutAndLeaveDuringTheWalk) {
    TLine::Create(0, 0, 100, 100, 255, 0, 0);
    TLine::DrawAll();
    ASSERT_EQ(TLine::list->size(), 1u);
    EXPECT_FLOAT_EQ(TLine::list->front()->fade, 0.1f);   // not below 0.1: it stays for one more frame

    // The first line leaves in the middle of a walk over three; the others are still drawn and faded.
    TLine::Create(10, 20, 30, 40, 0, 255, 0);
    TLine::Create(50, 60, 70, 80, 0, 0, 255);
    TLine::list->push_back(TLine::list->front());   // the same line twice: removed once, walked twice
    TLine::DrawAll();
    EXPECT_EQ(Fades(), std::vector<float>({0.1f, 0.1f}));
    EXPECT_EQ(TLine::list->front()->r, 0);
    EXPECT_EQ(TLine::list->front()->g, 255);
    TLine::DrawAll();
    EXPECT_TRUE(TLine::list->empty());
    TLine::DrawAll();

    // At half speed a line lasts three frames.
    TEngine_Driving::gGameSpeedNormal = 0.5f;
    TLine::Create(0, 0, 1, 1, 1, 2, 3);
    TLine::DrawAll();
    TLine::DrawAll();
    ASSERT_EQ(TLine::list->size(), 1u);
    EXPECT_NEAR(TLine::list->front()->fade, 0.1f, 1e-6f);
    TLine::DrawAll();
    EXPECT_TRUE(TLine::list->empty());

    TLine::Create(0, 0, 1, 1, 1, 2, 3);
    TLine::ClearAll();
    EXPECT_TRUE(TLine::list->empty());
}

}  // namespace
