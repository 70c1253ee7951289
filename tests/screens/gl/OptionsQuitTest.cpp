// A binding changed on the options screen that is left by the header's Quit (answered Yes) is in
// "Settings/Options.ini" afterwards, as the screen's OK writes it: the next start uses the key the game used.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ScreensGL.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "gui/qor_GUI.h"
#include "platform/Input.h"
#include "screens/MessageBox.h"
#include "screens/ModalFrame.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_Options.h"

namespace {

std::string OptionsFileText() {
    std::ifstream in(TScreen_Options::OptionsPath(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(OptionsQuit, TheHeadersQuitWritesTheOptionsAsOkDoes) {
    using O = TScreen_Options;
    ASSERT_TRUE(screensgl::StartScreens(800, 600));
    SetMessageResponder([](const std::string&, int) { return 1; });
    gMyProfile = TProfile::Create("Ada", "Quill", 14, 3, 61, "optionsquit");
    TVirodo_Player::UpdateRanking();
    TScreen_Home::SetUpScreen();
    O::SetUpScreen();
    ASSERT_EQ(qor_ScreenName(), "screen_options");

    // Shot button 3 rebound to Z by its capture: the key comes in while the wait draws its second frame.
    const O::Binding before = O::j_Button3;
    const int control = O::j_Control;
    O::j_Control = 0;
    int passes = 0;
    SetModalFrame([&passes] {
        qor_Refresh();
        if (++passes == 2) {
            plat::InjectKey(90, true);
            plat::InjectKey(90, false);
        }
    });
    O::CaptureBinding(O::j_Button3);
    SetModalFrame(nullptr);
    ASSERT_EQ(O::j_Button3[0], 90);
    ASSERT_EQ(OptionsFileText().find("k_Button3=90\r\n"), std::string::npos) << "written before the Quit";

    TScreen_HeaderNavDate::ButtonQuitGame();
    EXPECT_EQ(qor_ScreenName(), "screen_start");
    EXPECT_NE(OptionsFileText().find("k_Button3=90\r\n"), std::string::npos);

    O::j_Button3 = before;
    O::j_Control = control;
    SetMessageResponder(nullptr);
    gMyProfile.reset();
    plat::CloseGraphics();
}

}  // namespace
