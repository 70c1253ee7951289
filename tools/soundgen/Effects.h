#pragma once
// The game's sound effects, each a short mono sound (a few loop seamlessly).
#include <string>
#include <vector>

namespace snd {

struct Effect {
    std::string path;               // relative to the generated folder: "data/Media/Sounds/Click.ogg" or "incbin/..."
    std::vector<float> (*make)();
};

const std::vector<Effect>& effects(const std::string& group);  // "effects", "darts" or "match"

}  // namespace snd
