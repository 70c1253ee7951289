#pragma once
// A mouse button: 1 left, 2 right, 3 middle; any other number reads nothing.
#include "gui/TQorControlMapped.h"

class TQorControlMapMouseButton : public TQorControlMapped {
public:
    int gButton = 0;

    float GetValue(int port) override;
    int GetHits(int port) override;

    static std::unique_ptr<TQorControlMapMouseButton> Create(int button, int axis, int range);
};
