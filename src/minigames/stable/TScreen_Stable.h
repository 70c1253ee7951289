#pragma once
// The stable: its two screens ("screen_stable" and the race day "screen_stablerace"), the career's horse
// roster with its save block and daily care, the race day's runners, odds, bets and payouts, and the 2D
// race itself (engine mode 2). A static type: all state is type-level.
#include <array>
#include <string>
#include <vector>

#include "minigames/stable/THorse.h"
#include "platform/Image.h"
#include "platform/Stream.h"

class qor_TButton;
class qor_TCanvas;
class qor_TGadget;
class qor_TLabel;
class qor_TPanel;
class qor_TTable;

// Camera of the horse race: screen x = world x + gStableOriginX; the Old values are those before the
// latest race step, for drawing between steps.
extern int gStableOriginX;
extern int gStableOriginY;
extern int gStableOldOriginX;
extern int gStableOldOriginY;

class TScreen_Stable {
public:
    static constexpr int STALLCOST = 100000;
    static constexpr int MAXSTALLS = 8;
    static constexpr int MAXRACES = 6;
    // The most horses a roster holds: ten times the shipped horse file, still a table the player can page
    // through. A save with more is refused; a horse file with more gives its first MAXHORSES.
    static constexpr int MAXHORSES = 1000;
    // The longest name a horse bears, in characters: half again the longest of the shipped horse file. A
    // longer one, from the horse file or a save, is cut to it with a logged line.
    static constexpr int MAXHORSENAME = 24;
    static constexpr std::array<int, 8> STAKES{0, 25, 50, 100, 250, 500, 750, 1000};
    static constexpr std::array<int, 3> OWNERPRIZE{50000, 25000, 10000};

    // Race images (set-up) and stall images.
    static plat::ImagePtr img_Grass;
    static std::array<plat::ImagePtr, 7> img_Post;      // 0 the finish post; post i stands 1920 x i short of it
    static std::array<plat::ImagePtr, 2> img_Railing;   // 0 the lower railing, 1 the upper one
    static plat::ImagePtr img_FinishLine;
    static plat::ImagePtr img_Stable_Empty;
    static plat::ImagePtr img_Stable_Full;

    // Gadgets, bound or created by Setup.
    static qor_TPanel* pan_Nav;
    static qor_TButton* btn_Home;
    static qor_TButton* btn_Stable;
    static qor_TButton* btn_Race;
    static qor_TPanel* pan_Owned;
    static qor_TButton* btn_StableIncrease;
    static qor_TButton* btn_StableDecrease;
    static qor_TCanvas* can_MyStable;
    static qor_TCanvas* can_HorseOwned;
    static qor_TPanel* pan_BuyHorse;
    static qor_TCanvas* can_BuyHorse;
    static qor_TLabel* lbl_Owned;
    static qor_TTable* tbl_Owned;
    static qor_TButton* btn_SellHorse;
    static qor_TButton* btn_TreatHorse;
    static qor_TButton* btn_RaceHorse;
    static qor_TTable* tbl_BuyHorse;
    static qor_TButton* btn_BuyHorse;
    static qor_TLabel* lbl_RaceNumber;
    static qor_TButton* btn_Racing_BetTypeWin;
    static qor_TButton* btn_Racing_BetTypePlace;
    static std::array<qor_TButton*, 8> btn_Racing_Stake;
    static qor_TTable* tbl_Racing_Runners;

    // Pictures of the horses last selected in the two tables.
    static plat::ImagePtr imgHorseOwned;
    static plat::ImagePtr imgHorseSale;
    static float strength_horseowned;
    static float strength_horsesale;

    // Race day.
    static int racenumber;   // preparations today (may pass 6)
    static int racestatus;   // 1 while a race is prepared or running
    static int mybettype;    // 0 win, 1 place

    // Start-up: images, gadgets, canvases, captions, and the save-block hook.
    static int Setup();
    static void RegisterSaveBlock();

    // Roster (TScreen_Stable_Roster.cpp).
    static int LoadData(plat::TStream* stream);   // null: a new career's roster from the horse file
    static int SaveData(plat::TStream& stream);
    // Drops everything of the career that ended: its horses and any race day prepared or half used.
    static int EndCareer();
    // A save's stable block (its lines before "//") can be read whole: every record line complete with
    // numbers where numbers belong, and no id twice.
    static bool CheckBlock(const std::vector<std::string>& lines);
    static int SetUpHorsesForSale();
    static int CountHorsesOwned();
    static THorsePtr GetSelectedHorse(const std::string& name);
    static int DoDailyUpdate();
    // A name safe for the save line and the tables: no "," or control characters.
    static std::string CleanName(const std::string& name);

    // Stable screen (TScreen_Stable.cpp).
    static int SetUpScreen_Stable();
    static int RefreshTableForSale();
    static int RefreshTableOwned();
    static int BuyHorse();
    static int SellHorse();
    static int TreatHorse();
    static int StableIncrease();
    static int StableDecrease();
    static int UpdateHorseOwnedImage();
    static int UpdateHorseBuyImage();
    static int DrawMyStable();
    static int DrawHorseOwned();
    static int DrawHorseSale();
    static int StarCount(float strength);
    // The horse of a table's selected row (its id is the row's data), or null.
    static THorsePtr SelectedHorse(const qor_TTable* table);

    // Race day (TScreen_Stable_RaceDay.cpp).
    static int RefreshBetTypeButtons(int betType);
    static int RefreshStakeButtons();
    static int PlaceBet(int amount);
    static int SelectRunners();
    static int ResetRands();
    static int SetRaceOdds();
    static int RefreshTableRunners();
    static int RaceHorse();
    static int ButtonHome();
    static int ButtonRace();
    static int SetUpNextRace();
    static int DoRace();
    static int FinishRace();
    static int DoWinnings();
    static int BetCost(const THorse& horse);   // a place bet costs twice its stake

    // The race (TScreen_Stable_Race.cpp): one logic step and one frame of engine mode 2.
    static int Update();
    static int Render(float tween);

    // Routes a gadget selection to its handler; false when the gadget is not the stable's.
    static bool RouteSelection(const qor_TGadget* source);
};
