#pragma once
// The season calendar and the tournament draw screen: the calendar lists every tournament of the season,
// a row opens that tournament's draw, which shows one round at a time as its column of the bracket.
#include <memory>
#include <string>

class qor_TPanel;
class qor_TTable;
class qor_TCanvas;
class qor_TButton;
class TFixture;
class TVirodo_Tournament;
class TVirodo_Player;

class TScreen_Tournament {
public:
    static qor_TPanel* pan_Calendar;
    static qor_TTable* tbl_Calendar;
    static qor_TPanel* pan_Tournament;
    static qor_TCanvas* can_Tournament;
    static qor_TButton* btn_Tournament;
    static std::shared_ptr<TVirodo_Tournament> viewtournament;
    static int viewstage;    // round shown, from 1; 0 before the first
    static int can_OffsetY;  // vertical scroll of the draw, a multiple of 5

    static void SetUp();
    static void SetUpScreen_Calendar();
    // Opens the draw of the tournament whose id the selected calendar row carries.
    static void ButtonCalendarRow();
    // id <= 0: the tournament running this week.
    static void SetUpScreen_Tournament(int id);
    static void UpdateViewTournament();
    static void ButtonChooseStage(int stage);
    static int DrawCanvas_Tournament();
    static void DrawScoreBox(const TFixture& fixture, int x, int y);
    // The room for a name in the draw's boxes, in pixels of the small font unscaled (the boxes draw names
    // at three quarters of it).
    static constexpr int BOXNAMEROOM = 122;
    // A player's name as the boxes show it: the short name, cut with "..." where it is wider than the room.
    static std::string BoxName(const TVirodo_Player& player);
};
