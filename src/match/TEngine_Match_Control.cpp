// The drills' success comes with the drills; until then no drill's target is ever met.
#include "match/TEngine_Match.h"

int TEngine_Match::TrainingSuccess() {
    return 0;
}
