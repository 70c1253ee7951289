/*
 * Builds and drives the training screen. SetUp creates the gym and training-game image buttons on
 * a shared five-a-row grid, plus the skill canvases, then reads the tuning values. SetUpScreen
 * recolours and fades the buttons each time the screen is shown. The alpha it leaves on a button
 * is what UseGym and DoTraining later check to allow or refuse an action, so SetUpScreen must have
 * run before either. Both actions spend the human player's energy, set trainingdone and then rerun
 * SetUpScreen. The human's player is looked up from the profile id on every use rather than held.
 */
#include "screens/TScreen_Training.h"

#include <algorithm>
#include <string>

#include "career/TProfile.h"
#include "career/TShopItem.h"
#include "career/TVirodo_Player.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TProgressBar.h"
#include "match/TEngine_Match.h"
#include "platform/Audio.h"
#include "screens/EngineRun.h"
#include "screens/MessageBox.h"
#include "screens/ScreenFind.h"
#include "screens/SkillStars.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Options.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Formatting.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "shell/SoundBank.h"
#include "shell/Tuning.h"

int TScreen_Training::trainingdone = 0;
qor_TPanel* TScreen_Training::pan_Gym = nullptr;
qor_TPanel* TScreen_Training::pan_TrainingGames = nullptr;
qor_TPanel* TScreen_Training::pan_Abilities = nullptr;
qor_TProgressBar* TScreen_Training::prg_Energy = nullptr;
std::array<qor_TButton*, 10> TScreen_Training::btn_GymBuy{};
std::array<qor_TButton*, 5> TScreen_Training::btn_TrainingGames{};
std::array<qor_TCanvas*, 7> TScreen_Training::prg_Ability{};
float TScreen_Training::gTrainingEnergyCost = 0.0f;
std::array<int, 10> TScreen_Training::gymEnergyCost{};
std::array<int, 10> TScreen_Training::gymSpeedGain{};
std::array<int, 10> TScreen_Training::gymStaminaGain{};

namespace {

// The skill each training game drills: 1 serve, 2 forehand, 3 backhand, 4 volley, 5 spin.
constexpr std::array<int TVirodo_Player::*, 5> kGameSkill{&TVirodo_Player::abServe, &TVirodo_Player::abForehand,
                                                          &TVirodo_Player::abBackhand, &TVirodo_Player::abVolley,
                                                          &TVirodo_Player::abSpin};

// Null when no profile is loaded; otherwise whatever GetPlayerById gives for the profile's id, so
// every caller checks the result.
std::shared_ptr<TVirodo_Player> Human() {
    return gMyProfile ? TVirodo_Player::GetPlayerById(gMyProfile->id) : nullptr;
}

// Where button k of the shared grid stands: five a row, 100 apart, rows 102 apart.
void GridPosition(int k, int& x, int& y) {
    // Example: k = 5 steps x through 110, 210, 310 and 410 to 510, which is past 500, so it wraps
    // to (10, 134); k = 7 gives (210, 134). Both panels use the same positions, so gym item k and
    // training game k sit at the same place.
    x = 10;
    y = 32;
    for (int i = 0; i < k; ++i) {
        x += 100;
        if (x > 500) {
            x = 10;
            y += 102;
        }
    }
}

// The exact float test holds because the shown code only ever sets these buttons to 1.0f or 0.5f.
// A missing button counts as not available.
bool FullAlpha(const qor_TButton* button) {
    return button != nullptr && button->gAlpha == 1.0f;
}

void SetAlpha(qor_TButton* button, float alpha) {
    if (button) button->SetAlpha(alpha);
}

}  // namespace

int TScreen_Training::SetUp() {
    pan_Gym = FindGadget<qor_TPanel>("pan_traininggym");
    pan_TrainingGames = FindGadget<qor_TPanel>("pan_traininggames");
    // Names count from 0 and images from 1. Only the first five places also get a training-game
    // button.
    for (int k = 0; k < 10; ++k) {
        int x = 0;
        int y = 0;
        GridPosition(k, x, y);
        const std::string n = std::to_string(k);
        if (pan_Gym) {
            btn_GymBuy[static_cast<size_t>(k)] = qor_CreateImageButton(
                "btn_GymBuy" + n, gAppLoc + "Skin/Graphics/Buttons/Gym_" + std::to_string(k + 1) + ".png", x, y, 94,
                78, pan_Gym);
        }
        if (k < 5 && pan_TrainingGames) {
            btn_TrainingGames[static_cast<size_t>(k)] = qor_CreateImageButton(
                "btn_TrainingGames" + n,
                gAppLoc + "Skin/Graphics/Buttons/Training_" + std::to_string(k + 1) + ".png", x, y, 95, 145,
                pan_TrainingGames);
        }
    }
    pan_Abilities = FindGadget<qor_TPanel>("pan_abilities");
    prg_Energy = FindGadget<qor_TProgressBar>("pan_abilities/prg_energy");
    // The canvases are stacked 55 pixels apart from y 26. k is captured by value, so each canvas
    // draws its own row. The human is looked up at draw time, so the rows follow whichever career
    // is loaded.
    for (size_t k = 0; k < prg_Ability.size(); ++k) {
        prg_Ability[k] = pan_Abilities ? qor_CreateCanvas("prg_Ability" + std::to_string(k + 1), 10,
                                                          26 + 55 * static_cast<int>(k), 237, 55, pan_Abilities)
                                       : nullptr;
        if (!prg_Ability[k]) continue;
        prg_Ability[k]->SetBackground(0);
        prg_Ability[k]->SetDraw([k] {
            const std::shared_ptr<TVirodo_Player> human = Human();
            DrawSkillRow(kSkillRows[k], human.get(), 1, -1);
            return 0;
        });
    }
    ReadTuning();
    return 0;
}

int TScreen_Training::ReadTuning() {
    gTrainingEnergyCost = EngineTuning("trainingenergycost", 0, 100);
    for (int k = 0; k < 10; ++k) {
        const std::string n = std::to_string(k);
        const size_t i = static_cast<size_t>(k);
        // The numbered keys 0 to 9 line up with the gym button indices. The returned values are
        // truncated to int.
        gymEnergyCost[i] = static_cast<int>(EngineTuning("gymenergycost_" + n, 0, 100));
        gymSpeedGain[i] = static_cast<int>(EngineTuning("gymspeedgain_" + n, 0, 100));
        gymStaminaGain[i] = static_cast<int>(EngineTuning("gymstaminagain_" + n, 0, 100));
    }
    return 0;
}

void TScreen_Training::NewCareer() {
    trainingdone = 0;
}

int TScreen_Training::SetUpScreen() {
    AppLog("SetUpScreen_Training");
    qor_SetScreen("screen_training", 1);
    TScreen_HeaderNavDate::ShowTitleProgress(1);
    SetUpPanel_GymItems();
    SetUpPanel_Abilities();
    // a is the alpha for owned gym items and for all training games: 1 while today's training is
    // open, 0.5 once it is done. The nav-bar play button shows only in the second case.
    float a = 1.0f;
    qor_TButton* play = TScreen_HeaderNavDate::btn_NavBar_Play;
    if (play) play->Hide();
    if (trainingdone == 1) {
        a = 0.5f;
        if (play) play->Show();
    }
    for (int k = 0; k < 10; ++k) {
        qor_TButton* b = btn_GymBuy[static_cast<size_t>(k)];
        // The item is looked up from list 3 at place k.
        std::shared_ptr<TShopItem> item = TShopItem::GetSelectedItemFromList(k, 3);
        if (!b) continue;
        if (!item) {
            // No catalogue item at this place: nothing to buy or use.
            b->SetAlpha(0.5f);
            b->gTip.clear();
        } else if (item->m_Owned == 0) {
            b->SetAlpha(1.0f);
            b->gTip = MessageText("CMESSAGE_CLICKTOBUY", "", GetStringCash(item->m_Value));
        } else {
            b->SetAlpha(a);
            b->gTip.clear();
        }
    }
    // This must come before SetUpTrainingButtons, which only fades locked games. Otherwise the 1.0
    // set here would undo the lock.
    for (qor_TButton* b : btn_TrainingGames) SetAlpha(b, a);
    SetUpTrainingButtons();
    return 0;
}

int TScreen_Training::SetUpPanel_GymItems() {
    for (int k = 0; k < 10; ++k) {
        qor_TButton* b = btn_GymBuy[static_cast<size_t>(k)];
        if (!b) continue;
        std::shared_ptr<TShopItem> item = TShopItem::GetSelectedItemFromList(k, 3);
        if (item && item->m_Owned != 0) {
            // Owned items are shown in full colour. Unowned or missing ones are darkened to 32,
            // 32, 32.
            b->SetColour(255, 255, 255);
        } else {
            b->SetColour(32, 32, 32);
        }
    }
    return 0;
}

int TScreen_Training::SetUpTrainingButtons() {
    const std::shared_ptr<TVirodo_Player> p = Human();
    if (!p) return 0;
    // Each game opens once the skill of the game before it is at least 1; the serve game is always open.
    int firstLocked = 5;
    // Game n + 1 (button n) needs game n's skill. Example: serve 3 and forehand 0 stop the loop at
    // n = 2, so buttons 2 to 4 (backhand, volley, spin) fade. With no zero skill among the first
    // four, firstLocked stays 5 and nothing fades.
    for (int n = 1; n < 5; ++n) {
        if ((*p).*kGameSkill[static_cast<size_t>(n - 1)] == 0) {
            firstLocked = n;
            break;
        }
    }
    for (int i = firstLocked; i < 5; ++i) SetAlpha(btn_TrainingGames[static_cast<size_t>(i)], 0.5f);
    return 0;
}

int TScreen_Training::SetUpPanel_Abilities() {
    const std::shared_ptr<TVirodo_Player> p = Human();
    if (p) FillEnergyBar(prg_Energy, p->energy);
    return 0;
}

int TScreen_Training::UseGym(int k) {
    AppLog("UseGym:" + std::to_string(k));
    // An index outside 0..9 does nothing.
    if (k < 0 || k >= 10) return 0;
    const size_t i = static_cast<size_t>(k);
    const std::shared_ptr<TVirodo_Player> p = Human();
    if (!p || !gMyProfile) return 0;
    // A faded gym button means an owned item on a day with training done, or no item at all. Both
    // get the train-once message.
    if (!FullAlpha(btn_GymBuy[i])) {
        DoMessage("CMESSAGE_TRAINONCE", 0);
        return 0;
    }
    if (p->energy < static_cast<float>(gymEnergyCost[i])) {
        DoMessage("CMESSAGE_ENERGYLOW", 0);
        return 0;
    }
    const int s = gymSpeedGain[i];
    const int t = gymStaminaGain[i];
    std::string key = "CMESSAGE_USEGYM_SPEED";
    // One gain shows half its value in stars; both together show their mean halved. Example: s = 2
    // and t = 4 give 6 / 4 = 1.5, shown as "1.5".
    float stars = static_cast<float>(s) / 2.0f;
    if (s > 0 && t > 0) {
        key = "CMESSAGE_USEGYM_SPEEDSTAMINA";
        stars = static_cast<float>(s + t) / 4.0f;
    } else if (t > 0) {
        key = "CMESSAGE_USEGYM_STAMINA";
        stars = static_cast<float>(t) / 2.0f;
    }
    // Nothing changes unless the confirmation returns 1.
    if (DoMessage(key, 1, GetFloatAsString(stars, 1), "", "", std::to_string(gymEnergyCost[i])) != 1) return 0;
    p->abSpeed += s;
    p->abStamina += t;
    p->energy -= static_cast<float>(gymEnergyCost[i]);
    if (snd_SkillsUp) plat::PlaySound(snd_SkillsUp, chn_FX);
    const int today = gMyProfile->dateGame.GetJulian();
    if (s > 0) gMyProfile->lastgym_speed = today;
    if (t > 0) gMyProfile->lastgym_stamina = today;
    // The achievement is checked on every use that reaches 20, not only the first. The value is
    // then capped at 20.
    if (p->abSpeed >= 20) {
        gMyProfile->CheckAchievement(41);
        p->abSpeed = 20;
    }
    if (p->abStamina >= 20) {
        gMyProfile->CheckAchievement(42);
        p->abStamina = 20;
    }
    trainingdone = 1;
    SetUpScreen();
    return 0;
}

int TScreen_Training::TrainingCost(int difficulty) {
    // Doubling before truncating keeps a half point. Example: a cost of 7.5 gives 15 on difficulty
    // 3 and 7 otherwise.
    if (difficulty == 3) return static_cast<int>(gTrainingEnergyCost * 2.0f);
    return static_cast<int>(gTrainingEnergyCost);
}

int TScreen_Training::DoTraining(int n) {
    if (n < 1 || n > 5) return 0;
    if (trainingdone == 1) {
        DoMessage("CMESSAGE_TRAINONCE", 0);
        return 0;
    }
    // The button is faded when today's game is locked by skill.
    if (!FullAlpha(btn_TrainingGames[static_cast<size_t>(n - 1)])) return 0;
    const std::shared_ptr<TVirodo_Player> p = Human();
    if (!p || !gMyProfile) return 0;
    const int c = TrainingCost(TScreen_Options::difficulty);
    if (p->energy < static_cast<float>(c)) {
        DoMessage("CMESSAGE_ENERGYLOW", 0);
        return 0;
    }
    // The drill runs one level above the skill it trains, capped at 20, so skills 19 and 20 both
    // train at level 20.
    const int level = std::min((*p).*kGameSkill[static_cast<size_t>(n - 1)] + 1, 20);
    TEngine_Match::SetUpMatch(p, 1, nullptr, 0, 1, nullptr, n, level);
    // The engine runs only when gEngineMode is nonzero, but the energy below is spent either way.
    if (gEngineMode != 0) RunEngine();
    p->energy -= static_cast<float>(c);
    // The achievement needs the five stroke skills to sum to exactly 100.
    if (p->abForehand + p->abBackhand + p->abServe + p->abVolley + p->abSpin == 100) {
        gMyProfile->CheckAchievement(40);
    }
    trainingdone = 1;
    SetUpScreen();
    return 0;
}
