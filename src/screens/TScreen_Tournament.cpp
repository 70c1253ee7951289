/*
 * Shows the season calendar and one tournament's bracket. SetUp loads the tournament images into
 * TVirodo_Tournament's static arrays, finds the gadgets, and installs DrawCanvas_Tournament as the
 * canvas's draw callback. SetUpScreen_Calendar fills the calendar, with winners taken from the
 * fixtures. Choosing a row opens SetUpScreen_Tournament, which sets viewtournament and the round
 * tabs and then calls ButtonChooseStage to set viewstage. The draw callback runs each time the
 * canvas is drawn: it lays out viewstage's fixtures as one half of the bracket, handles hovering
 * and the scroll arrows, and keeps the scroll in can_OffsetY, which ButtonChooseStage resets.
 */
#include "screens/TScreen_Tournament.h"

#include <algorithm>
#include <string>

#include "career/TFixture.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "gui/QorText.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TTable.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "screens/ScreenFind.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Drawing.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/Panel.h"
#include "shell/ResourceLoaders.h"
#include "shell/SharedImages.h"
#include "shell/Tuning.h"

qor_TPanel* TScreen_Tournament::pan_Calendar = nullptr;
qor_TTable* TScreen_Tournament::tbl_Calendar = nullptr;
qor_TPanel* TScreen_Tournament::pan_Tournament = nullptr;
qor_TCanvas* TScreen_Tournament::can_Tournament = nullptr;
qor_TButton* TScreen_Tournament::btn_Tournament = nullptr;
std::shared_ptr<TVirodo_Tournament> TScreen_Tournament::viewtournament;
int TScreen_Tournament::viewstage = 0;
int TScreen_Tournament::can_OffsetY = 0;

namespace {

using T = TVirodo_Tournament;
// Caps the round tabs at seven; a tournament with more stages shows and selects only the first
// seven.
constexpr int STAGEBUTTONS = 7;

// A round's tab that is not the viewed one: the skin's buttons are light and take their colour from the
// theme, so a white tint would leave the white caption on white; they keep the theme's button colour.
void PlainStageColour(qor_TButton* button) {
    // CDEFCOL2 is the theme colour given to every tab that is not the viewed one.
    button->HexColour(CDEFCOL2, 0, 0);
}

std::string ShortNameOf(int id) {
    const auto p = TVirodo_Player::GetPlayerById(id);
    return p ? p->GetShortName() : std::string();
}

void Ring(float x, float y) {
    plat::SetColor(255, 255, 255);
    plat::DrawOval(x, y, 10, 10);
    plat::SetColor(0, 0, 0);
    plat::DrawOval(x + 1, y + 1, 8, 8);
    plat::SetColor(255, 255, 255);
}

bool Inside(int mx, int my, int left, int top, int right, int bottom) {
    // The test is strict, so a point on the rectangle's edge counts as outside.
    return left < mx && mx < right && top < my && my < bottom;
}

}  // namespace

void TScreen_Tournament::SetUp() {
    // Slot i holds tier i in the order 250, 500, 1000, 2000, and slot i + 4 holds that tier's "s"
    // image.
    const int tiers[4] = {250, 500, 1000, 2000};
    for (int i = 0; i < 4; ++i) {
        const std::string t = std::to_string(tiers[i]);
        const std::string base = "Media/Images/Interface/Trn_";
        T::imgTournament_Clay[static_cast<size_t>(i)] = LoadMyImage(base + "Clay" + t + ".png", -1);
        T::imgTournament_Hard[static_cast<size_t>(i)] = LoadMyImage(base + "Hard" + t + ".png", -1);
        T::imgTournament_Grass[static_cast<size_t>(i)] = LoadMyImage(base + "Grass" + t + ".png", -1);
        T::imgTournament_Clay[static_cast<size_t>(i + 4)] = LoadMyImage(base + "Clay" + t + "s.png", -1);
        T::imgTournament_Hard[static_cast<size_t>(i + 4)] = LoadMyImage(base + "Hard" + t + "s.png", -1);
        T::imgTournament_Grass[static_cast<size_t>(i + 4)] = LoadMyImage(base + "Grass" + t + "s.png", -1);
    }
    pan_Calendar = FindGadget<qor_TPanel>("pan_calendar");
    tbl_Calendar = FindGadget<qor_TTable>("pan_calendar/tbl_calendar");

    pan_Tournament = FindGadget<qor_TPanel>("pan_tournament");
    if (pan_Tournament) {
        // The canvas sits 70 px down the panel and is 80 px shorter than the panel.
        can_Tournament = qor_CreateCanvas("can_Tournament", 10, 70, 760, static_cast<int>(pan_Tournament->gH - 80),
                                          pan_Tournament);
        can_Tournament->SetBackground(0);
        can_Tournament->SetDraw(&DrawCanvas_Tournament);
        btn_Tournament = qor_CreateImageButton("btn_Tournament", gAppLoc + "Skin/Graphics/Buttons/Planner_0.png", 10,
                                               10, 56, 48, pan_Tournament);
    }
    for (size_t i = 0; i < 3; ++i) {
        T::lbl_Tournament[i] = FindGadget<qor_TLabel>("pan_tournament/lbl_details" + std::to_string(i + 1));
    }
    for (int k = 1; k <= STAGEBUTTONS; ++k) {
        qor_TButton* button = FindGadget<qor_TButton>("pan_tournament/btn_stage" + std::to_string(k));
        T::btn_Tournament_Stage[static_cast<size_t>(k - 1)] = button;
        // "Round k" is a placeholder; SetUpScreen_Tournament replaces it with GetStringStage.
        if (button) button->SetText(GetLocaleText("Round") + std::to_string(k));
    }
    T::btn_Tournament_Scroll[0] = LoadMyImage("Skin/Graphics/Buttons/Scroll_Up.png", -1);
    T::btn_Tournament_Scroll[1] = LoadMyImage("Skin/Graphics/Buttons/Scroll_Down.png", -1);
}

void TScreen_Tournament::SetUpScreen_Calendar() {
    qor_SetScreen("screen_calendar", 1);
    TScreen_HeaderNavDate::ShowTitleProgress(0);
    if (!tbl_Calendar) return;
    tbl_Calendar->ClearItems();
    T::sortby = 11;
    // Sorts T::list in place. Both loops below walk the same order and skip nulls the same way, so
    // the image loop's row counter lines up with the rows added here.
    T::SortList(T::list, true);
    // Week 1 is used when there is no profile.
    const int W = gMyProfile ? GetWeekOfTheYear(gMyProfile->dateGame) : 1;
    int first = -1;
    int n = 0;
    for (const auto& t : T::list) {
        if (!t) continue;
        int winner = 0;
        int loser = 0;
        // The last fixture in TFixture::list for this tournament supplies both ids. Names appear
        // only when its winner id is above 0.
        for (const auto& f : TFixture::list) {
            if (f && f->tid == t->id) {
                winner = f->GetWinnersId();
                loser = f->GetLosersId();
            }
        }
        std::string winnerText;
        std::string runnerUp;
        if (winner > 0) {
            winnerText = ShortNameOf(winner);
            runnerUp = ShortNameOf(loser);
        }
        // The row carries its tournament's id, so a selection opens that tournament whatever the numbering.
        tbl_Calendar->AddItem({"", std::to_string(t->week), t->town, t->nation, t->surface, std::to_string(t->entrants),
                               GetStringCash(t->prize), winnerText, runnerUp},
                              t->id);
        // Scrolls to the first row in list order whose week is no earlier than three weeks back;
        // with W = 20, that is the first week of 17 or later.
        if (first == -1 && t->week >= W - 3) first = n;
        ++n;
    }
    if (first >= 0) tbl_Calendar->ShowItem(first);
    tbl_Calendar->SetImageWidth(0, 28);
    int row = 0;
    for (const auto& t : T::list) {
        if (!t) continue;
        tbl_Calendar->SetImage(row++, 0, t->GetTournamentImage(0));
    }
}

void TScreen_Tournament::ButtonCalendarRow() {
    if (!tbl_Calendar) return;
    const int row = tbl_Calendar->SelectedItem();
    if (row < 0 || row >= tbl_Calendar->CountItems()) return;
    // GetData returns the tournament id stored with the row by AddItem.
    SetUpScreen_Tournament(tbl_Calendar->GetData(row));
}

void TScreen_Tournament::SetUpScreen_Tournament(int id) {
    qor_SetScreen("screen_tournament", 1);
    AppLog("SetUpScreen_Tournament");
    TScreen_HeaderNavDate::ShowTitleProgress(0);
    // Dimmed with the planner image until a tournament is found; it stays that way when none is.
    if (btn_Tournament) {
        btn_Tournament->SetAlpha(0.5f);
        btn_Tournament->SetImage(imgPlanner_0);
    }
    // All tabs are hidden first, so a tournament with fewer rounds shows no tabs left over from an
    // earlier one.
    for (qor_TButton* button : T::btn_Tournament_Stage) {
        if (button) button->Hide();
    }
    // An id of 0 or less means the tournament of the current week.
    if (id > 0) {
        viewtournament = T::GetTournamentById(id);
    } else {
        UpdateViewTournament();
    }
    if (!viewtournament) return;
    if (btn_Tournament) {
        btn_Tournament->SetAlpha(1.0f);
        btn_Tournament->SetImage(viewtournament->GetTournamentImage(1));
    }
    const std::string details[3] = {viewtournament->town, viewtournament->nation, GetStringCash(viewtournament->prize)};
    for (size_t i = 0; i < 3; ++i) {
        if (T::lbl_Tournament[i]) T::lbl_Tournament[i]->SetText(details[i]);
    }
    // Tabs for existing rounds show at half alpha; the fixture loop below brings a round with
    // fixtures to full alpha.
    const int rounds = std::min(viewtournament->GetNumberOfStages(), STAGEBUTTONS);
    for (int i = 0; i < rounds; ++i) {
        qor_TButton* button = T::btn_Tournament_Stage[static_cast<size_t>(i)];
        if (!button) continue;
        button->Show();
        button->SetAlpha(0.5f);
        PlainStageColour(button);
        button->SetText(viewtournament->GetStringStage(i));
    }
    for (const auto& f : TFixture::list) {
        if (!f || f->tid != viewtournament->id) continue;
        // A stage from a damaged save may lie outside the buttons.
        if (f->stage < 1 || f->stage > STAGEBUTTONS) continue;
        if (qor_TButton* button = T::btn_Tournament_Stage[static_cast<size_t>(f->stage - 1)]) {
            button->Show();
            button->SetAlpha(1.0f);
        }
    }
    // Opens on the tournament's current stage; ButtonChooseStage clamps it.
    ButtonChooseStage(viewtournament->stage);
}

void TScreen_Tournament::UpdateViewTournament() {
    viewtournament = nullptr;
    if (!gMyProfile) return;
    const int W = GetWeekOfTheYear(gMyProfile->dateGame);
    for (const auto& t : T::list) {
        if (!t) continue;
        // A 128-entrant event also counts in the week after its start week. The search stops at
        // the first tournament whose week matches, and viewtournament is set only if some fixture
        // carries its id; otherwise it stays null.
        if (t->week == W || (t->entrants == 128 && t->week == W - 1)) {
            for (const auto& f : TFixture::list) {
                if (f && f->tid == t->id) {
                    viewtournament = t;
                    return;
                }
            }
            return;
        }
    }
}

void TScreen_Tournament::ButtonChooseStage(int stage) {
    if (!viewtournament) return;
    const int rounds = viewtournament->GetNumberOfStages();
    // Clamps to the tournament's round count, then to the tab count.
    if (stage > rounds) stage = rounds;
    if (stage > STAGEBUTTONS) stage = STAGEBUTTONS;
    can_OffsetY = 0;
    for (size_t i = 0; i < T::btn_Tournament_Stage.size(); ++i) {
        qor_TButton* button = T::btn_Tournament_Stage[i];
        if (!button) continue;
        PlainStageColour(button);
        // Only a tab that exists, is visible and has exactly full alpha can become viewstage.
        // Otherwise viewstage keeps its earlier value.
        if (static_cast<int>(i) == stage - 1 && button->gHidden == 0 && button->gAlpha == 1.0f) viewstage = stage;
    }
    if (viewstage >= 1 && viewstage <= STAGEBUTTONS) {
        if (qor_TButton* button = T::btn_Tournament_Stage[static_cast<size_t>(viewstage - 1)]) {
            // The viewed round's tab is tinted green; every other tab keeps the theme colour set
            // in the loop.
            button->SetColour(0, 255, 0);
        }
    }
}

int TScreen_Tournament::DrawCanvas_Tournament() {
    if (!viewtournament || !can_Tournament || !pan_Tournament) return 0;
    const auto& t = *viewtournament;
    const int R = t.GetNumberOfStages();
    const int cw = static_cast<int>(can_Tournament->gW);
    const int ch = static_cast<int>(can_Tournament->gH);
    const int ox = static_cast<int>(pan_Tournament->gX + can_Tournament->gX);
    const int oy = static_cast<int>(pan_Tournament->gY + can_Tournament->gY);
    const int mx = plat::MouseX();
    const int my = plat::MouseY();
    const TFixture* hovered = nullptr;
    int hoverX = 0;
    int hoverY = 0;
    bool overflow = false;
    const int humanId = gMyProfile ? gMyProfile->id : -1;

    if (viewstage >= 1) {
        // Fixtures per round halve each stage: 32 entrants at stage 1 give 16 fixtures, 8 to a
        // side. The final gives 1 fixture and a half of 0, and it is drawn at the centre anyway.
        const int fixturesInRound = t.entrants >> viewstage;
        const int half = fixturesInRound / 2;
        // cx is the centre column: a canvas 760 px wide gives 345.
        const int cx = (cw - 70) / 2;
        int y = 10 - can_OffsetY;
        int n = 1;
        for (const auto& fp : TFixture::list) {
            if (!fp || fp->tid != t.id || fp->stage != viewstage) continue;
            const TFixture& f = *fp;
            ResetDrawing("FFFFFF", 1, 1, 0, 3);
            const auto p1 = TVirodo_Player::GetPlayerById(f.players[0]);
            const auto p2 = TVirodo_Player::GetPlayerById(f.players[1]);
            plat::SetLineWidth(4);
            // With more than five rounds, every round before the semi-final is spaced 45 px apart
            // to fit. For example, with R = 7 a stage-3 fixture sits (7 - 3) x 45 = 180 px from
            // centre.
            const int gap = (R > 5 && f.stage < R - 1) ? 45 : 70;
            const bool left = n <= half;
            int x = cx;
            if (f.stage == R) {
                x = cx;
            } else if (f.stage == R - 1) {
                if (left) {
                    x = cx - 70;
                    plat::DrawLine(x + 50, y + 10, x + 72, y + 10);
                    Ring(x + 66, y + 6);
                } else {
                    x = cx + 70;
                    plat::DrawLine(x - 50, y + 10, x - 72, y + 10);
                    Ring(x - 74, y + 6);
                }
            } else {
                // Odd fixtures angle their connector down and even ones up, so fixtures n and n +
                // 1 meet at the ring between them, where the next round's box stands.
                const int side = (R - f.stage) * gap;
                const bool odd = n % 2 == 1;
                if (left) {
                    x = cx - side;
                    if (odd) {
                        plat::DrawLine(x + 50, y + 10, x + 72, y + 32);
                    } else {
                        plat::DrawLine(x + 50, y + 10, x + 72, y - 12);
                        Ring(x + 66, y - 16);
                    }
                } else {
                    x = cx + side;
                    if (odd) {
                        plat::DrawLine(x - 50, y + 10, x - 72, y + 32);
                    } else {
                        plat::DrawLine(x - 50, y + 10, x - 72, y - 12);
                        Ring(x - 75, y - 16);
                    }
                }
            }
            const bool human = (p1 && p1->id == humanId) || (p2 && p2->id == humanId);
            // A box holding the profile's player is outlined green.
            DrawPanel(x - 50, y - 8, 100, 36, human ? "00FF00" : "FFFFFF", 1);
            // The test uses screen coordinates: the panel and canvas origin plus the box position.
            if (Inside(mx, my, ox + x - 50, oy + y - 8, ox + x + 50, oy + y + 28)) {
                hovered = &f;
                // The score box is anchored at the box edge facing the centre, or at the centre
                // for the final.
                hoverX = x < cx ? x + 50 : x > cx ? x - 50 : x;
                hoverY = y;
            }
            // A name is drawn only when its line lies inside the canvas height. Result 2 fades the
            // first name to 0.35 and result 1 fades the second.
            if (p1 && y > 0 && y < ch) {
                DrawMyText(BoxName(*p1), static_cast<float>(x), static_cast<float>(y + 2), 1, 1, 0.75f,
                           f.result == 2 ? 0.35f : 1.0f, 0, 0, 0, fnt_Small);
            }
            if (p2 && y + 16 > 0 && y + 16 < ch) {
                DrawMyText(BoxName(*p2), static_cast<float>(x), static_cast<float>(y + 16), 1, 1, 0.75f,
                           f.result == 1 ? 0.35f : 1.0f, 0, 0, 0, fnt_Small);
            }
            // Each fixture takes 44 px. Any box starting past ch + 10 turns on the down arrow.
            // After the half-th fixture, y starts over so the right side lines up with the left.
            y += 44;
            if (y > ch + 10) overflow = true;
            if (n == half) y = 10 - can_OffsetY;
            ++n;
        }
    }

    const plat::ImagePtr& up = T::btn_Tournament_Scroll[0];
    const plat::ImagePtr& down = T::btn_Tournament_Scroll[1];
    // Both arrows are placed and hit-tested using the up image's size.
    const int aw = plat::ImageWidth(up);
    const int ah = plat::ImageHeight(up);
    const int ax = cw - 60;
    const int ay = ch - 90;
    // An arrow reacts only while active: holding mouse button 1 over it moves the scroll 5 px per
    // draw, and the offset never drops below 0.
    auto arrow = [&](const plat::ImagePtr& image, int top, bool active, int step) {
        bool over = active && Inside(mx, my, ox + ax, oy + top, ox + ax + aw, oy + top + ah);
        if (over && plat::MouseDown(1)) can_OffsetY = std::max(0, can_OffsetY + step);
        ResetDrawing(over ? "00FF00" : "FFFFFF", 1, active ? 1.0f : 0.5f, 0, 3);
        if (image) plat::DrawImage(image, static_cast<float>(ax), static_cast<float>(top), 0);
    };
    // Up is active once the view has been scrolled; down is active only when this draw found a box
    // past the bottom.
    arrow(up, 0, can_OffsetY > 0, -5);
    arrow(down, ay, overflow, 5);
    // Drawn last, so the score box lies over the bracket and arrows.
    if (hovered) DrawScoreBox(*hovered, hoverX, hoverY);
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    return 0;
}

std::string TScreen_Tournament::BoxName(const TVirodo_Player& player) {
    // Without the small font, the full short name is returned.
    if (!fnt_Small) return player.GetShortName();
    plat::SetImageFont(fnt_Small);
    // The font is set first so that qor_FitLine fits the name to BOXNAMEROOM in the font that
    // draws it.
    return qor_FitLine(player.GetShortName(), BOXNAMEROOM);
}

void TScreen_Tournament::DrawScoreBox(const TFixture& f, int x, int y) {
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    DrawPanel(x - 100, y - 10, 200, 40, "FFFFFF", 1);
    const auto p1 = TVirodo_Player::GetPlayerById(f.players[0]);
    const auto p2 = TVirodo_Player::GetPlayerById(f.players[1]);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    if (p1) DrawMyText(BoxName(*p1), fx, fy, 2, 1, 0.75f, f.result == 2 ? 0.35f : 1.0f, 0, 0, 0);
    if (p2) DrawMyText(BoxName(*p2), fx, fy + 18, 2, 1, 0.75f, f.result == 1 ? 0.35f : 1.0f, 0, 0, 0);
    // A non-zero first set means the match has been played. Up to five sets are drawn 18 px apart,
    // and 0-0 sets are skipped; an unplayed fixture shows both players' ranks instead.
    if (f.setscores[0][0] + f.setscores[0][1] > 0) {
        for (size_t i = 0; i < f.setscores.size() && i < 5; ++i) {
            if (f.setscores[i][0] + f.setscores[i][1] <= 0) continue;
            const float sx = fx + 18 + 18 * static_cast<float>(i);
            DrawMyText(std::to_string(f.setscores[i][0]), sx, fy, 1, 1, 0.75f, 1, 0, 0, 0);
            DrawMyText(std::to_string(f.setscores[i][1]), sx, fy + 18, 1, 1, 0.75f, 1, 0, 0, 0);
        }
    } else {
        const std::string rank = GetLocaleText("Rank") + " ";
        DrawMyText(rank + (p1 ? std::to_string(p1->rank) : std::string()), fx + 8, fy, 0, 1, 0.75f, 1, 0, 0, 0);
        DrawMyText(rank + (p2 ? std::to_string(p2->rank) : std::string()), fx + 8, fy + 18, 0, 1, 0.75f, 1, 0, 0, 0);
    }
}
