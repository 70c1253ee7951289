#pragma once
// Reads an uncompressed RIFF WAVE stream (8- or 16-bit PCM) into 16-bit samples.
#include <cstdint>
#include <vector>

#include "platform/Stream.h"

namespace plat {

// Interleaved samples of the first two channels; false when the stream is not PCM WAVE.
bool DecodeWave(TStream& stream, std::vector<int16_t>& samples, int& channels, int& rate);

}  // namespace plat
