#pragma once
// A software mixer over SDL audio: OGG Vorbis sounds (files, "incbin::" names), channels with volume, rate,
// pause and cue. With no audio device the game runs silently: everything still works, nothing is heard.
#include <memory>
#include <string>
#include <vector>

namespace plat {

enum SoundFlags { SOUND_LOOP = 0x1 };

class TSound;
class TChannel;
using SoundPtr = std::shared_ptr<TSound>;
using ChannelPtr = std::shared_ptr<TChannel>;

std::vector<std::string> AudioDrivers();      // "Null" first, then the SDL drivers "DozaRader CoreAudio", "DozaRader"
// Opens the device; false for an unknown name. An unknown name, "Null" or no device: silent, and channels run on
// the clock so their playing states still end when the sound would have.
bool SetAudioDriver(const std::string& name);
bool AudioDeviceOpen();
void CloseAudio();

SoundPtr LoadSound(const std::string& path, int flags = 0);   // Ogg Vorbis or PCM WAVE; null when unreadable
// Mono or stereo 16-bit samples at a rate; for tests and generated sounds.
SoundPtr CreateSound(const std::vector<short>& samples, int channels, int rate, int flags = 0);

ChannelPtr AllocChannel();
ChannelPtr PlaySound(const SoundPtr& sound, const ChannelPtr& channel = nullptr);
ChannelPtr CueSound(const SoundPtr& sound, const ChannelPtr& channel = nullptr);  // ready, paused
void PauseChannel(const ChannelPtr& channel);
void ResumeChannel(const ChannelPtr& channel);
void StopChannel(const ChannelPtr& channel);
void SetChannelVolume(const ChannelPtr& channel, float volume);  // 0..1
float ChannelVolume(const ChannelPtr& channel);
void SetChannelRate(const ChannelPtr& channel, float rate);      // 1 = normal speed
void SetChannelPan(const ChannelPtr& channel, float pan);        // -1 left .. 1 right
bool ChannelPlaying(const ChannelPtr& channel);   // a sound attached, not finished, not paused or cued

// Mixes frames into interleaved stereo S16 without a device (tests).
void MixForTest(short* out, int frames);

}  // namespace plat
