#pragma once
// Polled input: keyboard, mouse, joysticks and the application's quit and suspend requests.
// Every query first pumps the platform's events, so state is current without an explicit poll.
#include <string>

#include "platform/KeyCodes.h"

namespace plat {

void PollSystem();   // takes in the system's pending events
// A frame is on screen (the buffer flip calls it after its own poll): a click shorter than a frame, held
// down until a frame could read it, is let go once a frame has read it, or after the frame that followed it.
void FrameShown();

bool KeyDown(int key);
int KeyHit(int key);       // presses since the previous KeyHit of this key; resets the count
int GetChar();             // next typed character (Unicode code point; Backspace 8, Tab 9, Enter 13) or 0
void FlushKeys();          // every count and the character queue (keys held stay down)

int MouseX();
int MouseY();
int MouseZ();              // wheel position, summed
bool MouseDown(int button);  // 1 left, 2 right, 3 middle; a click shorter than a frame reads as down for a frame
int MouseHit(int button);
void FlushMouse();         // hit counts and button states
void MoveMouse(int x, int y);

int JoyCount();
std::string JoyName(int port);
bool JoyDown(int button, int port = 0);
int JoyHit(int button, int port = 0);
// Axis numbers: 0 X, 1 Y, 2 Z, 3 R, 4 U, 5 V, 6 yaw, 7 pitch, 8 roll, 10 wheel; -1..1, 0 when absent.
float JoyAxis(int axis, int port = 0);
float JoyHat(int port = 0);  // -1 centred, else the direction as a fraction of a turn, 0 up, clockwise
void FlushJoy();
void RescanJoysticks();

bool AppTerminate();   // a quit request (close box, system); reading clears it
bool AppSuspended();   // the window has lost focus or is minimised

// For tests: feed input as if it came from the system.
void InjectKey(int key, bool down);
void InjectChar(int codepoint);
void InjectMouseButton(int button, bool down);
void InjectMouseMove(int x, int y);
void InjectMouseWheel(int delta);
void InjectQuit();
// For tests: a virtual joystick, opened on the next port. Returns its id, or -1. Axis numbers as JoyAxis,
// values -1..1; the hat as JoyHat reads it (-1 centred, else a fraction of a turn).
int AttachVirtualJoystick(int axes, int buttons, int hats);
void DetachVirtualJoystick(int id);
void SetVirtualJoyAxis(int id, int axis, float value);
void SetVirtualJoyButton(int id, int button, bool down);
void SetVirtualJoyHat(int id, float turn);

}  // namespace plat
