/*
 * Turns SDL events into the polled input state of keys, text, mouse and joysticks, all kept in one
 * InputState. Each query first pumps (forced or at most once per millisecond), feeds every queued
 * event through HandleEvent, and then reads the state. Hit counters count presses since the last
 * query of them and reset when read. FrameShown, called by Flip, marks frame ends, which is when
 * held mouse releases move on. Joystick input starts on the first joystick query. The Inject
 * functions feed the same handlers directly.
 */
#include "platform/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "platform/KeyMap.h"

namespace plat {

namespace {

// Sized 4 so buttons 1..3 index directly; slot 0 stays unused.
constexpr int kMouseButtons = 4;   // 1 left, 2 right, 3 middle
constexpr int kMaxJoyButtons = 32;

struct JoyPort {
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID id = -1;
    // Counted from SDL button-down events; buttons from 32 up are never counted, though JoyDown
    // can still read them.
    std::array<int, kMaxJoyButtons> hits{};
};

struct InputState {
    std::array<bool, KEY_COUNT> keyDown{};
    // Counts up-to-down changes since the last KeyHit or FlushKeys; keyDown holds the current
    // state.
    std::array<int, KEY_COUNT> keyHits{};
    std::deque<int> chars;
    int mouseX = 0, mouseY = 0, mouseZ = 0;
    std::array<bool, kMouseButtons> mouseDown{};
    std::array<int, kMouseButtons> mouseHits{};
    // A press released before anyone asked about it stays down until a frame has seen it (bounded to the
    // frame after it came), so a click shorter than a slow frame is not lost. Frames are counted by the
    // flips, never by polls: a frame may poll several times.
    std::array<bool, kMouseButtons> mouseSeen{};
    // 0 none, 1 release held this frame, 2 held one frame more. A press and release inside one
    // frame that no MouseDown asks about is released at the second frame end.
    std::array<int, kMouseButtons> releasePending{};
    std::vector<JoyPort> joys;
    bool joyStarted = false;
    bool quitRequested = false;
    bool focusLost = false;
    bool minimised = false;
    bool textInputStarted = false;
    // All bits set, so the first non-forced query never matches the clock and always pumps.
    Uint64 lastPump = ~Uint64(0);
};

InputState& State() {
    static InputState state;
    return state;
}

bool EnsureEvents() {
    // If events cannot start, every query reads only the stored state.
    if (SDL_WasInit(SDL_INIT_EVENTS)) return true;
    return SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
}

void OnKey(int key, bool down, bool repeat) {
    InputState& s = State();
    // Code 0 and codes out of range from KeyCodeFromScancode are dropped.
    if (key <= 0 || key >= KEY_COUNT) return;
    // Backspace, Tab and Enter type a character too, auto-repeat included.
    if (down) {
        int c = ControlCharForKey(key);
        if (c) s.chars.push_back(c);
    }
    // Auto-repeat may add characters, but never hits or down state.
    if (repeat) return;
    // A second down without an up between is not counted again.
    if (down && !s.keyDown[static_cast<size_t>(key)]) ++s.keyHits[static_cast<size_t>(key)];
    s.keyDown[static_cast<size_t>(key)] = down;
}

void OnMouseButton(int button, bool down) {
    InputState& s = State();
    // Buttons other than left, right and middle arrive as 0 and are dropped.
    if (button < 1 || button >= kMouseButtons) return;
    const auto b = static_cast<size_t>(button);
    if (down) {
        ++s.mouseHits[b];
        s.mouseDown[b] = true;
        s.mouseSeen[b] = false;
        // A new press cancels any held release, so a press, release and press within one frame
        // leaves the button down.
        s.releasePending[b] = 0;
    } else if (s.mouseDown[b] && !s.mouseSeen[b]) {
        // The button stays down until ApplyHeldReleases, because no MouseDown has seen this press
        // yet.
        s.releasePending[b] = 1;
    } else {
        s.mouseDown[b] = false;
        s.releasePending[b] = 0;
    }
}

// A frame has ended: releases held back for a press that frame saw (or that waited two frames) now apply.
void ApplyHeldReleases() {
    InputState& s = State();
    for (size_t b = 0; b < s.releasePending.size(); ++b) {
        if (s.releasePending[b] == 0) continue;
        if (s.mouseSeen[b] || s.releasePending[b] >= 2) {
            s.mouseDown[b] = false;
            s.releasePending[b] = 0;
        } else {
            ++s.releasePending[b];
        }
    }
}

int GameMouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 3;
        default: return 0;
    }
}

// UTF-8 text from the system, one code point at a time into the queue.
void OnText(const char* text) {
    InputState& s = State();
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        unsigned c = *p;
        // The lead byte gives the length. Stray continuation bytes and bytes from 0xF8 give 0 and
        // are skipped one byte at a time.
        int len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (len == 0) {
            ++p;
            continue;
        }
        unsigned cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        int k = 1;
        // Stops at the first byte that does not continue the sequence. For "é", C3 A9 gives (0x03
        // << 6) | 0x29 = 0xE9.
        for (; k < len && (p[k] & 0xC0) == 0x80; ++k) cp = (cp << 6) | (p[k] & 0x3F);
        // A truncated sequence is dropped, and scanning resumes at the byte that broke it. Control
        // codes below 32 are dropped too; Backspace, Tab and Enter come from OnKey instead.
        if (k == len && cp >= 32) s.chars.push_back(static_cast<int>(cp));
        p += k;
    }
}

JoyPort* PortOf(SDL_JoystickID id) {
    for (JoyPort& j : State().joys)
        if (j.id == id) return &j;
    return nullptr;
}

JoyPort* Port(int port) {
    InputState& s = State();
    if (s.joyStarted && !SDL_WasInit(SDL_INIT_JOYSTICK)) {
        // Someone shut SDL's joysticks down: the handles died with it.
        s.joys.clear();
        s.joyStarted = false;
    }
    // The first joystick query starts the joystick subsystem.
    if (!s.joyStarted) RescanJoysticks();
    if (port < 0 || port >= static_cast<int>(s.joys.size())) return nullptr;
    return &s.joys[static_cast<size_t>(port)];
}

void CloseJoysticks() {
    for (JoyPort& j : State().joys)
        if (j.joystick) SDL_JoystickClose(j.joystick);
    State().joys.clear();
}

void HandleEvent(const SDL_Event& e) {
    InputState& s = State();
    switch (e.type) {
        case SDL_QUIT:
            s.quitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: s.quitRequested = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: s.focusLost = true; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: s.focusLost = false; break;
                case SDL_WINDOWEVENT_MINIMIZED: s.minimised = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: s.minimised = false; break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(KeyCodeFromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN, e.key.repeat != 0);
            break;
        case SDL_TEXTINPUT:
            OnText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            s.mouseX = e.motion.x;
            s.mouseY = e.motion.y;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            s.mouseX = e.button.x;
            s.mouseY = e.button.y;
            OnMouseButton(GameMouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            // Flipped wheels report y reversed, so it is negated to keep MouseZ moving the same
            // way on both.
            s.mouseZ += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            break;
        case SDL_JOYBUTTONDOWN:
            // Presses from an instance id with no open port are ignored.
            if (JoyPort* j = PortOf(e.jbutton.which))
                if (e.jbutton.button < kMaxJoyButtons) ++j->hits[e.jbutton.button];
            break;
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            // A rescan rebuilds every port and drops its counted hits; before joysticks start,
            // device changes are ignored.
            if (s.joyStarted) RescanJoysticks();
            break;
        default:
            break;
    }
}

// Pumping asks the window system (a round trip under X11), so queries pump at most once a millisecond;
// what is already queued is always taken.
void Pump(bool force) {
    if (!EnsureEvents()) return;
    InputState& s = State();
    // Started once video is up, so SDL_TEXTINPUT events arrive for OnText.
    if (!s.textInputStarted && SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_StartTextInput();
        s.textInputStarted = true;
    }
    Uint64 now = SDL_GetTicks64();
    // SDL_GetTicks64 counts milliseconds, so repeated non-forced queries within one tick skip the
    // round trip.
    if (force || now != s.lastPump) {
        SDL_PumpEvents();
        s.lastPump = now;
    }
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) HandleEvent(e);
}

}  // namespace

void PollSystem() {
    Pump(true);
}

void FrameShown() {
    Pump(true);
    // Runs after the pump, so releases taken in by this pump are held for this frame.
    ApplyHeldReleases();
}

bool KeyDown(int key) {
    Pump(false);
    if (key <= 0 || key >= KEY_COUNT) return false;
    return State().keyDown[static_cast<size_t>(key)];
}

int KeyHit(int key) {
    Pump(false);
    if (key <= 0 || key >= KEY_COUNT) return 0;
    // Reading resets the counter: two presses then KeyHit gives 2, and the next call gives 0.
    int& hits = State().keyHits[static_cast<size_t>(key)];
    int n = hits;
    hits = 0;
    return n;
}

int GetChar() {
    Pump(false);
    InputState& s = State();
    if (s.chars.empty()) return 0;
    int c = s.chars.front();
    s.chars.pop_front();
    return c;
}

void FlushKeys() {
    Pump(false);
    InputState& s = State();
    s.keyHits.fill(0);
    s.chars.clear();
}

int MouseX() {
    Pump(false);
    return State().mouseX;
}

int MouseY() {
    Pump(false);
    return State().mouseY;
}

int MouseZ() {
    Pump(false);
    return State().mouseZ;
}

bool MouseDown(int button) {
    Pump(false);
    if (button < 1 || button >= kMouseButtons) return false;
    InputState& s = State();
    const auto b = static_cast<size_t>(button);
    // Asking marks the press as seen, so a held release applies at the next frame end.
    if (s.mouseDown[b]) s.mouseSeen[b] = true;
    return s.mouseDown[b];
}

int MouseHit(int button) {
    Pump(false);
    if (button < 1 || button >= kMouseButtons) return 0;
    int& hits = State().mouseHits[static_cast<size_t>(button)];
    int n = hits;
    hits = 0;
    return n;
}

void FlushMouse() {
    Pump(false);
    InputState& s = State();
    s.mouseHits.fill(0);
    s.mouseDown.fill(false);
    s.releasePending.fill(0);
    s.mouseZ = 0;
}

// The stored position changes at once; a motion event from the warp may follow on a later pump.
void MoveMouse(int x, int y) {
    InputState& s = State();
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Window* w = SDL_GetMouseFocus();
        if (!w) w = SDL_GL_GetCurrentWindow();
        if (w) SDL_WarpMouseInWindow(w, x, y);
    }
    s.mouseX = x;
    s.mouseY = y;
}

int JoyCount() {
    Pump(false);
    Port(0);   // starts joystick input on first use
    return static_cast<int>(State().joys.size());
}

std::string JoyName(int port) {
    Pump(false);
    JoyPort* j = Port(port);
    if (!j) return std::string();
    const char* name = SDL_JoystickName(j->joystick);
    return name ? name : "";
}

bool JoyDown(int button, int port) {
    Pump(false);
    JoyPort* j = Port(port);
    // Reads SDL's live state, bounded by the device's own button count rather than kMaxJoyButtons.
    if (!j || button < 0 || button >= SDL_JoystickNumButtons(j->joystick)) return false;
    return SDL_JoystickGetButton(j->joystick, button) != 0;
}

int JoyHit(int button, int port) {
    Pump(false);
    JoyPort* j = Port(port);
    if (!j || button < 0 || button >= kMaxJoyButtons) return 0;
    int n = j->hits[static_cast<size_t>(button)];
    j->hits[static_cast<size_t>(button)] = 0;
    return n;
}

float JoyAxis(int axis, int port) {
    Pump(false);
    JoyPort* j = Port(port);
    if (!j || axis < 0 || axis > 10 || axis == 9) return 0.0f;
    // Game axis 9 is never read; game axis 10 reads SDL axis 9.
    int sdlAxis = axis == 10 ? 9 : axis;   // the wheel follows roll in SDL's order
    if (sdlAxis >= SDL_JoystickNumAxes(j->joystick)) return 0.0f;
    float v = static_cast<float>(SDL_JoystickGetAxis(j->joystick, sdlAxis)) / 32767.0f;
    // SDL's -32768 divides to just under -1, and the clamp brings it back.
    return std::clamp(v, -1.0f, 1.0f);
}

float JoyHat(int port) {
    Pump(false);
    JoyPort* j = Port(port);
    if (!j || SDL_JoystickNumHats(j->joystick) < 1) return -1.0f;
    // The eight directions are eighths of a turn clockwise from up; centred, or a hat SDL reports
    // in no other way, gives -1.
    switch (SDL_JoystickGetHat(j->joystick, 0)) {
        case SDL_HAT_UP: return 0.0f;
        case SDL_HAT_RIGHTUP: return 0.125f;
        case SDL_HAT_RIGHT: return 0.25f;
        case SDL_HAT_RIGHTDOWN: return 0.375f;
        case SDL_HAT_DOWN: return 0.5f;
        case SDL_HAT_LEFTDOWN: return 0.625f;
        case SDL_HAT_LEFT: return 0.75f;
        case SDL_HAT_LEFTUP: return 0.875f;
        default: return -1.0f;
    }
}

void FlushJoy() {
    Pump(false);
    for (JoyPort& j : State().joys) j.hits.fill(0);
}

void RescanJoysticks() {
    InputState& s = State();
    // A running subsystem has its handles closed and reopened. Otherwise the ports are cleared and
    // the subsystem started, and a failure there leaves joyStarted false so the next query tries
    // again.
    if (SDL_WasInit(SDL_INIT_JOYSTICK)) {
        CloseJoysticks();
    } else {
        s.joys.clear();   // any handles we held went with the subsystem
        s.joyStarted = false;
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    }
    s.joyStarted = true;
    int n = SDL_NumJoysticks();
    // Ports follow device indexes with failed opens skipped, so a failure shifts the later ports
    // down by one.
    for (int i = 0; i < n; ++i) {
        SDL_Joystick* joy = SDL_JoystickOpen(i);
        if (!joy) continue;
        JoyPort port;
        port.joystick = joy;
        port.id = SDL_JoystickInstanceID(joy);
        s.joys.push_back(port);
    }
}

bool AppTerminate() {
    Pump(false);
    InputState& s = State();
    // Reset on read: each quit request reads true once.
    bool q = s.quitRequested;
    s.quitRequested = false;
    return q;
}

bool AppSuspended() {
    Pump(false);
    return State().focusLost || State().minimised;
}

void InjectKey(int key, bool down) {
    OnKey(key, down, false);
}

void InjectChar(int codepoint) {
    // Injected characters skip OnText's filter below 32; only values of 0 or less are refused.
    if (codepoint > 0) State().chars.push_back(codepoint);
}

void InjectMouseButton(int button, bool down) {
    OnMouseButton(button, down);
}

void InjectMouseMove(int x, int y) {
    State().mouseX = x;
    State().mouseY = y;
}

void InjectMouseWheel(int delta) {
    State().mouseZ += delta;
}

void InjectQuit() {
    State().quitRequested = true;
}

}  // namespace plat

namespace plat {

int AttachVirtualJoystick(int axes, int buttons, int hats) {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return -1;
    int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, buttons, hats);
    if (device < 0) return -1;
    // The caller gets the instance id, which the SetVirtual functions need, not the device index.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    PollSystem();   // takes the device-added event now, so no later rescan drops counted presses
    RescanJoysticks();
    return id;
}

void DetachVirtualJoystick(int id) {
    // Devices are matched by instance id; an unknown id detaches nothing but still rescans.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
    PollSystem();
    RescanJoysticks();
}

void SetVirtualJoyAxis(int id, int axis, float value) {
    SDL_Joystick* joy = SDL_JoystickFromInstanceID(id);
    if (!joy || axis < 0 || axis > 10 || axis == 9) return;
    int sdlAxis = axis == 10 ? 9 : axis;
    float v = std::clamp(value, -1.0f, 1.0f);
    // Negative values scale by 32768 and positive by 32767, so -1 and 1 reach the ends of Sint16.
    SDL_JoystickSetVirtualAxis(joy, sdlAxis, static_cast<Sint16>(v < 0.0f ? v * 32768.0f : v * 32767.0f));
    SDL_JoystickUpdate();
}

void SetVirtualJoyButton(int id, int button, bool down) {
    SDL_Joystick* joy = SDL_JoystickFromInstanceID(id);
    if (!joy) return;
    SDL_JoystickSetVirtualButton(joy, button, down ? SDL_PRESSED : SDL_RELEASED);
    SDL_JoystickUpdate();
}

void SetVirtualJoyHat(int id, float turn) {
    SDL_Joystick* joy = SDL_JoystickFromInstanceID(id);
    if (!joy) return;
    static const Uint8 kHats[8] = {SDL_HAT_UP,   SDL_HAT_RIGHTUP,  SDL_HAT_RIGHT, SDL_HAT_RIGHTDOWN,
                                   SDL_HAT_DOWN, SDL_HAT_LEFTDOWN, SDL_HAT_LEFT,  SDL_HAT_LEFTUP};
    Uint8 hat = SDL_HAT_CENTERED;
    // The turn is rounded to the nearest eighth: 0.3 gives 2.9, index 2, right; 0.95 gives 8.1,
    // index 0, up. A negative turn centres the hat.
    if (turn >= 0.0f) hat = kHats[static_cast<int>(turn * 8.0f + 0.5f) % 8];
    SDL_JoystickSetVirtualHat(joy, 0, hat);
    SDL_JoystickUpdate();
}

}  // namespace plat
