#pragma once
// A virtual game pad: numbered buttons and sticks fed by input mappings, reading one joystick port.
// Every pad sits in one program-wide list (polled and flushed together) until DeletePad; whoever still
// holds a deleted pad may go on using it.
#include <list>
#include <memory>
#include <vector>

#include "gui/TQorPadButton.h"
#include "gui/TQorPadStick.h"

class TQorPad;
using TQorPadPtr = std::shared_ptr<TQorPad>;

class TQorPad {
public:
    int gJoypadPort = 0;
    std::vector<std::unique_ptr<TQorPadButton>> gButtons;
    std::vector<std::unique_ptr<TQorPadStick>> gSticks;

    static std::list<TQorPadPtr> gQorPads;

    static TQorPadPtr Create(int port);
    static int CountQorPads();
    static int PollAll();
    static int FlushAll();

    virtual ~TQorPad() = default;
    virtual int DeletePad();
    virtual int SetJoypad(int port);
    virtual int GetJoypad() const { return gJoypadPort; }
    virtual int ClearMappings();
    virtual int ButtonCaps() const { return static_cast<int>(gButtons.size()); }
    virtual int StickCaps() const { return static_cast<int>(gSticks.size()); }
    virtual TQorPadButton* AddButton(int analogue);
    virtual TQorPadStick* AddStick(int analogue);
    virtual TQorPadButton* GetButton(int number) const;   // null outside 0..ButtonCaps()-1
    virtual TQorPadStick* GetStick(int number) const;     // null outside 0..StickCaps()-1
    virtual int Poll();
    virtual int Flush();
    virtual float ButtonDown(int number) const;
    virtual int ButtonInput(int number) const;
    virtual int ButtonHit(int number);
    virtual int StickAxes(int number, float& x, float& y) const;
    virtual int StickHit(int number, int direction);
    virtual float StickAngle(int number) const;
    virtual float StickDown(int number, int direction) const;   // direction -1: any
    virtual int StickInput(int number) const;
};
