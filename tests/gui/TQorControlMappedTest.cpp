/*
 * Tests each kind of input mapping on its own (keyboard key, mouse button, joystick button,
 * joystick axis and hat) by calling GetValue and GetHits directly against keys, mouse and a
 * virtual joystick driven through the PadTest fixture. A hit is handed out by the first GetHits
 * after a new press, so reading again without a new press gives 0, and the table-driven tests rely
 * on that when they check one step at a time. The last test wires hat mappings into a real TQorPad
 * and reads the shaped results after PollQorPads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PadFixture.h"
#include "gui/TQorControlMapButton.h"
#include "gui/TQorControlMapKey.h"
#include "gui/TQorControlMapMouseButton.h"

using namespace padtest;

namespace {

class ControlMapping : public PadTest {};

// The axis mapping keeps its own half-axis rule (gRange -1) apart from the stick range it reports
// (GetRange 1), while key and hat mappings report their stick axis and range directly; a new hat
// mapping starts with its latch at -1.
TEST_F(ControlMapping, CreateStoresFieldsAndStickControls) {
    auto key = TQorControlMapKey::Create(plat::KEY_A, 1, -1);
    EXPECT_EQ(key->gKey, plat::KEY_A);
    EXPECT_EQ(key->GetAxis(), 1);
    EXPECT_EQ(key->GetRange(), -1);
    auto axis = TQorControlMapAxis::Create(3, -1, 0, 1);
    EXPECT_EQ(axis->gAxis, 3);
    EXPECT_EQ(axis->gRange, -1);
    EXPECT_EQ(axis->gHit, 0);
    EXPECT_EQ(axis->GetRange(), 1);
    auto hat = TQorControlMapHat::Create(0.25f);
    EXPECT_FLOAT_EQ(hat->gHat, 0.25f);
    EXPECT_FLOAT_EQ(hat->gHit, -1.0f);
    EXPECT_EQ(hat->GetAxis(), 0);
    EXPECT_EQ(hat->GetRange(), 0);
}

// The press is reported by the first GetHits only; while the key stays held, GetValue keeps
// reading 1 but GetHits gives 0.
TEST_F(ControlMapping, KeyReadsDownAndHits) {
    auto key = TQorControlMapKey::Create(plat::KEY_D, 0, 0);
    Hold(plat::KEY_D);
    EXPECT_FLOAT_EQ(key->GetValue(0), 1.0f);
    EXPECT_EQ(key->GetHits(0), 1);
    EXPECT_FLOAT_EQ(key->GetValue(0), 1.0f);
    EXPECT_EQ(key->GetHits(0), 0);
    Let(plat::KEY_D);
    EXPECT_FLOAT_EQ(key->GetValue(0), 0.0f);
}

// Nothing is injected here, so every mapping kind must read 0 value and 0 hits for codes far
// outside its tables, negatives included.
TEST_F(ControlMapping, UnknownCodesReadNothing) {
    // Codes straight from a hand-edited options file: anything from -9999 to 9999.
    for (int code : {-9999, -4, -1, 0, 300, 9999}) {
        auto key = TQorControlMapKey::Create(code, 0, 0);
        EXPECT_FLOAT_EQ(key->GetValue(0), 0.0f) << code;
        EXPECT_EQ(key->GetHits(0), 0) << code;
        auto joy = TQorControlMapButton::Create(code, 0, 0);
        EXPECT_FLOAT_EQ(joy->GetValue(0), 0.0f) << code;
        EXPECT_EQ(joy->GetHits(0), 0) << code;
        auto mouse = TQorControlMapMouseButton::Create(code, 0, 0);
        EXPECT_FLOAT_EQ(mouse->GetValue(0), 0.0f) << code;
        EXPECT_EQ(mouse->GetHits(0), 0) << code;
    }
}

TEST_F(ControlMapping, MouseButtonReadsDownAndHits) {
    auto mouse = TQorControlMapMouseButton::Create(1, 0, 0);
    plat::InjectMouseButton(1, true);
    EXPECT_FLOAT_EQ(mouse->GetValue(0), 1.0f);
    // Release gives no hit, and the press was already taken here, so the read after release is 0.
    EXPECT_EQ(mouse->GetHits(0), 1);
    plat::InjectMouseButton(1, false);
    EXPECT_FLOAT_EQ(mouse->GetValue(0), 0.0f);
    EXPECT_EQ(mouse->GetHits(0), 0);
}

// Port 1 has no joystick: reading or taking hits there gives 0 and leaves port 0's pending hit in
// place. Later, a release, press and release between two reads still counts that press as one hit.
TEST_F(ControlMapping, JoystickButtonReadsThePadsPort) {
    AttachJoystick();
    auto joy = TQorControlMapButton::Create(3, 0, 0);
    Button(3, true);
    EXPECT_FLOAT_EQ(joy->GetValue(0), 1.0f);
    EXPECT_FLOAT_EQ(joy->GetValue(1), 0.0f) << "no joystick on port 1";
    EXPECT_EQ(joy->GetHits(1), 0);
    EXPECT_EQ(joy->GetHits(0), 1);
    Button(3, false);
    Button(3, true);
    Button(3, false);
    EXPECT_FLOAT_EQ(joy->GetValue(0), 0.0f);
    EXPECT_EQ(joy->GetHits(0), 1);
}

TEST_F(ControlMapping, WholeAxisCountsAPressEachTimeItPassesHalfWay) {
    AttachJoystick();
    auto axis = TQorControlMapAxis::Create(1, 0, 1, 0);
    const struct {
        float v;
        int hits;
    } steps[] = {{0.6f, 1}, {0.7f, 0}, {0.4f, 0}, {0.6f, 1}, {-0.7f, 1}, {0.7f, 1}, {0.0f, 0}, {-0.6f, 1}};
    for (const auto& s : steps) {
        Axis(1, s.v);
        EXPECT_NEAR(axis->GetValue(0), s.v, 1e-3);
        EXPECT_EQ(axis->GetHits(0), s.hits) << s.v;
    }
}

// gHit latches the side last passed. Exactly ±0.5 never sets it, and 0.5 keeps a latch of 1. Any
// reading not past half on the latched side clears it: 0.49 and even -0.5 reset 1 to 0, and only
// -0.51 latches -1.
TEST_F(ControlMapping, ExactlyHalfNeitherPressesNorReleases) {
    ScriptedAxis axis;
    const struct {
        float v;
        int hits;
        int latch;
    } steps[] = {{0.5f, 0, 0}, {-0.5f, 0, 0}, {0.6f, 1, 1}, {0.5f, 0, 1}, {0.6f, 0, 1},
                 {0.49f, 0, 0}, {0.6f, 1, 1}, {-0.5f, 0, 0}, {-0.51f, 1, -1}, {-0.5f, 0, -1}};
    for (const auto& s : steps) {
        axis.raw = s.v;
        EXPECT_EQ(axis.GetHits(0), s.hits) << s.v;
        EXPECT_EQ(axis.gHit, s.latch) << s.v;
    }
}

// Range -1 reads only the negative side and returns its size (-0.8 gives 0.8); range 1 reads only
// the positive side; each counts hits only on its own side.
TEST_F(ControlMapping, HalfAxisReadsOnlyItsSide) {
    AttachJoystick();
    auto neg = TQorControlMapAxis::Create(0, -1, 0, 0);
    auto pos = TQorControlMapAxis::Create(0, 1, 0, 0);
    Axis(0, 0.8f);
    EXPECT_FLOAT_EQ(neg->GetValue(0), 0.0f);
    EXPECT_EQ(neg->GetHits(0), 0);
    EXPECT_NEAR(pos->GetValue(0), 0.8f, 1e-3);
    EXPECT_EQ(pos->GetHits(0), 1);
    Axis(0, -0.8f);
    EXPECT_NEAR(neg->GetValue(0), 0.8f, 1e-3);
    EXPECT_EQ(neg->GetHits(0), 1);
    EXPECT_FLOAT_EQ(pos->GetValue(0), 0.0f);
    EXPECT_EQ(pos->GetHits(0), 0);
}

TEST_F(ControlMapping, AxisNumbersOutsideTheTableReadZero) {
    AttachJoystick();
    // All eight axes sit at full so that any read of a wrong axis would show as 1; numbers 9, 11,
    // -1 and 100 still read 0.
    for (int a = 0; a < 8; ++a) Axis(a, 1.0f);
    for (int n : {9, 11, -1, 100}) {
        auto axis = TQorControlMapAxis::Create(n, 0, 0, 0);
        EXPECT_FLOAT_EQ(axis->GetValue(0), 0.0f) << n;
        EXPECT_EQ(axis->GetHits(0), 0) << n;
    }
    auto v = TQorControlMapAxis::Create(5, 0, 0, 0);
    EXPECT_FLOAT_EQ(v->GetValue(0), 1.0f) << "V, the sixth axis";
}

// Hat -1 takes any direction: the value is the raw turn, each change to a new direction is a hit,
// repeating a direction is not, and centring (-1) reads -1 with no hit.
TEST_F(ControlMapping, AnyDirectionHatCountsEveryNewDirection) {
    AttachJoystick();
    auto hat = TQorControlMapHat::Create(-1.0f);
    const struct {
        float turn;
        int hits;
    } steps[] = {{0.0f, 1}, {0.125f, 1}, {0.125f, 0}, {-1.0f, 0}, {0.75f, 1}};
    for (const auto& s : steps) {
        Hat(s.turn);
        EXPECT_FLOAT_EQ(hat->GetValue(0), s.turn);
        EXPECT_EQ(hat->GetHits(0), s.hits) << s.turn;
    }
}

// A hat mapping for 0.25 reads 1 only at exactly 0.25; moving to the diagonal 0.125 and back
// counts a fresh hit.
TEST_F(ControlMapping, OneDirectionHatAnswersOnlyThatDirection) {
    AttachJoystick();
    auto right = TQorControlMapHat::Create(0.25f);
    const struct {
        float turn;
        float value;
        int hits;
    } steps[] = {{0.25f, 1.0f, 1}, {0.25f, 1.0f, 0}, {0.125f, 0.0f, 0}, {0.25f, 1.0f, 1}, {-1.0f, 0.0f, 0}};
    for (const auto& s : steps) {
        Hat(s.turn);
        EXPECT_FLOAT_EQ(right->GetValue(0), s.value) << s.turn;
        EXPECT_EQ(right->GetHits(0), s.hits) << s.turn;
    }
}

// The pad is on port 0, where the joystick is. Hat 0.5 points straight down, giving the stick x 0,
// y 1 and a DOWN hit, and it also fires the button mapped to 0.5. The diagonal 0.125 gives x sin
// 45° = 0.7071 and y -0.7071, no direction hit, and the button reads 0 again.
TEST_F(ControlMapping, HatDrivesAPadStickAndButton) {
    AttachJoystick();
    TQorPadPtr pad = TQorPad::Create(0);
    pad->AddStick(1)->MapJoyHat(-1.0f);
    pad->AddButton(0)->MapJoyHat(0.5f);
    Hat(0.5f);
    PollQorPads();
    // 9 is a value StickAxes must overwrite, so the test shows that both outputs were written.
    float x = 9, y = 9;
    pad->StickAxes(0, x, y);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FLOAT_EQ(pad->StickDown(0, TQorPadStick::DOWN), 1.0f);
    EXPECT_EQ(pad->StickHit(0, TQorPadStick::DOWN), 1);
    EXPECT_EQ(pad->ButtonHit(0), 1);
    Hat(0.125f);
    PollQorPads();
    EXPECT_NEAR(pad->GetStick(0)->gX, 0.7071f, 1e-4);
    EXPECT_NEAR(pad->GetStick(0)->gY, -0.7071f, 1e-4);
    for (int d = 0; d < 4; ++d) EXPECT_EQ(pad->StickHit(0, d), 0) << "a diagonal counts in no direction";
    EXPECT_FLOAT_EQ(pad->ButtonDown(0), 0.0f);
}

}  // namespace
