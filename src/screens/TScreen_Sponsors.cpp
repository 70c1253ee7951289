/*
 * Builds and runs the sponsor grid. SetUp reads the six category names from the locale, finds the
 * panel and the six level labels, and creates 36 image buttons on the panel. SetUpScreen shows the
 * screen and repaints labels and buttons from gMyProfile's sponsor_Level and sponsor_Selected.
 * SelectSponsor decides whether a level is reached by the alpha that SetUpScreen last gave its
 * button, so SetUp must run first and SelectSponsor relies on a repaint having happened.
 */
#include "screens/TScreen_Sponsors.h"

#include "career/TProfile.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "platform/Input.h"
#include "screens/MessageBox.h"
#include "screens/ScreenFind.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Globals.h"

std::array<std::string, 6> TScreen_Sponsors::sponsor_Name;
qor_TPanel* TScreen_Sponsors::pan_Sponsors = nullptr;
std::array<qor_TLabel*, 6> TScreen_Sponsors::lbl_SponsorLvl{};
std::array<qor_TButton*, 36> TScreen_Sponsors::btn_Sponsor{};

int TScreen_Sponsors::SetUp() {
    for (size_t k = 0; k < sponsor_Name.size(); ++k) {
        // Locale keys run "SponsorName_1" to "SponsorName_6" for slots 0..5.
        sponsor_Name[k] = GetLocaleText("SponsorName_" + std::to_string(k + 1));
    }
    pan_Sponsors = FindGadget<qor_TPanel>("pan_sponsors");
    for (size_t k = 0; k < lbl_SponsorLvl.size(); ++k) {
        lbl_SponsorLvl[k] = FindGadget<qor_TLabel>("pan_sponsors/lbl_sponsorlvl" + std::to_string(k + 1));
        if (lbl_SponsorLvl[k]) lbl_SponsorLvl[k]->SetText(GetLocaleText("Level"));
    }
    // Six buttons fit a row: x goes 160, 262, 364, 466, 568, 670, then 772 passes 700 and wraps.
    // Each row is therefore one category, at y = 40 + 68 x category; for example, i = 7 is
    // category 1, level 2, at (262, 108).
    int x = 160;
    int y = 40;
    for (int i = 0; i < 36; ++i) {
        const int c = i / 6;
        const int l = i % 6 + 1;
        if (pan_Sponsors) {
            // Without the panel the slot stays null, and the later loops skip it.
            btn_Sponsor[static_cast<size_t>(i)] = qor_CreateImageButton(
                "btn_Sponsor_" + std::to_string(i),
                gAppLoc + "Skin/Graphics/Buttons/Sponsors/Sponsor_" + std::to_string(c + 1) + "_" +
                    std::to_string(l) + ".png",
                x, y, 100, 64, pan_Sponsors);
        }
        x += 102;
        if (x > 700) {
            x = 160;
            y += 68;
        }
    }
    return 0;
}

int TScreen_Sponsors::SetUpScreen() {
    AppLog("SetUpScreen_Sponsors");
    qor_SetScreen("screen_sponsors", 1);
    // Without a profile the screen shows, but the labels and buttons keep whatever they showed
    // before.
    if (!gMyProfile) return 0;
    // Holding a number key 1..7 runs the sponsor offers of a tournament run ending at that stage.
    for (int key = 49; key <= 55; ++key) {
        if (plat::KeyDown(key)) gMyProfile->CheckSponsorOffers(key - 48);
    }
    TScreen_HeaderNavDate::ShowTitleProgress(0);
    for (size_t k = 0; k < lbl_SponsorLvl.size(); ++k) {
        if (lbl_SponsorLvl[k]) {
            lbl_SponsorLvl[k]->SetText(GetLocaleText("Level") + " " + std::to_string(gMyProfile->sponsor_Level[k]));
        }
    }
    for (int i = 0; i < 36; ++i) {
        qor_TButton* b = btn_Sponsor[static_cast<size_t>(i)];
        if (!b) continue;
        const size_t c = static_cast<size_t>(i / 6);
        const int l = i % 6 + 1;
        // Every button starts dimmed and grey. It gets full alpha when its category's level
        // reaches l and white when it is the stored choice; for example, sponsor_Level[2] = 3
        // lights buttons 12 to 14.
        b->SetAlpha(0.5f);
        b->SetColour(64, 64, 64);
        if (gMyProfile->sponsor_Level[c] >= l) b->SetAlpha(1.0f);
        if (gMyProfile->sponsor_Selected[c] == i + 1) b->SetColour(255, 255, 255);
    }
    return 0;
}

int TScreen_Sponsors::SelectSponsor(int i) {
    if (i < 0 || i >= 36 || !gMyProfile) return 0;
    const qor_TButton* b = btn_Sponsor[static_cast<size_t>(i)];
    // Full alpha exists only where SetUpScreen found the level reached. The choice is stored as i
    // + 1, so i = 14 stores 15 in category 2, and a stored 0 matches no button.
    if (b && b->gAlpha >= 1.0f) {
        gMyProfile->sponsor_Selected[static_cast<size_t>(i / 6)] = i + 1;
        SetUpScreen();
    } else {
        DoMessage("CMESSAGE_SPONSORNOTYET", 0);
    }
    return 0;
}
