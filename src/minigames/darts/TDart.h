#pragma once
// One of the three darts of a turn: thrown at a point, it keeps its x and rises and falls a few pixels
// while its picture shrinks, and sticks where its tip comes down, 30 logic steps later and 3 pixels lower.
// Scoring and the landing rules live in TDart_Scoring.cpp.
#include <array>
#include <list>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Image.h"

class TDart;
using TDartPtr = std::shared_ptr<TDart>;

class TDart {
public:
    // Score types.
    static constexpr int BULLSEYE = 0;
    static constexpr int OUTER_BULL = 1;
    static constexpr int SINGLE = 2;
    static constexpr int DOUBLE = 3;
    static constexpr int TRIPLE = 4;
    static constexpr int MISS = 5;

    float x = 0;
    float y = 0;
    float vel = 0;
    int id = 0;      // 1 to 3
    int state = 0;   // 0 in hand, 1 in flight, 2 on the board
    int score = 0;

    static std::list<TDartPtr> list;
    static int sortby;               // 6 by id, 8 the drawing order
    static constexpr float maxvel = 3.0f;
    static plat::ImagePtr img_Bust, img_Win, img_Lose;
    static std::array<plat::ImagePtr, 6> img_Dart;        // blue 1..3, then red 1..3
    static std::array<plat::SoundPtr, 3> snd_Clean;
    static std::array<plat::SoundPtr, 3> snd_Clash;
    // Where each dart's picture sits on its tip, by id.
    static constexpr std::array<std::array<int, 2>, 3> Handle = {{{55, 115}, {46, 118}, {32, 115}}};

    static void SetUp();
    static TDartPtr Create(int id);
    static TDartPtr GetDart(int id);
    static void ResetAll();
    static void UpdateAll();
    static void DrawAll();
    static int DartsInFlight();
    static int AllDartsThrown();
    // The computer's aim point for a sector number and score type, with the difficulty's error.
    static void GetBoardPosition(float& x, float& y, int number, int ring);

    int Compare(const TDart& other) const;
    void Reset();
    void Draw() const;
    void ThrowIt(float x, float y);
    void Update();

    // Scoring (TDart_Scoring.cpp).
    void HitBoard();
    int GetScore();
    static int GetTotalScore();
    static std::string GetStringScoreType(int type);
    // The board's sector number and score type of a screen point; pure geometry, no side effects.
    static void ScorePoint(float px, float py, int& number, int& type);
    static int PointsOf(int number, int type);
    static int SectorOf(float direction);   // direction in [0, 360), clockwise from 3 o'clock
    static int RingOf(float distance);      // the score type of a distance from the centre
    static void BoardCentre(int& cx, int& cy);
};
