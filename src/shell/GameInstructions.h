#pragma once
// A leisure game's instructions overlay: its text is set when the game starts and the overlay opens a few
// drawn frames later, so the still under it shows the game; a player who has seen them before (who holds
// the game's achievement) goes straight to the game.
#include <functional>
#include <string>

namespace GameInstructions {

constexpr int DELAY = 10;   // drawn frames before the overlay opens

using SetUp = std::function<void(const std::string& text, int state)>;
using Show = std::function<void()>;

// Sets the overlay's text from the locale key and the countdown: DELAY, or 0 when already seen.
void Start(const SetUp& setUp, const std::string& key, bool seen, int& countdown);
// One drawn frame: counts down and opens the overlay when it reaches 0 ("Instructions:<game>" logged);
// true on that frame.
bool Step(int& countdown, const std::string& game, const Show& show);

}  // namespace GameInstructions
