#pragma once
// One physical input (key, joystick button, axis or hat, mouse button) feeding a virtual pad control.
// Every poll asks it for the input's value now and the presses since the last poll; on a stick it also
// says which axis it feeds and in which direction.
#include <memory>

class TQorControlMapped {
public:
    int gStickAxis = 0;    // 0 the stick's x, 1 its y; anything else feeds nothing
    int gStickRange = 0;   // -1 left/up, 1 right/down, 0 the whole axis with the input's own sign

    virtual ~TQorControlMapped() = default;
    virtual float GetValue(int port) = 0;
    virtual int GetHits(int port) = 0;
    virtual int SetStickControls(int axis, int range);
    virtual int GetAxis() const { return gStickAxis; }
    virtual int GetRange() const { return gStickRange; }
};

using TQorControlMappedPtr = std::unique_ptr<TQorControlMapped>;
