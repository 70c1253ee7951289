// The one way out of a match or drill: the blurred last frame, the forfeit score, the fixture's result and
// the human's achievements, the next screen, and the engine mode back to the management screens.
#include "career/TFixture.h"
#include "career/TProfile.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "match/TEngine_Match.h"
#include "services/AppLog.h"
#include "shell/EngineMode.h"

int TEngine_Match::Quit(int forfeit) {
    AppLog("Quit");
    if (imgScreenBlur) return 0;
    SetGameSpeed(3);
    TScreenMessage::ClearAll();
    imgScreenBlur = links.grabScreenBlurred ? links.grabScreenBlurred() : nullptr;
    if (!imgScreenBlur) {
        // Without a picture to keep (no display) the match must still end only once.
        imgScreenBlur = plat::CreateImage(1, 1);
    }

    if (trainingtype > 0) {
        if (links.openTraining) links.openTraining();
        FreeMatchObjects();
        gEngineMode = ENGINE_MANAGEMENT;
        return 0;
    }

    if (forfeit != 0) {
        const int h = (player[1] && player[1]->controller == 1) ? 1 : 0;
        const int o = 1 - h;
        sets[h] = 0;
        sets[o] = noofsets;
        for (int s = 0; s < noofsets && s < 5; ++s) {
            history[s][h] = 0;
            history[s][o] = 6;
        }
    }

    if (fixture) {
        for (int s = 0; s < 5; ++s) {
            fixture->setscores[s][0] = history[s][0];
            fixture->setscores[s][1] = history[s][1];
        }
        if (sets[0] > sets[1]) {
            fixture->result = 1;
            if (gMyProfile && player[0] && player[0]->controller == 1) HumanWinner(0);
        } else {
            fixture->result = 2;
            if (gMyProfile && player[1] && player[1]->controller == 1) HumanWinner(1);
        }
    }

    if (links.openMatchStats) links.openMatchStats(player[0], player[1]);
    FreeMatchObjects();
    gEngineMode = ENGINE_MANAGEMENT;
    return 0;
}
