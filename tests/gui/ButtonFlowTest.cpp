/*
 * Drives the GUI with simulated pointer moves, presses and frames from GuiTest and checks gadget
 * states and queued events. The fixture creates two screens and puts a 400x300 panel on the first
 * one, makes that screen current and places a 50x20 button at 10,10 on the panel. Each test sets
 * the pointer with Move, Press or Release, runs Frame so the GUI updates, then reads the queue
 * with Drain and filters it by event id with Only. Click is a shortcut for a whole press and
 * release.
 */
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TCheckBox.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TProgressBar.h"
#include "gui/qor_TScreen.h"

using namespace guitest;

class ButtonFlowTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        screen = qor_CreateScreen("screen_a", "");
        // The second screen is reached only through the button's link in
        // LinkedButtonSelectsThenSwitchesScreen.
        other = qor_CreateScreen("screen_b", "");
        panel = qor_CreatePanel("pan_a", 0, 0, 400, 300, nullptr);
        screen->AddPanel(panel);
        qor_SetScreen(screen, 0);
        button = qor_CreateButton("btn_ok", "OK", 10, 10, 50, 20, panel);
    }
    qor_TScreen* screen = nullptr;
    qor_TScreen* other = nullptr;
    qor_TPanel* panel = nullptr;
    qor_TButton* button = nullptr;
};

TEST_F(ButtonFlowTest, HoldPostsActionEachFrameAndReleaseSelectsWherever) {
    Move(20, 20);
    Press();
    for (int i = 0; i < 3; ++i) Frame();
    Move(300, 200);   // off the button: the release still counts
    Frame();
    Release();
    Frame();
    const auto ev = Drain();
    // Four actions: three frames held over the button and one after moving off it; the release
    // frame posts the select instead, and no gadget stays active afterwards.
    EXPECT_EQ(Only(ev, EVENT_GADGETACTION).size(), 4u);
    const auto sel = Only(ev, EVENT_GADGETSELECT);
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_EQ(sel[0].source, "btn_ok");
    EXPECT_EQ(qor_GUI::gActiveGadget, nullptr);
}

TEST_F(ButtonFlowTest, FarEdgesCountAndDragOntoButtonPresses) {
    Move(200, 200);
    Press();
    Frame();
    EXPECT_TRUE(Only(Drain(), EVENT_GADGETACTION).empty());
    // The button covers 10..60 by 10..30, so this corner counts as inside: edges are inclusive.
    Move(60, 30);   // exactly the bottom-right edge
    Frame();
    EXPECT_EQ(Only(Drain(), EVENT_GADGETACTION).size(), 1u);
    EXPECT_EQ(button->gState, qor_TGadget::MOUSEDOWN_STATE);
}

TEST_F(ButtonFlowTest, LinkedButtonSelectsThenSwitchesScreen) {
    // The link is written in upper case, yet the test expects the screen named screen_b to become
    // current.
    button->SetNameLink("SCREEN_B");
    Click(20, 20);
    const auto ev = Drain();
    std::vector<int> ids;
    for (const Ev& e : ev) {
        if (e.id == EVENT_GADGETSELECT || e.id == EVENT_SETSCREEN) ids.push_back(e.id);
    }
    // The select must be queued before the screen switch.
    EXPECT_EQ(ids, (std::vector<int>{EVENT_GADGETSELECT, EVENT_SETSCREEN}));
    EXPECT_EQ(qor_ScreenName(), "screen_b");
}

TEST_F(ButtonFlowTest, HiddenWhileHeldStillReleases) {
    Move(20, 20);
    Press();
    Frame();
    button->Hide();
    Frame();
    Release();
    Frame();
    EXPECT_EQ(Only(Drain(), EVENT_GADGETSELECT).size(), 1u);
}

TEST_F(ButtonFlowTest, TopSiblingTakesPressAndMouseOver) {
    // Created later at 15,15, this button overlaps the first one and is the one offered the
    // pointer first.
    qor_TButton* top = qor_CreateButton("btn_top", "T", 15, 15, 50, 20, panel);
    Move(20, 20);
    Frame();
    const auto over = Only(Drain(), EVENT_MOUSEOVER);
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0].source, "btn_top:Label");   // the caption, a child, is offered first
    Press();
    Frame();
    EXPECT_EQ(top->gState, qor_TGadget::MOUSEDOWN_STATE);
    EXPECT_EQ(button->gState, qor_TGadget::IDLE_STATE);
}

TEST_F(ButtonFlowTest, CircleButtonHitsInsideTheDiscOnly) {
    qor_TButton* c = qor_CreateCircleButton("btn_c", "", 100, 100, 20, panel);
    // The disc is centred at 100,100 with radius 20: 12² + 15² = 369 < 400 is inside, while 12² +
    // 16² = 400 is not, so the boundary itself misses.
    Move(112, 115);
    Frame();
    EXPECT_EQ(c->gState, qor_TGadget::MOUSEOVER_STATE);
    Move(112, 116);
    Frame();
    EXPECT_EQ(c->gState, qor_TGadget::IDLE_STATE);
    c->SetTopLeft(10, 10);
    // gX holds the centre, so a top left of 10 gives 10 + 20 = 30.
    EXPECT_EQ(c->gX, 30);
}

TEST_F(ButtonFlowTest, PopUpMakesTheScreenModal) {
    qor_TPanel* box = qor_CreatePanel("pan_messageboxback", 300, 200, 80, 80, nullptr);
    qor_CreateButton("btn_box", "B", 5, 5, 30, 20, box);
    // Opening the pop-up leaves only its panel taking clicks: the button at 20,20 gets none, while
    // 310,210 lands on btn_box at 305..335 by 205..225.
    qor_OpenPopUp("pan_messageboxback");
    Click(20, 20);
    EXPECT_TRUE(Only(Drain(), EVENT_GADGETSELECT).empty());
    Click(310, 210);
    const auto sel = Only(Drain(), EVENT_GADGETSELECT);
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_EQ(sel[0].source, "btn_box");
}

TEST_F(ButtonFlowTest, CoveredPanelGetsNoClick) {
    qor_TPanel* cover = qor_CreatePanel("pan_cover", 0, 0, 100, 100, nullptr);
    // The cover is added after the first panel and spans 0..100, so it takes the click over the
    // button.
    screen->AddPanel(cover);
    Click(20, 20);
    EXPECT_TRUE(Only(Drain(), EVENT_GADGETSELECT).empty());
}

TEST_F(ButtonFlowTest, LabelPressNeitherHoldsTheMouseNorPosts) {
    qor_TLabel* l = qor_CreateLabel("lbl", "text", 100, 100, 50, 20, 0, 0, panel);
    Move(110, 110);
    Press();
    Frame();
    EXPECT_EQ(l->gState, qor_TGadget::MOUSEDOWN_STATE);
    EXPECT_EQ(qor_GUI::gActiveGadget, nullptr);
    EXPECT_TRUE(Only(Drain(), EVENT_GADGETACTION).empty());
}

TEST_F(ButtonFlowTest, CanvasReportsPointerRelativeWhileDragged) {
    // The canvas origin on screen is 100 + 10, 100 + 20 = 110,120, so the press at 130,135 reports
    // 20,15 and the drag to 90,100 reports -20,-20.
    qor_TPanel* p = qor_CreatePanel("pan_c", 100, 100, 200, 200, nullptr);
    screen->AddPanel(p);
    qor_TCanvas* c = qor_CreateCanvas("can", 10, 20, 50, 50, p);
    c->SetEvents(1);
    Move(130, 135);
    Press();
    Frame();
    Move(90, 100);
    Frame();
    Release();
    Frame();
    const auto ev = Drain();
    const auto act = Only(ev, EVENT_GADGETACTION);
    ASSERT_EQ(act.size(), 2u);
    EXPECT_EQ(act[0].x, 20);
    EXPECT_EQ(act[0].y, 15);
    EXPECT_EQ(act[1].x, -20);
    EXPECT_EQ(act[1].y, -20);
    const auto sel = Only(ev, EVENT_GADGETSELECT);
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_EQ(sel[0].x, -20);
}

TEST_F(ButtonFlowTest, CheckBoxTogglesOnEachClick) {
    qor_TCheckBox* cb = qor_CreateCheckBox("chk", "Option", 100, 100, 0, panel);
    // Each click flips the state: first to 1, then back to 0.
    for (int expected : {1, 0}) {
        Click(105, 105);
        const auto act = Only(Drain(), EVENT_GADGETACTION);
        ASSERT_EQ(act.size(), 1u);
        EXPECT_EQ(act[0].data, expected);
    }
    // Setting the state directly posts nothing, and toggling from 2 gives 1.
    cb->SetState(2);
    EXPECT_EQ(qor_EventQueueSize(), 0);
    cb->Toggle();
    EXPECT_EQ(cb->GetState(), 1);
}

TEST_F(ButtonFlowTest, ProgressBarClampsAndPostsEverySet) {
    qor_TProgressBar* bar = qor_CreateProgressBar("prg", "", 0, 0, 210, 20, panel);
    // Values are clamped to 0..100 (150 becomes 100, -5 becomes 0), and every set posts an action,
    // even a repeated 0.
    bar->SetValue(150);
    bar->SetValue(-5);
    bar->SetValue(0);
    const auto act = Only(Drain(), EVENT_GADGETACTION);
    ASSERT_EQ(act.size(), 3u);
    EXPECT_EQ(act[0].data, 100);
    EXPECT_EQ(act[1].data, 0);
    // Only the bar colour at index 1 changes; index 0 keeps its white.
    bar->SetColour(0, 255, 0, 1, 0);
    EXPECT_EQ(bar->gBarColour[1], (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(bar->gBarColour[0], (std::array<int, 3>{255, 255, 255}));
}
