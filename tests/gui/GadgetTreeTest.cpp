/*
 * Tests gadget lookup and geometry helpers. Slash-separated paths resolve one direct child per
 * step, ignoring case, and absolute X adds up parent offsets. Six-digit hex colours are parsed,
 * and an empty name refuses a panel but not a label. Mouse hit tests are checked on their edges,
 * list lookups are checked for bounds, and pop-ups open and close by name.
 */
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "gui/QorHelpers.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"

using namespace guitest;

class GadgetTreeTest : public GuiTest {};

TEST_F(GadgetTreeTest, PathLookupIsCaseInsensitiveAndDirectOnly) {
    qor_TPanel* pan = qor_CreatePanel("pan_settings", 100, 0, 200, 100, nullptr);
    qor_TPanel* inner = qor_CreatePanel("pan_inner", 10, 10, 50, 50, pan);
    qor_TLabel* lbl = qor_CreateLabel("lbl_version", "v", 10, 5, 40, 20, 0, 0, inner);
    EXPECT_EQ(qor_GetGadget("pan_settings"), pan);
    EXPECT_EQ(qor_GetGadget("PAN_SETTINGS/pan_inner"), inner);
    EXPECT_EQ(qor_GetGadget("pan_settings/pan_inner/LBL_version"), lbl);
    // The label lives in pan_inner, so skipping that level finds nothing. A trailing or doubled
    // slash leaves an empty step, which also fails.
    EXPECT_EQ(qor_GetGadget("pan_settings/lbl_version"), nullptr);
    EXPECT_EQ(qor_GetGadget(""), nullptr);
    EXPECT_EQ(qor_GetGadget("pan_settings/"), nullptr);
    EXPECT_EQ(qor_GetGadget("pan_settings//pan_inner"), nullptr);
    // Pan sits at x 100 yet reports 0, inner at 10 reports 10, and the label at 10 reports 20. The
    // children's offsets are summed, while the top panel's own x does not count.
    EXPECT_EQ(pan->AbsoluteX(), 0);
    EXPECT_EQ(inner->AbsoluteX(), 10);
    EXPECT_EQ(lbl->AbsoluteX(), 20);
    EXPECT_EQ(lbl->GetPanel(), inner);
    EXPECT_EQ(inner->GetPanel(), pan);
    EXPECT_EQ(pan->GetPanel(), nullptr);
}

TEST_F(GadgetTreeTest, HexColourReadsSixDigitsElseBlack) {
    qor_TPanel* pan = qor_CreatePanel("p", 0, 0, 10, 10, nullptr);
    pan->HexColour("FF8000");
    EXPECT_EQ(pan->gColour, (std::array<int, 3>{255, 128, 0}));
    // Three digits are not accepted, and the colour drops to black.
    pan->HexColour("FFF");
    EXPECT_EQ(pan->gColour, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(GadgetTreeTest, EmptyNamesMakeNothingButLabels) {
    EXPECT_EQ(qor_CreatePanel("", 0, 0, 1, 1, nullptr), nullptr);
    EXPECT_TRUE(qor_GUI::gPanels.empty());
    EXPECT_NE(qor_CreateLabel("", "x", 0, 0, 1, 1, 0, 0, nullptr), nullptr);
}

TEST_F(GadgetTreeTest, MouseInCountsBothEdges) {
    Move(30, 30);
    // The box starts at 10 and is 20 wide, so x 30 counts as inside and 31 does not.
    EXPECT_EQ(qor_MouseIn(10, 10, 20, 20), 1);
    Move(31, 30);
    EXPECT_EQ(qor_MouseIn(10, 10, 20, 20), 0);
    Move(3, 4);
    // The point (3, 4) lies exactly on radius 5 and counts as outside; (3, 3) is about 4.24 away
    // and is inside.
    EXPECT_EQ(qor_MouseInCircle(0, 0, 5), 0);
    Move(3, 3);
    EXPECT_EQ(qor_MouseInCircle(0, 0, 5), 1);
}

TEST_F(GadgetTreeTest, GetListItemBounds) {
    std::vector<int> v{1, 2, 3};
    EXPECT_EQ(qor_GetListItem(v, 2), 3);
    // An index past the end or below zero gives 0 instead of failing.
    EXPECT_EQ(qor_GetListItem(v, 3), 0);
    EXPECT_EQ(qor_GetListItem(v, -1), 0);
}

TEST_F(GadgetTreeTest, PopUpsOpenByNameAndCloseWithoutCase) {
    qor_CreatePanel("pan_messageboxback", 0, 0, 10, 10, nullptr);
    qor_OpenPopUp("pan_messageboxback");
    // The same name in another case opens a second entry, and an unknown name adds none. The
    // single close below, in mixed case, removes both.
    qor_OpenPopUp("PAN_MESSAGEBOXBACK");
    qor_OpenPopUp("nothing");
    EXPECT_EQ(qor_GUI::gPopUps.size(), 2u);
    qor_ClosePopUp("Pan_MessageBoxBack");
    EXPECT_TRUE(qor_GUI::gPopUps.empty());
}
