/*
 * Keeps a rotation of three tracks playing. Each call moves a fade level one step toward the
 * options' music volume, or toward silence while a match runs, and sets the music channel to it.
 * Whenever the channel has gone quiet, it starts the next track.
 */
#include "shell/MusicRotation.h"

#include "platform/Input.h"
#include "screens/ScreenSetUps.h"
#include "shell/Globals.h"
#include "shell/EngineMode.h"
#include "shell/SoundBank.h"

plat::SoundPtr music;

namespace {
int gTrack = -1;
bool gFadeSet = false;
float gFade = 0.0f;
}  // namespace

float StepMusicFade(float level, float target, int engineMode) {
    if (engineMode == ENGINE_MATCH) {
        if (level > 0.0f) level -= 0.01f;
        return level;
    }
    if (level > target) level -= 0.01f;
    if (level < target) level += 0.01f;
    return level;
}

void CheckMusicTrack() {
    if (gDebugMode != 0 && plat::KeyHit(plat::KEY_M) > 0) {
        plat::StopChannel(chn_Music);
        chn_Music = plat::AllocChannel();
    }
    const float setting = OptionsMusicVolume();
    // The first call takes the set volume at once, so the music does not fade in from 0.
    if (!gFadeSet) {
        gFade = setting / 100.0f;
        gFadeSet = true;
    }
    gFade = StepMusicFade(gFade, setting / 100.0f, gEngineMode);
    plat::SetChannelVolume(chn_Music, gFade);
    if (!plat::ChannelPlaying(chn_Music) && setting > 1.0f) {
        plat::SetChannelRate(chn_Music, 1.0f);
        gTrack = (gTrack + 1) % 3;
        music = snd_Music[static_cast<size_t>(gTrack)];
        if (music) plat::PlaySound(music, chn_Music);
    }
}
