/*
 * Builds the finances screen: the balance by source, the asset totals, the lifestyle bar and the
 * car and property shop. SetUp runs once, creating ten image buttons on each shop panel and
 * finding the labels, and SetUpScreen refreshes every panel from gMyProfile and the shop catalogue
 * each time the screen opens. Every gadget pointer can be null, and each step checks it before
 * use. Item type 1 is vehicles, 2 is property and 3 is the gym, judging by the balance rows that
 * use them. Position i of a type's list drives element i of that type's button and label arrays.
 */
#include "screens/TScreen_Finances.h"

#include <string>

#include "career/TProfile.h"
#include "career/TShopItem.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TProgressBar.h"
#include "gui/qor_TTable.h"
#include "screens/ScreenFind.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"

qor_TPanel* TScreen_Finances::pan_Cars = nullptr;
qor_TPanel* TScreen_Finances::pan_Property = nullptr;
std::array<qor_TButton*, 10> TScreen_Finances::btn_CarsBuy{};
std::array<qor_TLabel*, 10> TScreen_Finances::lbl_Cars{};
std::array<qor_TButton*, 10> TScreen_Finances::btn_PropertyBuy{};
std::array<qor_TLabel*, 10> TScreen_Finances::lbl_Property{};
qor_TPanel* TScreen_Finances::pan_Balance = nullptr;
qor_TTable* TScreen_Finances::tbl_Balance = nullptr;
qor_TLabel* TScreen_Finances::lbl_Balance = nullptr;
qor_TProgressBar* TScreen_Finances::prg_Lifestyle = nullptr;
qor_TLabel* TScreen_Finances::lbl_Lifestyle = nullptr;
qor_TLabel* TScreen_Finances::lbl_AssetsCash1 = nullptr;
qor_TLabel* TScreen_Finances::lbl_AssetsCash2 = nullptr;
qor_TLabel* TScreen_Finances::lbl_AssetsVehicles1 = nullptr;
qor_TLabel* TScreen_Finances::lbl_AssetsVehicles2 = nullptr;
qor_TLabel* TScreen_Finances::lbl_AssetsProperties1 = nullptr;
qor_TLabel* TScreen_Finances::lbl_AssetsProperties2 = nullptr;
qor_TLabel* TScreen_Finances::lbl_AssetsAll1 = nullptr;
qor_TLabel* TScreen_Finances::lbl_AssetsAll2 = nullptr;

namespace {

using F = TScreen_Finances;

// Every label write goes through here, so a label missing from the layout is simply skipped.
void SetText(qor_TLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

int Owned(int type) {
    // The owned items' total value is truncated to a whole amount before it is shown or summed.
    return static_cast<int>(TShopItem::GetValueOfItemsOwned(type));
}

}  // namespace

int TScreen_Finances::SetUp() {
    pan_Cars = FindGadget<qor_TPanel>("pan_financescars");
    pan_Property = FindGadget<qor_TPanel>("pan_financesproperty");
    for (int p = 0; p < 10; ++p) {
        const size_t i = static_cast<size_t>(p);
        // The buttons form two rows of five: position 7 sits at x = 10+100*2 = 210 and y = 30+98*1
        // = 128.
        const int x = 10 + 100 * (p % 5);
        const int y = 30 + 98 * (p / 5);
        // Image files and locale keys count from 1, while the button names count from 0, so
        // btn_CarsBuy0 shows Vehicle_1.png.
        const std::string n = std::to_string(p + 1);
        // A button is created only when its panel exists, but its label is looked up either way.
        if (pan_Cars) {
            btn_CarsBuy[i] = qor_CreateImageButton("btn_CarsBuy" + std::to_string(p),
                                                   gAppLoc + "Skin/Graphics/Buttons/Vehicle_" + n + ".png", x, y, 94,
                                                   68, pan_Cars);
        }
        lbl_Cars[i] = FindGadget<qor_TLabel>("pan_financescars/lbl_vehicle" + n);
        SetText(lbl_Cars[i], GetLocaleText("vehicle_" + n));
        if (pan_Property) {
            btn_PropertyBuy[i] = qor_CreateImageButton("btn_PropertyBuy" + std::to_string(p),
                                                       gAppLoc + "Skin/Graphics/Buttons/Property_" + n + ".png", x, y,
                                                       94, 68, pan_Property);
        }
        lbl_Property[i] = FindGadget<qor_TLabel>("pan_financesproperty/lbl_property" + n);
        SetText(lbl_Property[i], GetLocaleText("property_" + n));
    }
    pan_Balance = FindGadget<qor_TPanel>("pan_financesbalance");
    tbl_Balance = FindGadget<qor_TTable>("pan_financesbalance/tbl_finances");
    lbl_Balance = FindGadget<qor_TLabel>("pan_financesbalance/lbl_total");
    prg_Lifestyle = FindGadget<qor_TProgressBar>("pan_financeslifestyle/prg_lifestyle");
    lbl_Lifestyle = FindGadget<qor_TLabel>("pan_financeslifestyle/lbl_lifestyle");
    lbl_AssetsCash1 = FindGadget<qor_TLabel>("pan_financesassets/lbl_cash1");
    lbl_AssetsCash2 = FindGadget<qor_TLabel>("pan_financesassets/lbl_cash2");
    lbl_AssetsVehicles1 = FindGadget<qor_TLabel>("pan_financesassets/lbl_vehicles1");
    lbl_AssetsVehicles2 = FindGadget<qor_TLabel>("pan_financesassets/lbl_vehicles2");
    lbl_AssetsProperties1 = FindGadget<qor_TLabel>("pan_financesassets/lbl_properties1");
    lbl_AssetsProperties2 = FindGadget<qor_TLabel>("pan_financesassets/lbl_properties2");
    lbl_AssetsAll1 = FindGadget<qor_TLabel>("pan_financesassets/lbl_assets1");
    lbl_AssetsAll2 = FindGadget<qor_TLabel>("pan_financesassets/lbl_assets2");
    return 0;
}

int TScreen_Finances::SetUpScreen() {
    AppLog("SetUpScreen_Finances");
    qor_SetScreen("screen_finances", 1);
    TScreen_HeaderNavDate::ShowTitleProgress(1);
    // The screen switch and the cash bar happen even without a profile; only the panels need one.
    if (!gMyProfile) return 0;
    SetUpPanel_Balance();
    SetUpPanel_Assets();
    SetUpPanel_Lifestyle();
    SetUpPanel_ShopItems();
    return 0;
}

int TScreen_Finances::SetUpPanel_Balance() {
    if (!tbl_Balance || !gMyProfile) return 0;
    const TProfile& p = *gMyProfile;
    tbl_Balance->ClearItems();
    const std::string none;
    auto cash = [](int amount) { return GetStringCash(amount); };
    tbl_Balance->AddItem({GetLocaleText("Prize Money"), cash(p.prizeearnings), none}, 0);
    tbl_Balance->AddItem({GetLocaleText("Sponsorship"), cash(p.sponsorearnings), none}, 0);
    // The columns are the source, the money in and the money out, and the none string leaves a
    // cell empty.
    tbl_Balance->AddItem({GetLocaleText("Gambling"), cash(p.gamblingwin), cash(p.gamblingspend)}, 0);
    tbl_Balance->AddItem({GetLocaleText("Gym"), none, cash(Owned(3))}, 0);
    tbl_Balance->AddItem({GetLocaleText("Vehicles"), none, cash(Owned(1))}, 0);
    tbl_Balance->AddItem({GetLocaleText("Property"), none, cash(Owned(2))}, 0);
    tbl_Balance->AddItem({GetLocaleText("Stables"), cash(p.horseearn), cash(p.horsespend)}, 0);
    tbl_Balance->AddItem({GetLocaleText("Other"), cash(p.othermoney), none}, 0);
    // The total adds the income column and subtracts the spending column: 5000 in prizes, 1000 in
    // sponsors and 800 spent on vehicles give 5200.
    const int balance = p.prizeearnings + p.sponsorearnings + p.gamblingwin - p.gamblingspend - Owned(3) - Owned(1) -
                        Owned(2) + p.horseearn - p.horsespend + p.othermoney;
    SetText(lbl_Balance, GetLocaleText("finances_Balance") + " " + GetStringCash(balance));
    return 0;
}

int TScreen_Finances::SetUpPanel_Assets() {
    if (!gMyProfile) return 0;
    SetText(lbl_AssetsCash1, GetLocaleText("Cash") + ":");
    SetText(lbl_AssetsVehicles1, GetLocaleText("Vehicles") + ":");
    SetText(lbl_AssetsProperties1, GetLocaleText("Property") + ":");
    SetText(lbl_AssetsAll1, GetLocaleText("Total") + ":");
    SetText(lbl_AssetsCash2, GetStringCash(gMyProfile->cash));
    SetText(lbl_AssetsVehicles2, GetStringCash(Owned(1)));
    SetText(lbl_AssetsProperties2, GetStringCash(Owned(2)));
    // The asset total counts cash, vehicles and property; gym items are left out.
    SetText(lbl_AssetsAll2, GetStringCash(gMyProfile->cash + Owned(1) + Owned(2)));
    return 0;
}

const char* TScreen_Finances::LifestyleKey(int v) {
    // Bands are tested from the top down, so 75 reads as Extravagant, 10 as Unremarkable, and 9 or
    // any negative score as Ordinary.
    if (v >= 90) return "lifestyle_SuperStar";
    if (v >= 70) return "lifestyle_Extravagant";
    if (v >= 50) return "lifestyle_Rich";
    if (v >= 30) return "lifestyle_Comfortable";
    if (v >= 10) return "lifestyle_Unremarkable";
    return "lifestyle_Ordinary";
}

int TScreen_Finances::SetUpPanel_Lifestyle() {
    if (!gMyProfile) return 0;
    // The lifestyle score is truncated to a whole number for both the text and the bar.
    const int v = static_cast<int>(gMyProfile->GetLifestyle());
    if (prg_Lifestyle) {
        prg_Lifestyle->SetText(std::to_string(v) + "%");
        prg_Lifestyle->SetValue(v);
        prg_Lifestyle->SetColour(124, 182, 255, 1);
    }
    SetText(lbl_Lifestyle, GetLocaleText(LifestyleKey(v)));
    return 0;
}

int TScreen_Finances::SetUpPanel_ShopItems() {
    for (int p = 0; p < 10; ++p) {
        for (int type = 1; type <= 2; ++type) {
            // The type selects the array, cars for 1 and property for 2, and p selects the button
            // within it.
            qor_TButton* button = (type == 1 ? btn_CarsBuy : btn_PropertyBuy)[static_cast<size_t>(p)];
            const auto item = TShopItem::GetSelectedItemFromList(p, type);
            if (!button) continue;
            // A catalogue gap is logged and its button keeps whatever look it had before.
            if (!item) {
                AppLog("Shop item missing at position " + std::to_string(p) + " of type " + std::to_string(type));
                continue;
            }
            // An owned item is drawn in full colour with no tip, while an unowned one is darkened
            // and its tip shows the price.
            if (item->m_Owned != 0) {
                button->SetColour(255, 255, 255);
                button->gTip.clear();
            } else {
                button->SetColour(32, 32, 32);
                button->gTip = GetStringCash(item->m_Value);
            }
        }
    }
    return 0;
}

int TScreen_Finances::UseCar(int) {
    return 0;
}

int TScreen_Finances::UseProperty(int) {
    return 0;
}
