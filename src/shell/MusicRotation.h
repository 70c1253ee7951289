#pragma once
// The music rotation: the three embedded tracks in turn for the whole run, at the options' music volume,
// faded out while a virodo match is played. Stepped once per pass of the main loop and the engine loop.
#include "platform/Audio.h"

extern plat::SoundPtr music;   // the track last started

void CheckMusicTrack();
// One step of the fade level toward the target (0..1): 0.01 per pass; down to 0 while a match runs.
float StepMusicFade(float level, float target, int engineMode);
