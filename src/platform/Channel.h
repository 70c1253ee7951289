#pragma once
// One voice of the mixer. Its fields are shared with the audio thread: touch them only under the mixer's lock.
#include "platform/Audio.h"

namespace plat {

class TChannel {
public:
    SoundPtr sound;          // null: idle
    double position = 0.0;   // in frames of the sound, fractional while resampling
    float volume = 1.0f;
    float rate = 1.0f;
    float pan = 0.0f;
    bool paused = false;
    bool finished = true;    // reached the end (or stopped): silent until played again

    bool Audible() const { return sound && !paused && !finished; }
    // Moves on by frames of output at the output rate, without producing samples.
    void Advance(double frames, int outputRate);
    // Adds frames of output into interleaved stereo accumulators.
    void MixInto(float* acc, int frames, int outputRate);
};

}  // namespace plat
