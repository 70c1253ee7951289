/*
 * Plays a sound on one channel by resampling. Each output frame moves the position by rate ×
 * soundRate / outputRate frames of the sound; for example, a 22050 Hz sound at rate 1 into 44100
 * Hz output moves 0.5 per frame. MixInto blends neighbouring frames linearly into stereo
 * accumulators, while Advance only moves the clock, for running without a device.
 */
#include "platform/Channel.h"

#include <cmath>

#include "platform/Sound.h"

namespace plat {

namespace {
double StepOf(const TChannel& c, int outputRate) {
    // A negative rate is treated as 0, which freezes the position.
    double rate = c.rate > 0.0f ? c.rate : 0.0;
    return rate * c.sound->Rate() / static_cast<double>(outputRate);
}
}  // namespace

void TChannel::Advance(double frames, int outputRate) {
    if (!Audible()) return;
    double length = static_cast<double>(sound->Frames());
    position += StepOf(*this, outputRate) * frames;
    if (position < length) return;
    // A looping sound wraps. Example: length 1000, position 990, step 0.5, 40 frames gives 1010,
    // which becomes 10. An empty sound is marked finished even when it loops.
    if (sound->Loop() && length > 0) {
        position = std::fmod(position, length);
    } else {
        finished = true;
    }
}

void TChannel::MixInto(float* acc, int frames, int outputRate) {
    if (!Audible()) return;
    const size_t length = sound->Frames();
    if (length == 0) {
        finished = true;
        return;
    }
    const int16_t* s = sound->Samples().data();
    const int ch = sound->Channels();
    const double step = StepOf(*this, outputRate);
    // Panning only lowers the far side: pan 0.5 gives left 0.5 × volume and right the full volume.
    const float left = volume * (pan > 0.0f ? 1.0f - pan : 1.0f);
    const float right = volume * (pan < 0.0f ? 1.0f + pan : 1.0f);
    const bool loop = sound->Loop();
    for (int i = 0; i < frames; ++i) {
        if (position >= static_cast<double>(length)) {
            if (!loop) {
                finished = true;
                return;
            }
            position = std::fmod(position, static_cast<double>(length));
        }
        size_t i0 = static_cast<size_t>(position);
        size_t i1 = i0 + 1;
        // At the last frame, a looping sound blends toward frame 0; otherwise the last frame is
        // repeated.
        if (i1 >= length) i1 = loop ? 0 : i0;
        // Example: position 10.25 gives 0.75 × frame 10 plus 0.25 × frame 11.
        float frac = static_cast<float>(position - static_cast<double>(i0));
        float l0 = s[i0 * ch], l1 = s[i1 * ch];
        // A mono sound feeds the same samples to both sides.
        float r0 = ch == 2 ? s[i0 * ch + 1] : l0, r1 = ch == 2 ? s[i1 * ch + 1] : l1;
        // Values stay on the 16-bit sample scale and are added to what other channels put there;
        // nothing is clamped here.
        acc[2 * i] += (l0 + (l1 - l0) * frac) * left;
        acc[2 * i + 1] += (r0 + (r1 - r0) * frac) * right;
        position += step;
    }
    // Marks the end as soon as the last frame is used, not on the next call, so the playing state
    // ends on time.
    if (!loop && position >= static_cast<double>(length)) finished = true;
}

}  // namespace plat
