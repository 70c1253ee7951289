// RIFF WAVE decoding: sound effects.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Stream.h"
#include "platform/WavDecoder.h"
#include "support/FuzzSupport.h"

// Decoding runs on a memory stream over the raw input. A decode that succeeds but reports a
// channel count outside 1..2 traps, so the fuzzer records it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietStart();
    plat::StreamPtr in = plat::MemoryStream(data, size);
    std::vector<int16_t> samples;
    int channels = 0;
    int rate = 0;
    if (plat::DecodeWave(*in, samples, channels, rate) && (channels < 1 || channels > 2)) __builtin_trap();
    return 0;
}
