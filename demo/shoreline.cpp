/*
 * Follows 180 rays, two degrees apart, and bisects each for the point where the water ends.
 */
#include "shoreline.h"

#include <QtMath>

#include <cmath>

namespace demo {

QPolygonF traceShoreline(const QPointF &inside, double maxRadius, const std::function<double(double, double)> &water)
{
    QPolygonF outline;
    for (int deg = 0; deg < 360; deg += 2) {
        const QPointF dir(std::cos(qDegreesToRadians(double(deg))), std::sin(qDegreesToRadians(double(deg))));
        double in = 0.0, out = maxRadius;
        // Relies on water at `inside`. 24 halvings narrow a radius of 1000 to under 0.0001; a ray
        // that meets no shore ends near maxRadius.
        for (int i = 0; i < 24; ++i) {
            const double mid = (in + out) / 2.0;
            const QPointF at = inside + dir * mid;
            (water(at.x(), at.y()) > 0.0 ? in : out) = mid;
        }
        outline << inside + dir * in;
    }
    return outline;
}

} // namespace demo
