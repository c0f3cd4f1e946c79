// The background picture of "Alpine Valley": relief, waters, roads,
// settlements and names, at the map's full size.
#pragma once

#include <QImage>

namespace demo {

QImage paintAlpineBackground();

} // namespace demo
