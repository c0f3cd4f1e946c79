// The rich demo map "Alpine Valley": four chained layer groups (Seasons,
// Routes, Points, Hazards) and a global map layer group.
#pragma once

#include "map_model.h"

namespace demo {

MapDef alpineValley();

} // namespace demo
