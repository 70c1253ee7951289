/*
 * Runs the new-career form. SetUp finds the form's gadgets, creates the Proceed image button,
 * sends every typed character of the three text fields through TypedCharacter, and binds the two
 * colour swatches. SetUpScreen resets the form with the nations sorted and the locale's nation
 * selected, days 1 to 31, localized months and a suggested save name. NewPlayer_Proceed checks the
 * names, the save name and any existing save, and fits the birthday to its month. It then creates
 * and saves the profile and moves on to home and the options. The skin, hair and height buttons
 * cycle indices that the swatches and the height label read.
 */
#include "screens/TScreen_NewPlayer.h"

#include <array>

#include "career/TNation.h"
#include "career/TProfile.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "services/Utf8.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TComboBox.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TProgressBar.h"
#include "gui/qor_TTextField.h"
#include "platform/Draw2D.h"
#include "platform/FileSystem.h"
#include "screens/MessageBox.h"
#include "screens/ScreenFind.h"
#include "screens/ScreenSetUps.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_Options.h"
#include "screens/TScreen_Training.h"
#include "screens/TScreen_Start.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"
#include "shell/Names.h"
#include "shell/SoundBank.h"
#include "shell/Tuning.h"
#include "services/StringHelpers.h"

qor_TPanel* TScreen_NewPlayer::pan_NewPlayer = nullptr;
qor_TTextField* TScreen_NewPlayer::txt_NewPlayer_FName = nullptr;
qor_TTextField* TScreen_NewPlayer::txt_NewPlayer_LName = nullptr;
qor_TComboBox* TScreen_NewPlayer::cmb_NewPlayer_Nationality = nullptr;
qor_TComboBox* TScreen_NewPlayer::cmb_NewPlayer_DOBDay = nullptr;
qor_TComboBox* TScreen_NewPlayer::cmb_NewPlayer_DOBMonth = nullptr;
qor_TTextField* TScreen_NewPlayer::txt_NewPlayer_SaveName = nullptr;
qor_TPanel* TScreen_NewPlayer::pan_NewPlayer_Nav = nullptr;
qor_TButton* TScreen_NewPlayer::btn_NewPlayer_Proceed = nullptr;
qor_TButton* TScreen_NewPlayer::btn_Skin = nullptr;
qor_TCanvas* TScreen_NewPlayer::can_Skin = nullptr;
qor_TButton* TScreen_NewPlayer::btn_Hair = nullptr;
qor_TCanvas* TScreen_NewPlayer::can_Hair = nullptr;
qor_TLabel* TScreen_NewPlayer::lbl_Height = nullptr;
qor_TButton* TScreen_NewPlayer::btn_Height = nullptr;
qor_TLabel* TScreen_NewPlayer::lbl_Hint = nullptr;
int TScreen_NewPlayer::skincol = 0;
int TScreen_NewPlayer::haircol = 0;
int TScreen_NewPlayer::height = 0;

namespace {

using N = TScreen_NewPlayer;

// Skin tones are indexed by skincol from 0 to 3 and hair colours by haircol from 0 to 4, each as
// red, green, blue.
constexpr std::array<std::array<int, 3>, 4> SKIN{{{220, 182, 162}, {196, 115, 60}, {170, 141, 81}, {73, 25, 0}}};
constexpr std::array<std::array<int, 3>, 5> HAIR{
    {{0, 0, 0}, {230, 200, 0}, {100, 40, 15}, {128, 128, 128}, {210, 18, 18}}};
// Locale keys indexed by height from 0 to 2; MONTHS is in calendar order, so combo index + 1 is
// the month number.
const char* const HEIGHTS[3] = {"height_Short", "height_Medium", "height_Tall"};
const char* const MONTHS[12] = {"month_January", "month_February", "month_March",     "month_April",
                                "month_May",     "month_June",     "month_July",      "month_August",
                                "month_September", "month_October", "month_November", "month_December"};

std::string FieldText(qor_TTextField* field) {
    // A missing field reads as empty text, which counts as zero characters in the length check.
    return field ? field->GetText() : std::string();
}

// Drops what a name may not carry (commas, control characters), whatever way the text arrived.
std::string CleanTyped(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        // Only single bytes below 32, 127 and the comma are dropped; bytes from 128 up are kept,
        // so UTF-8 sequences pass whole. "Ann,Lee" becomes "AnnLee".
        if (c < 32 || c == 127 || c == ',') continue;
        out += static_cast<char>(c);
    }
    return out;
}

void DrawSwatch(qor_TCanvas* canvas, const int* rgb) {
    if (!canvas) return;
    // With no colour given, the rectangle is filled in whatever colour is current.
    if (rgb) plat::SetColor(rgb[0], rgb[1], rgb[2]);
    // A 2-pixel margin is left on every side, and the drawing state is reset afterwards for the
    // next painter.
    plat::DrawRect(2, 2, canvas->gW - 4, canvas->gH - 4);
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
}

int DaysInMonth(int month, int year) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Leap years follow the Gregorian rule: a year divisible by 4 gets 29 February, unless it is
    // divisible by 100 but not by 400.
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    // A month outside 1 to 12 is given 31 days.
    return month >= 1 && month <= 12 ? days[month - 1] : 31;
}

}  // namespace

bool TScreen_NewPlayer::AcceptNameCharacter(int codepoint) {
    // Latin-1 only: the save file stores names as 8-bit text. What the file name would lose anyway is
    // refused as it is typed, so the player sees it go instead of finding it missing later.
    if (codepoint < 32 || codepoint == 127 || codepoint > 255 || (codepoint >= 128 && codepoint < 160)) {
        return false;
    }
    // After the range test, the character is also refused when the file-name check would drop its
    // UTF-8 form.
    return codepoint != ',' && !FileNameDrops(qor_Utf8Encode(codepoint));
}

bool TScreen_NewPlayer::TypedCharacter(int codepoint) {
    const bool taken = AcceptNameCharacter(codepoint);
    if (lbl_Hint) {
        if (taken) {
            lbl_Hint->SetText(GetLocaleText("newplayer_Hint"));
        } else {
            // A refused space gets its own message; any other refused character is put into the
            // message in place of "$item".
            lbl_Hint->SetText(codepoint == ' ' ? GetLocaleText("newplayer_RefusedSpace")
                                               : ReplaceAll(GetLocaleText("newplayer_Refused"), "$item",
                                                            qor_Utf8Encode(codepoint)));
        }
    }
    // The return value tells the field whether to insert the character; a refusal also plays the
    // error sound.
    if (!taken) PlayInterfaceSound(snd_Error);
    return taken;
}

int TScreen_NewPlayer::SetUp() {
    pan_NewPlayer = FindGadget<qor_TPanel>("pan_newplayer");
    txt_NewPlayer_FName = FindGadget<qor_TTextField>("pan_newplayer/txt_fname");
    txt_NewPlayer_LName = FindGadget<qor_TTextField>("pan_newplayer/txt_lname");
    cmb_NewPlayer_Nationality = FindGadget<qor_TComboBox>("pan_newplayer/cmb_nationality");
    cmb_NewPlayer_DOBDay = FindGadget<qor_TComboBox>("pan_newplayer/cmb_dobday");
    cmb_NewPlayer_DOBMonth = FindGadget<qor_TComboBox>("pan_newplayer/cmb_dobmonth");
    txt_NewPlayer_SaveName = FindGadget<qor_TTextField>("pan_newplayer/txt_savename");
    pan_NewPlayer_Nav = FindGadget<qor_TPanel>("pan_newplayer_nav");
    btn_Skin = FindGadget<qor_TButton>("pan_newplayer/btn_skin");
    can_Skin = FindGadget<qor_TCanvas>("pan_newplayer/can_skin");
    btn_Hair = FindGadget<qor_TButton>("pan_newplayer/btn_hair");
    can_Hair = FindGadget<qor_TCanvas>("pan_newplayer/can_hair");
    lbl_Height = FindGadget<qor_TLabel>("pan_newplayer/lbl_height");
    btn_Height = FindGadget<qor_TButton>("pan_newplayer/btn_height");
    lbl_Hint = FindGadget<qor_TLabel>("pan_newplayer/lbl_nphint");
    if (pan_NewPlayer_Nav) {
        // Placed 74 pixels in from the nav panel's right edge, so the 64-wide button leaves a
        // 10-pixel margin; a 400-wide panel puts it at x = 326.
        btn_NewPlayer_Proceed =
            qor_CreateImageButton("btn_NPProceed", gAppLoc + "Skin/Graphics/Buttons/BtnPlay.png",
                                  static_cast<int>(pan_NewPlayer_Nav->gW) - 74, 9, 64, 32, pan_NewPlayer_Nav);
    }
    for (qor_TTextField* field : {txt_NewPlayer_FName, txt_NewPlayer_LName, txt_NewPlayer_SaveName}) {
        // Each character typed into the two names and the save name passes TypedCharacter before
        // it is inserted.
        if (field) field->gAccept = &TypedCharacter;
    }
    if (can_Skin) can_Skin->SetDraw(&DrawSkinCol);
    if (can_Hair) can_Hair->SetDraw(&DrawHairCol);
    // This advances height from its initial 0 to 1, so the form starts on medium and the label is
    // filled; each further SetUp advances it again.
    ButtonHeight();
    return 0;
}

int TScreen_NewPlayer::SetUpScreen() {
    AppLog("SetUpScreen_NewPlayer");
    TScreenMessage::ClearAll();
    qor_SetScreen("screen_newplayer", 1);
    if (TScreen_HeaderNavDate::prg_Title) TScreen_HeaderNavDate::prg_Title->Hide();
    if (txt_NewPlayer_FName) txt_NewPlayer_FName->SetText("");
    if (txt_NewPlayer_LName) txt_NewPlayer_LName->SetText("");
    TNation::LoadData();
    TNation::sortby = 2;
    // Sorted before the combo is filled, so the combo lists the nations in the sorted order.
    TNation::Sort();
    int defaultId = 0;
    try {
        // Text that is not a number throws and leaves the id at 0; 0 then falls back to the fixed
        // id 61.
        defaultId = std::stoi(GetLocaleText("Tag_NationId"));
    } catch (...) {
        defaultId = 0;
    }
    if (defaultId == 0) defaultId = 61;
    if (cmb_NewPlayer_Nationality) {
        cmb_NewPlayer_Nationality->ClearItems();
        int select = 0;
        int index = 0;
        if (TNation::list) {
            for (const auto& nation : *TNation::list) {
                if (!nation) continue;
                // The index counts only non-null nations, the same ones added to the combo, so
                // select matches the combo position.
                if (nation->id == defaultId) select = index;
                cmb_NewPlayer_Nationality->AddItem(nation->nationality, 0);
                ++index;
            }
        }
        // With no nations, nothing is selected, and NewPlayer_Proceed then keeps nationality 0.
        if (index > 0) cmb_NewPlayer_Nationality->SelectItem(select);
    }
    if (cmb_NewPlayer_DOBDay) cmb_NewPlayer_DOBDay->ClearItems();
    qor_FlushEvents();
    if (cmb_NewPlayer_DOBMonth) cmb_NewPlayer_DOBMonth->ClearItems();
    qor_FlushEvents();
    if (cmb_NewPlayer_DOBDay) {
        for (int d = 1; d <= 31; ++d) cmb_NewPlayer_DOBDay->AddItem(std::to_string(d), 0);
        cmb_NewPlayer_DOBDay->SelectItem(0);
    }
    if (cmb_NewPlayer_DOBMonth) {
        for (const char* month : MONTHS) cmb_NewPlayer_DOBMonth->AddItem(GetLocaleText(month), 0);
        cmb_NewPlayer_DOBMonth->SelectItem(0);
    }
    if (txt_NewPlayer_SaveName) {
        txt_NewPlayer_SaveName->SetText("MySave");
        // Shown, and replaced by the first character the player types into it.
        txt_NewPlayer_SaveName->gSuggested = true;
    }
    if (lbl_Hint) lbl_Hint->SetText(GetLocaleText("newplayer_Hint"));
    qor_FlushEvents();
    OpenHelp();
    return 0;
}

int TScreen_NewPlayer::NewPlayer_Cancel() {
    TScreen_Start::SetUpScreen();
    return 0;
}

int TScreen_NewPlayer::NewPlayer_Proceed() {
    const std::string typedFirst = CleanTyped(FieldText(txt_NewPlayer_FName));
    const std::string typedLast = CleanTyped(FieldText(txt_NewPlayer_LName));
    // Lengths are counted in characters, not bytes, so "Zoë" and "Li" give 5.
    const int n = qor_Utf8Length(typedFirst) + qor_Utf8Length(typedLast);
    if (n < 4) {
        // Fewer than 4 characters in the two names together is refused.
        DoMessage("CMESSAGE_NAMETOOSHORT", 0);
        return 0;
    }
    if (n > 20) {
        DoMessage("CMESSAGE_NAMETOOLONG", 0);
        // Cutting each name to its first 10 characters keeps the total at 20 or less; 15 and 8
        // characters become 10 and 8, which a second Proceed accepts.
        if (txt_NewPlayer_FName) txt_NewPlayer_FName->SetText(qor_Utf8Left(typedFirst, 10));
        if (txt_NewPlayer_LName) txt_NewPlayer_LName->SetText(qor_Utf8Left(typedLast, 10));
        return 0;
    }
    std::string first = typedFirst;
    std::string last = typedLast;
    // The length checks above ran on the text before CheckFileName; these copies are what the
    // profile receives.
    CheckFileName(first);
    CheckFileName(last);
    std::string save = CleanTyped(FieldText(txt_NewPlayer_SaveName));
    CheckFileName(save);
    if (!TProfile::IsUsableSaveName(save)) {
        DoMessage("CMESSAGE_SAVENAMEEMPTY", 0);
        return 0;
    }
    // Looks for a save file named exactly the chosen name plus ".sav"; declining the overwrite
    // question returns to the form.
    for (const std::string& entry : plat::ReadDir(gSaveLoc + "Save/")) {
        if (entry.size() > 4 && entry.compare(entry.size() - 4, 4, ".sav") == 0 &&
            entry.substr(0, entry.size() - 4) == save) {
            if (DoMessage("CMESSAGE_OVERWRITE", 1, save) != 1) return 0;
        }
    }
    int nationality = 0;
    // With no selection, or a name that matches no nation, nationality stays 0.
    if (cmb_NewPlayer_Nationality && cmb_NewPlayer_Nationality->SelectedItem() >= 0) {
        if (const auto nation = TNation::SelectByNationality(cmb_NewPlayer_Nationality->SelectedText())) {
            nationality = nation->id;
        }
    }
    // The combo index is 0-based; no selection (-1) gives month 0, which the clamp below turns
    // into 1.
    const int month = cmb_NewPlayer_DOBMonth ? cmb_NewPlayer_DOBMonth->SelectedItem() + 1 : 1;
    int day = cmb_NewPlayer_DOBDay ? cmb_NewPlayer_DOBDay->SelectedItem() + 1 : 1;
    if (day < 1) day = 1;
    // A day the month does not have (31 June) becomes its last day in the birth year.
    const int clampedMonth = month < 1 || month > 12 ? 1 : month;
    const int birthYear =
        static_cast<int>(EngineTuning("gamestartyear", 0, 2222)) - 16;
    // A leap birth year keeps 29 February and any other year turns it into 28; 31 June becomes 30.
    if (day > DaysInMonth(clampedMonth, birthYear)) day = DaysInMonth(clampedMonth, birthYear);

    auto profile = TProfile::Create(first, last, day, clampedMonth, nationality, save);
    // A missing profile or player stops here before gMyProfile is replaced, so the current career
    // stays loaded.
    if (!profile || !profile->GetPlayer()) {
        AppLog("ERROR! >>>>>>>>>>>>>> The new career could not be created");
        DoMessage("CMESSAGE_NEWCAREERFAILED", 0);
        return 0;
    }
    // The career is set up and the ranking updated before the first save, so the saved file
    // includes both.
    gMyProfile = profile;
    TScreen_Training::NewCareer();
    TVirodo_Player::UpdateRanking();
    gMyProfile->SaveProfile();
    TScreen_Home::SetUpScreen();
    // Home is built first and the options screen is opened over it, with home's help flagged to
    // show.
    TScreen_Home::showhelp = 1;
    TScreen_Options::SetUpScreen();
    return 0;
}

int TScreen_NewPlayer::ButtonSkin() {
    // The index cycles from 0 to 3, matching SKIN, and the next paint of can_Skin shows the new
    // colour.
    if (++skincol > 3) skincol = 0;
    return 0;
}

int TScreen_NewPlayer::ButtonHair() {
    // The index cycles from 0 to 4, matching HAIR.
    if (++haircol > 4) haircol = 0;
    return 0;
}

int TScreen_NewPlayer::ButtonHeight() {
    // The index cycles from 0 to 2, and the label is updated at once rather than on the next
    // paint.
    if (++height > 2) height = 0;
    if (lbl_Height) lbl_Height->SetText(GetLocaleText(HEIGHTS[height]));
    return 0;
}

int TScreen_NewPlayer::DrawSkinCol() {
    // An index outside the table passes null, and the swatch is painted in the current colour.
    DrawSwatch(can_Skin, skincol >= 0 && skincol <= 3 ? SKIN[static_cast<size_t>(skincol)].data() : nullptr);
    return 0;
}

int TScreen_NewPlayer::DrawHairCol() {
    DrawSwatch(can_Hair, haircol >= 0 && haircol <= 4 ? HAIR[static_cast<size_t>(haircol)].data() : nullptr);
    return 0;
}
