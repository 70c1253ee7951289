/*
 * Holds the shared audio channels and sounds, and fills them in one start-up pass: the mixer is
 * selected and logged, channels are allocated, then each sound is loaded by path, the looping ones
 * with plat::SOUND_LOOP. Every global stays null until SetUpSoundBank runs, so code that plays
 * them, PlayInterfaceSound included, must run after it. The casino ambience is cued on its own
 * channel as soon as it loads, and the three music tracks use "incbin::" paths instead of Media/
 * ones.
 */
#include "shell/SoundBank.h"

#include "services/AppLog.h"
#include "shell/ResourceLoaders.h"

plat::ChannelPtr chn_FX;
plat::ChannelPtr chn_Music;
plat::ChannelPtr chn_Interface;
plat::ChannelPtr chn_CasinoAmbience;

plat::SoundPtr snd_Cash;
plat::SoundPtr snd_Achievement;
plat::SoundPtr snd_News;
plat::SoundPtr snd_Click;
plat::SoundPtr snd_SelectActivity;
plat::SoundPtr snd_Open;
plat::SoundPtr snd_Error;
std::array<plat::SoundPtr, 3> snd_Success;
plat::SoundPtr snd_SkillsUp;
plat::SoundPtr snd_Rest;
plat::SoundPtr snd_CasinoAmbience;
plat::SoundPtr snd_BlackJackSweep;
plat::SoundPtr snd_RouletteSpin;
plat::SoundPtr snd_RouletteHit;
plat::SoundPtr snd_RouletteLand;
plat::SoundPtr snd_SlotsArm;
plat::SoundPtr snd_SlotsStop;
plat::SoundPtr snd_SlotsWin;
plat::SoundPtr snd_SlotsNudgeGet;
std::array<plat::SoundPtr, 3> snd_Music;

void SetUpSoundBank() {
    plat::SetAudioDriver(CAUDIODRIVER);
    AppLog(std::string("AudioDriver: ") + CAUDIODRIVER);
    chn_Music = plat::AllocChannel();
    chn_Interface = plat::AllocChannel();
    chn_FX = plat::AllocChannel();

    snd_Click = LoadMySound("Media/Sounds/Click.ogg", 0);
    snd_SelectActivity = LoadMySound("Media/Sounds/SelectActivity.ogg", 0);
    snd_Open = LoadMySound("Media/Sounds/Open.ogg", 0);
    snd_Error = LoadMySound("Media/Sounds/Error.ogg", 0);
    snd_Success = {};
    snd_Success[0] = LoadMySound("Media/Sounds/Success_1.ogg", 0);
    snd_Success[1] = LoadMySound("Media/Sounds/Success_2.ogg", 0);
    snd_Success[2] = LoadMySound("Media/Sounds/Success_3.ogg", 0);
    snd_Achievement = LoadMySound("Media/Sounds/Achievement.ogg", 0);
    snd_SkillsUp = LoadMySound("Media/Sounds/SkillsUp.ogg", 0);
    snd_News = LoadMySound("Media/Sounds/News.ogg", 0);
    snd_Rest = LoadMySound("Media/Sounds/Rest.ogg", 0);

    chn_CasinoAmbience = plat::AllocChannel();
    snd_CasinoAmbience = LoadMySound("Media/Sounds/Ambience/Casino.ogg", plat::SOUND_LOOP);
    // Cued only when it loaded, so a missing ambience file leaves chn_CasinoAmbience silent for
    // the rest of the run.
    if (snd_CasinoAmbience) plat::CueSound(snd_CasinoAmbience, chn_CasinoAmbience);

    snd_BlackJackSweep = LoadMySound("Media/Sounds/BlackJackSweep.ogg", 0);
    // Loaded with SOUND_LOOP, unlike the other casino effects, so it repeats until something stops
    // it.
    snd_RouletteSpin = LoadMySound("Media/Sounds/RouletteSpin.ogg", plat::SOUND_LOOP);
    snd_RouletteHit = LoadMySound("Media/Sounds/RouletteHit.ogg", 0);
    snd_RouletteLand = LoadMySound("Media/Sounds/RouletteLand.ogg", 0);
    snd_SlotsArm = LoadMySound("Media/Sounds/SlotsArm.ogg", 0);
    snd_SlotsStop = LoadMySound("Media/Sounds/SlotsStop.ogg", 0);
    snd_SlotsWin = LoadMySound("Media/Sounds/SlotsWin.ogg", 0);
    snd_SlotsNudgeGet = LoadMySound("Media/Sounds/SlotsNudgeGet.ogg", 0);
    snd_Cash = LoadMySound("Media/Sounds/Cash.ogg", 0);

    snd_Music = {};
    snd_Music[0] = LoadMySound("incbin::Inc/Music/AllOrNothing.ogg", 0);
    snd_Music[1] = LoadMySound("incbin::Inc/Music/PowerHour.ogg", 0);
    snd_Music[2] = LoadMySound("incbin::Inc/Music/FromDawnToDusk.ogg", 0);
}

// Drops the sound rather than queuing it or cutting the current one: a second click while the
// first still sounds is simply lost. A null sound returns before the channel is checked.
void PlayInterfaceSound(const plat::SoundPtr& sound) {
    if (!sound || plat::ChannelPlaying(chn_Interface)) return;
    plat::PlaySound(sound, chn_Interface);
}
