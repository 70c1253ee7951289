// A quit request (the window closed) while a message box, the spend-time chooser or the options' wait for a
// new control waits for its answer: the dialog hands it to the program's end instead of going on waiting,
// and is never answered "yes" (nor given the key pressed after the close).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScreensGL.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "gui/qor_GUI.h"
#include "platform/Input.h"
#include "screens/MessageBox.h"
#include "screens/ModalFrame.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_Options.h"

namespace {

class ModalQuit : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(screensgl::StartScreens(800, 600));
        gMyProfile = TProfile::Create("Ada", "Quill", 14, 3, 61, "modalquit");
        TVirodo_Player::UpdateRanking();
    }
    static void TearDownTestSuite() {
        gMyProfile.reset();
        plat::CloseGraphics();
    }
    void SetUp() override {
        TScreen_Home::SetUpScreen();
        passes = 0;
        ends = 0;
        // The window is closed while the dialog draws its third frame; a press of Return follows, which a
        // dialog that ignored the close would take as its "yes".
        SetModalFrame([this] {
            qor_Refresh();
            if (++passes == 3) plat::InjectQuit();
            if (passes == 5) {
                plat::InjectKey(13, true);
                plat::InjectKey(13, false);
            }
            if (passes >= 40) {   // a dialog that went on waiting is let out, so the test fails instead of hanging
                plat::InjectKey(27, true);
                plat::InjectKey(27, false);
            }
        });
        SetModalQuit([this] { ++ends; });
    }
    void TearDown() override {
        SetModalFrame(nullptr);
        SetModalQuit(nullptr);
        while (plat::AppTerminate()) {
        }
    }
    int passes = 0;
    int ends = 0;
};

TEST_F(ModalQuit, TheDialogEndsTheProgramAndIsNotAnswered) {
    struct Case {
        const char* what;
        std::function<int()> open;
        int unanswered;
    };
    const Case cases[] = {
        {"the quit question", [] { return DoMessage("CMESSAGE_QUIT", 1); }, 0},
        {"a notice", [] { return DoMessage("CMESSAGE_NOFUNDS", 0); }, 0},
        {"the spend-time chooser", [] { return TScreen_Home::DoSpendTimeMessageBox(2); }, -2},
        {"the wait for a new control", [] {
             // Keyboard bindings; the control keeps its key: neither Return nor any other key is taken.
             using O = TScreen_Options;
             const int control = O::j_Control;
             O::j_Control = 0;
             const O::Binding before = O::j_Button1;
             O::CaptureBinding(O::j_Button1);
             const int changed = O::j_Button1 != before ? O::j_Button1[0] : 0;
             O::j_Button1 = before;
             O::j_Control = control;
             return changed;
         }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        passes = 0;
        ends = 0;
        EXPECT_EQ(c.open(), c.unanswered);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(passes, 3);
        EXPECT_EQ(bMessageBoxIsUp, 0);
        // The dialog's panels are closed: the screen beneath answers the mouse again.
        EXPECT_TRUE(qor_GUI::gPopUps.empty());
    }
}

TEST_F(ModalQuit, WithoutAnEndInstalledTheRequestIsLeftForTheMainLoop) {
    SetModalQuit(nullptr);
    EXPECT_EQ(DoMessage("CMESSAGE_QUIT", 1), 0);
    EXPECT_TRUE(plat::AppTerminate());
}

}  // namespace
