#pragma once
// The finances and shop screen: the balance by source, the assets, the lifestyle band and the car and
// property shop. Element i of a buy or label array stands for position i of its kind in the catalogue.
#include <array>

class qor_TButton;
class qor_TLabel;
class qor_TPanel;
class qor_TTable;
class qor_TProgressBar;

class TScreen_Finances {
public:
    static qor_TPanel* pan_Cars;
    static qor_TPanel* pan_Property;
    static std::array<qor_TButton*, 10> btn_CarsBuy;
    static std::array<qor_TLabel*, 10> lbl_Cars;
    static std::array<qor_TButton*, 10> btn_PropertyBuy;
    static std::array<qor_TLabel*, 10> lbl_Property;
    static qor_TPanel* pan_Balance;
    static qor_TTable* tbl_Balance;
    static qor_TLabel* lbl_Balance;
    static qor_TProgressBar* prg_Lifestyle;
    static qor_TLabel* lbl_Lifestyle;
    static qor_TLabel* lbl_AssetsCash1;
    static qor_TLabel* lbl_AssetsCash2;
    static qor_TLabel* lbl_AssetsVehicles1;
    static qor_TLabel* lbl_AssetsVehicles2;
    static qor_TLabel* lbl_AssetsProperties1;
    static qor_TLabel* lbl_AssetsProperties2;
    static qor_TLabel* lbl_AssetsAll1;
    static qor_TLabel* lbl_AssetsAll2;

    static int SetUp();
    static int SetUpScreen();
    static int SetUpPanel_Balance();
    static int SetUpPanel_Assets();
    static int SetUpPanel_Lifestyle();
    static int SetUpPanel_ShopItems();
    static int UseCar(int position);
    static int UseProperty(int position);
    // The band key of a lifestyle score.
    static const char* LifestyleKey(int score);
};
