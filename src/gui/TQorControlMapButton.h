#pragma once
// A joystick button on the pad's port. Numbers outside 0..31 (stick-direction codes among them) read nothing.
#include "gui/TQorControlMapped.h"

class TQorControlMapButton : public TQorControlMapped {
public:
    static constexpr int JOYBUTTONS = 32;

    int gButton = 0;

    float GetValue(int port) override;
    int GetHits(int port) override;

    static std::unique_ptr<TQorControlMapButton> Create(int button, int axis, int range);
};
