/*
 * Tests TQorPad with its buttons and sticks: each control merges its mappings' values and hits in
 * Poll, and the pad's query methods read them back by index. PollQorPads, FlushQorPads and
 * CountQorPads work on the shared list TQorPad::gQorPads, which the fixture empties around each
 * test. Many tests skip real input and attach ScriptedMap or ScriptedHat, or write gValue, gX, gY
 * and gHits directly, so that the dead zone, rounding and angle rules in Down, Axes and Angle can
 * be checked with exact numbers. Hits pile up over polls until ButtonHit takes them or a flush
 * drops them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PadFixture.h"

using namespace padtest;

namespace {

class QorPad : public PadTest {};

TEST_F(QorPad, ButtonHitCountsEachPressOnceAndDownFollowsTheKey) {
    TQorPadPtr pad = TQorPad::Create(0);
    for (int i = 0; i < 3; ++i) pad->AddButton(0);
    // Only the third button is mapped, so index 2 is the one read below.
    pad->GetButton(2)->MapKey(plat::KEY_S, 0, 0);

    // The tap is over before any poll, yet the press is still seen once, and polling three times
    // does not count it three times.
    Tap(plat::KEY_S);
    for (int i = 0; i < 3; ++i) PollQorPads();
    EXPECT_EQ(pad->ButtonHit(2), 1);
    EXPECT_EQ(pad->ButtonHit(2), 0);
    EXPECT_FLOAT_EQ(pad->ButtonDown(2), 0.0f);

    // Holding gives one new hit however many polls see the key down, while ButtonDown and
    // ButtonInput follow the key's current state.
    Hold(plat::KEY_S);
    PollQorPads();
    EXPECT_FLOAT_EQ(pad->ButtonDown(2), 1.0f);
    EXPECT_EQ(pad->ButtonInput(2), 1);
    PollQorPads();
    EXPECT_FLOAT_EQ(pad->ButtonDown(2), 1.0f) << "held over several polls";
    EXPECT_EQ(pad->ButtonHit(2), 1) << "one press, however many polls see it held";
    Let(plat::KEY_S);
    PollQorPads();
    EXPECT_FLOAT_EQ(pad->ButtonDown(2), 0.0f);
    EXPECT_EQ(pad->ButtonInput(2), 0);
}

// Two taps each followed by a poll give 2 pending hits, and FlushQorPads drops a pending hit. The
// last block shows that plat::KeyHit and the pad read the same key hit count, so whichever reads
// first takes the press.
TEST_F(QorPad, HitsAddUpAcrossPollsUntilTakenOrFlushed) {
    TQorPadPtr pad = TQorPad::Create(0);
    pad->AddButton(0)->MapKey(plat::KEY_A, 0, 0);

    Tap(plat::KEY_A);
    PollQorPads();
    Tap(plat::KEY_A);
    PollQorPads();
    EXPECT_EQ(pad->ButtonHit(0), 2);

    Tap(plat::KEY_A);
    PollQorPads();
    FlushQorPads();
    EXPECT_EQ(pad->ButtonHit(0), 0);

    Tap(plat::KEY_A);
    EXPECT_EQ(plat::KeyHit(plat::KEY_A), 1) << "another reader takes the press first";
    PollQorPads();
    EXPECT_EQ(pad->ButtonHit(0), 0);
}

// The button's value is the largest of its mappings (max(0.3, 0.6) = 0.6) and its hits are their
// sum (2 + 1 = 3).
TEST_F(QorPad, ButtonValueIsTheLargestMappingAndHitsTheSum) {
    TQorPadPtr pad = TQorPad::Create(0);
    TQorPadButton* b = pad->AddButton(1);
    auto* m1 = Attach(*b, std::make_unique<ScriptedMap>());
    auto* m2 = Attach(*b, std::make_unique<ScriptedMap>());
    m1->value = 0.3f;
    m2->value = 0.6f;
    m1->hits = 2;
    m2->hits = 1;
    pad->Poll();
    EXPECT_FLOAT_EQ(b->gValue, 0.6f);
    EXPECT_EQ(b->gHits, 3);
    // A negative mapping value does not pull the button below 0, and Input then reads 0.
    m1->value = -0.9f;
    m2->value = 0.0f;
    pad->Poll();
    EXPECT_FLOAT_EQ(b->gValue, 0.0f) << "never below 0";
    EXPECT_EQ(b->Input(), 0);
}

// Digital buttons (analogue 0) round, so 0.5 gives 1 and 0.49 gives 0. Analogue ones give 0 up to
// and at the dead zone and scale above it as (value - dead) / (1 - dead): 0.5 with 0.125 gives
// 0.375/0.875 ≈ 0.4286, and 0.75 with 0.5 gives 0.25/0.5 = 0.5.
TEST_F(QorPad, ButtonDownRoundsDigitalAndScalesAnalogueBeyondTheDeadZone) {
    const struct {
        int analogue;
        float dead;
        float value;
        float down;
    } cases[] = {
        {0, 0.125f, 0.5f, 1.0f},   {0, 0.125f, 0.49f, 0.0f},  {0, 0.125f, 1.0f, 1.0f},
        {1, 0.125f, 0.1f, 0.0f},   {1, 0.125f, 0.125f, 0.0f}, {1, 0.125f, 0.5f, 0.375f / 0.875f},
        {1, 0.125f, 1.0f, 1.0f},   {1, 0.5f, 0.75f, 0.5f},
    };
    for (const auto& c : cases) {
        auto b = TQorPadButton::Create(c.analogue);
        b->SetDeadzone(c.dead);
        b->gValue = c.value;
        EXPECT_FLOAT_EQ(b->Down(), c.down) << c.analogue << " " << c.dead << " " << c.value;
    }
}

// The default dead zone is 0.125, and anything asked for above 0.8 is stored as 0.8.
TEST_F(QorPad, DeadZoneIsCappedAt08) {
    auto s = TQorPadStick::Create(1);
    EXPECT_FLOAT_EQ(s->GetDeadzone(), 0.125f);
    s->SetDeadzone(0.9f);
    EXPECT_FLOAT_EQ(s->GetDeadzone(), 0.8f);
    s->SetDeadzone(0.3f);
    EXPECT_FLOAT_EQ(s->GetDeadzone(), 0.3f);
}

// Each axis of an analogue stick is shaped on its own with the 0.125 dead zone and keeps its sign:
// 0.5 gives 0.375/0.875 = 0.428571 and ±0.1 gives 0. gY is set to the negated value to check that
// negative values are shaped the same way.
TEST_F(QorPad, AnalogueStickAxesThroughTheDeadZone) {
    const struct {
        float v;
        float out;
    } cases[] = {{0.1f, 0.0f},         {-0.1f, 0.0f},  {0.5f, 0.428571f}, {-0.5f, -0.428571f},
                 {1.0f, 1.0f},         {-1.0f, -1.0f}, {0.0f, 0.0f},      {0.125f, 0.0f}};
    auto s = TQorPadStick::Create(1);
    for (const auto& c : cases) {
        s->gX = c.v;
        s->gY = -c.v;
        float x = 9, y = 9;
        s->Axes(x, y);
        EXPECT_NEAR(x, c.out, 1e-5) << c.v;
        EXPECT_NEAR(y, -c.out, 1e-5) << c.v;
    }
    // A push of 0.1 lies inside the dead zone, so the stick gives angle 0 and Down 0.
    s->gX = 0.1f;
    s->gY = 0.0f;
    EXPECT_FLOAT_EQ(s->Angle(), 0.0f);
    EXPECT_FLOAT_EQ(s->Down(), 0.0f);
}

// A digital stick rounds each axis half away from zero (±0.5 to ±1, ±0.49 to 0). Down rounds the
// length: (0.3, 0.3) has length 0.424, which gives 0, and (0.3, 0.4) has length 0.5, which gives
// 1.
TEST_F(QorPad, DigitalStickRoundsHalfAwayFromZero) {
    const struct {
        float v;
        float out;
    } cases[] = {{-0.5f, -1.0f}, {-0.49f, 0.0f}, {0.5f, 1.0f}, {0.49f, 0.0f}, {1.0f, 1.0f}};
    auto s = TQorPadStick::Create(0);
    for (const auto& c : cases) {
        s->gX = c.v;
        float x = 9, y = 9;
        s->Axes(x, y);
        EXPECT_FLOAT_EQ(x, c.out) << c.v;
    }
    s->gX = 0.3f;
    s->gY = 0.3f;
    EXPECT_FLOAT_EQ(s->Down(), 0.0f) << "0.42 rounds to 0";
    s->gY = 0.4f;
    EXPECT_FLOAT_EQ(s->Down(), 1.0f);
}

// Negative y is up. Up with left gives (-1, -1), an angle of atan2(-1, -1) = -135°, and Down
// capped at 1. Direction 0 (up) is not down on a diagonal while -1 (any direction) is, and each
// held key sends its hit to its own side.
TEST_F(QorPad, StickFedByUpAndLeftKeys) {
    TQorPadPtr pad = TQorPad::Create(0);
    TQorPadStick* s = pad->AddStick(1);
    s->MapKey(plat::KEY_UP, 1, -1);
    s->MapKey(plat::KEY_DOWN, 1, 1);
    s->MapKey(plat::KEY_LEFT, 0, -1);
    s->MapKey(plat::KEY_RIGHT, 0, 1);
    Hold(plat::KEY_UP);
    Hold(plat::KEY_LEFT);
    PollQorPads();
    EXPECT_FLOAT_EQ(s->gX, -1.0f);
    EXPECT_FLOAT_EQ(s->gY, -1.0f);
    float x = 0, y = 0;
    pad->StickAxes(0, x, y);
    EXPECT_FLOAT_EQ(x, -1.0f);
    EXPECT_FLOAT_EQ(y, -1.0f);
    EXPECT_FLOAT_EQ(pad->StickAngle(0), -135.0f);
    EXPECT_FLOAT_EQ(s->Down(), 1.0f) << "1.4733 capped";
    EXPECT_FLOAT_EQ(pad->StickDown(0, 0), 0.0f) << "not straight up";
    EXPECT_FLOAT_EQ(pad->StickDown(0, -1), 1.0f);
    EXPECT_EQ(pad->StickHit(0, TQorPadStick::UP), 1);
    EXPECT_EQ(pad->StickHit(0, TQorPadStick::LEFT), 1);
    EXPECT_EQ(pad->StickHit(0, TQorPadStick::DOWN), 0);
    EXPECT_EQ(pad->StickHit(0, TQorPadStick::RIGHT), 0);
    EXPECT_EQ(pad->StickInput(0), 1);
}

// Directions are 0 up, 1 right, 2 down and 3 left. Each straight key makes StickDown answer only
// for its own direction and for -1. The angle is compared by size because left may read as 180 or
// -180.
TEST_F(QorPad, StickDownAnswersOnlyForItsStraightDirection) {
    const struct {
        int key;
        int dir;
        float angle;
    } cases[] = {{plat::KEY_UP, 0, -90.0f}, {plat::KEY_RIGHT, 1, 0.0f}, {plat::KEY_DOWN, 2, 90.0f},
                 {plat::KEY_LEFT, 3, 180.0f}};
    TQorPadPtr pad = TQorPad::Create(0);
    TQorPadStick* s = pad->AddStick(1);
    s->MapKey(plat::KEY_UP, 1, -1);
    s->MapKey(plat::KEY_DOWN, 1, 1);
    s->MapKey(plat::KEY_LEFT, 0, -1);
    s->MapKey(plat::KEY_RIGHT, 0, 1);
    for (const auto& c : cases) {
        Hold(c.key);
        pad->Poll();
        EXPECT_FLOAT_EQ(std::fabs(pad->StickAngle(0)), std::fabs(c.angle)) << c.key;
        for (int d = -1; d < 4; ++d)
            EXPECT_FLOAT_EQ(pad->StickDown(0, d), d == -1 || d == c.dir ? 1.0f : 0.0f) << c.key << " dir " << d;
        Let(c.key);
    }
}

// Both sides are at full, so the mapping added first (left) decides gX.
TEST_F(QorPad, EarlierMappingWinsATieOnAnAxis) {
    TQorPadPtr pad = TQorPad::Create(0);
    TQorPadStick* s = pad->AddStick(1);
    s->MapKey(plat::KEY_LEFT, 0, -1);
    s->MapKey(plat::KEY_RIGHT, 0, 1);
    Hold(plat::KEY_RIGHT);
    Hold(plat::KEY_LEFT);
    pad->Poll();
    EXPECT_FLOAT_EQ(s->gX, -1.0f);
}

TEST_F(QorPad, StickHitsFollowRangeOrTheValuesSign) {
    // Range 0 sends hits by the sign of the value; the given range sends them to its side regardless.
    const struct {
        int axis;
        int range;
        float value;
        int dir;   // -1: nowhere
    } cases[] = {
        {0, 1, 0.0f, TQorPadStick::RIGHT}, {0, -1, 0.0f, TQorPadStick::LEFT}, {0, 0, -0.7f, TQorPadStick::LEFT},
        {0, 0, 0.7f, TQorPadStick::RIGHT}, {0, 0, 0.0f, -1},                  {1, 1, 0.0f, TQorPadStick::DOWN},
        {1, -1, 0.0f, TQorPadStick::UP},   {1, 0, -0.7f, TQorPadStick::UP},   {1, 0, 0.7f, TQorPadStick::DOWN},
        {2, 1, 1.0f, -1},
    };
    for (const auto& c : cases) {
        auto s = TQorPadStick::Create(1);
        auto* m = Attach(*s, std::make_unique<ScriptedMap>());
        m->SetStickControls(c.axis, c.range);
        m->value = c.value;
        m->hits = 1;
        s->Poll(0);
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(s->gHits[static_cast<size_t>(d)], d == c.dir ? 1 : 0)
                << "axis " << c.axis << " range " << c.range << " v " << c.value << " dir " << d;
        // Input is 1 when a hit lands in a direction or an x or y mapping gives a nonzero value;
        // axis 2 feeds neither, even at full with a hit.
        EXPECT_EQ(s->Input(), c.dir >= 0 || (c.axis < 2 && c.value != 0.0f) ? 1 : 0);
    }
}

TEST_F(QorPad, RangedMappingTakesTheMagnitudeWithItsSign) {
    auto s = TQorPadStick::Create(1);
    auto* m = Attach(*s, std::make_unique<ScriptedMap>());
    m->SetStickControls(1, -1);
    m->value = 0.6f;
    s->Poll(0);
    EXPECT_FLOAT_EQ(s->gY, -0.6f);
    m->value = -0.6f;
    s->Poll(0);
    EXPECT_FLOAT_EQ(s->gY, -0.6f);
    EXPECT_FLOAT_EQ(s->gX, 0.0f);
}

// A hat turn t sets x = sin(2πt) and y = -cos(2πt): 0 is up (0, -1), 0.25 right and 0.125 the
// diagonal 0.7071, with no direction hit. Turn -1 is centred and gives (0, 0).
TEST_F(QorPad, HatOnAStickPointsByFractionOfATurn) {
    const struct {
        float turn;
        float x;
        float y;
        int dir;
    } cases[] = {
        {0.0f, 0.0f, -1.0f, TQorPadStick::UP},      {0.25f, 1.0f, 0.0f, TQorPadStick::RIGHT},
        {0.5f, 0.0f, 1.0f, TQorPadStick::DOWN},     {0.75f, -1.0f, 0.0f, TQorPadStick::LEFT},
        {0.125f, 0.70710678f, -0.70710678f, -1},    {-1.0f, 0.0f, 0.0f, -1},
    };
    for (const auto& c : cases) {
        auto s = TQorPadStick::Create(1);
        auto hat = std::make_unique<ScriptedHat>();
        hat->gHat = -1.0f;
        hat->raw = c.turn;
        Attach(*s, std::move(hat));
        s->Poll(0);
        EXPECT_NEAR(s->gX, c.x, 1e-6) << c.turn;
        EXPECT_NEAR(s->gY, c.y, 1e-6) << c.turn;
        // Straight pushes read exactly 0 across, so StickDown's exact angle tests can answer.
        if (c.x == 0.0f) {
            EXPECT_EQ(s->gX, 0.0f) << c.turn;
        }
        if (c.y == 0.0f) {
            EXPECT_EQ(s->gY, 0.0f) << c.turn;
        }
        for (int d = 0; d < 4; ++d) EXPECT_EQ(s->gHits[static_cast<size_t>(d)], d == c.dir ? 1 : 0) << c.turn;
    }
}

// Indices past either end of the pad give null controls and zero answers, StickAxes writes 0 to
// both outputs, and directions 4 and -1 read 0 although all four hits are set. The last check
// shows that none of these calls took the real button's 4 hits.
TEST_F(QorPad, NumbersOutsideThePadAnswerZero) {
    TQorPadPtr pad = TQorPad::Create(0);
    pad->AddButton(0)->gHits = 4;
    pad->AddStick(1)->gHits = {1, 1, 1, 1};
    EXPECT_EQ(pad->GetButton(-1), nullptr);
    EXPECT_EQ(pad->GetButton(pad->ButtonCaps()), nullptr);
    EXPECT_EQ(pad->GetStick(1), nullptr);
    EXPECT_EQ(pad->ButtonHit(-1), 0);
    EXPECT_EQ(pad->ButtonHit(1), 0);
    EXPECT_FLOAT_EQ(pad->ButtonDown(1), 0.0f);
    EXPECT_EQ(pad->ButtonInput(7), 0);
    float x = 5, y = 5;
    pad->StickAxes(3, x, y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(pad->StickHit(1, 0), 0);
    EXPECT_EQ(pad->StickHit(0, 4), 0) << "no fifth direction";
    EXPECT_EQ(pad->StickHit(0, -1), 0);
    EXPECT_FLOAT_EQ(pad->StickAngle(-2), 0.0f);
    EXPECT_FLOAT_EQ(pad->StickDown(1, -1), 0.0f);
    EXPECT_EQ(pad->StickInput(1), 0);
    EXPECT_EQ(pad->ButtonHit(0), 4);
}

// With no mappings, polling leaves the values written into the controls alone: gX reads its
// starting 0 after the poll, the written ±0.5 are still shaped by the dead zone to ±0.428571, and
// the written hit survives.
TEST_F(QorPad, UnmappedPadKeepsWhatIsWrittenIntoIt) {
    TQorPadPtr pad = TQorPad::Create(0);
    pad->AddStick(1);
    pad->AddButton(0);
    pad->AddButton(0);
    pad->GetButton(1)->gHits = 1;
    PollQorPads();
    EXPECT_EQ(pad->GetStick(0)->gX, 0.0f);
    pad->GetStick(0)->gX = 0.5f;
    pad->GetStick(0)->gY = -0.5f;
    float x = 0, y = 0;
    pad->StickAxes(0, x, y);
    EXPECT_NEAR(x, 0.428571f, 1e-5);
    EXPECT_NEAR(y, -0.428571f, 1e-5);
    EXPECT_EQ(pad->ButtonHit(1), 1);
}

// Create adds each pad to the shared list and DeletePad takes it out, leaving b first. The deleted
// pad is no longer polled by PollQorPads, but its own Poll still works through the pointer the
// test holds.
TEST_F(QorPad, ListPollsAndDeletesPads) {
    TQorPadPtr a = TQorPad::Create(0);
    TQorPadPtr b = TQorPad::Create(1);
    EXPECT_EQ(CountQorPads(), 2);
    EXPECT_EQ(b->GetJoypad(), 1);
    a->AddButton(0)->MapKey(plat::KEY_W, 0, 0);
    b->AddButton(0)->MapKey(plat::KEY_W, 0, 0);
    Hold(plat::KEY_W);
    a->DeletePad();
    EXPECT_EQ(CountQorPads(), 1);
    EXPECT_EQ(TQorPad::gQorPads.front(), b);
    PollQorPads();
    EXPECT_FLOAT_EQ(b->ButtonDown(0), 1.0f);
    EXPECT_FLOAT_EQ(a->ButtonDown(0), 0.0f) << "a deleted pad is not polled";
    a->Poll();
    EXPECT_FLOAT_EQ(a->ButtonDown(0), 1.0f) << "but still works for its holder";
    qorpad_Init();
    EXPECT_EQ(CountQorPads(), 1) << "a second start keeps the list";
}

// ClearMappings empties the mapping list of both the stick and the button, so the held X key no
// longer reaches the button.
TEST_F(QorPad, ClearMappingsEmptiesEveryControl) {
    TQorPadPtr pad = TQorPad::Create(0);
    pad->AddStick(1)->MapKey(plat::KEY_UP, 1, -1);
    pad->AddButton(0)->MapKey(plat::KEY_X, 0, 0);
    pad->ClearMappings();
    EXPECT_TRUE(pad->GetStick(0)->gMaps.empty());
    EXPECT_TRUE(pad->GetButton(0)->gMaps.empty());
    Hold(plat::KEY_X);
    pad->Poll();
    EXPECT_FLOAT_EQ(pad->ButtonDown(0), 0.0f);
}

}  // namespace
