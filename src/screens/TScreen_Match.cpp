/*
 * Builds and fills the pre-match screen. SetUp looks up the labels and panels, creates a flag
 * canvas and seven skill canvases for each player, and binds their painters. SetUpScreen runs for
 * each match: it switches to "screen_match", stores the tournament id and round, and fills the
 * details. It then fills the names, ranks, flags and energy bars. The canvases paint on demand
 * from the static p1, p2 and flag images, so what SetUpScreen stores is what the next refresh
 * shows. Play hands control back to the match engine.
 */
#include "screens/TScreen_Match.h"

#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TProgressBar.h"
#include "gui/qorpad.h"
#include "match/TEngine_Match.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "screens/ScreenFind.h"
#include "screens/SkillStars.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Options.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"
#include "shell/SharedImages.h"

qor_TLabel* TScreen_Match::lbl_MatchName = nullptr;
qor_TLabel* TScreen_Match::lbl_MatchRound = nullptr;
qor_TLabel* TScreen_Match::lbl_MatchSets = nullptr;
qor_TPanel* TScreen_Match::pan_Player_P1 = nullptr;
qor_TPanel* TScreen_Match::pan_Player_P2 = nullptr;
qor_TLabel* TScreen_Match::lbl_PlayerName_P1 = nullptr;
qor_TLabel* TScreen_Match::lbl_PlayerName_P2 = nullptr;
qor_TLabel* TScreen_Match::lbl_Rank_P1 = nullptr;
qor_TLabel* TScreen_Match::lbl_Rank_P2 = nullptr;
qor_TPanel* TScreen_Match::pan_Abilities_P1 = nullptr;
qor_TPanel* TScreen_Match::pan_Abilities_P2 = nullptr;
qor_TProgressBar* TScreen_Match::prg_Energy_P1 = nullptr;
qor_TProgressBar* TScreen_Match::prg_Energy_P2 = nullptr;
qor_TButton* TScreen_Match::btn_MatchOptions = nullptr;
qor_TButton* TScreen_Match::btn_MatchPlay = nullptr;
qor_TCanvas* TScreen_Match::can_Player_Flag1 = nullptr;
qor_TCanvas* TScreen_Match::can_Player_Flag2 = nullptr;
std::array<qor_TCanvas*, 7> TScreen_Match::prg_Ability_P1{};
std::array<qor_TCanvas*, 7> TScreen_Match::prg_Ability_P2{};
std::shared_ptr<TVirodo_Player> TScreen_Match::p1;
std::shared_ptr<TVirodo_Player> TScreen_Match::p2;
plat::ImagePtr TScreen_Match::imgPlayerFlag1;
plat::ImagePtr TScreen_Match::imgPlayerFlag2;
int TScreen_Match::tournamentid = 0;
int TScreen_Match::tournamentstage = 0;

namespace {

// Without a parent panel no canvas is made and the pointer stays null, which DrawFlag checks. The
// canvas is 32 by 22 at 10,45 in the panel, with a grey background behind the flag.
qor_TCanvas* CreateFlagCanvas(const std::string& name, qor_TPanel* parent, int (*draw)()) {
    if (!parent) return nullptr;
    qor_TCanvas* c = qor_CreateCanvas(name, 10, 45, 32, 22, parent);
    if (!c) return nullptr;
    c->SetBackground(1);
    c->SetColour(64, 64, 64);
    c->SetDraw(draw);
    return c;
}

void CreateAbilityCanvases(std::array<qor_TCanvas*, 7>& canvases, qor_TPanel* parent) {
    for (int r = 0; r < 7; ++r) {
        // Row r sits at y = 26 + 55r and is 55 high, so the rows abut: row 0 spans 26 to 81 and
        // row 6 spans 356 to 411. Their names run prg_Ability1 to prg_Ability7.
        canvases[static_cast<size_t>(r)] =
            parent ? qor_CreateCanvas("prg_Ability" + std::to_string(r + 1), 10, 26 + 55 * r, 237, 55, parent)
                   : nullptr;
        if (canvases[static_cast<size_t>(r)]) canvases[static_cast<size_t>(r)]->SetBackground(0);
    }
}

void SetAbilityPainters(std::array<qor_TCanvas*, 7>& canvases, const std::shared_ptr<TVirodo_Player>& who) {
    for (size_t r = 0; r < canvases.size(); ++r) {
        if (!canvases[r]) continue;
        // The painter keeps the address of the static p1 or p2 rather than its value at SetUp
        // time. Each paint therefore reads the player SetUpScreen stored last, even though p1 and
        // p2 are still empty when SetUp runs.
        const std::shared_ptr<TVirodo_Player>* player = &who;
        canvases[r]->SetDraw([r, player] {
            // Row r paints the skill kSkillRows[r] for the player now held.
            DrawSkillRow(kSkillRows[r], player->get(), 0, 0);
            return 0;
        });
    }
}

void DrawFlag(const qor_TCanvas* canvas, const plat::ImagePtr& flag) {
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    if (!canvas) return;
    // The flag is inset by one pixel on each side, so the 32 by 22 canvas shows a 30 by 20 image
    // and a grey frame.
    const float w = canvas->gW - 2;
    const float h = canvas->gH - 2;
    if (flag) plat::DrawImageRect(flag, 1, 1, w, h);
    // The shine is drawn over the same rectangle even when the flag image is missing.
    if (imgProfileFlagShine) plat::DrawImageRect(imgProfileFlagShine, 1, 1, w, h);
}

plat::ImagePtr LoadFlag(const TVirodo_Player* player) {
    if (!player) return nullptr;
    // The file name comes from the nationality id; a player of nation 12 loads "NationIm_12.png".
    return LoadMyImage(gAppLoc + "Media\\Images\\Nations\\NationIm_" + std::to_string(player->nationality) + ".png",
                       -1);
}

void FillPlayer(const TVirodo_Player* player, qor_TLabel* name, qor_TLabel* rank) {
    if (!player) return;
    if (name) name->SetText(player->GetShortName());
    // The localized word, a space and the number, for example "Rank 7".
    if (rank) rank->SetText(GetLocaleText("Rank") + " " + std::to_string(player->rank));
}

}  // namespace

int TScreen_Match::SetUp() {
    lbl_MatchName = FindGadget<qor_TLabel>("pan_matchdetails/lbl_title");
    lbl_MatchRound = FindGadget<qor_TLabel>("pan_matchdetails/lbl_round");
    lbl_MatchSets = FindGadget<qor_TLabel>("pan_matchdetails/lbl_sets");
    pan_Player_P1 = FindGadget<qor_TPanel>("pan_matchplayer1");
    pan_Player_P2 = FindGadget<qor_TPanel>("pan_matchplayer2");
    lbl_PlayerName_P1 = FindGadget<qor_TLabel>("pan_matchplayer1/lbl_name");
    lbl_PlayerName_P2 = FindGadget<qor_TLabel>("pan_matchplayer2/lbl_name");
    lbl_Rank_P1 = FindGadget<qor_TLabel>("pan_matchplayer1/lbl_rank");
    lbl_Rank_P2 = FindGadget<qor_TLabel>("pan_matchplayer2/lbl_rank");
    // The flag canvases are created in code inside the player panels rather than found in the
    // layout.
    can_Player_Flag1 = CreateFlagCanvas("can_PlayerFlag1", pan_Player_P1, &DrawPlayerFlag1);
    can_Player_Flag2 = CreateFlagCanvas("can_PlayerFlag2", pan_Player_P2, &DrawPlayerFlag2);
    pan_Abilities_P1 = FindGadget<qor_TPanel>("pan_abilities_p1");
    pan_Abilities_P2 = FindGadget<qor_TPanel>("pan_abilities_p2");
    prg_Energy_P1 = FindGadget<qor_TProgressBar>("pan_abilities_p1/prg_energy");
    prg_Energy_P2 = FindGadget<qor_TProgressBar>("pan_abilities_p2/prg_energy");
    CreateAbilityCanvases(prg_Ability_P1, pan_Abilities_P1);
    CreateAbilityCanvases(prg_Ability_P2, pan_Abilities_P2);
    // The painters are bound once here and keep working across matches, since they read the
    // statics and not the arguments.
    SetAbilityPainters(prg_Ability_P1, p1);
    SetAbilityPainters(prg_Ability_P2, p2);
    btn_MatchOptions = FindGadget<qor_TButton>("pan_matchnav/btn_options");
    btn_MatchPlay = FindGadget<qor_TButton>("pan_matchnav/btn_play");
    return 0;
}

int TScreen_Match::SetUpScreen(const std::shared_ptr<TVirodo_Player>& player1,
                               const std::shared_ptr<TVirodo_Player>& player2, int tournamentId, int round) {
    AppLog("SetUpScreen_Match");
    qor_SetScreen("screen_match", 1);
    tournamentid = tournamentId;
    tournamentstage = round - 1;
    // Called before p1 and p2 are assigned; it reads only the tournament id, the stage and the
    // sets option, so the order is harmless.
    UpdatePanel_Details();
    p1 = player1;
    p2 = player2;
    FillPlayer(p1.get(), lbl_PlayerName_P1, lbl_Rank_P1);
    FillPlayer(p2.get(), lbl_PlayerName_P2, lbl_Rank_P2);
    // Flags are reloaded for every match; a null player gives a null image, and DrawFlag then
    // paints only the shine.
    imgPlayerFlag1 = LoadFlag(p1.get());
    imgPlayerFlag2 = LoadFlag(p2.get());
    TScreen_HeaderNavDate::ShowTitleProgress(0);
    SetUpPanel_Abilities1();
    SetUpPanel_Abilities2();
    return 0;
}

int TScreen_Match::MatchSets() {
    return TScreen_Options::sets;
}

int TScreen_Match::UpdatePanel_Details() {
    const std::string sets = GetLocaleText("Sets") + " " + std::to_string(MatchSets());
    std::shared_ptr<TVirodo_Tournament> t =
        tournamentid > 0 ? TVirodo_Tournament::GetTournamentById(tournamentid) : nullptr;
    if (t) {
        if (lbl_MatchName) lbl_MatchName->SetText(t->town);
        if (lbl_MatchRound) {
            // The stage is the round counted from 0, so round 1 of a tournament asks for stage 0.
            lbl_MatchRound->SetText(t->GetStringStage(tournamentstage));
            lbl_MatchRound->Show();
        }
    } else {
        // A quick match, and also a tournament that has gone from the calendar: no round to name.
        if (lbl_MatchName) lbl_MatchName->SetText(GetLocaleText("Quick Match"));
        if (lbl_MatchRound) lbl_MatchRound->Hide();
    }
    if (lbl_MatchSets) lbl_MatchSets->SetText(sets);
    return 0;
}

int TScreen_Match::SetUpPanel_Abilities1() {
    // With no player, the energy bar keeps whatever value it last showed.
    if (p1) FillEnergyBar(prg_Energy_P1, p1->energy);
    return 0;
}

int TScreen_Match::SetUpPanel_Abilities2() {
    if (p2) FillEnergyBar(prg_Energy_P2, p2->energy);
    return 0;
}

int TScreen_Match::Play() {
    AppLog("Play");
    // Setting the engine's state is what releases it from waiting on this screen. Flushing keys
    // and pads stops the press that chose Play from also reaching the match.
    TEngine_Match::state = 2;
    plat::FlushKeys();
    FlushQorPads();
    return 0;
}

// Both flag painters share DrawFlag and differ only in which canvas and image they pass.
int TScreen_Match::DrawPlayerFlag1() {
    DrawFlag(can_Player_Flag1, imgPlayerFlag1);
    return 0;
}

int TScreen_Match::DrawPlayerFlag2() {
    DrawFlag(can_Player_Flag2, imgPlayerFlag2);
    return 0;
}
