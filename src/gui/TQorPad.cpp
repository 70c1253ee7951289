/*
 * Create adds a shared pad to the program-wide list that PollAll and FlushAll walk, and each pad
 * polls its buttons and then its sticks on its own port. Buttons and sticks are numbered in the
 * order they were added, and a query on a number outside that range answers 0 or null instead of
 * failing. The hit methods consume the presses they count, so each press reaches only one caller.
 */
#include "gui/TQorPad.h"

#include <cmath>

std::list<TQorPadPtr> TQorPad::gQorPads;

TQorPadPtr TQorPad::Create(int port) {
    auto pad = std::make_shared<TQorPad>();
    pad->gJoypadPort = port;
    // The list holds a reference, so the pad stays alive until DeletePad even if the caller drops
    // its pointer.
    gQorPads.push_back(pad);
    return pad;
}

int TQorPad::CountQorPads() {
    return static_cast<int>(gQorPads.size());
}

int TQorPad::PollAll() {
    for (auto& pad : gQorPads) pad->Poll();
    return 0;
}

int TQorPad::FlushAll() {
    for (auto& pad : gQorPads) pad->Flush();
    return 0;
}

int TQorPad::DeletePad() {
    // Only the list's reference is removed; anyone still holding the shared pointer keeps the pad
    // alive.
    gQorPads.remove_if([this](const TQorPadPtr& p) { return p.get() == this; });
    return 0;
}

int TQorPad::SetJoypad(int port) {
    gJoypadPort = port;
    return 0;
}

int TQorPad::ClearMappings() {
    for (auto& b : gButtons) b->ClearMappings();
    for (auto& s : gSticks) s->ClearMappings();
    return 0;
}

TQorPadButton* TQorPad::AddButton(int analogue) {
    gButtons.push_back(TQorPadButton::Create(analogue));
    return gButtons.back().get();
}

TQorPadStick* TQorPad::AddStick(int analogue) {
    gSticks.push_back(TQorPadStick::Create(analogue));
    return gSticks.back().get();
}

TQorPadButton* TQorPad::GetButton(int number) const {
    if (number < 0 || number >= ButtonCaps()) return nullptr;
    return gButtons[static_cast<size_t>(number)].get();
}

TQorPadStick* TQorPad::GetStick(int number) const {
    if (number < 0 || number >= StickCaps()) return nullptr;
    return gSticks[static_cast<size_t>(number)].get();
}

int TQorPad::Poll() {
    for (auto& b : gButtons) b->Poll(gJoypadPort);
    for (auto& s : gSticks) s->Poll(gJoypadPort);
    return 0;
}

int TQorPad::Flush() {
    for (auto& b : gButtons) b->Flush();
    for (auto& s : gSticks) s->Flush();
    return 0;
}

float TQorPad::ButtonDown(int number) const {
    TQorPadButton* b = GetButton(number);
    return b ? b->Down() : 0.0f;
}

int TQorPad::ButtonInput(int number) const {
    TQorPadButton* b = GetButton(number);
    return b ? b->Input() : 0;
}

int TQorPad::ButtonHit(int number) {
    TQorPadButton* b = GetButton(number);
    return b ? b->Hit() : 0;
}

// Both outputs are zeroed first, so a missing stick reads as centred.
int TQorPad::StickAxes(int number, float& x, float& y) const {
    x = 0.0f;
    y = 0.0f;
    if (TQorPadStick* s = GetStick(number)) s->Axes(x, y);
    return 0;
}

int TQorPad::StickHit(int number, int direction) {
    TQorPadStick* s = GetStick(number);
    return s ? s->Hit(direction) : 0;
}

float TQorPad::StickAngle(int number) const {
    TQorPadStick* s = GetStick(number);
    return s ? s->Angle() : 0.0f;
}

// The directional forms answer only for a stick pointing straight along an axis (keys, hat).
float TQorPad::StickDown(int number, int direction) const {
    TQorPadStick* s = GetStick(number);
    if (!s) return 0.0f;
    const float angle = s->Angle();
    switch (direction) {
        // The angles are compared exactly, so only a reading straight along an axis matches: x=1,
        // y=-1 gives -45 and answers 0 in every direction. Left uses fabs because atan2 may give
        // 180 or -180.
        case TQorPadStick::UP: return angle == -90.0f ? s->Down() : 0.0f;
        case TQorPadStick::RIGHT: return angle == 0.0f ? s->Down() : 0.0f;
        case TQorPadStick::DOWN: return angle == 90.0f ? s->Down() : 0.0f;
        case TQorPadStick::LEFT: return std::fabs(angle) == 180.0f ? s->Down() : 0.0f;
        // Any other direction, -1 included, answers Down whatever the angle.
        default: return s->Down();
    }
}

int TQorPad::StickInput(int number) const {
    TQorPadStick* s = GetStick(number);
    return s ? s->Input() : 0;
}
