#pragma once
// The software mixer: the channels that are playing, the SDL device that pulls them, the current driver.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace plat {

class TMixer {
public:
    static constexpr int kRate = 44100;

    static TMixer& Get();

    bool SelectDriver(const std::string& name);
    void Close();
    bool DeviceOpen() const { return device_ != 0; }

    // Holds the audio thread off while channel state changes.
    class Lock {
    public:
        explicit Lock(TMixer& m);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
    private:
        uint32_t device_;
    };

    // Under the lock: a channel that starts playing joins the mixed set.
    void Attach(const ChannelPtr& channel);
    // Called before every channel operation: catches up a silent driver's clock and drops finished channels.
    void Service();
    // Mixes frames of interleaved stereo; the caller holds the lock.
    void Mix(int16_t* out, int frames);

private:
    TMixer() = default;
    static void Callback(void* user, unsigned char* stream, int len);

    uint32_t device_ = 0;
    std::string driver_;          // empty: none selected yet
    int64_t silentClock_ = -1;    // ms of the last silent catch-up; -1 when not running silently
    std::vector<ChannelPtr> active_;
    std::vector<float> acc_;
};

}  // namespace plat
