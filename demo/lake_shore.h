// The small demo map "Lake Shore": two chained layer groups, so that users
// have a second map to switch to.
#pragma once

#include "map_model.h"

namespace demo {

MapDef lakeShore();

} // namespace demo
