#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "gui/TextFieldColours.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TScreen.h"
#include "gui/qor_TScrollBar.h"
#include "gui/qor_TSlider.h"
#include "gui/qor_TTextField.h"
#include "platform/KeyCodes.h"

using namespace guitest;

class InputGadgetFlowTest : public ScreenTest {
protected:
    void Key(int key) {
        plat::InjectKey(key, true);
        plat::InjectKey(key, false);
    }
    void Type(const std::string& s) {
        for (char c : s) plat::InjectChar(static_cast<unsigned char>(c));
    }
};

TEST_F(InputGadgetFlowTest, TextFieldEditsAndHandsTheTextOnWithReturn) {
    qor_TTextField* f = qor_CreateTextField("txt_name", "", 10, 10, 200, 20, 0, panel);
    Click(15, 15);
    EXPECT_EQ(f->gMode, qor_TTextField::INPUT_MODE);
    EXPECT_EQ(qor_GUI::gActiveGadget, f);
    Type("ab");
    Frame();
    Key(plat::KEY_LEFT);
    Frame();
    Type("c");
    Frame();
    EXPECT_EQ(f->GetText(), "acb");
    EXPECT_EQ(f->gCursor, 2);
    Key(plat::KEY_HOME);
    Frame();
    Key(plat::KEY_DELETE);
    Frame();
    EXPECT_EQ(f->GetText(), "cb");
    Drain();
    Key(plat::KEY_RETURN);
    Key(plat::KEY_TAB);   // same frame: one hand-over
    Frame();
    const auto act = Only(Drain(), EVENT_GADGETACTION);
    ASSERT_EQ(act.size(), 1u);
    EXPECT_EQ(act[0].text, "cb");
    EXPECT_EQ(f->gMode, qor_TTextField::IDLE_MODE);
    EXPECT_EQ(qor_GUI::gActiveGadget, nullptr);
}

TEST_F(InputGadgetFlowTest, ClickOutsideEndsInputSilentlyAndGoesOnToTheGadgetUnderIt) {
    qor_TTextField* f = qor_CreateTextField("txt_name", "keep", 10, 10, 200, 20, 0, panel);
    qor_TTextField* g = qor_CreateTextField("txt_other", "", 10, 50, 200, 20, 0, panel);
    qor_TButton* go = qor_CreateButton("btn_go", "Go", 10, 90, 80, 24, panel);
    Click(15, 15);
    Drain();
    // One click on the other field: the first lets go without handing its text on, the second takes the
    // keys that follow.
    Click(15, 55);
    EXPECT_EQ(f->gMode, qor_TTextField::IDLE_MODE);
    EXPECT_EQ(f->GetText(), "keep");
    EXPECT_EQ(g->gMode, qor_TTextField::INPUT_MODE);
    EXPECT_EQ(qor_GUI::gActiveGadget, g);
    Type("xy");
    Frame();
    EXPECT_EQ(g->GetText(), "xy");
    EXPECT_EQ(f->GetText(), "keep");
    EXPECT_TRUE(Only(Drain(), EVENT_GADGETACTION).empty());
    // One click on a button while a field takes input presses it.
    Click(20, 100);
    EXPECT_EQ(g->gMode, qor_TTextField::IDLE_MODE);
    const auto selects = Only(Drain(), EVENT_GADGETSELECT);
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(selects[0].source, "btn_go");
    EXPECT_EQ(qor_GUI::gActiveGadget, nullptr);
    (void)go;
}

TEST_F(InputGadgetFlowTest, APressBegunInsideStaysTheFieldsWhenDraggedOut) {
    qor_TTextField* f = qor_CreateTextField("txt_name", "abc", 10, 10, 200, 20, 0, panel);
    qor_TTextField* g = qor_CreateTextField("txt_other", "", 10, 50, 200, 20, 0, panel);
    Click(15, 15);
    Move(15, 15);
    Press();
    Frame();
    Move(15, 55);   // held, over the other field
    Frame();
    EXPECT_EQ(f->gMode, qor_TTextField::INPUT_MODE);
    EXPECT_EQ(g->gMode, qor_TTextField::IDLE_MODE);
    Release();      // released outside: the input ends, nothing else is pressed
    Frame();
    EXPECT_EQ(f->gMode, qor_TTextField::IDLE_MODE);
    EXPECT_EQ(g->gMode, qor_TTextField::IDLE_MODE);
}

TEST_F(InputGadgetFlowTest, ASuggestedTextIsReplacedByTypingAndKeptByEditing) {
    struct Case {
        int key;              // an editing key pressed first, or 0
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {0, "career1", "career1"},
        {plat::KEY_END, "2", "MySave2"},
        {plat::KEY_BACKSPACE, "x", "MySavx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        qor_TTextField* f = qor_CreateTextField("txt_save", "", 10, 10, 200, 20, 0, panel);
        f->SetText("MySave");
        f->SetCursor(6);
        f->gSuggested = true;
        Click(190, 15);
        if (c.key != 0) {
            Key(c.key);
            Frame();
        }
        Type(c.typed);
        Frame();
        EXPECT_EQ(f->GetText(), c.result);
        EXPECT_FALSE(f->gSuggested);
        f->Deactivate();
        f->Hide();
        Drain();
    }
}

TEST_F(InputGadgetFlowTest, KeysTypedWhileIdleAreDiscardedAndControlCharsDropped) {
    qor_TTextField* f = qor_CreateTextField("txt_name", "", 10, 10, 200, 20, 0, panel);
    Type("zz");
    Click(15, 15);
    plat::InjectChar(7);
    plat::InjectChar(0xE9);     // Latin-1 letter: taken
    plat::InjectChar(0x20AC);   // outside Latin-1: dropped
    Frame();
    EXPECT_EQ(f->GetText(), "\xC3\xA9");
    EXPECT_EQ(f->gCursor, 1);
    Key(plat::KEY_BACKSPACE);
    Frame();
    EXPECT_EQ(f->GetText(), "");
}

// The career-creation fields are framed red while typing and white otherwise, on every call: only the frame,
// each field's text keeps the colour it had (the skin's) in either mode. Another field of the panel is left
// alone.
TEST_F(InputGadgetFlowTest, NameFieldsAreFramedByTheirModeAndKeepTheirTextColour) {
    qor_TPanel* form = qor_CreatePanel("pan_newplayer", 0, 0, 500, 400, nullptr);
    const std::array<int, 3> white{255, 255, 255}, red{255, 0, 0}, untouched{1, 2, 3}, text{200, 210, 220};
    struct Case {
        const char* name;
        bool coloured;
    };
    const Case cases[] = {{"txt_fname", true}, {"txt_lname", true}, {"txt_savename", true}, {"txt_other", false}};
    std::vector<qor_TTextField*> fields;
    for (const Case& c : cases) {
        const int y = 10 + 30 * static_cast<int>(fields.size());
        qor_TTextField* f = qor_CreateTextField(c.name, "", 10, y, 200, 20, 0, form);
        f->SetColour(untouched[0], untouched[1], untouched[2], 0, 0);
        f->SetTextColour(text[0], text[1], text[2], 0, 0);
        f->gMode = fields.size() % 2 == 0 ? qor_TTextField::IDLE_MODE : qor_TTextField::INPUT_MODE;
        fields.push_back(f);
    }
    for (int round = 0; round < 2; ++round) {
        UpdateTextFieldColours();
        for (size_t i = 0; i < fields.size(); ++i) {
            SCOPED_TRACE(std::string(cases[i].name) + " round " + std::to_string(round));
            const bool typing = fields[i]->gMode == qor_TTextField::INPUT_MODE;
            EXPECT_EQ(fields[i]->gColour, !cases[i].coloured ? untouched : (typing ? red : white));
            EXPECT_EQ(fields[i]->gTextColour, text);
        }
        for (qor_TTextField* f : fields) f->gMode = 1 - f->gMode;   // each field changes mode
    }
}

TEST_F(InputGadgetFlowTest, SliderDragsClampsAndStepsOnRelease) {
    qor_TSlider* s = qor_CreateSlider("sld_vol", 100, 50, 214, 1, 0, 100, 1, panel);
    EXPECT_EQ(s->gW, 214);
    EXPECT_EQ(s->gSX, 107);
    EXPECT_DOUBLE_EQ(s->gUnit, 2.0);
    auto created = Only(Drain(), EVENT_GADGETACTION);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].data, 0);
    EXPECT_EQ(s->gStart, 100);
    s->SetValue(50);
    EXPECT_EQ(s->gStart, 200);
    Drain();
    Move(205, 55);   // on the bar
    Press();
    Frame();
    Move(107 + 101, 55);
    Frame();
    EXPECT_EQ(s->GetValue(), 50);   // exactly half a step: the lower value
    Move(107 + 102, 55);
    Frame();
    EXPECT_EQ(s->GetValue(), 51);
    Move(700, 55);
    Frame();
    EXPECT_EQ(s->GetValue(), 100);
    Release();
    Frame();
    const auto act = Only(Drain(), EVENT_GADGETACTION);
    EXPECT_EQ(act.size() % 2, 0u);   // two per drag frame
    EXPECT_EQ(act.back().data, 100);
    Move(102, 55);   // left of the bar: one step down at the release
    Press();
    Frame();
    Frame();
    Release();
    Frame();
    EXPECT_EQ(s->GetValue(), 99);
}

TEST_F(InputGadgetFlowTest, ScrollBarArithmeticAndWheel) {
    qor_TScrollBar* b = qor_CreateScrollBar("scr", 0, 100, 130, 0, 100, 10, panel);
    b->SetValue(95);
    EXPECT_EQ(b->GetValue(), 90);
    EXPECT_FLOAT_EQ(b->gStart, 100 + 105);
    b->SetMax(1000);
    b->SetPosition(100 + 15 + 50);
    EXPECT_EQ(b->GetValue(), 499);   // the single-precision unit 0.1f, divided in double
    b->SetMax(800);
    b->SetValue(790);
    EXPECT_FLOAT_EQ(b->gStart, 100 + 113.75f);
    b->SetPosition(100 + 65);
    EXPECT_EQ(b->GetValue(), 400);
    b->SetValue(0);
    Drain();
    Move(5, 150);
    Frame();   // first hover records the wheel
    for (int i = 0; i < 3; ++i) {
        plat::InjectMouseWheel(-1);
        Frame();
    }
    EXPECT_EQ(b->GetValue(), 3);
    Move(400, 400);
    plat::InjectMouseWheel(-1);
    Frame();
    Move(5, 150);
    Frame();
    EXPECT_EQ(b->GetValue(), 3);   // a turn made elsewhere is not applied
    Drain();
    Move(5, 105);   // the up arrow: one step at the release, off the bar
    Press();
    Frame();
    Move(300, 300);
    Frame();
    Release();
    Frame();
    EXPECT_EQ(b->GetValue(), 2);
}
