/*
 * The public audio calls over the mixer singleton. Loading decodes a file into shared 16-bit
 * samples in a TSound, and playing attaches a shared TChannel to the mixer. Each change or read of
 * a channel's fields goes through WithChannel, which services the mixer and then holds its lock,
 * because the audio thread reads the same fields. StopChannel and the start calls also service the
 * mixer, so a stopped channel leaves the mixed set at once.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/Channel.h"
#include "platform/Mixer.h"
#include "platform/OggDecoder.h"
#include "platform/Sound.h"
#include "platform/Stream.h"
#include "platform/WavDecoder.h"

namespace plat {

namespace {

// Services the mixer first, then fills the channel under the lock. With no channel given it makes
// a new one, and with a channel given it reuses it, so the caller's handle stays valid.
ChannelPtr Start(const SoundPtr& sound, const ChannelPtr& channel, bool paused) {
    TMixer& mixer = TMixer::Get();
    mixer.Service();
    ChannelPtr c = channel ? channel : std::make_shared<TChannel>();
    SoundPtr old;
    {
        TMixer::Lock lock(mixer);
        // The previous sound's last reference may drop here. Moving it into a local means its
        // memory is released when the function returns, after the lock is gone.
        old = std::move(c->sound);   // freed after the lock, never on the audio thread
        c->sound = sound;
        c->position = 0.0;
        c->paused = paused;
        // A null sound leaves the channel finished and unattached, so ChannelPlaying reports false
        // at once.
        c->finished = !sound;
        if (sound) mixer.Attach(c);
    }
    return c;
}

// Out-of-range values are clamped; a value that is not a number at all takes the fallback.
float Clamped(float v, float lo, float hi, float fallback) {
    // std::clamp passes a NaN through unchanged, since every comparison with it is false, so the
    // NaN has to be caught before the clamp.
    if (std::isnan(v)) return fallback;
    return std::clamp(v, lo, hi);
}

// With a null channel this does nothing, so getters return their preset value: ChannelVolume and
// ChannelPlaying give 0 and false.
template <typename F>
void WithChannel(const ChannelPtr& channel, F change) {
    if (!channel) return;
    TMixer& mixer = TMixer::Get();
    mixer.Service();
    TMixer::Lock lock(mixer);
    change(*channel);
}

}  // namespace

std::vector<std::string> AudioDrivers() {
    return {"Null", "DozaRader CoreAudio", "DozaRader"};
}

bool SetAudioDriver(const std::string& name) {
    return TMixer::Get().SelectDriver(name);
}

bool AudioDeviceOpen() {
    return TMixer::Get().DeviceOpen();
}

void CloseAudio() {
    TMixer::Get().Close();
}

SoundPtr LoadSound(const std::string& path, int flags) {
    StreamPtr stream = ReadStream(path);
    if (!stream) return nullptr;
    std::vector<int16_t> samples;
    int channels = 0;
    int rate = 0;
    // Ogg Vorbis, or an uncompressed WAVE file.
    bool ok = DecodeOggVorbis(*stream, samples, channels, rate);
    // The decoder has already read from the stream, so it is rewound before the WAVE attempt. When
    // Seek fails, WAVE is never tried.
    if (!ok && stream->Seek(0)) ok = DecodeWave(*stream, samples, channels, rate);
    if (!ok) return nullptr;
    // Only the SOUND_LOOP bit of flags is read; other bits are ignored.
    return std::make_shared<TSound>(std::move(samples), channels, rate, (flags & SOUND_LOOP) != 0);
}

SoundPtr CreateSound(const std::vector<short>& samples, int channels, int rate, int flags) {
    // Any other channel count gives null. The rate is passed on unchecked.
    if (channels != 1 && channels != 2) return nullptr;
    std::vector<int16_t> copy(samples.begin(), samples.end());
    return std::make_shared<TSound>(std::move(copy), channels, rate, (flags & SOUND_LOOP) != 0);
}

ChannelPtr AllocChannel() {
    return std::make_shared<TChannel>();
}

ChannelPtr PlaySound(const SoundPtr& sound, const ChannelPtr& channel) {
    return Start(sound, channel, false);
}

ChannelPtr CueSound(const SoundPtr& sound, const ChannelPtr& channel) {
    return Start(sound, channel, true);
}

void PauseChannel(const ChannelPtr& channel) {
    WithChannel(channel, [](TChannel& c) { c.paused = true; });
}

void ResumeChannel(const ChannelPtr& channel) {
    WithChannel(channel, [](TChannel& c) { c.paused = false; });
}

void StopChannel(const ChannelPtr& channel) {
    WithChannel(channel, [](TChannel& c) { c.finished = true; });
    TMixer::Get().Service();   // leaves the mixed set now
}

void SetChannelVolume(const ChannelPtr& channel, float volume) {
    // A NaN volume becomes 0, so the channel falls silent.
    WithChannel(channel, [volume](TChannel& c) { c.volume = Clamped(volume, 0.0f, 1.0f, 0.0f); });
}

float ChannelVolume(const ChannelPtr& channel) {
    float v = 0.0f;
    WithChannel(channel, [&v](TChannel& c) { v = c.volume; });
    return v;
}

void SetChannelRate(const ChannelPtr& channel, float rate) {
    // The rate is clamped to 0..1000. At 0 the position stops moving; a NaN rate plays at normal
    // speed.
    WithChannel(channel, [rate](TChannel& c) { c.rate = Clamped(rate, 0.0f, 1000.0f, 1.0f); });
}

void SetChannelPan(const ChannelPtr& channel, float pan) {
    // A NaN pan centres the sound.
    WithChannel(channel, [pan](TChannel& c) { c.pan = Clamped(pan, -1.0f, 1.0f, 0.0f); });
}

bool ChannelPlaying(const ChannelPtr& channel) {
    bool playing = false;
    WithChannel(channel, [&playing](TChannel& c) { playing = c.Audible(); });
    return playing;
}

// Holds the lock but does not service the mixer, so this mixes the set exactly as it stands.
void MixForTest(short* out, int frames) {
    TMixer& mixer = TMixer::Get();
    TMixer::Lock lock(mixer);
    mixer.Mix(out, frames);
}

}  // namespace plat
