/*
 * Builds an in-memory sound, keeping 1 or 2 channels and using 44100 for any rate of zero or
 * below.
 */
#include "platform/Sound.h"

#include <utility>

namespace plat {

TSound::TSound(std::vector<int16_t> samples, int channels, int rate, bool loop)
    : samples_(std::move(samples)), channels_(channels == 2 ? 2 : 1), rate_(rate > 0 ? rate : 44100), loop_(loop) {
    // Five stereo samples keep four.
    samples_.resize(Frames() * static_cast<size_t>(channels_));   // whole frames only
}

}  // namespace plat
