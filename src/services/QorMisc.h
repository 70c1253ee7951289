#pragma once
// Start-up of the small helper module: run once before the first layout or date is read.
#include "services/ArrayHelpers.h"
#include "services/ColourHelpers.h"
#include "services/LineIntersection.h"
#include "services/ListHelpers.h"
#include "services/ListType.h"
#include "services/StringHelpers.h"

void qormisc_Init();
