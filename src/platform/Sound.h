#pragma once
// A sound decoded whole into memory: interleaved 16-bit samples, mono or stereo.
#include <cstdint>
#include <vector>

#include "platform/Audio.h"

namespace plat {

class TSound {
public:
    TSound(std::vector<int16_t> samples, int channels, int rate, bool loop);

    const std::vector<int16_t>& Samples() const { return samples_; }
    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    bool Loop() const { return loop_; }
    size_t Frames() const { return channels_ > 0 ? samples_.size() / static_cast<size_t>(channels_) : 0; }

private:
    std::vector<int16_t> samples_;
    int channels_;
    int rate_;
    bool loop_;
};

}  // namespace plat
