#include "match/TEngine_Match.h"

#include "career/TVirodo_Player.h"

std::array<std::shared_ptr<TVirodo_Player>, 2> TEngine_Match::player;
std::array<int, 2> TEngine_Match::points{};
std::array<int, 2> TEngine_Match::games{};
std::array<int, 2> TEngine_Match::sets{};
std::array<std::array<int, 2>, 5> TEngine_Match::history{};
std::array<plat::SoundPtr, 4> TEngine_Match::snd_Fault;
std::array<plat::SoundPtr, 4> TEngine_Match::snd_Crowd;
