// A quit request (the window closed) while a message box, the spend-time chooser or the options' wait for a
// new control waits for its answer: the dialog goes on and takes its answer as ever, and the request stays
// standing for the main loop, which ends the program once the pass that opened the dialog is over.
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
        // The window is closed while the dialog draws its third frame; Escape follows at the fifth, and is
        // the dialog's answer: "no", the chooser's cancel, and an ordinary key for the wait for a control.
        SetModalFrame([this] {
            qor_Refresh();
            if (++passes == 3) plat::InjectQuit();
            if (passes == 5 || passes >= 40) {   // a dialog that missed its answer is let out, so the test fails
                plat::InjectKey(27, true);
                plat::InjectKey(27, false);
            }
        });
        while (plat::AppTerminate()) {
        }
    }
    void TearDown() override {
        SetModalFrame(nullptr);
        while (plat::AppTerminate()) {
        }
    }
    int passes = 0;
};

TEST_F(ModalQuit, TheDialogTakesItsAnswerAndTheRequestStaysStanding) {
    struct Case {
        const char* what;
        std::function<int()> open;
        int answer;
    };
    const Case cases[] = {
        {"the quit question", [] { return DoMessage("CMESSAGE_QUIT", 1); }, 0},
        {"a notice", [] { return DoMessage("CMESSAGE_NOFUNDS", 0); }, 0},
        {"the spend-time chooser", [] { return TScreen_Home::DoSpendTimeMessageBox(2); }, -2},
        {"the wait for a new control", [] {
             // Keyboard bindings: the key pressed after the close is bound.
             using O = TScreen_Options;
             const int control = O::j_Control;
             O::j_Control = 0;
             const O::Binding before = O::j_Button1;
             O::CaptureBinding(O::j_Button1);
             const int bound = O::j_Button1[0];
             O::j_Button1 = before;
             O::j_Control = control;
             return bound;
         }, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        passes = 0;
        EXPECT_EQ(c.open(), c.answer);
        EXPECT_EQ(passes, 5);
        EXPECT_TRUE(plat::AppTerminate()) << "the request was taken by the dialog";
        EXPECT_EQ(bMessageBoxIsUp, 0);
        EXPECT_TRUE(qor_GUI::gPopUps.empty());
    }
}

}  // namespace
