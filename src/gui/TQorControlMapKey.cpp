/*
 * Reads a keyboard key as 0 or 1 and passes on the platform's hit count, ignoring the port; code
 * 0, negative codes and codes at or above KEY_COUNT read 0 without a platform call.
 */
#include "gui/TQorControlMapKey.h"

#include "platform/Input.h"

namespace {
bool KnownKey(int key) { return key > 0 && key < plat::KEY_COUNT; }
}  // namespace

float TQorControlMapKey::GetValue(int /*port*/) {
    return KnownKey(gKey) && plat::KeyDown(gKey) ? 1.0f : 0.0f;
}

int TQorControlMapKey::GetHits(int /*port*/) {
    return KnownKey(gKey) ? plat::KeyHit(gKey) : 0;
}

std::unique_ptr<TQorControlMapKey> TQorControlMapKey::Create(int key, int axis, int range) {
    auto m = std::make_unique<TQorControlMapKey>();
    m->gKey = key;
    m->SetStickControls(axis, range);
    return m;
}
