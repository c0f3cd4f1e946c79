// Shaded relief in the style of a hiking map: land cover by elevation and
// slope (meadow, forest, rock, snow), lakes, hill shading from the north-west
// and brown contour lines every 100 m (bold every 500 m).
#pragma once

#include <QImage>
#include <QSize>

#include <functional>

namespace demo {

struct TerrainInput
{
    QSize size;
    quint32 seed = 1;
    double metresPerPixel = 5.0;
    std::function<double(double x, double y)> elevation; // metres above sea level
    std::function<double(double x, double y)> water; // > 0 inside a lake, deeper further in
};

QImage renderTerrain(const TerrainInput &input);

} // namespace demo
