#pragma once
// The shared audio channels and the sound bank, loaded once at start-up after the game display opens.
// An absent sound stays absent for the run: playing it plays nothing.
#include <array>

#include "platform/Audio.h"

// The software mixer every run selects.
inline constexpr const char* CAUDIODRIVER = "DozaRader";

extern plat::ChannelPtr chn_Music;
extern plat::ChannelPtr chn_Interface;
extern plat::ChannelPtr chn_CasinoAmbience;
extern plat::ChannelPtr chn_FX;

// Null when missing (nothing plays).
extern plat::SoundPtr snd_Cash;
extern plat::SoundPtr snd_Achievement;
extern plat::SoundPtr snd_News;
extern plat::SoundPtr snd_Click;
extern plat::SoundPtr snd_SelectActivity;
extern plat::SoundPtr snd_Open;
extern plat::SoundPtr snd_Error;
extern std::array<plat::SoundPtr, 3> snd_Success;   // outer, middle, inner ring of a training target
extern plat::SoundPtr snd_SkillsUp;
extern plat::SoundPtr snd_Rest;
extern plat::SoundPtr snd_CasinoAmbience;
extern plat::SoundPtr snd_BlackJackSweep;
extern plat::SoundPtr snd_RouletteSpin;
extern plat::SoundPtr snd_RouletteHit;
extern plat::SoundPtr snd_RouletteLand;
extern plat::SoundPtr snd_SlotsArm;
extern plat::SoundPtr snd_SlotsStop;
extern plat::SoundPtr snd_SlotsWin;
extern plat::SoundPtr snd_SlotsNudgeGet;
extern std::array<plat::SoundPtr, 3> snd_Music;      // the play list of the music rotation

// Selects the mixer, allocates the four channels, loads every shared sound and cues the casino ambience.
void SetUpSoundBank();
// Plays an interface sound on chn_Interface unless that channel is still playing.
void PlayInterfaceSound(const plat::SoundPtr& sound);
