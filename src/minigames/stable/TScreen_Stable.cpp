// The stable screen ("screen_stable"): stalls, the player's horses and those for sale, buying, selling and
// treating; and the start-up binding of both stable screens.
#include "minigames/stable/StableGadgets.h"
#include "minigames/stable/TScreen_Stable.h"

#include "career/TCareerLinks.h"
#include "career/TProfile.h"
#include "career/TStableBlock.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TTable.h"
#include "minigames/stable/TStableLinks.h"
#include "platform/Audio.h"
#include "platform/Draw2D.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Drawing.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"
#include "shell/SharedImages.h"
#include "shell/SoundBank.h"

plat::ImagePtr TScreen_Stable::img_Grass;
std::array<plat::ImagePtr, 7> TScreen_Stable::img_Post;
std::array<plat::ImagePtr, 2> TScreen_Stable::img_Railing;
plat::ImagePtr TScreen_Stable::img_FinishLine;
plat::ImagePtr TScreen_Stable::img_Stable_Empty;
plat::ImagePtr TScreen_Stable::img_Stable_Full;

qor_TPanel* TScreen_Stable::pan_Nav = nullptr;
qor_TButton* TScreen_Stable::btn_Home = nullptr;
qor_TButton* TScreen_Stable::btn_Stable = nullptr;
qor_TButton* TScreen_Stable::btn_Race = nullptr;
qor_TPanel* TScreen_Stable::pan_Owned = nullptr;
qor_TButton* TScreen_Stable::btn_StableIncrease = nullptr;
qor_TButton* TScreen_Stable::btn_StableDecrease = nullptr;
qor_TCanvas* TScreen_Stable::can_MyStable = nullptr;
qor_TCanvas* TScreen_Stable::can_HorseOwned = nullptr;
qor_TPanel* TScreen_Stable::pan_BuyHorse = nullptr;
qor_TCanvas* TScreen_Stable::can_BuyHorse = nullptr;
qor_TLabel* TScreen_Stable::lbl_Owned = nullptr;
qor_TTable* TScreen_Stable::tbl_Owned = nullptr;
qor_TButton* TScreen_Stable::btn_SellHorse = nullptr;
qor_TButton* TScreen_Stable::btn_TreatHorse = nullptr;
qor_TButton* TScreen_Stable::btn_RaceHorse = nullptr;
qor_TTable* TScreen_Stable::tbl_BuyHorse = nullptr;
qor_TButton* TScreen_Stable::btn_BuyHorse = nullptr;
qor_TLabel* TScreen_Stable::lbl_RaceNumber = nullptr;
qor_TButton* TScreen_Stable::btn_Racing_BetTypeWin = nullptr;
qor_TButton* TScreen_Stable::btn_Racing_BetTypePlace = nullptr;
// Stake button 0 cancels the bet; buttons 1..7 are labelled and placed with STAKES[i].
std::array<qor_TButton*, 8> TScreen_Stable::btn_Racing_Stake{};
qor_TTable* TScreen_Stable::tbl_Racing_Runners = nullptr;

plat::ImagePtr TScreen_Stable::imgHorseOwned;
plat::ImagePtr TScreen_Stable::imgHorseSale;
float TScreen_Stable::strength_horseowned = 0.0f;
float TScreen_Stable::strength_horsesale = 0.0f;

std::function<void(int)> TStableLinks::showTitleProgress;
std::function<void()> TStableLinks::openHome;

using StableGadgets::Lit;
using StableGadgets::Message;
using StableGadgets::SetAlpha;

namespace {

// Finds a layout gadget by path and casts it. A missing gadget or one of the wrong type is logged
// and returns null, so the code around it tests each pointer before use.
template <class T>
T* Bind(const std::string& path) {
    T* gadget = dynamic_cast<T*>(qor_GetGadget(path));
    if (!gadget) AppLog("ERROR! >>>>>>>>>>>>>> Stable gadget missing from the layout: " + path);
    return gadget;
}

// Rebuilds a horse table with the horses of one owner state, dearest first, keeping the selected index.
void RefreshHorseTable(qor_TTable* table, int owned) {
    if (!table) return;
    // Keeps the selected row index, not the horse; after a buy or sale the same row may hold
    // another horse. A selection of -1 becomes row 0.
    const int selected = std::max(table->SelectedItem(), 0);
    table->ClearItems();
    // Sets the global sortby to 3 and re-sorts THorse::list itself by value, dearest first. The
    // shared list order changes as a side effect.
    THorse::sortby = 3;
    THorse::SortList(THorse::list, false);
    for (const THorsePtr& h : THorse::list) {
        // Pass -1 for horses on sale and 1 for the player's horses.
        if (h->m_Owned != owned) continue;
        table->AddItem({h->m_Name, h->GetStringEnergy(), h->GetStringHealth(), h->GetStringForm(),
                        GetStringCash(h->m_Prize), GetStringCash(h->GetValue())},
                       h->m_Id);
    }
    table->SelectItem(selected);
    table->ShowItem(selected);
}

// The picture and strength of the horse selected in a table; nothing changes when no horse is selected.
void UpdatePicture(const qor_TTable* table, plat::ImagePtr& picture, float& strength) {
    const THorsePtr horse = TScreen_Stable::SelectedHorse(table);
    if (!horse) {
        AppLog("NoHorse");
        return;
    }
    if (horse->m_Colour >= 1 && horse->m_Colour <= 4) {
        // The picture is reloaded from file on each selection change. A colour outside 1..4 keeps
        // the previous picture while the strength still updates.
        picture = LoadMyImage(gAppLoc + "Media/Images/Stable/Horse_" + std::to_string(horse->m_Colour) + ".png", -1);
    }
    strength = horse->m_Strength;
}

void DrawPicture(const qor_TCanvas* canvas, const plat::ImagePtr& picture, float strength) {
    ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, 3);
    // A null canvas gives a zero size.
    const float w = canvas ? canvas->gW : 0.0f;
    const float h = canvas ? canvas->gH : 0.0f;
    if (!picture) {
        plat::SetColor(64, 64, 64);
        plat::DrawRect(2.0f, 2.0f, w - 4.0f, h - 4.0f);
        plat::SetColor(255, 255, 255);
        return;
    }
    plat::DrawImageRect(picture, 2.0f, 2.0f, w - 4.0f, h - 4.0f);
    // Stars go 22 pixels apart along the top-left edge, each as a black backing image under a
    // yellow star.
    const int stars = TScreen_Stable::StarCount(strength);
    for (int i = 0; i < stars; ++i) {
        const float sx = 2.0f + 22.0f * static_cast<float>(i);
        plat::SetColor(0, 0, 0);
        if (imgStarBG) plat::DrawImage(imgStarBG, sx, 2.0f);
        plat::SetColor(255, 255, 0);
        if (imgStar) plat::DrawImage(imgStar, sx, 2.0f);
    }
    plat::SetColor(255, 255, 255);
}

}  // namespace

void TScreen_Stable::RegisterSaveBlock() {
    // Hands the stable save block its load, save and check callbacks.
    TStableBlock::Register([](plat::TStream* stream) { return LoadData(stream); },
                           [](plat::TStream& stream) { return SaveData(stream); },
                           [](const std::vector<std::string>& lines) { return CheckBlock(lines); });
}

int TScreen_Stable::Setup() {
    const std::string root = gAppLoc + "Media/Images/Stable/";
    img_Grass = plat::LoadImage(root + "Grass.png");
    img_Post[0] = plat::LoadImage(root + "FinishPost.png");
    // Slot 0 holds the finish post and slots 1..6 the numbered posts.
    for (int k = 1; k <= 6; ++k) img_Post[static_cast<size_t>(k)] = plat::LoadImage(root + "Post_" + std::to_string(k) + ".png");
    img_Railing[0] = plat::LoadImage(root + "Railing_01.png");
    img_Railing[1] = plat::LoadImage(root + "Railing_02.png");
    img_FinishLine = plat::LoadImage(root + "FinishLine.png");

    pan_Nav = Bind<qor_TPanel>("pan_stablenav");
    if (pan_Nav) {
        // Nav buttons are created in code, not bound. Stable and Race sit 116 and 74 pixels in
        // from the panel's right edge.
        btn_Home = qor_CreateImageButton("btn_StableHome", gAppLoc + "Skin/Graphics/Buttons/BtnHome.png", 10, 9, 32,
                                         32, pan_Nav);
        btn_Stable = qor_CreateImageButton("btn_StableStable", gAppLoc + "Skin/Graphics/Buttons/BtnStable.png",
                                           static_cast<int>(pan_Nav->gW - 116.0f), 9, 32, 32, pan_Nav);
        btn_Race = qor_CreateImageButton("btn_StableRace", gAppLoc + "Skin/Graphics/Buttons/BtnPlayRace.png",
                                         static_cast<int>(pan_Nav->gW - 74.0f), 9, 64, 32, pan_Nav);
    }
    pan_Owned = Bind<qor_TPanel>("pan_stableowned");
    btn_StableIncrease = Bind<qor_TButton>("pan_stableowned/btn_StableIncrease");
    btn_StableDecrease = Bind<qor_TButton>("pan_stableowned/btn_StableDecrease");
    if (pan_Owned) {
        can_MyStable = qor_CreateCanvas("can_Stable_MyStable", 10, 35, 365, 65, pan_Owned);
        can_HorseOwned = qor_CreateCanvas("can_Stable_HorseOwned", 10, 190, 175, 110, pan_Owned);
    }
    pan_BuyHorse = Bind<qor_TPanel>("pan_stablebuy");
    if (pan_BuyHorse) can_BuyHorse = qor_CreateCanvas("can_Stable_BuyHorse", 10, 35, 175, 110, pan_BuyHorse);
    lbl_Owned = Bind<qor_TLabel>("pan_stableowned/lbl_yourstable");
    tbl_Owned = Bind<qor_TTable>("pan_stableowned/tbl_yourstable");
    btn_SellHorse = Bind<qor_TButton>("pan_stableowned/btn_SellHorse");
    btn_TreatHorse = Bind<qor_TButton>("pan_stableowned/btn_TreatHorse");
    btn_RaceHorse = Bind<qor_TButton>("pan_stableowned/btn_RaceHorse");
    tbl_BuyHorse = Bind<qor_TTable>("pan_stablebuy/tbl_forsale");
    btn_BuyHorse = Bind<qor_TButton>("pan_stablebuy/btn_BuyHorse");
    lbl_RaceNumber = Bind<qor_TLabel>("pan_stablerace/lbl_nextrace");
    btn_Racing_BetTypeWin = Bind<qor_TButton>("pan_stablerace/btn_bet_win");
    btn_Racing_BetTypePlace = Bind<qor_TButton>("pan_stablerace/btn_bet_place");
    for (size_t i = 0; i < btn_Racing_Stake.size(); ++i) {
        btn_Racing_Stake[i] = Bind<qor_TButton>("pan_stablerace/btn_stake_" + std::to_string(i));
    }
    tbl_Racing_Runners = Bind<qor_TTable>("pan_stablerace/tbl_runners");
    img_Stable_Empty = LoadMyImage(gAppLoc + "Media/Images/Stable/Stable_Empty.png", -1);
    img_Stable_Full = LoadMyImage(gAppLoc + "Media/Images/Stable/Stable_Full.png", -1);
    if (can_MyStable) {
        can_MyStable->SetBackground(0);
        can_MyStable->SetDraw(DrawMyStable);
    }
    if (can_HorseOwned) {
        can_HorseOwned->SetBackground(1);
        can_HorseOwned->SetColour(0, 0, 0);
        can_HorseOwned->SetDraw(DrawHorseOwned);
    }
    if (can_BuyHorse) {
        can_BuyHorse->SetBackground(1);
        can_BuyHorse->SetColour(0, 0, 0);
        can_BuyHorse->SetDraw(DrawHorseSale);
    }
    // Stake 0 is labelled as the cancel action; the others show their cash amount.
    if (btn_Racing_Stake[0]) btn_Racing_Stake[0]->SetText(GetLocaleText("Cancel Bet"));
    for (size_t i = 1; i < btn_Racing_Stake.size(); ++i) {
        if (btn_Racing_Stake[i]) btn_Racing_Stake[i]->SetText(GetStringCash(STAKES[i]));
    }
    RegisterSaveBlock();
    return 0;
}

THorsePtr TScreen_Stable::SelectedHorse(const qor_TTable* table) {
    if (!table) return nullptr;
    // Each row's data is the horse id stored by RefreshHorseTable. A row out of range returns
    // null.
    const int row = table->SelectedItem();
    if (row < 0 || row >= table->CountItems()) return nullptr;
    return THorse::GetHorseById(table->GetData(row));
}

int TScreen_Stable::SetUpScreen_Stable() {
    qor_SetScreen("screen_stable", 1);
    TStableLinks::ShowTitleProgress(1);
    // Marks this screen by lighting Stable and dimming Race. It relights every action button, then
    // dims any that cannot act: increase at MAXSTALLS, decrease at 0 stalls, and sell, treat and
    // race with no horse owned. The handlers check Lit, which needs alpha 1, so a dimmed button
    // does nothing.
    SetAlpha(btn_Stable, 1.0f);
    SetAlpha(btn_Race, 0.5f);
    for (qor_TButton* b : {btn_StableIncrease, btn_StableDecrease, btn_SellHorse, btn_TreatHorse, btn_RaceHorse}) {
        SetAlpha(b, 1.0f);
    }
    const int stalls = gMyProfile ? gMyProfile->stablesize : 0;
    if (stalls >= MAXSTALLS) SetAlpha(btn_StableIncrease, 0.5f);
    if (stalls <= 0) SetAlpha(btn_StableDecrease, 0.5f);
    if (CountHorsesOwned() <= 0) {
        for (qor_TButton* b : {btn_SellHorse, btn_TreatHorse, btn_RaceHorse}) SetAlpha(b, 0.5f);
    }
    // The tables refresh before the pictures because the pictures read the tables' selections.
    RefreshTableForSale();
    RefreshTableOwned();
    UpdateHorseOwnedImage();
    UpdateHorseBuyImage();
    return 0;
}

int TScreen_Stable::RefreshTableForSale() {
    RefreshHorseTable(tbl_BuyHorse, -1);
    return 0;
}

int TScreen_Stable::RefreshTableOwned() {
    RefreshHorseTable(tbl_Owned, 1);
    return 0;
}

int TScreen_Stable::BuyHorse() {
    if (!gMyProfile) return 0;
    // A full stable is refused first. A buy then needs a horse still for sale, a yes from the
    // confirmation (Message 0 means no) and a successful UpdateCash before ownership changes. The
    // screen is rebuilt before achievement 30 is checked.
    if (CountHorsesOwned() >= gMyProfile->stablesize) {
        Message("CMESSAGE_STABLE_NOROOM", 0);
        return 0;
    }
    const THorsePtr horse = SelectedHorse(tbl_BuyHorse);
    if (!horse || horse->m_Owned != -1) return 0;
    const int price = horse->GetValue();
    if (Message("CMESSAGE_BUYHORSE", 1, std::string(), GetStringCash(price)) == 0) return 0;
    if (gMyProfile->UpdateCash(-price, 1) == 0) return 0;
    gMyProfile->horsespend += price;
    horse->m_Owned = 1;
    SetUpScreen_Stable();
    gMyProfile->CheckAchievement(30);
    return 0;
}

int TScreen_Stable::StableIncrease() {
    if (!Lit(btn_StableIncrease) || !gMyProfile) return 0;
    if (gMyProfile->stablesize >= MAXSTALLS) return 0;
    // Cash is compared with STALLCOST to show the no-funds message. UpdateCash can still refuse,
    // which stops the purchase.
    if (gMyProfile->cash < STALLCOST) {
        Message("CMESSAGE_NOFUNDS", 0);
        return 0;
    }
    if (Message("CMESSAGE_STABLEINCREASE", 1, std::string(), GetStringCash(STALLCOST)) == 0) return 0;
    if (gMyProfile->UpdateCash(-STALLCOST, 1) == 0) return 0;
    gMyProfile->horsespend += STALLCOST;
    gMyProfile->stablesize += 1;
    SetUpScreen_Stable();
    return 0;
}

int TScreen_Stable::StableDecrease() {
    if (!Lit(btn_StableDecrease) || !gMyProfile) return 0;
    if (gMyProfile->stablesize <= 0) return 0;
    // A stall can be removed only while one is empty: with 3 stalls and 3 horses, a horse must be
    // sold first.
    if (CountHorsesOwned() >= gMyProfile->stablesize) {
        Message("CMESSAGE_MUSTSELLHORSE", 0);
        return 0;
    }
    if (Message("CMESSAGE_STABLEDECREASE", 1) == 0) return 0;
    gMyProfile->stablesize -= 1;
    SetUpScreen_Stable();
    return 0;
}

int TScreen_Stable::SellHorse() {
    if (!Lit(btn_SellHorse) || !gMyProfile) return 0;
    const THorsePtr horse = SelectedHorse(tbl_Owned);
    if (!horse || horse->m_Owned != 1) return 0;
    const int price = horse->GetValue();
    if (Message("CMESSAGE_SELLHORSE", 1, std::string(), GetStringCash(price)) == 0) return 0;
    // The sale credits the value without checking UpdateCash's result. The horse moves to owner 0,
    // so it leaves both tables rather than returning to sale.
    gMyProfile->UpdateCash(price, 1);
    gMyProfile->horseearn += price;
    horse->m_Owned = 0;
    SetUpScreen_Stable();
    return 0;
}

int TScreen_Stable::TreatHorse() {
    if (!Lit(btn_TreatHorse) || !gMyProfile) return 0;
    const THorsePtr horse = SelectedHorse(tbl_Owned);
    if (!horse || horse->m_Owned != 1) return 0;
    // Health of 99.5 or more counts as healthy.
    if (horse->m_Health >= 99.5f) {
        Message("CMESSAGE_HORSEHEALTHY", 0);
        return 0;
    }
    // Treatment costs 100 per missing health point, truncated: health 72.5 costs 2750.
    const int cost = static_cast<int>((100.0f - horse->m_Health) * 100.0f);
    if (Message("CMESSAGE_TREATHORSE", 1, std::string(), GetStringCash(cost)) == 0) return 0;
    if (gMyProfile->UpdateCash(-cost, 1) == 0) return 0;
    gMyProfile->horsespend += cost;
    horse->m_Health = 100.0f;
    if (snd_SkillsUp) plat::PlaySound(snd_SkillsUp, chn_FX);
    SetUpScreen_Stable();
    return 0;
}

int TScreen_Stable::UpdateHorseOwnedImage() {
    UpdatePicture(tbl_Owned, imgHorseOwned, strength_horseowned);
    return 0;
}

int TScreen_Stable::UpdateHorseBuyImage() {
    UpdatePicture(tbl_BuyHorse, imgHorseSale, strength_horsesale);
    return 0;
}

int TScreen_Stable::StarCount(float strength) {
    int stars = 1;
    // One star plus one per bar exceeded, so 1..5 stars. Strength 70 gives 3; exactly 45 still
    // gives 1.
    for (float bar : {45.0f, 60.0f, 75.0f, 90.0f}) stars += strength > bar ? 1 : 0;
    return stars;
}

int TScreen_Stable::DrawHorseOwned() {
    DrawPicture(can_HorseOwned, imgHorseOwned, strength_horseowned);
    return 0;
}

int TScreen_Stable::DrawHorseSale() {
    DrawPicture(can_BuyHorse, imgHorseSale, strength_horsesale);
    return 0;
}

int TScreen_Stable::DrawMyStable() {
    const int owned = CountHorsesOwned();
    const int stalls = gMyProfile ? gMyProfile->stablesize : 0;
    ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, 3);
    // Draws MAXSTALLS slots 44 pixels apart. Bought stalls are white, the first owned ones full
    // and the rest empty; stalls not bought are drawn grey.
    for (int i = 0; i < MAXSTALLS; ++i) {
        const float sx = 10.0f + 44.0f * static_cast<float>(i);
        if (i < stalls) {
            plat::SetColor(255, 255, 255);
            const plat::ImagePtr& img = i < owned ? img_Stable_Full : img_Stable_Empty;
            if (img) plat::DrawImageRect(img, sx, 9.0f, 38.0f, 50.0f);
        } else {
            plat::SetColor(64, 64, 64);
            if (img_Stable_Empty) plat::DrawImageRect(img_Stable_Empty, sx, 9.0f, 38.0f, 50.0f);
        }
    }
    plat::SetColor(255, 255, 255);
    return 0;
}

// Finds the handler for the gadget that raised a GUI event and returns true when one runs. Null
// gadgets are skipped so a missing one never matches.
bool TScreen_Stable::RouteSelection(const qor_TGadget* source) {
    if (!source) return false;
    struct Route {
        const qor_TGadget* gadget;
        int (*handler)();
    };
    const Route routes[] = {
        {btn_Home, ButtonHome},
        {btn_Stable, SetUpScreen_Stable},
        {btn_Race, ButtonRace},
        {btn_StableIncrease, StableIncrease},
        {btn_StableDecrease, StableDecrease},
        {btn_BuyHorse, BuyHorse},
        {btn_SellHorse, SellHorse},
        {btn_TreatHorse, TreatHorse},
        {btn_RaceHorse, RaceHorse},
        {tbl_Owned, UpdateHorseOwnedImage},
        {tbl_BuyHorse, UpdateHorseBuyImage},
    };
    for (const Route& r : routes) {
        if (r.gadget && source == r.gadget) {
            r.handler();
            return true;
        }
    }
    // Bet-type and stake buttons are checked after the table because their handlers take an
    // argument.
    if (btn_Racing_BetTypeWin && source == btn_Racing_BetTypeWin) {
        RefreshBetTypeButtons(0);
        return true;
    }
    if (btn_Racing_BetTypePlace && source == btn_Racing_BetTypePlace) {
        RefreshBetTypeButtons(1);
        return true;
    }
    for (size_t i = 0; i < btn_Racing_Stake.size(); ++i) {
        if (btn_Racing_Stake[i] && source == btn_Racing_Stake[i]) {
            // Stake button i places a bet of STAKES[i], including button 0, the cancel button.
            PlaceBet(STAKES[i]);
            return true;
        }
    }
    return false;
}
