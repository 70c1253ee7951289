/*
 * Exercises container and display gadgets on the screen and panel that ScreenTest provides:
 * scroll-box layout and the offset it gives its children, focus for a nested panel, label word
 * wrap and vertical alignment, and sprite-sheet cell coordinates with animation frame stepping.
 */
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "gui/qor_TAnimImage.h"
#include "gui/qor_TAnimation.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TScreen.h"
#include "gui/qor_TScrollBar.h"
#include "gui/qor_TScrollBox.h"
#include "platform/Pixmap.h"
#include "support/TestSupport.h"

using namespace guitest;

class ContainerTest : public ScreenTest {};

TEST_F(ContainerTest, ScrollBoxShiftsChildrenByItsBar) {
    qor_TScrollBox* box = qor_CreateScrollBox("box", 10, 20, 200, 100, qor_TScrollBox::V_SCROLL, 0, 300, panel);
    // A vertical bar takes 18 pixels of the width, 200 − 18 = 182; its range, 82, is the space
    // left for scrolling within the bar's 300 maximum.
    EXPECT_EQ(box->gW, 182);
    EXPECT_EQ(box->gH, 100);
    ASSERT_NE(box->gVScroll, nullptr);
    EXPECT_EQ(box->gVScroll->gX, 195);
    EXPECT_EQ(box->gVScroll->GetMax(), 300);
    EXPECT_EQ(box->gVScroll->GetRange(), 82);
    qor_TButton* b = qor_CreateButton("btn_in", "In", 5, 60, 50, 20, box);
    // The new bar value reaches the box only on the next Frame; moving the pointer far away first
    // keeps that frame from hitting any gadget.
    box->gVScroll->SetValue(50);
    Move(500, 500);
    Frame();   // the box takes the bar's value
    EXPECT_EQ(box->gOY, -50);
    Drain();
    // The button now sits at 20 + 60 - 50 = 30 on screen.
    Click(20, 35);
    const auto sel = Only(Drain(), EVENT_GADGETSELECT);
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_EQ(sel[0].source, "btn_in");
    (void)b;
    qor_TScrollBox* both = qor_CreateScrollBox("both", 0, 0, 200, 100, qor_TScrollBox::B_SCROLL, 400, 300, panel);
    EXPECT_EQ(both->gW, 182);
    // With both bars, 18 pixels come off each dimension, giving 182 by 82.
    EXPECT_EQ(both->gH, 82);
    EXPECT_EQ(both->gVScroll->gH, 85);
    EXPECT_EQ(both->gHScroll->gW, 185);
}

TEST_F(ContainerTest, NestedPanelTakesFocusInsideItsParentOnly) {
    qor_TPanel* inner = qor_CreatePanel("pan_inner", 100, 100, 100, 100, panel);
    qor_TButton* deep = qor_CreateButton("btn_deep", "D", 10, 10, 40, 20, inner);
    // The button sits at 100 + 10, 100 + 10 on screen, so the pointer at 115,115 lands on it and
    // the inner panel takes focus.
    Move(115, 115);
    Press();
    Frame();
    EXPECT_EQ(deep->gState, qor_TGadget::MOUSEDOWN_STATE);
    EXPECT_EQ(qor_GUI::gFocusPanel, inner);
    Move(700, 500);   // pressed: the holding panels keep updating wherever the pointer goes
    Frame();
    Release();
    Frame();
    EXPECT_EQ(Only(Drain(), EVENT_GADGETSELECT).size(), 1u);
}

TEST_F(ContainerTest, LabelWrapsGreedilyAndAligns) {
    qor_TLabel* l = qor_CreateLabel("lbl", "", 0, 0, 0, 100, 0, 0, panel);
    l->SetText("a  b");
    EXPECT_EQ(l->gText.size(), 1u);   // width 0 never wraps
    l->SetDimensions(1, 100);
    l->SetText("aaaa bbbb cccc");
    // A width of 1 fits no word, so each word gets a line of its own, while GetText still joins
    // them back with single spaces.
    EXPECT_EQ(l->gText.size(), 3u);   // every word on a line of its own
    EXPECT_EQ(l->GetText(), "aaaa bbbb cccc");
    l->SetDimensions(1000, 100);
    l->SetText(" lead  two");
    ASSERT_EQ(l->gText.size(), 1u);
    // The leading space is dropped, but the double space inside the line is kept.
    EXPECT_EQ(l->gText[0], "lead  two");
    l->SetYAlign(1);
    const int step = l->gTY.empty() ? 0 : l->gLineH + 3;
    // Centred: half the height minus half of one line's step without its 3-pixel gap, which is
    // gLineH + 3.
    EXPECT_EQ(l->gTY[0], static_cast<int>(100 / 2.0f - ((step - 3) / 2)));
}

TEST_F(ContainerTest, SpriteSheetCellsAndAnimationSteps) {
    const std::string dir = cvtest::MakeTempDir("gui_anim");
    auto pix = plat::CreatePixmap(100, 50);
    pix->Clear(0xFFFFFFFFu);
    ASSERT_TRUE(plat::SavePixmapPNG(*pix, dir + "/sheet.png"));
    auto sheet = qor_TAnimImage::Load(dir + "/sheet.png", 25, 25, 0, 0, plat::DEFAULT_IMAGE_FLAGS);
    ASSERT_NE(sheet, nullptr);
    // A 100x50 sheet in 25x25 cells gives 4 × 2 = 8 frames.
    EXPECT_EQ(sheet->Frames(), 8);
    // On a 128x64 power-of-two texture, cell 5 is column 1, row 1: u0 = 25/128, v0 = 25/64, u1 =
    // 50/128, v1 = 50/64.
    EXPECT_FLOAT_EQ(sheet->u0[5], 0.1953125f);
    EXPECT_FLOAT_EQ(sheet->v0[5], 0.390625f);
    EXPECT_FLOAT_EQ(sheet->u1[5], 0.390625f);
    EXPECT_FLOAT_EQ(sheet->v1[5], 0.78125f);
    EXPECT_EQ(qor_TAnimImage::Pow2Size(0), 1);
    EXPECT_EQ(qor_TAnimImage::Pow2Size(129), 256);
    auto anim = qor_TAnimation::Create();
    for (int i = 0; i < 3; ++i) anim->AddFrame(i, 0.1f * i);
    EXPECT_EQ(anim->NextFrame(0), 1);
    // From the last of the three frames, NextFrame wraps back to 0.
    EXPECT_EQ(anim->NextFrame(2), 0);
    EXPECT_EQ(anim->GetFrame(1), 1);
}
