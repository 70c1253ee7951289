/*
 * Drives the title screen. SetUp finds the gadgets and creates the exit and surface buttons.
 * SetUpScreen shows the screen with both side panels hidden. The load panel and the quick-match
 * panel toggle open and shut, and each closes the other; the open one leaves its own main button
 * bright and dims the rest. The load table lists the ".sav" files in the save folder. SelectedSave
 * checks the folder again before a delete or load. The quick-match panel fills its combos from
 * TVirodo_Player::list and plays on TEngine_Match::surface, which ButtonQuickMatchSurface cycles.
 */
#include "screens/TScreen_Start.h"

#include "career/TProfile.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TComboBox.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TTable.h"
#include "match/TEngine_Match.h"
#include "platform/FileSystem.h"
#include "screens/MessageBox.h"
#include "screens/ScreenFind.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_Options.h"
#include "screens/TScreen_Training.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"
#include "shell/SaveLine.h"

qor_TPanel* TScreen_Start::pan_ExitGame = nullptr;
qor_TButton* TScreen_Start::btn_ExitGame = nullptr;
qor_TPanel* TScreen_Start::pan_Start = nullptr;
qor_TButton* TScreen_Start::btn_NewGame = nullptr;
qor_TButton* TScreen_Start::btn_LoadGame = nullptr;
qor_TButton* TScreen_Start::btn_QuickGame = nullptr;
qor_TButton* TScreen_Start::btn_StartOptions = nullptr;
qor_TPanel* TScreen_Start::pan_LoadGame = nullptr;
qor_TTable* TScreen_Start::tbl_LoadGame = nullptr;
qor_TButton* TScreen_Start::btn_LoadGame_Load = nullptr;
qor_TButton* TScreen_Start::btn_LoadGame_Delete = nullptr;
qor_TPanel* TScreen_Start::pan_QuickGame = nullptr;
qor_TLabel* TScreen_Start::lbl_QuickGame_P1 = nullptr;
qor_TLabel* TScreen_Start::lbl_QuickGame_P2 = nullptr;
qor_TComboBox* TScreen_Start::cmb_QuickGame_P1 = nullptr;
qor_TComboBox* TScreen_Start::cmb_QuickGame_P2 = nullptr;
qor_TLabel* TScreen_Start::lbl_QuickGame_Surf = nullptr;
qor_TButton* TScreen_Start::btn_QuickGame_Surf = nullptr;
qor_TButton* TScreen_Start::btn_QuickGame_Game = nullptr;

namespace {

// Each argument is the alpha for one main button in the order shown; a button not found is
// skipped.
void SetMainAlphas(float newGame, float load, float quick, float options) {
    if (TScreen_Start::btn_NewGame) TScreen_Start::btn_NewGame->SetAlpha(newGame);
    if (TScreen_Start::btn_LoadGame) TScreen_Start::btn_LoadGame->SetAlpha(load);
    if (TScreen_Start::btn_QuickGame) TScreen_Start::btn_QuickGame->SetAlpha(quick);
    if (TScreen_Start::btn_StartOptions) TScreen_Start::btn_StartOptions->SetAlpha(options);
}

bool IsSaveFile(const std::string& entry) {
    // At least one character must precede ".sav": "a.sav" qualifies, but ".sav" alone does not.
    return entry.size() > 4 && entry.compare(entry.size() - 4, 4, ".sav") == 0;
}

// The selected row's save name, only when the save folder still lists it.
std::string SelectedSave() {
    if (!TScreen_Start::tbl_LoadGame) return std::string();
    const int row = TScreen_Start::tbl_LoadGame->SelectedItem();
    // The bounds test covers no selection (-1) and a row past the end.
    if (row < 0 || row >= TScreen_Start::tbl_LoadGame->CountItems()) return std::string();
    const std::string name = TScreen_Start::tbl_LoadGame->GetText(row, 0);
    // The row text is compared with each file name minus its extension, so a save removed since
    // the table was filled gives an empty result.
    for (const std::string& entry : plat::ReadDir(gSaveLoc + "Save/")) {
        if (IsSaveFile(entry) && entry.substr(0, entry.size() - 4) == name) return name;
    }
    AppLog("Save no longer listed: " + name);
    return std::string();
}

}  // namespace

void TScreen_Start::SetUp() {
    pan_ExitGame = FindGadget<qor_TPanel>("pan_exitgame");
    if (pan_ExitGame) {
        // Places the exit panel 40 px in from the right edge of the screen.
        pan_ExitGame->PositionGadget(gScreenW - 40, 10);
        btn_ExitGame = qor_CreateImageButton("btn_ExitGame", gAppLoc + "Skin/Graphics/Buttons/QuitSmall.png", 7, 7,
                                             16, 16, pan_ExitGame);
    }
    pan_Start = FindGadget<qor_TPanel>("pan_start");
    if (pan_Start) pan_Start->SetAlpha(0.0f);
    btn_NewGame = FindGadget<qor_TButton>("pan_start/btn_newgame");
    btn_LoadGame = FindGadget<qor_TButton>("pan_start/btn_loadgame");
    btn_QuickGame = FindGadget<qor_TButton>("pan_start/btn_quickgame");
    btn_StartOptions = FindGadget<qor_TButton>("pan_start/btn_options");
    pan_LoadGame = FindGadget<qor_TPanel>("pan_loadgame");
    tbl_LoadGame = FindGadget<qor_TTable>("pan_loadgame/tbl_load");
    btn_LoadGame_Load = FindGadget<qor_TButton>("pan_loadgame/btn_loadgame");
    btn_LoadGame_Delete = FindGadget<qor_TButton>("pan_loadgame/btn_delgame");
    pan_QuickGame = FindGadget<qor_TPanel>("pan_quickgame");
    lbl_QuickGame_P1 = FindGadget<qor_TLabel>("pan_quickgame/lbl_player1");
    lbl_QuickGame_P2 = FindGadget<qor_TLabel>("pan_quickgame/lbl_player2");
    cmb_QuickGame_P1 = FindGadget<qor_TComboBox>("pan_quickgame/cmb_player1");
    cmb_QuickGame_P2 = FindGadget<qor_TComboBox>("pan_quickgame/cmb_player2");
    lbl_QuickGame_Surf = FindGadget<qor_TLabel>("pan_quickgame/lbl_surface");
    btn_QuickGame_Game = FindGadget<qor_TButton>("pan_quickgame/btn_play");
    if (lbl_QuickGame_P1) lbl_QuickGame_P1->SetText(GetLocaleText("Player") + " 1");
    if (lbl_QuickGame_P2) lbl_QuickGame_P2->SetText(GetLocaleText("Player") + " 2");
    if (pan_QuickGame) {
        // Starts with the hard-court image; UpdateQuickGamePanel swaps in the image for the
        // current surface.
        btn_QuickGame_Surf = qor_CreateImageButton("btn_QuickGame_Surf", gAppLoc + "Skin/Graphics/Buttons/surfHard.png",
                                                   50, 135, 56, 48, pan_QuickGame);
    }
}

void TScreen_Start::SetUpScreen() {
    AppLog("SetUpScreen_Start");
    qor_SetScreen("screen_start", 1);
    if (pan_LoadGame) pan_LoadGame->Hide();
    if (pan_QuickGame) pan_QuickGame->Hide();
    SetMainAlphas(1, 1, 1, 1);
}

void TScreen_Start::ButtonLoadGamePanel() {
    AppLog("ButtonLoadGame");
    // The table is refilled on every click, including one that closes the panel.
    UpdateLoadTable();
    if (pan_QuickGame) pan_QuickGame->Hide();
    if (!pan_LoadGame) return;
    // A non-zero gHidden means the panel is hidden, so the click opens it; otherwise the click
    // closes it and all main buttons come back to full alpha.
    if (pan_LoadGame->gHidden != 0) {
        pan_LoadGame->Show();
        SetMainAlphas(0.5f, 1, 0.5f, 0.5f);
    } else {
        pan_LoadGame->Hide();
        SetMainAlphas(1, 1, 1, 1);
    }
}

void TScreen_Start::ButtonQuickGamePanel() {
    AppLog("ButtonQuickGamePanel");
    UpdateQuickGamePanel();
    if (pan_LoadGame) pan_LoadGame->Hide();
    if (!pan_QuickGame) return;
    if (pan_QuickGame->gHidden != 0) {
        pan_QuickGame->Show();
        SetMainAlphas(0.5f, 0.5f, 1, 0.5f);
    } else {
        pan_QuickGame->Hide();
        SetMainAlphas(1, 1, 1, 1);
    }
}

void TScreen_Start::UpdateQuickGamePanel() {
    TVirodo_Player::LoadData(nullptr);
    if (cmb_QuickGame_P1 && cmb_QuickGame_P2) {
        // Selections are read before the lists are cleared so they survive the refill.
        int first = cmb_QuickGame_P1->SelectedItem();
        int second = cmb_QuickGame_P2->SelectedItem();
        // With nothing selected, player 1 defaults to row 0 and player 2 to row 1. If the roster
        // is too short, that combo is left unselected; with one player, for example, only player 1
        // gets a row.
        if (first < 0) first = 0;
        if (second < 0) second = 1;
        cmb_QuickGame_P1->ClearItems();
        cmb_QuickGame_P2->ClearItems();
        for (const auto& p : TVirodo_Player::list) {
            // Null roster entries get no combo row.
            if (!p) continue;
            // Row text reads "(id) short name", for example "(12) " followed by the name.
            const std::string row = "(" + std::to_string(p->id) + ") " + p->GetShortName();
            cmb_QuickGame_P1->AddItem(row, 0);
            cmb_QuickGame_P2->AddItem(row, 0);
        }
        if (first < cmb_QuickGame_P1->CountItems()) cmb_QuickGame_P1->SelectItem(first);
        if (second < cmb_QuickGame_P2->CountItems()) cmb_QuickGame_P2->SelectItem(second);
    }
    std::string name = "Hard";
    std::string image = "surfHard.png";
    // The quick match plays on the match engine's own surface, which a career's last match may have left.
    const int surface = TEngine_Match::surface;
    // Surface 2 shows clay and 3 shows grass; 1 or any other value keeps the hard-court name and
    // image.
    if (surface == 2) {
        name = "Clay";
        image = "surfClay.png";
    } else if (surface == 3) {
        name = "Grass";
        image = "surfGrass.png";
    }
    if (lbl_QuickGame_Surf) lbl_QuickGame_Surf->SetText(name);
    if (btn_QuickGame_Surf) btn_QuickGame_Surf->SetImage(LoadMyImage("Skin/Graphics/Buttons/" + image));
    // Drops the GUI events queued up to this point.
    qor_FlushEvents();
}

void TScreen_Start::ButtonQuickMatchSurface() {
    // Cycles 1 → 2 → 3 → 1. A value above 3 also wraps to 1, and 0 steps to 1.
    if (++TEngine_Match::surface > 3) TEngine_Match::surface = 1;
    UpdateQuickGamePanel();
}

// The player of a list row: the record in that row of the roster, whatever its id.
static std::shared_ptr<TVirodo_Player> PlayerInRow(int row) {
    // Counts every roster entry, null ones included, and returns the one at that position. No
    // selection (-1) or a row past the end gives null.
    if (row < 0) return nullptr;
    int i = 0;
    for (const auto& p : TVirodo_Player::list) {
        if (i++ == row) return p;
    }
    return nullptr;
}

void TScreen_Start::ButtonQuickMatch() {
    if (!cmb_QuickGame_P1 || !cmb_QuickGame_P2) return;
    const auto p1 = PlayerInRow(cmb_QuickGame_P1->SelectedItem());
    const auto p2 = PlayerInRow(cmb_QuickGame_P2->SelectedItem());
    // Both combos need a player, or the match is not set up.
    if (!p1 || !p2) {
        AppLog("Quick match needs two players");
        return;
    }
    // The surface passed in is the same static the panel displays.
    TEngine_Match::SetUpMatch(p1, 1, p2, 0, TEngine_Match::surface, nullptr, 0, 0);
}

void TScreen_Start::UpdateLoadTable() {
    if (!tbl_LoadGame) return;
    // The table is cleared and the event queue flushed before the folder is read again.
    tbl_LoadGame->ClearItems();
    qor_FlushEvents();
    for (const std::string& entry : plat::ReadDir(gSaveLoc + "Save/")) {
        if (!IsSaveFile(entry)) continue;
        // Strips ".sav", so "Career.sav" becomes the row "Career".
        const std::string name = entry.substr(0, entry.size() - 4);
        // Only what the loader reads is offered; an overlong name loads and goes on under a shorter one.
        if (!TProfile::IsLoadableSaveName(name)) {
            AppLog("Save not listed, its name holds a control character or a folder separator: " + SaveField(name));
            continue;
        }
        // Loading a FIFO would wait for ever and a device never end.
        if (plat::FileType(gSaveLoc + "Save/" + entry) != plat::FILETYPE_FILE) {
            AppLog("Save not listed, not a regular file: " + SaveField(name));
            continue;
        }
        tbl_LoadGame->AddItem({name}, 0);
    }
    // Preselects the first row, so Load and Delete have a target right away.
    if (tbl_LoadGame->CountItems() > 0) tbl_LoadGame->SelectItem(0);
    qor_FlushEvents();
}

void TScreen_Start::ButtonDeleteGame() {
    AppLog("DeleteGame");
    const std::string name = SelectedSave();
    // Nothing happens without a listed, valid name.
    if (name.empty() || !TProfile::IsLoadableSaveName(name)) return;
    // Deletes only when the confirmation returns 1.
    if (DoMessage("CMESSAGE_DELETE", 1, name) != 1) return;
    TProfile::DeleteSave(name);
    // Refilling the table selects the first remaining save.
    UpdateLoadTable();
}

// The argument is not read; the selected table row decides which save loads.
void TScreen_Start::LoadGame(const std::string&) {
    AppLog("LoadGame");
    const std::string name = SelectedSave();
    if (name.empty() || !TProfile::IsLoadableSaveName(name)) return;
    // Screen messages are cleared before the load, whether or not it succeeds.
    TScreenMessage::ClearAll();
    auto profile = std::make_shared<TProfile>();
    // The new profile is installed before TryLoadProfile runs, and the earlier pointer is kept so
    // a failed load can put it back.
    auto previous = gMyProfile;
    gMyProfile = profile;
    // A damaged save is refused with the alert and the title screen stays; nothing is dropped.
    if (!profile->TryLoadProfile(name)) {
        gMyProfile = previous;
        DoMessage("Could not load file: " + TProfile::SavePath(name), 0);
        return;
    }
    // Reached only after a successful load: NewCareer runs, then the home screen opens.
    TScreen_Training::NewCareer();
    TScreen_Home::SetUpScreen();
}

void TScreen_Start::ButtonStartOptions() {
    // Restores all four main buttons to full alpha; the side panels are left as they are.
    SetMainAlphas(1, 1, 1, 1);
    TScreen_Options::SetUpScreen();
}
