/*
 * Start sets the overlay text and the frame countdown. Step, called once per drawn frame, opens
 * the overlay exactly once, when the count reaches zero.
 */
#include "shell/GameInstructions.h"

#include "services/AppLog.h"
#include "services/Locale.h"

namespace GameInstructions {

void Start(const SetUp& setUp, const std::string& key, bool seen, int& countdown) {
    if (setUp) setUp(GetLocaleText(key), 0);
    countdown = seen ? 0 : DELAY;
}

bool Step(int& countdown, const std::string& game, const Show& show) {
    // A countdown already at 0, because the instructions were seen or already opened, never fires
    // again.
    if (countdown <= 0) return false;
    if (--countdown > 0) return false;
    AppLog("Instructions:" + game);
    if (show) show();
    return true;
}

}  // namespace GameInstructions
