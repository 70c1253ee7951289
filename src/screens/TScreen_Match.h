#pragma once
// The pre-match screen "screen_match": what is played (town, round and sets, or a quick match) and the two
// players side by side (short name, rank, flag, energy and the seven skills as stars), with Options and
// Play. The match engine opens it and draws it over the court while it waits for Play.
#include <array>
#include <memory>

#include "platform/Image.h"

class qor_TButton;
class qor_TCanvas;
class qor_TLabel;
class qor_TPanel;
class qor_TProgressBar;
class TVirodo_Player;

class TScreen_Match {
public:
    static qor_TLabel* lbl_MatchName;
    static qor_TLabel* lbl_MatchRound;
    static qor_TLabel* lbl_MatchSets;
    static qor_TPanel* pan_Player_P1;
    static qor_TPanel* pan_Player_P2;
    static qor_TLabel* lbl_PlayerName_P1;
    static qor_TLabel* lbl_PlayerName_P2;
    static qor_TLabel* lbl_Rank_P1;
    static qor_TLabel* lbl_Rank_P2;
    static qor_TPanel* pan_Abilities_P1;
    static qor_TPanel* pan_Abilities_P2;
    static qor_TProgressBar* prg_Energy_P1;
    static qor_TProgressBar* prg_Energy_P2;
    static qor_TButton* btn_MatchOptions;
    static qor_TButton* btn_MatchPlay;
    static qor_TCanvas* can_Player_Flag1;
    static qor_TCanvas* can_Player_Flag2;
    // Row i of each player's panel paints one skill (serve, forehand, backhand, volley, spin, speed, stamina).
    static std::array<qor_TCanvas*, 7> prg_Ability_P1;
    static std::array<qor_TCanvas*, 7> prg_Ability_P2;

    static std::shared_ptr<TVirodo_Player> p1;   // panel 1
    static std::shared_ptr<TVirodo_Player> p2;   // panel 2
    static plat::ImagePtr imgPlayerFlag1;
    static plat::ImagePtr imgPlayerFlag2;
    static int tournamentid;      // 0 or less: a match outside a tournament
    static int tournamentstage;   // the fixture's round counted from 0

    static int SetUp();
    // Round counted from 1; tournament id 0 for a quick match.
    static int SetUpScreen(const std::shared_ptr<TVirodo_Player>& player1,
                           const std::shared_ptr<TVirodo_Player>& player2, int tournamentId, int round);
    static int UpdatePanel_Details();
    static int SetUpPanel_Abilities1();
    static int SetUpPanel_Abilities2();
    // The number of sets every match is played over: the options' choice. The sets label shows it, so the
    // screen never promises a length the match does not play.
    static int MatchSets();
    static int Play();
    static int DrawPlayerFlag1();
    static int DrawPlayerFlag2();
};
