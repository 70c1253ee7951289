#pragma once
// A career with the real layouts, language table and screens of the training, sponsors, achievements,
// match, pause and help screens set up, headless. Message boxes are answered by the test and recorded.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "career/CareerTestWorld.h"
#include "career/TVirodo_Player.h"
#include "gui/LayoutReader.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "platform/ImageFont.h"
#include "platform/Input.h"
#include "screens/MessageBox.h"
#include "screens/ScreenGadgetRefs.h"
#include "screens/TScreen_Achievements.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Help.h"
#include "screens/TScreen_Sponsors.h"
#include "screens/TScreen_Training.h"
#include "services/Locale.h"

namespace cvtest {

class Screens2World : public CareerWorld {
protected:
    std::vector<std::string> shown;   // texts of the message boxes, in order
    std::deque<int> answers;          // answers of the next boxes; 1 (OK / Yes) when empty

    void SetUp() override {
        CareerWorld::SetUp();
        // The GUI's first start-up empties the language table: load the table after it.
        qorgui_Init();
        LoadLocaleFile(std::string(CV_DATA_ROOT_DIR) + "Languages/Languages.kvt");
        SetCurrentLocale("en");
        qor_GUI::Reset();
        plat::FlushKeys();
        plat::FlushMouse();
        static plat::ImageFontPtr font =
            plat::LoadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12, plat::SMOOTHFONT);
        for (const char* name : {"default", "Default", "Small", "Medium", "Large"}) {
            qor_GUI::AddLoadedFont(name, font);
        }
        fnt_Small = font;
        fnt_Medium = font;
        static const bool parsers = [] {
            xmlqorgui_Init();
            qor_Initialise_XML();
            return true;
        }();
        (void)parsers;
        qor_LoadSkin(gAppLoc + "Skin");
        qor_ParsePanels();
        qor_ParseScreens();
        // The header's gadget references would still name the gadgets of the previous test otherwise.
        TScreen_HeaderNavDate::SetUp();
        SetMessageResponder([this](const std::string& text, int) {
            shown.push_back(text);
            if (answers.empty()) return 1;
            const int a = answers.front();
            answers.pop_front();
            return a;
        });
    }

    void TearDown() override {
        SetMessageResponder(nullptr);
        qor_FlushEvents();
        qor_GUI::Reset();
        ForgetScreenGadgets();
        CareerWorld::TearDown();
    }

    std::shared_ptr<TVirodo_Player> Human() const { return TVirodo_Player::GetPlayerById(gMyProfile->id); }
};

}  // namespace cvtest
