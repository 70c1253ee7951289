// Until the update step lands no match or drill is ever running: there is no continue input, nothing to
// end or reload and no drill target met.
#include "match/TEngine_Match.h"

plat::ImagePtr TEngine_Match::imgScreenBlur;

int TEngine_Match::ContinueButton() {
    return 0;
}

int TEngine_Match::Quit(int forfeit) {
    (void)forfeit;
    return 0;
}

int TEngine_Match::ReloadEngine() {
    return 0;
}

int TEngine_Match::TrainingSuccess() {
    return 0;
}
