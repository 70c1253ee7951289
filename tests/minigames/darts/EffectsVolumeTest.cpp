// The effects volume reaches the games' own effect channels too: the darts bar's ambience and the kart
// crash channel follow the options from their first use, 0 silencing them.
#include <gtest/gtest.h>

#include "minigames/darts/TEngine_Darts.h"
#include "minigames/karting/TEngine_Driving.h"
#include "platform/Audio.h"
#include "screens/TScreen_Options.h"

namespace {

TEST(EffectsVolume, GamesChannelsFollowTheEffectsVolume) {
    const float saved = TScreen_Options::vol_SoundFX;
    const auto bar = TEngine_Darts::chn_BarAmbience;
    const auto crash = TEngine_Driving::chn_CrashFX;
    TEngine_Darts::chn_BarAmbience = plat::AllocChannel();
    TEngine_Driving::chn_CrashFX = plat::AllocChannel();
    for (float fx : {0.0f, 40.0f, 100.0f}) {
        TScreen_Options::vol_SoundFX = fx;
        TScreen_Options::UpdateChannels();
        EXPECT_FLOAT_EQ(plat::ChannelVolume(TEngine_Darts::chn_BarAmbience), fx / 100.0f);
        EXPECT_FLOAT_EQ(plat::ChannelVolume(TEngine_Driving::chn_CrashFX), fx / 100.0f);
    }
    TScreen_Options::vol_SoundFX = saved;
    TEngine_Darts::chn_BarAmbience = bar;
    TEngine_Driving::chn_CrashFX = crash;
}

}  // namespace
