#include "platform/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Channel.h"
#include "platform/System.h"

namespace plat {

TMixer& TMixer::Get() {
    static TMixer* mixer = new TMixer();   // never destroyed: the audio thread may outlive static destruction
    return *mixer;
}

TMixer::Lock::Lock(TMixer& m) : device_(m.device_) {
    if (device_) SDL_LockAudioDevice(device_);
}

TMixer::Lock::~Lock() {
    if (device_) SDL_UnlockAudioDevice(device_);
}

bool TMixer::SelectDriver(const std::string& name) {
    Close();
    bool known = name == "Null" || name == "DozaRader" || name == "DozaRader CoreAudio";
    driver_ = known ? name : "Null";
    if (driver_ != "Null") {
        if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec want{};
            want.freq = kRate;
            want.format = AUDIO_S16SYS;
            want.channels = 2;
            want.samples = 1024;
            want.callback = &TMixer::Callback;
            want.userdata = this;
            SDL_AudioSpec have{};
            // No allowed changes: SDL converts to whatever the device really takes.
            device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            if (device_) SDL_PauseAudioDevice(device_, 0);
        }
    }
    // Without a device channels still run on the clock, so playing states end when they would have.
    silentClock_ = device_ ? -1 : MilliSecs();
    return known;
}

void TMixer::Close() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    silentClock_ = -1;
    driver_.clear();
}

void TMixer::Attach(const ChannelPtr& channel) {
    if (std::find(active_.begin(), active_.end(), channel) == active_.end()) active_.push_back(channel);
}

void TMixer::Service() {
    std::vector<ChannelPtr> done;
    {
        Lock lock(*this);
        if (silentClock_ >= 0) {
            int64_t now = MilliSecs();
            double frames = static_cast<double>(now - silentClock_) * kRate / 1000.0;
            silentClock_ = now;
            for (const ChannelPtr& c : active_) c->Advance(frames, kRate);
        }
        // Finished channels leave the set here, on the caller's thread, so the audio thread never frees sounds.
        auto keep = std::stable_partition(active_.begin(), active_.end(),
                                          [](const ChannelPtr& c) { return c->sound && !c->finished; });
        done.assign(std::make_move_iterator(keep), std::make_move_iterator(active_.end()));
        active_.erase(keep, active_.end());
    }
}

void TMixer::Mix(int16_t* out, int frames) {
    if (frames <= 0) return;
    acc_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    for (const ChannelPtr& c : active_) c->MixInto(acc_.data(), frames, kRate);
    for (size_t i = 0; i < acc_.size(); ++i) {
        float v = std::nearbyint(acc_[i]);
        out[i] = static_cast<int16_t>(std::clamp(v, -32768.0f, 32767.0f));
    }
}

void TMixer::Callback(void* user, unsigned char* stream, int len) {
    // SDL holds the device lock around the callback.
    static_cast<TMixer*>(user)->Mix(reinterpret_cast<int16_t*>(stream), len / 4);
}

}  // namespace plat
