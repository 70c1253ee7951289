#pragma once
// The match statistics screen "screen_matchstats": after a match, both players' names, five statistics
// each and the games of every set played, over the blurred last frame of the match.
#include <array>
#include <memory>
#include <string>

class qor_TButton;
class qor_TLabel;
class qor_TPanel;
class TVirodo_Player;

class TScreen_MatchStats {
public:
    static qor_TPanel* pan_MatchStats;
    static qor_TLabel* lbl_PlayerName1a;
    static qor_TLabel* lbl_PlayerName2a;
    static qor_TLabel* lbl_PlayerName1b;
    static qor_TLabel* lbl_PlayerName2b;
    static std::array<qor_TLabel*, 5> lbl_MatchStatsP1;   // winners, aces, unforced errors, first serves, points
    static std::array<qor_TLabel*, 5> lbl_MatchStatsP2;
    static std::array<qor_TLabel*, 5> lbl_Set;            // heading of set i + 1
    static std::array<qor_TLabel*, 5> lbl_SetP1;          // games in set i + 1
    static std::array<qor_TLabel*, 5> lbl_SetP2;
    static qor_TButton* btn_Continue;

    static int SetUp();
    static int SetUpScreen(const std::shared_ptr<TVirodo_Player>& player1,
                           const std::shared_ptr<TVirodo_Player>& player2);
    static int ButtonContinue();
    // First serves in of all serves, truncated to one decimal and followed by "%"; "0.0%" without serves.
    static std::string FirstServeText(int firstServes, int serveCount);
};
