#pragma once
// The virtual pad module: start-up and the calls that poll, count and flush every listed pad.
void qorpad_Init();
int PollQorPads();
int CountQorPads();
int FlushQorPads();
