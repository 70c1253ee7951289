// The new player form through its real layout offscreen, driven by injected clicks and typing: texts stay
// visible once the focus leaves a field, one click moves the focus or presses Go, the suggested save name
// gives way to what the player types, and what a name cannot hold is refused as it is typed and named.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ScreensGL.h"
#include "gui/TextFieldColours.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TTextField.h"
#include "platform/Input.h"
#include "screens/TScreen_NewPlayer.h"
#include "services/Locale.h"

namespace {

using N = TScreen_NewPlayer;

// The form's gadgets on an 800 x 600 display: the panel at (150, 66), the navigation strip at (0, 550).
constexpr int kFirstX = 150 + 180, kFirstY = 66 + 52;
constexpr int kLastX = 150 + 180, kLastY = 66 + 88;
constexpr int kSaveX = 150 + 180, kSaveY = 66 + 330;
constexpr int kFieldW = 220, kFieldH = 26;

class NewPlayerForm : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(screensgl::StartScreens(800, 600)); }
    static void TearDownTestSuite() { plat::CloseGraphics(); }
    void SetUp() override {
        N::SetUpScreen();
        Frame();
        qor_FlushEvents();
    }
    void TearDown() override {
        plat::InjectMouseButton(1, false);
        Frame();
        for (qor_TTextField* f : {N::txt_NewPlayer_FName, N::txt_NewPlayer_LName, N::txt_NewPlayer_SaveName}) {
            if (f && f->gMode == qor_TTextField::INPUT_MODE) f->Deactivate();
        }
        qor_FlushEvents();
    }
    // One management frame as the main loop runs it: the GUI, then the dispatch's colouring of the fields.
    static void Frame() {
        qor_Refresh();
        UpdateTextFieldColours();
    }
    static void Click(int x, int y) {
        plat::InjectMouseMove(x, y);
        plat::InjectMouseButton(1, true);
        Frame();
        plat::InjectMouseButton(1, false);
        Frame();
    }
    static void Type(const std::string& text) {
        for (char c : text) plat::InjectChar(static_cast<unsigned char>(c));
        Frame();
    }
    static std::vector<std::string> Selections() {
        std::vector<std::string> out;
        while (qor_PollEvent() != 0) {
            if (qor_EventID() == EVENT_GADGETSELECT) out.push_back(qor_EventSourceName());
        }
        return out;
    }
    // Light pixels inside a field: its text, drawn light on the field's slate (idle) or dark red (typing).
    static int TextPixels(const plat::TPixmap& px, int x, int y) {
        int n = 0;
        for (int j = y + 4; j < y + kFieldH - 4; ++j) {
            for (int i = x + 4; i < x + kFieldW - 4; ++i) {
                const uint32_t p = px.ReadPixel(i, j);
                if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 600) ++n;
            }
        }
        return n;
    }
};

TEST_F(NewPlayerForm, ClicksMoveTheFocusAndTheTypedTextsStayVisible) {
    const auto empty = screensgl::Frame();
    EXPECT_EQ(TextPixels(*empty, kFirstX, kFirstY), 0);
    Click(kFirstX + 20, kFirstY + 13);
    Type("Ada");
    Click(kLastX + 20, kLastY + 13);   // one click: the first field lets go, the second takes the keys
    Type("Quill");
    EXPECT_EQ(N::txt_NewPlayer_FName->GetText(), "Ada");
    EXPECT_EQ(N::txt_NewPlayer_LName->GetText(), "Quill");
    EXPECT_EQ(N::txt_NewPlayer_FName->gMode, qor_TTextField::IDLE_MODE);
    EXPECT_EQ(N::txt_NewPlayer_LName->gMode, qor_TTextField::INPUT_MODE);
    Click(kFirstX + 150, kFirstY + 13);   // and back
    Type("x");
    EXPECT_EQ(N::txt_NewPlayer_FName->GetText(), "Adax");
    EXPECT_EQ(N::txt_NewPlayer_LName->GetText(), "Quill");
    Frame();
    const auto px = screensgl::Frame();
    EXPECT_TRUE(plat::SavePixmapPNG(*px, screensgl::ShotPath("newplayer-typed")));
    EXPECT_GT(TextPixels(*px, kLastX, kLastY), 20) << "the idle last name is not drawn";
    // The first field still takes input (red with light text); once it lets go its text still shows.
    Click(kSaveX + 150, kSaveY + 13);
    Frame();
    const auto after = screensgl::Frame();
    EXPECT_GT(TextPixels(*after, kFirstX, kFirstY), 20) << "the idle first name is not drawn";
}

TEST_F(NewPlayerForm, GoTakesOneClickWhileAFieldTakesInput) {
    Click(kFirstX + 20, kFirstY + 13);
    Type("Ada");
    ASSERT_NE(N::btn_NewPlayer_Proceed, nullptr);
    qor_FlushEvents();
    Click(726 + 32, 550 + 9 + 16);
    const std::vector<std::string> selected = Selections();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], "btn_NPProceed");
    EXPECT_EQ(N::txt_NewPlayer_FName->gMode, qor_TTextField::IDLE_MODE);
    EXPECT_EQ(N::txt_NewPlayer_FName->GetText(), "Ada");
}

TEST_F(NewPlayerForm, TheSuggestedSaveNameShowsAndGivesWayToTyping) {
    EXPECT_EQ(N::txt_NewPlayer_SaveName->GetText(), "MySave");
    const auto shown = screensgl::Frame();
    EXPECT_GT(TextPixels(*shown, kSaveX, kSaveY), 20) << "the suggested save name is not drawn";
    Click(kSaveX + 150, kSaveY + 13);
    Type("career1");
    EXPECT_EQ(N::txt_NewPlayer_SaveName->GetText(), "career1");
}

TEST_F(NewPlayerForm, CharactersANameCannotHoldAreRefusedAsTypedAndNamed) {
    struct Case {
        int codepoint;
        std::string hint;
    };
    const Case cases[] = {
        {',', "A name cannot hold \",\"."},
        {'/', "A name cannot hold \"/\"."},
        {'?', "A name cannot hold \"?\"."},
        {' ', GetLocaleText("newplayer_RefusedSpace")},
        {0x20AC, "A name cannot hold \"\xE2\x82\xAC\"."},   // outside Latin-1: the save file cannot hold it
    };
    ASSERT_NE(N::lbl_Hint, nullptr);
    const std::string hint = GetLocaleText("newplayer_Hint");
    EXPECT_EQ(N::lbl_Hint->GetText(), hint);
    const std::pair<qor_TTextField*, int> fields[] = {{N::txt_NewPlayer_FName, kFirstY},
                                                      {N::txt_NewPlayer_SaveName, kSaveY}};
    for (const auto& [field, y] : fields) {
        for (const Case& c : cases) {
            SCOPED_TRACE(field->gName + " " + std::to_string(c.codepoint));
            field->SetText("");
            field->SetCursor(0);
            Click(kFirstX + 100, y + 13);
            Type("A");
            plat::InjectChar(c.codepoint);
            Frame();
            EXPECT_EQ(field->GetText(), "A");
            EXPECT_EQ(N::lbl_Hint->GetText(), c.hint);
            Type("b");   // the next character taken brings the hint back
            EXPECT_EQ(field->GetText(), "Ab");
            EXPECT_EQ(N::lbl_Hint->GetText(), hint);
        }
    }
}

}  // namespace
