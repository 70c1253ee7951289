/*
 * Carries out the career model's requests through the screens' own static gadgets and state.
 * Message shows the real message box and keeps the text it showed, and the other overrides refresh
 * a screen or read a value from the options, sponsors, achievements or new-player screen.
 */
#include "screens/TScreenLinks.h"

#include "career/TProfile.h"
#include "gui/SharedGadgets.h"
#include "gui/qor_TLabel.h"
#include "screens/MessageBox.h"
#include "screens/TScreen_Achievements.h"
#include "screens/TScreen_Finances.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_NewPlayer.h"
#include "screens/TScreen_Options.h"
#include "screens/TScreen_Sponsors.h"
#include "screens/TScreen_Training.h"

int TScreenLinks::Message(const std::string& key, int kind, const std::string& item, const std::string& amount) {
    const int answer = DoMessage(key, kind, item, std::string(), std::string(), amount, 0);
    // What the box showed, as the sponsor offers store it in the news.
    lastText = lbl_MessageBox_Description ? lbl_MessageBox_Description->GetText() : MessageText(key, item, amount);
    return answer;
}

void TScreenLinks::ShowTitleProgress() {
    // -1 keeps the bar's current mode and only redraws its content.
    TScreen_HeaderNavDate::ShowTitleProgress(-1);
}

void TScreenLinks::RefreshFinances() {
    TScreen_Finances::SetUpScreen();
}

void TScreenLinks::RefreshTraining() {
    TScreen_Training::SetUpScreen();
}

std::string TScreenLinks::SponsorName(int category) {
    // A category outside the sponsor name table gives an empty name.
    if (category < 0 || category >= static_cast<int>(TScreen_Sponsors::sponsor_Name.size())) return {};
    return TScreen_Sponsors::sponsor_Name[static_cast<size_t>(category)];
}

plat::ImagePtr TScreenLinks::AchievementImage() {
    return TScreen_Achievements::imgAchievementYes;
}

void TScreenLinks::RefreshHome() {
    // The home screen is only rebuilt while a career profile is loaded.
    if (gMyProfile) TScreen_Home::SetUpScreen();
}

float TScreenLinks::SoundFxVolume() {
    return TScreen_Options::vol_SoundFX;
}

int TScreenLinks::Difficulty() {
    return TScreen_Options::difficulty;
}

void TScreenLinks::NewPlayerLooks(int& skin, int& hair, int& height) {
    skin = TScreen_NewPlayer::skincol;
    hair = TScreen_NewPlayer::haircol;
    height = TScreen_NewPlayer::height;
}
