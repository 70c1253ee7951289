#pragma once
// Shared set-up of the pad tests: an empty pad list, keys and mouse at rest, and (on request) a virtual
// joystick on port 0 with scripted axes, buttons and hat.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "gui/TQorControlMapAxis.h"
#include "gui/TQorControlMapHat.h"
#include "gui/TQorPad.h"
#include "gui/qorpad.h"
#include "platform/Input.h"

namespace padtest {

// Every key a pad test may press; released before and after each test.
inline constexpr int kKeys[] = {plat::KEY_ESCAPE, plat::KEY_LEFT, plat::KEY_UP, plat::KEY_RIGHT, plat::KEY_DOWN,
                                plat::KEY_A,      plat::KEY_D,    plat::KEY_S,  plat::KEY_W,     plat::KEY_X};

inline void Hold(int key) { plat::InjectKey(key, true); }
inline void Let(int key) { plat::InjectKey(key, false); }
inline void Tap(int key) {
    Hold(key);
    Let(key);
}

// A mapping that answers what the test sets, to drive a control with exact values.
class ScriptedMap : public TQorControlMapped {
public:
    float value = 0.0f;
    int hits = 0;
    float GetValue(int) override { return value; }
    int GetHits(int) override {
        int h = hits;
        hits = 0;
        return h;
    }
};

// An axis mapping whose joystick reading is scripted; its range rule and latch are the real ones.
class ScriptedAxis : public TQorControlMapAxis {
public:
    float raw = 0.0f;
    float GetValue(int) override {
        float v = raw;
        if (gRange < 0 && v > 0.0f) v = 0.0f;
        if (gRange > 0 && v < 0.0f) v = 0.0f;
        return gRange != 0 ? (v < 0.0f ? -v : v) : v;
    }
};

// A hat mapping (any direction) with a scripted reading and the real latch.
class ScriptedHat : public TQorControlMapHat {
public:
    float raw = -1.0f;
    float GetValue(int) override { return raw; }
};

template <class T>
T* Attach(TQorControl& control, std::unique_ptr<T> map) {
    T* raw = map.get();
    control.gMaps.push_back(std::move(map));
    return raw;
}

class PadTest : public ::testing::Test {
protected:
    void SetUp() override {
        qorpad_Init();
        TQorPad::gQorPads.clear();
        Rest();
    }
    void TearDown() override {
        if (joy_ >= 0) plat::DetachVirtualJoystick(joy_);
        Rest();
        TQorPad::gQorPads.clear();
    }
    static void Rest() {
        for (int k : kKeys) Let(k);
        plat::InjectMouseButton(1, false);
        plat::FlushKeys();
        plat::FlushMouse();
        plat::FlushJoy();
    }
    // Eight axes, 8 buttons and a hat on port 0.
    void AttachJoystick() {
        joy_ = plat::AttachVirtualJoystick(8, 8, 1);
        ASSERT_GE(joy_, 0);
        ASSERT_EQ(plat::JoyCount(), 1);
        plat::FlushJoy();
    }
    void DetachJoystick() {
        plat::DetachVirtualJoystick(joy_);
        joy_ = -1;
    }
    void Axis(int axis, float v) { plat::SetVirtualJoyAxis(joy_, axis, v); }
    void Button(int button, bool down) { plat::SetVirtualJoyButton(joy_, button, down); }
    void Hat(float turn) { plat::SetVirtualJoyHat(joy_, turn); }

    int joy_ = -1;
};

}  // namespace padtest
