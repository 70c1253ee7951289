#pragma once
// The race horse: its condition and form, who owns it, and while a race day runs its place on the track,
// its odds and the player's bet on it. Every horse of the running career is in THorse::list; the field of
// the race being prepared or run is also in THorse::runners.
#include <array>
#include <list>
#include <memory>
#include <string>

#include "platform/Image.h"

class THorse;
using THorsePtr = std::shared_ptr<THorse>;
using THorseList = std::list<THorsePtr>;

class THorse {
public:
    static constexpr float FINISHX = 11520.0f;   // a runner has finished once its x is past this

    plat::ImagePtr image;          // race strip by colour (empty for a colour outside 1..4)
    plat::ImagePtr img_myjockey;   // the jockey strip of the current race
    int frame = 0;                 // 0..19, cell of both strips
    float x = 8000.0f;
    float y = 0.0f;
    float oldx = 8000.0f;
    float oldy = 0.0f;
    float xvel = 0.0f;
    float yvel = 0.0f;
    int m_RandNo = 0;              // 1..1000, shuffles the runner pick
    int m_Id = 0;                  // line of the horse file when the career began; unique in a career
    std::string m_Name;            // unique in a career, no "," or control characters
    float m_Energy = 0.0f;         // 1..100
    float m_Health = 0.0f;         // 1..100; the player's horse races only at 70 or more
    float m_Strength = 0.0f;       // 30..100
    std::array<int, 5> m_Form{};   // last five places, oldest first
    int m_Prize = 0;
    int m_Owned = 0;               // -1 for sale, 0 another owner's, 1 the player's
    int m_LastRan = 0;             // day number; saved, never written by a race
    int m_Colour = 0;              // 1..4
    int m_RacePosition = 0;        // 0 until the horse crosses the line in the current race
    int m_BetType = -1;            // 0 win, 1 place
    int m_BetAmount = 0;           // stake; 0 for no bet
    int m_BetPrice = 0;            // odds n (paid n to 1); 0 for a horse not running
    int m_BetWinnings = 0;
    float m_TextPos = 0.0f;        // y of the leaderboard row, sliding to its place

    static THorseList list;
    static THorseList runners;
    static int sortby;             // mode of Compare: 0, 3, 4, 5, 7 or 8
    static std::array<plat::ImagePtr, 4> img_horse;    // entry i for colour i + 1
    static std::array<plat::ImagePtr, 12> img_jockey;  // handed out to the runners of each race in turn
    static plat::ImagePtr img_shadow;

    // Builds a horse into THorse::list (loading the shared images the first time). The form is copied.
    static THorsePtr Create(int id, const std::string& name, float energy, float health, float strength,
                            const std::array<int, 5>& form, int prize, int owned, int lastran, int colour);
    static THorsePtr GetHorseByName(const std::string& name);
    static THorsePtr GetHorseById(int id);
    // Sorts a horse list by the mode in sortby; stable, and ties end by id so no two horses compare equal.
    static void SortList(THorseList& horses, bool ascending);
    static void LoadImages();

    std::string GetStringEnergy() const;
    std::string GetStringHealth() const;
    std::string GetStringForm() const;
    std::string GetStringPrice() const;
    std::string GetStringBetType() const;
    int GetValue() const;
    // -1 when this horse comes first in an ascending sort by the current mode, 1 when the other does.
    int Compare(const THorse& other) const;

    // The race (THorse_Race.cpp).
    int Update(int advanceFrame);
    int Render(float tween) const;
    int PostRaceUpdate(int place);
    static int UpdateAllRunners();
    static int RenderAllShadows(float tween);
    static int RenderAllRunners(float tween);
    static THorsePtr GetLeadingHorse();
    // The speed band (0..7) of a runner at x, and its speed range.
    static int SpeedBand(float x);
    static void BandRange(int band, float& minimum, float& maximum);
    static int frameClock;         // game time of the last animation step
};
