/*
 * Marks the helper module as started; later calls return at once.
 */
#include "services/QorMisc.h"

namespace {
bool gMiscInitDone = false;
}

void qormisc_Init() {
    if (gMiscInitDone) return;
    gMiscInitDone = true;
}
