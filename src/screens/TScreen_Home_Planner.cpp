// The activity planner of the home screen and its spend-time chooser.
#include <string>

#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "screens/MessageBox.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_Tournament.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Drawing.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/Tuning.h"
#include "screens/ModalFrame.h"
#include "gui/SharedGadgets.h"
#include "shell/SharedImages.h"
#include "shell/SoundBank.h"

// Unset by default, so the chooser pop-up shows on screen. A function set here answers instead and
// the pop-up is never opened.
int (*TScreen_Home::spendTimeResponder)(int week) = nullptr;

namespace {

using H = TScreen_Home;

// The chooser button whose picture a planner code of 1..6 shows, and its text key.
qor_TButton* ActivityButton(int code) {
    // The planner copies the picture from the matching chooser button, so both show the same
    // image. Rest, code 0, has its own image and is not found here.
    switch (code) {
        case 1: return H::btn_SpendTime_Darts;
        case 2: return H::btn_SpendTime_Driving;
        case 3: return H::btn_SpendTime_Casino;
        case 4: return H::btn_SpendTime_Racing;
        case 5: return H::btn_SpendTime_Training;
        case 6: return H::btn_SpendTime_Shopping;
        default: return nullptr;
    }
}

const char* ActivityKey(int code) {
    // Indexed by planner code: 0 Rest, 1 Darts, 2 Karting, 3 Casino, 4 Racing, 5 Training, 6
    // Shopping. Any other code gets "Rest".
    static const char* keys[] = {"Rest", "Darts", "Karting", "Casino", "Racing", "Training", "Shopping"};
    return code >= 0 && code <= 6 ? keys[code] : "Rest";
}

void SetLabel(size_t index, const std::string& text, bool show) {
    // Slot s owns labels 3s, 3s + 1 and 3s + 2. An index past the 36 labels, or a missing label,
    // is ignored.
    qor_TLabel* label = index < H::lbl_Planner_Details.size() ? H::lbl_Planner_Details[index] : nullptr;
    if (!label) return;
    label->SetText(text);
    if (show) {
        label->Show();
    } else {
        label->Hide();
    }
}

void ShowSlotAsActivity(int s, int code) {
    qor_TButton* button = H::btn_Planner[static_cast<size_t>(s)];
    // The name goes on the slot's middle line. A code with no chooser button keeps the slot's
    // previous picture.
    if (code == 0) {
        button->SetImage(imgPlanner_Rest);
    } else if (qor_TButton* source = ActivityButton(code)) {
        button->SetImage(source->gButtonImage);
    }
    SetLabel(static_cast<size_t>(3 * s + 1), GetLocaleText(ActivityKey(code)), true);
}

void FadeSlot(int s) {
    // Half alpha marks a slot as passed or locked. ButtonPlanner reads any alpha below 1 as "no
    // changes".
    if (H::btn_Planner[static_cast<size_t>(s)]) H::btn_Planner[static_cast<size_t>(s)]->SetAlpha(0.5f);
}

int WeekdayFrom1To7() {
    const int w = gMyProfile->dateGame.GetWeekday();
    // Sunday, 0, becomes 7, so Monday..Sunday count 1..7.
    return w == 0 ? 7 : w;
}

}  // namespace

int TScreen_Home::SetUpPanel_Planner() {
    if (!gMyProfile) return 0;
    const int current = GetWeekOfTheYear(gMyProfile->dateGame);
    const std::string week = GetLocaleText("Week");
    if (lbl_Planner_Week[0]) lbl_Planner_Week[0]->SetText(week + " " + std::to_string(current));
    int n = current + 1;
    for (size_t i = 1; i < 4; ++i) {
        // Week numbers wrap after 52 back to 1.
        if (n > 52) n -= 52;
        qor_TLabel* heading = lbl_Planner_Week[i];
        // Weeks 48 and later are after the season's end and are hidden. n stops rising there, so
        // every later heading stays hidden too. Example: week 46 shows "Week 47" and hides the
        // last two headings.
        if (n >= 48) {
            if (heading) heading->Hide();
        } else {
            if (heading) {
                heading->Show();
                heading->SetText(week + " " + std::to_string(n));
            }
            ++n;
        }
    }
    const auto& planner = gMyProfile->planner;
    for (int s = 0; s < 12; ++s) {
        qor_TButton* button = btn_Planner[static_cast<size_t>(s)];
        if (!button) continue;
        const int slotWeek = current + s / 3;
        // Slot weeks are not wrapped, so any week past 47, including the next year, stays hidden.
        if (slotWeek >= 48) {
            button->Hide();
            for (int k = 0; k < 3; ++k) SetLabel(static_cast<size_t>(3 * s + k), "", false);
            continue;
        }
        // Every refresh resets full alpha; the fades below are applied again from the date.
        button->SetAlpha(1.0f);
        button->Show();
        for (int k = 0; k < 3; ++k) SetLabel(static_cast<size_t>(3 * s + k), "", true);
        const int code = planner[static_cast<size_t>(s)];
        if (code >= 0 && code <= 6) {
            ShowSlotAsActivity(s, code);
        } else if (s % 3 != 0) {
            // A tournament shows once, on the first slot of its week.
            if (TVirodo_Tournament::GetTournamentById(code - 100)) {
                button->Hide();
                for (int k = 0; k < 3; ++k) SetLabel(static_cast<size_t>(3 * s + k), "", false);
            } else {
                ShowSlotAsActivity(s, 0);
            }
        } else {
            const auto t = TVirodo_Tournament::GetTournamentById(code - 100);
            if (!t) {
                // A damaged save or a changed calendar: the day shows as rest and keeps its code.
                AppLog("Planner slot " + std::to_string(s) + " names no tournament: " + std::to_string(code));
                ShowSlotAsActivity(s, 0);
            } else {
                // Town and nation are cut to 14 characters, and the prize goes on the third line.
                button->SetImage(t->GetTournamentImage(1));
                SetLabel(static_cast<size_t>(3 * s), t->town.substr(0, 14), true);
                SetLabel(static_cast<size_t>(3 * s + 1), t->nation.substr(0, 14), true);
                SetLabel(static_cast<size_t>(3 * s + 2), GetStringCash(t->prize), true);
            }
        }
        if (s < 3) {
            // In the current week, a block fades once its two days are past: slot 0 from
            // Wednesday, slot 1 from Friday, slot 2 on Sunday. Example: Thursday (4) fades slots 0
            // and 1.
            const int w = WeekdayFrom1To7();
            if ((s == 0 && w > 1) || (s == 1 && w > 3) || (s == 2 && w > 5)) FadeSlot(s);
        }
    }
    // A tournament in play today is locked. Pressing its faded slot opens the tournament screen
    // instead.
    if (planner[0] > 100 && TVirodo_Tournament::MatchToday() == 1) FadeSlot(0);
    // A tournament that also fills next week's first slot takes on slot 0's fade.
    if (planner[3] > 100 && planner[3] == planner[0] && btn_Planner[0] && btn_Planner[3]) {
        btn_Planner[3]->SetAlpha(btn_Planner[0]->gAlpha);
    }
    return 0;
}

int TScreen_Home::ButtonPlanner(int slot) {
    AppLog("ButtonPlanner:" + std::to_string(slot));
    // Only the twelve shown slots, 0..11, can be chosen.
    if (!gMyProfile || slot < 0 || slot > 11) return 0;
    auto& planner = gMyProfile->planner;
    qor_TButton* button = btn_Planner[static_cast<size_t>(slot)];
    // A faded slot cannot be changed. For a tournament it only opens that tournament's screen.
    if (button && button->gAlpha < 1.0f) {
        if (planner[static_cast<size_t>(slot)] > 100) {
            TScreen_Tournament::SetUpScreen_Tournament(planner[static_cast<size_t>(slot)] - 100);
        }
        return 0;
    }
    // The week of the slot's column, counted from the current week.
    const int week = GetWeekOfTheYear(gMyProfile->dateGame) + slot / 3;
    const int code = DoSpendTimeMessageBox(week);
    if (code < 0) return 0;
    // The tour finals are refused to players ranked below 8th.
    if (code == gTourFinalsId + 100) {
        const auto player = gMyProfile->GetPlayer();
        if (player && player->rank > 8) {
            DoMessage("CMESSAGE_TOURFINALS8", 0);
            return 0;
        }
    }
    if (code > 100) {
        // A tournament fills all three slots of its week. With more than 64 entrants it also fills
        // the next week's three. Example: slot 4 gives first = 3 and sets 3..5, plus 6..8 when
        // large. From the last column this reaches slots 12..14, which NewWeek later shifts into
        // view.
        const size_t first = static_cast<size_t>(3 * (slot / 3));
        planner[first] = planner[first + 1] = planner[first + 2] = code;
        const auto t = TVirodo_Tournament::GetTournamentById(code - 100);
        if (t && t->entrants > 64) planner[first + 3] = planner[first + 4] = planner[first + 5] = code;
    } else {
        const int old = planner[static_cast<size_t>(slot)];
        // Replacing a tournament clears every slot that holds it, in this week and the next, back
        // to rest before this slot takes the new code.
        if (old > 100) {
            for (int& p : planner) {
                if (p == old) p = 0;
            }
        }
        planner[static_cast<size_t>(slot)] = code;
    }
    SetUpPanel_Planner();
    return 0;
}

int TScreen_Home::DoSpendTimeMessageBox(int week) {
    plat::FlushKeys();
    bMessageBoxIsUp = 1;
    const int current = GetWeekOfTheYear(gMyProfile->dateGame);
    // Each tournament button starts faded with the placeholder. Only a button filled below at full
    // alpha can be chosen.
    for (size_t k = 0; k < 3; ++k) {
        if (btn_SpendTime_Tournament[k]) {
            btn_SpendTime_Tournament[k]->SetAlpha(0.5f);
            btn_SpendTime_Tournament[k]->SetImage(imgPlanner_0);
        }
    }
    for (qor_TLabel* label : lbl_SpendTime_Details) {
        if (label) label->Hide();
    }
    size_t k = 0;
    for (const auto& t : TVirodo_Tournament::GetTournamentListByWeek(week)) {
        if (!t) continue;
        // Only three tournament buttons exist; any further tournament that week is logged and left
        // out.
        if (k >= 3) {
            AppLog("Spend-time chooser: no button for tournament " + std::to_string(t->id));
            continue;
        }
        if (qor_TButton* button = btn_SpendTime_Tournament[k]) {
            // A tournament can be chosen if its week is after the current one, or on a Monday.
            // Example: opening the chooser for the current week on Wednesday leaves its
            // tournaments faded.
            if (gMyProfile->dateGame.GetWeekday() == 1 || t->week > current) button->SetAlpha(1.0f);
            button->SetImage(t->GetTournamentImage(1));
        }
        std::string place = t->town + ", " + t->nation;
        // A place longer than 22 characters is rebuilt from the first 11 characters of town and
        // nation.
        if (place.size() > 22) place = t->town.substr(0, 11) + ", " + t->nation.substr(0, 11);
        // The three lines of button k are labels 3k, 3k + 1 and 3k + 2: place, length in weeks,
        // prize.
        const std::string texts[3] = {place, t->GetStringNumberOfWeeks(), GetStringCash(t->prize)};
        for (size_t j = 0; j < 3; ++j) {
            if (qor_TLabel* label = lbl_SpendTime_Details[3 * k + j]) {
                label->SetText(texts[j]);
                label->Show();
            }
        }
        ++k;
    }

    // -1 means "no answer yet"; the loop below runs until a button or Escape sets another value.
    int result = -1;
    if (spendTimeResponder) {
        result = spendTimeResponder(week);
    } else if (pan_SpendTime && pan_MessageBoxBack) {
        pan_MessageBoxBack->SetAlpha(0.5f);
        pan_MessageBoxBack->SetDimensions(gScreenW + 20, gScreenH + 20);
        pan_MessageBoxBack->PositionGadget(-10, -10);
        pan_SpendTime->SetAlpha(1.0f);
        pan_SpendTime->PositionGadget(static_cast<int>(gScreenW / 2 - pan_SpendTime->gW / 2),
                                      static_cast<int>(gScreenH / 2 - pan_SpendTime->gH / 2));
        qor_OpenPopUp("pan_messageboxback");
        qor_OpenPopUp("pan_spendtime");
        const std::pair<qor_TButton*, int> activities[] = {
            {btn_SpendTime_Cancel, -2}, {btn_SpendTime_Resting, 0}, {btn_SpendTime_Training, 5},
            {btn_SpendTime_Shopping, 6}, {btn_SpendTime_Casino, 3}, {btn_SpendTime_Racing, 4},
            {btn_SpendTime_Driving, 2}, {btn_SpendTime_Darts, 1},
        };
        while (result == -1) {
            DrawModalFrame();
            // Escape cancels with -2, the value ButtonPlanner ignores.
            if (plat::KeyHit(27) > 0) result = -2;
            while (qor_PollEvent() != 0) {
                const int id = qor_EventID();
                // Pop-up opening and closing only play a sound.
                if (id == EVENT_GADGETOPEN || id == EVENT_GADGETCLOSE) {
                    PlayInterfaceSound(snd_Open);
                    continue;
                }
                if (id != EVENT_GADGETSELECT) continue;
                PlayInterfaceSound(snd_SelectActivity);
                const qor_TGadget* source = qor_EventSource();
                for (const auto& [button, code] : activities) {
                    // Cancel maps to -2; every other activity button maps to its planner code.
                    if (button && source == button) result = code;
                }
                for (int b = 0; b < 3; ++b) {
                    qor_TButton* button = btn_SpendTime_Tournament[static_cast<size_t>(b)];
                    if (!button || source != button || button->gAlpha != 1.0f) continue;
                    // Only a full-alpha button counts. The tournament is looked up again by week
                    // and position b + 1, and 100 is added to give the planner code.
                    if (const auto t = TVirodo_Tournament::GetTournamentByWeek(week, b + 1)) result = t->id + 100;
                }
            }
        }
        qor_ClosePopUp("pan_spendtime");
        qor_ClosePopUp("pan_messageboxback");
    } else {
        AppLog("Spend-time chooser gadgets missing");
        // Without the pop-up's gadgets the chooser cancels rather than waiting for input that
        // cannot come.
        result = -2;
    }
    // Clears the chooser's leftover events so they do not reach the home screen.
    qor_FlushEvents();
    bMessageBoxIsUp = 0;
    return result;
}

int TScreen_Home::DrawPlannerHighLight() {
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    if (!gMyProfile || !can_Planner_HighLight) return 0;
    const int w = WeekdayFrom1To7();
    // Starts on row 0, which matches the planner buttons' y of 61 + 53 * row.
    can_Planner_HighLight->PositionGadget(10, 61);
    const auto player = gMyProfile->GetPlayer();
    // Outside a tournament it moves to the current block: Wednesday or Thursday to row 1 (114),
    // Friday or Saturday to row 2 (167). In a tournament it stays on row 0.
    if (player && player->tournament == 0) {
        if (w > 4) {
            can_Planner_HighLight->PositionGadget(10, 167);
        } else if (w > 2) {
            can_Planner_HighLight->PositionGadget(10, 114);
        }
    }
    // Nothing is drawn on Sunday (7).
    if (w < 7 && imgPlanner_HighLight) plat::DrawImage(imgPlanner_HighLight, 0, 0, 0);
    return 0;
}
