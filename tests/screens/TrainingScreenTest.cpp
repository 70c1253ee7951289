// The training screen's rules: gym gains, caps and refusals, training costs by difficulty, the unlocking of
// the training games, the energy bar, and one training a day for the career in play.
#include <gtest/gtest.h>

#include "career/TShopItem.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TProgressBar.h"
#include "screens/SkillStars.h"
#include "screens/TScreen_Options.h"
#include "screens/TScreen_Training.h"
#include "Screens2World.h"

namespace {

// Every gym is made to cost 10 energy and gain nothing, so each test sets just the figures it
// checks; trainingdone is cleared because it is a static shared across tests.
class TrainingScreen : public cvtest::Screens2World {
protected:
    void SetUp() override {
        Screens2World::SetUp();
        NewCareer();
        TScreen_Training::SetUp();
        TScreen_Training::trainingdone = 0;
        for (int k = 0; k < 10; ++k) {
            TScreen_Training::gymEnergyCost[static_cast<size_t>(k)] = 10;
            TScreen_Training::gymSpeedGain[static_cast<size_t>(k)] = 0;
            TScreen_Training::gymStaminaGain[static_cast<size_t>(k)] = 0;
        }
    }
    // Marks the gym item at that position of shop list 3 owned, so its button uses the gym rather
    // than buying it. The item is dereferenced without a check.
    void Own(int position) { TShopItem::GetSelectedItemFromList(position, 3)->m_Owned = 1; }
};

// ReadTuning overwrites the fixture's figures with the shipped ones: each gym must cost energy and
// gain at least one of speed or stamina.
TEST_F(TrainingScreen, TuningIsReadFromTheShippedEngineIni) {
    TScreen_Training::ReadTuning();
    EXPECT_GT(TScreen_Training::gTrainingEnergyCost, 0.0f);
    for (int k = 0; k < 10; ++k) {
        const size_t i = static_cast<size_t>(k);
        EXPECT_GT(TScreen_Training::gymEnergyCost[i], 0) << k;
        EXPECT_GT(TScreen_Training::gymSpeedGain[i] + TScreen_Training::gymStaminaGain[i], 0) << k;
    }
}

// A single-ability gain shows as half its points in stars (1 gives 0.5, 3 gives 1.5, 5 gives 2.5).
// An ability stops at 20: speed 19 + 3 ends at 20 and earns achievement 41, stamina 18 + 5 ends at
// 20 and earns 42. Only an ability that gains is dated today. A gym that gains nothing still asks
// the speed question, costs its energy and spends the day.
TEST_F(TrainingScreen, GymUseAsksGainsAndCaps) {
    struct Case {
        int speedGain, staminaGain, speed, stamina;
        const char* question;   // start of the English text of the key asked
        const char* stars;
        int speedAfter, staminaAfter;
        bool speedDated, staminaDated, ach41, ach42;
    };
    const Case cases[] = {
        {1, 0, 5, 5, "stars of speed", "0.5", 6, 5, true, false, false, false},
        {0, 3, 5, 5, "stars of stamina", "1.5", 5, 8, false, true, false, false},
        {2, 1, 5, 5, "stars each of speed and stamina", "0.7", 7, 6, true, true, false, false},
        {3, 0, 19, 5, "stars of speed", "1.5", 20, 5, true, false, true, false},
        {0, 5, 5, 18, "stars of stamina", "2.5", 5, 20, false, true, false, true},
        {0, 0, 5, 5, "stars of speed", "0.0", 5, 5, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question + std::string(" ") + c.stars);
        // The career persists across the loop, so each case clears achievements, gym dates and the
        // day flag before it runs.
        gMyProfile->achievements.fill(0);
        gMyProfile->lastgym_speed = 0;
        gMyProfile->lastgym_stamina = 0;
        TScreen_Training::trainingdone = 0;
        Own(4);
        TScreen_Training::SetUpScreen();
        TScreen_Training::gymSpeedGain[4] = c.speedGain;
        TScreen_Training::gymStaminaGain[4] = c.staminaGain;
        // A cost of 12 against 50 energy is what makes every case end with 38.
        TScreen_Training::gymEnergyCost[4] = 12;
        auto p = Human();
        p->abSpeed = c.speed;
        p->abStamina = c.stamina;
        p->energy = 50.0f;
        shown.clear();
        TScreen_Training::UseGym(4);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find(c.question), std::string::npos) << shown[0];
        EXPECT_NE(shown[0].find(std::string("adds ") + c.stars + " stars"), std::string::npos) << shown[0];
        EXPECT_NE(shown[0].find("costs 12 energy"), std::string::npos) << shown[0];
        EXPECT_EQ(p->abSpeed, c.speedAfter);
        EXPECT_EQ(p->abStamina, c.staminaAfter);
        EXPECT_FLOAT_EQ(p->energy, 38.0f);
        const int today = gMyProfile->dateGame.GetJulian();
        EXPECT_EQ(gMyProfile->lastgym_speed, c.speedDated ? today : 0);
        EXPECT_EQ(gMyProfile->lastgym_stamina, c.staminaDated ? today : 0);
        EXPECT_EQ(gMyProfile->achievements[41] != 0, c.ach41);
        EXPECT_EQ(gMyProfile->achievements[42] != 0, c.ach42);
        EXPECT_EQ(TScreen_Training::trainingdone, 1);
        // Once the day's training is done, the gym button dims to half alpha.
        EXPECT_FLOAT_EQ(TScreen_Training::btn_GymBuy[4]->gAlpha, 0.5f);
    }
}

// The steps run in order on one career: each refusal must leave speed, energy and the day
// untouched, and shown is not cleared between the first two steps.
TEST_F(TrainingScreen, GymRefusalsChangeNothing) {
    Own(0);
    TScreen_Training::SetUpScreen();
    auto p = Human();
    p->abSpeed = 3;
    TScreen_Training::gymSpeedGain[0] = 2;

    // Energy below the cost.
    p->energy = 9.9f;
    // 9.9 energy is below the cost of 10, so only the low-energy message is shown.
    TScreen_Training::UseGym(0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], GetLocaleText("CMESSAGE_ENERGYLOW"));

    // No to the question.
    p->energy = 10.0f;
    // Answer 0 declines the question; later boxes fall back to answer 1.
    answers = {0};
    TScreen_Training::UseGym(0);
    EXPECT_EQ(p->abSpeed, 3);
    EXPECT_FLOAT_EQ(p->energy, 10.0f);
    EXPECT_EQ(TScreen_Training::trainingdone, 0);

    // Energy exactly the cost is enough, and leaves none.
    TScreen_Training::UseGym(0);
    // With the answer queue empty the question is accepted: 10 energy pays a cost of 10 exactly,
    // leaving 0, and speed goes from 3 to 5.
    EXPECT_EQ(p->abSpeed, 5);
    EXPECT_FLOAT_EQ(p->energy, 0.0f);

    // A second training the same day.
    p->energy = 80.0f;
    shown.clear();
    // trainingdone is set by the step above, so even with 80 energy the gym is refused.
    TScreen_Training::UseGym(0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], GetLocaleText("CMESSAGE_TRAINONCE"));
    EXPECT_EQ(p->abSpeed, 5);
    EXPECT_FLOAT_EQ(p->energy, 80.0f);
}

// The cases show difficulties 1 and 2 costing the tuning value truncated (12.5 gives 12, 7.9 gives
// 7), while difficulty 3 doubles it before truncating (12.5 gives 25, 15.0 gives 30), and 0 tuning
// costs nothing.
TEST_F(TrainingScreen, TrainingCostByDifficulty) {
    struct Case {
        float tuning;
        int difficulty;
        int cost;
    };
    for (const Case& c : {Case{12.5f, 1, 12}, Case{12.5f, 2, 12}, Case{12.5f, 3, 25}, Case{15.0f, 3, 30},
                          Case{0.0f, 3, 0}, Case{7.9f, 2, 7}}) {
        TScreen_Training::gTrainingEnergyCost = c.tuning;
        EXPECT_EQ(TScreen_Training::TrainingCost(c.difficulty), c.cost) << c.tuning << " " << c.difficulty;
    }
}

TEST_F(TrainingScreen, TrainingGameChargesTheDayAndEnergy) {
    auto p = Human();
    p->abServe = 20;
    TScreen_Training::gTrainingEnergyCost = 12.5f;
    // At difficulty 3 with tuning 12.5 a training game costs 25 energy. The difficulty is a
    // static, set back to 2 at the test's end.
    TScreen_Options::difficulty = 3;
    TScreen_Training::SetUpScreen();

    p->energy = 24.0f;
    // 24 energy is one short of 25: refused, and the day stays free.
    TScreen_Training::DoTraining(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], GetLocaleText("CMESSAGE_ENERGYLOW"));
    EXPECT_EQ(TScreen_Training::trainingdone, 0);

    // The drill runs (the match engine answers at once while it is not built) and the day is spent.
    p->energy = 25.0f;
    TScreen_Training::DoTraining(1);
    EXPECT_FLOAT_EQ(p->energy, 0.0f);
    EXPECT_EQ(TScreen_Training::trainingdone, 1);
    // Once the day's training is done, all five game buttons dim.
    for (auto* b : TScreen_Training::btn_TrainingGames) EXPECT_FLOAT_EQ(b->gAlpha, 0.5f);

    shown.clear();
    p->energy = 90.0f;
    TScreen_Training::DoTraining(2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], GetLocaleText("CMESSAGE_TRAINONCE"));
    EXPECT_FLOAT_EQ(p->energy, 90.0f);
    TScreen_Options::difficulty = 2;
}

// Games open in order, and each stops at the first zero among serve, forehand, backhand and
// volley: serve 0 opens game 1 only, serve 1 with forehand 0 opens games 1 and 2. With all four
// nonzero, all five are open.
TEST_F(TrainingScreen, GamesUnlockOneAfterAnother) {
    struct Case {
        int serve, forehand, backhand, volley;
        int open;   // games 1..open at full alpha
    };
    for (const Case& c : {Case{0, 5, 5, 5, 1}, Case{1, 0, 5, 5, 2}, Case{1, 1, 0, 5, 3}, Case{1, 1, 1, 0, 4},
                          Case{1, 1, 1, 1, 5}, Case{20, 20, 20, 20, 5}}) {
        auto p = Human();
        p->abServe = c.serve;
        p->abForehand = c.forehand;
        p->abBackhand = c.backhand;
        p->abVolley = c.volley;
        TScreen_Training::SetUpScreen();
        for (int i = 0; i < 5; ++i) {
            EXPECT_FLOAT_EQ(TScreen_Training::btn_TrainingGames[static_cast<size_t>(i)]->gAlpha,
                            i < c.open ? 1.0f : 0.5f)
                << "game " << i + 1 << " with " << c.open << " open";
        }
    }
    // A locked game does nothing at all.
    auto p = Human();
    p->abServe = 0;
    p->energy = 80.0f;
    TScreen_Training::SetUpScreen();
    // Game 3 is locked by serve 0, so the call must show no message, take no energy and leave the
    // day free.
    TScreen_Training::DoTraining(3);
    EXPECT_TRUE(shown.empty());
    EXPECT_FLOAT_EQ(p->energy, 80.0f);
    EXPECT_EQ(TScreen_Training::trainingdone, 0);
}

// An owned gym is white with no tip, and is dimmed here only because the day's training is done.
// An unowned one is dark at full alpha, and its tip carries the price with a thousands comma.
TEST_F(TrainingScreen, GymButtonsShowOwnershipAndPrice) {
    Own(2);
    TScreen_Training::trainingdone = 1;
    TScreen_Training::SetUpScreen();
    const auto* owned = TScreen_Training::btn_GymBuy[2];
    const auto* notOwned = TScreen_Training::btn_GymBuy[3];
    EXPECT_EQ(owned->gColour, (std::array<int, 3>{255, 255, 255}));
    EXPECT_FLOAT_EQ(owned->gAlpha, 0.5f);
    EXPECT_TRUE(owned->gTip.empty());
    EXPECT_EQ(notOwned->gColour, (std::array<int, 3>{32, 32, 32}));
    EXPECT_FLOAT_EQ(notOwned->gAlpha, 1.0f);
    EXPECT_NE(notOwned->gTip.find("$4,000"), std::string::npos) << notOwned->gTip;
    // Grid: five a row from (10, 32), 100 apart, rows 102 apart.
    EXPECT_FLOAT_EQ(TScreen_Training::btn_GymBuy[4]->gX, 410.0f);
    // Button 5 starts the second row: x back at 10, y = 32 + 102 = 134.
    EXPECT_FLOAT_EQ(TScreen_Training::btn_GymBuy[5]->gX, 10.0f);
    EXPECT_FLOAT_EQ(TScreen_Training::btn_GymBuy[5]->gY, 134.0f);
}

// The day's training flag belongs to the career in play, and a new career clears it.
TEST_F(TrainingScreen, TheDaysTrainingBelongsToTheCareer) {
    TScreen_Training::trainingdone = 1;
    TScreen_Training::NewCareer();
    EXPECT_EQ(TScreen_Training::trainingdone, 0);
}

// The bar shows the energy truncated to a whole percent (90.9 gives 90, 0.5 gives 0). The colour
// bands run from red at 0.5, through (255, 50, 0) at 20 and (255, 229, 0) at 90.9, to green at 91,
// 95 and 100.
TEST(EnergyBar, ValueTextAndColour) {
    struct Case {
        float energy;
        int value;
        std::array<int, 3> fill;
    };
    qorgui_Init();
    qor_TProgressBar* bar = qor_CreateProgressBar("prg", "", 0, 0, 100, 20, nullptr);
    for (const Case& c : {Case{90.9f, 90, {255, 229, 0}}, Case{95.0f, 95, {0, 255, 0}}, Case{0.5f, 0, {255, 0, 0}},
                          Case{20.0f, 20, {255, 50, 0}}, Case{91.0f, 91, {0, 255, 0}}, Case{100.0f, 100, {0, 255, 0}}}) {
        FillEnergyBar(bar, c.energy);
        EXPECT_EQ(bar->GetValue(), c.value) << c.energy;
        // Only gBarColour[1] is compared, as the fill colour.
        EXPECT_EQ(bar->gBarColour[1], c.fill) << c.energy;
        EXPECT_NE(bar->gText.find(std::to_string(c.value) + "%"), std::string::npos) << bar->gText;
    }
    // The reset removes the bar made here, which no fixture would otherwise clear.
    qor_GUI::Reset();
}

}  // namespace
