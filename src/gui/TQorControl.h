#pragma once
// One virtual control of a pad (a button or a stick) with its input mappings in the order they were added.
#include <vector>

#include "gui/TQorControlMapped.h"

class TQorControl {
public:
    int gAnalogue = 0;          // 0 digital, 1 analogue; fixed at creation
    float gDeadzone = 0.125f;
    int gInput = 0;             // 1 when the last poll saw any input
    std::vector<TQorControlMappedPtr> gMaps;

    static constexpr float MAXDEADZONE = 0.8f;

    virtual ~TQorControl() = default;
    virtual int Poll(int port) = 0;
    virtual int Flush() = 0;
    virtual int SetDeadzone(float value);
    virtual float GetDeadzone() const { return gDeadzone; }
    virtual int ClearMappings();
    virtual int Input() const { return gInput; }
    virtual int MapKey(int key, int axis, int range);
    virtual int MapJoyButton(int button, int axis, int range);
    virtual int MapJoyAxis(int joyAxis, int axisRange, int axis, int range);
    virtual int MapJoyHat(float hat);
    virtual int MapMouseButton(int button, int axis, int range);
};
