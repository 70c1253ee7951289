#pragma once
// Decodes a whole Ogg Vorbis stream into 16-bit samples.
#include <cstdint>
#include <vector>

#include "platform/Stream.h"

namespace plat {

// Interleaved samples of the first two channels; false when the stream is not Ogg Vorbis.
bool DecodeOggVorbis(TStream& stream, std::vector<int16_t>& samples, int& channels, int& rate);

}  // namespace plat
