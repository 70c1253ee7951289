#pragma once
// The three music tracks: loopable pieces of a minute or more built from a chord progression.
#include <string>
#include <vector>

namespace snd {

// Names: "AllOrNothing", "PowerHour", "FromDawnToDusk". Empty for an unknown name.
std::vector<float> renderTrack(const std::string& name);

}  // namespace snd
