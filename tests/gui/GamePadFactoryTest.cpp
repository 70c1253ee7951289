/*
 * Tests CreateGamePad, which builds a pad from the static key and joystick bindings in
 * TScreen_Options. A computer pad, made with first argument 0, gets no mappings. A human pad maps
 * its stick and buttons to keys, and joystick axes and buttons come ahead of the keys when a
 * joystick was attached before the pad was made. With second argument 1 a pad has five buttons;
 * with 0 it has three. Input is injected through the PadTest helpers, and PollQorPads reads it
 * into every pad.
 */
#include <gtest/gtest.h>

#include "PadFixture.h"
#include "gui/GamePadFactory.h"
#include "gui/TQorControlMapButton.h"
#include "gui/TQorControlMapKey.h"
#include "screens/TScreen_Options.h"

using namespace padtest;

namespace {

class GamePadFactory : public PadTest {
protected:
    void SetUp() override {
        PadTest::SetUp();
        // The bindings are global, so they are saved before being overwritten, and TearDown
        // restores them to keep tests independent.
        saved_ = Bindings();
        // The defaults of a new options file.
        using O = TScreen_Options;
        // Each binding holds a key code, then a joystick code. The negative joystick codes on the
        // directions are stick directions, and the others are joystick buttons. Accel and Brake
        // share their codes with Button1 and Button2.
        O::j_Up = {38, -3};
        O::j_Down = {40, -4};
        O::j_Left = {37, -1};
        O::j_Right = {39, -2};
        O::j_Button1 = {83, 0};
        O::j_Button2 = {65, 1};
        O::j_Button3 = {68, 2};
        O::j_Button4 = {87, 3};
        O::j_Accel = {83, 0};
        O::j_Brake = {65, 1};
        O::j_Pause = {27, 4};
    }
    void TearDown() override {
        Restore(saved_);
        PadTest::TearDown();
    }
    using All = std::array<TScreen_Options::Binding, 11>;
    static All Bindings() {
        using O = TScreen_Options;
        return {O::j_Up,      O::j_Down,    O::j_Left,    O::j_Right, O::j_Button1, O::j_Button2,
                O::j_Button3, O::j_Button4, O::j_Accel,   O::j_Brake, O::j_Pause};
    }
    // The indices must follow the order in which Bindings packs the fields.
    static void Restore(const All& b) {
        using O = TScreen_Options;
        O::j_Up = b[0], O::j_Down = b[1], O::j_Left = b[2], O::j_Right = b[3], O::j_Button1 = b[4];
        O::j_Button2 = b[5], O::j_Button3 = b[6], O::j_Button4 = b[7], O::j_Accel = b[8], O::j_Brake = b[9];
        O::j_Pause = b[10];
    }
    // Counts every control mapping on the pad's sticks and buttons; 0 means nothing is bound.
    static size_t Maps(const TQorPadPtr& pad) {
        size_t n = 0;
        for (int i = 0; i < pad->StickCaps(); ++i) n += pad->GetStick(i)->gMaps.size();
        for (int i = 0; i < pad->ButtonCaps(); ++i) n += pad->GetButton(i)->gMaps.size();
        return n;
    }

    All saved_{};
};

TEST_F(GamePadFactory, ComputerPadsAreUnbound) {
    const struct {
        int virodo;
        int buttons;
    } cases[] = {{1, 5}, {0, 3}};
    for (const auto& c : cases) {
        TQorPadPtr pad = CreateGamePad(0, c.virodo);
        EXPECT_EQ(pad->StickCaps(), 1);
        EXPECT_EQ(pad->ButtonCaps(), c.buttons);
        EXPECT_EQ(pad->GetJoypad(), 0);
        EXPECT_EQ(Maps(pad), 0u);
        EXPECT_EQ(pad->GetStick(0)->gAnalogue, 1);
        for (int b = 0; b < c.buttons; ++b) EXPECT_EQ(pad->GetButton(b)->gAnalogue, 0);
        // Held keys leave a computer pad at zero, because it has no mappings to read them through.
        Hold(plat::KEY_ESCAPE);
        Hold(plat::KEY_LEFT);
        PollQorPads();
        EXPECT_FLOAT_EQ(pad->ButtonDown(0), 0.0f);
        EXPECT_FLOAT_EQ(pad->StickDown(0, -1), 0.0f);
        Rest();
    }
    // Nothing deletes the two pads made in the loop, so both stay registered.
    EXPECT_EQ(CountQorPads(), 2) << "every pad is listed";
}

TEST_F(GamePadFactory, ComputerPlayerWritesItsPad) {
    TQorPadPtr pad = CreateGamePad(0, 1);
    PollQorPads();
    // A computer pad is written directly, and the values set by hand are read back. An X of 1
    // gives angle 0 and full right.
    pad->GetButton(3)->gHits = 1;
    pad->GetStick(0)->gX = 1.0f;
    EXPECT_EQ(pad->ButtonHit(3), 1);
    EXPECT_FLOAT_EQ(pad->StickAngle(0), 0.0f);
    EXPECT_FLOAT_EQ(pad->StickDown(0, TQorPadStick::RIGHT), 1.0f);
}

TEST_F(GamePadFactory, HumanVirodoPadFollowsTheKeyBindings) {
    TQorPadPtr pad = CreateGamePad(1, 1);
    EXPECT_EQ(pad->ButtonCaps(), 5);
    EXPECT_EQ(gJoyCount, 0);
    const struct {
        int key;
        int button;
    } cases[] = {{27, 0}, {83, 1}, {65, 2}, {68, 3}, {87, 4}};
    for (const auto& c : cases) {
        ASSERT_EQ(pad->GetButton(c.button)->gMaps.size(), 1u) << "no joystick: keys only";
        Tap(c.key);
        PollQorPads();
        for (int b = 0; b < 5; ++b) EXPECT_EQ(pad->ButtonHit(b), b == c.button ? 1 : 0) << c.key;
    }
    Hold(plat::KEY_DOWN);
    PollQorPads();
    EXPECT_FLOAT_EQ(pad->StickDown(0, TQorPadStick::DOWN), 1.0f);
    // With down held, the angle is 90, so angles grow with Y pointing down.
    EXPECT_FLOAT_EQ(pad->StickAngle(0), 90.0f);
}

TEST_F(GamePadFactory, HumanKartPadAcceleratesAndBrakesByKeyAndJoystick) {
    // Custom codes: accelerate and brake take joystick buttons 5 and 6 along with keys X and D.
    TScreen_Options::j_Accel = {plat::KEY_X, 5};
    TScreen_Options::j_Brake = {plat::KEY_D, 6};
    AttachJoystick();
    TQorPadPtr pad = CreateGamePad(1, 0);
    // The joystick is counted when the pad is made, which is why it must be attached first.
    EXPECT_EQ(gJoyCount, 1);
    EXPECT_EQ(pad->StickCaps(), 1);
    EXPECT_EQ(pad->ButtonCaps(), 3);

    Hold(plat::KEY_X);
    PollQorPads();
    EXPECT_FLOAT_EQ(pad->ButtonDown(1), 1.0f);
    EXPECT_FLOAT_EQ(pad->ButtonDown(2), 0.0f);
    Let(plat::KEY_X);
    Button(5, true);
    PollQorPads();
    EXPECT_FLOAT_EQ(pad->ButtonDown(1), 1.0f) << "joystick button of the accelerate binding";
    Button(5, false);
    Button(6, true);
    PollQorPads();
    EXPECT_FLOAT_EQ(pad->ButtonDown(1), 0.0f);
    EXPECT_FLOAT_EQ(pad->ButtonDown(2), 1.0f);
    // Hits add up across polls that were not read in between: the key press and the joystick press
    // each count once.
    EXPECT_EQ(pad->ButtonHit(1), 2) << "the key press and the button press";
    Button(6, false);
    Hold(plat::KEY_D);
    PollQorPads();
    EXPECT_FLOAT_EQ(pad->ButtonDown(2), 1.0f);
    EXPECT_EQ(pad->ButtonHit(2), 2);

    Axis(0, 0.6f);
    PollQorPads();
    EXPECT_GT(pad->GetStick(0)->gX, 0.35f) << "steering follows the X axis";
}

TEST_F(GamePadFactory, JoystickMappingsComeFirstThenKeys) {
    AttachJoystick();
    TQorPadPtr pad = CreateGamePad(1, 1);
    const auto& stick = pad->GetStick(0)->gMaps;
    // Six stick mappings: two axis maps first, then four key maps, each recorded with its axis and
    // range.
    ASSERT_EQ(stick.size(), 6u);
    const struct {
        int axis;
        int range;
    } order[] = {{0, 0}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(stick[i]->GetAxis(), order[i].axis) << i;
        EXPECT_EQ(stick[i]->GetRange(), order[i].range) << i;
        EXPECT_EQ(dynamic_cast<TQorControlMapAxis*>(stick[i].get()) != nullptr, i < 2) << i;
    }
    // Joystick buttons follow the defaults: pause takes 4 and Button1 to Button4 take 0 to 3. The
    // keys are 27, 83, 65, 68 and 87.
    const int joyButtons[] = {4, 0, 1, 2, 3};
    const int keys[] = {27, 83, 65, 68, 87};
    for (int b = 0; b < 5; ++b) {
        const auto& maps = pad->GetButton(b)->gMaps;
        ASSERT_EQ(maps.size(), 2u);
        auto* joy = dynamic_cast<TQorControlMapButton*>(maps[0].get());
        auto* key = dynamic_cast<TQorControlMapKey*>(maps[1].get());
        ASSERT_TRUE(joy && key) << b;
        EXPECT_EQ(joy->gButton, joyButtons[b]);
        EXPECT_EQ(key->gKey, keys[b]);
    }
}

TEST_F(GamePadFactory, JoystickAxesMoveTheStickWhateverTheDirectionCodes) {
    TScreen_Options::j_Up = {38, 7};   // a button captured for a direction: shown only, never read
    TScreen_Options::j_Left = {37, 2};
    AttachJoystick();
    TQorPadPtr pad = CreateGamePad(1, 1);
    Axis(0, -0.45f);
    Axis(1, 0.0f);
    PollQorPads();
    float x = 0, y = 0;
    pad->StickAxes(0, x, y);
    // The output rescales beyond a 0.125 dead zone: an axis of -0.45 gives -(0.45 - 0.125) /
    // 0.875, about -0.371.
    EXPECT_NEAR(x, -0.325f / 0.875f, 1e-3);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_EQ(pad->StickHit(0, TQorPadStick::LEFT), 0) << "not beyond half way";

    Axis(0, -1.0f);
    Hold(plat::KEY_RIGHT);
    PollQorPads();
    // The axis at full left and the held right key tie, and the joystick map, read first, keeps
    // its value. Both directions still register a hit.
    EXPECT_FLOAT_EQ(pad->GetStick(0)->gX, -1.0f) << "the joystick, mapped first, keeps a tie";
    EXPECT_EQ(pad->StickHit(0, TQorPadStick::LEFT), 1);
    EXPECT_EQ(pad->StickHit(0, TQorPadStick::RIGHT), 1);

    Axis(0, 0.0f);
    Hold(plat::KEY_UP);
    // Button 7 is j_Up's joystick code and button 2 is j_Left's, but directions read only axes.
    // Button 2 reaches the pad only as Button3's binding. KEY_RIGHT is still held from above,
    // which gives X of 1.
    Button(7, true);
    Button(2, true);
    PollQorPads();
    EXPECT_FLOAT_EQ(pad->GetStick(0)->gX, 1.0f) << "the direction keys work too";
    EXPECT_FLOAT_EQ(pad->GetStick(0)->gY, -1.0f);
    EXPECT_FLOAT_EQ(pad->ButtonDown(3), 1.0f) << "button 2 is shot 3's binding";
}

TEST_F(GamePadFactory, JoystickPluggedInLaterDoesNothingUntilANewPad) {
    // No joystick is attached yet, so this pad gets key maps only, and later joystick input cannot
    // reach it.
    TQorPadPtr pad = CreateGamePad(1, 1);
    EXPECT_EQ(gJoyCount, 0);
    AttachJoystick();
    Axis(0, 1.0f);
    Button(0, true);
    PollQorPads();
    EXPECT_FLOAT_EQ(pad->GetStick(0)->gX, 0.0f);
    EXPECT_FLOAT_EQ(pad->ButtonDown(1), 0.0f);

    // Deleting the old pad leaves the fresh one as the only pad counted.
    pad->DeletePad();
    TQorPadPtr fresh = CreateGamePad(1, 1);
    EXPECT_EQ(gJoyCount, 1);
    PollQorPads();
    EXPECT_FLOAT_EQ(fresh->GetStick(0)->gX, 1.0f);
    EXPECT_FLOAT_EQ(fresh->ButtonDown(1), 1.0f);
    EXPECT_EQ(CountQorPads(), 1);
}

TEST_F(GamePadFactory, CodesOutsideTheirRangeBindNothingButTheOtherElementWorks) {
    // A stick direction stored for a shot button and junk from a hand-edited file.
    TScreen_Options::j_Button1 = {9999, -3};
    TScreen_Options::j_Button2 = {-9999, 40};
    TScreen_Options::j_Button3 = {plat::KEY_D, -1};
    TScreen_Options::j_Pause = {0, 9999};
    AttachJoystick();
    TQorPadPtr pad = CreateGamePad(1, 1);
    for (int b = 0; b < 8; ++b) Button(b, true);
    Axis(0, -1.0f);
    Axis(1, -1.0f);
    Hold(plat::KEY_D);
    PollQorPads();
    // A negative (stick) code on a shot button, codes out of range and key 0 bind nothing. Pad
    // button 0 (pause, {0, 9999}), button 1 ({9999, -3}) and button 2 ({-9999, 40}) stay up even
    // with every joystick button pressed and both axes pushed.
    EXPECT_FLOAT_EQ(pad->ButtonDown(0), 0.0f);
    EXPECT_FLOAT_EQ(pad->ButtonDown(1), 0.0f);
    EXPECT_FLOAT_EQ(pad->ButtonDown(2), 0.0f);
    EXPECT_FLOAT_EQ(pad->ButtonDown(3), 1.0f) << "its key still works";
    EXPECT_FLOAT_EQ(pad->ButtonDown(4), 1.0f) << "button 3 of the joystick";
    // An unbound button also records no hits, while Button3's key still registers one.
    EXPECT_EQ(pad->ButtonHit(1), 0);
    EXPECT_EQ(pad->ButtonHit(3), 1);
}

}  // namespace
