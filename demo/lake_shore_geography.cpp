/*
 * Derives a landscape from formulas: a water field that is positive in the lake, heights that rise
 * with distance from it, and points on the traced shore. The shared instance is built on first
 * use, and the shore must be traced before harbour and beach are picked from it.
 */
#include "lake_shore_geography.h"

#include "noise.h"
#include "shoreline.h"

#include <QLineF>

#include <cmath>

namespace demo {

const LakeShoreGeography &LakeShoreGeography::instance()
{
    static const LakeShoreGeography geography;
    return geography;
}

LakeShoreGeography::LakeShoreGeography()
{
    m_shore = traceShoreline(lakeCentre(), 900.0, [this](double x, double y) { return water(x, y); });
    m_harbour = shorePoint(232);
    m_beach = shorePoint(202);
    for (double x = 0; x <= 1200; x += 20)
        m_road << QPointF(x, 210 - 0.09 * x + 26 * std::sin(x / 170.0));
}

double LakeShoreGeography::water(double x, double y) const
{
    const double dx = (x - 820.0) / 560.0, dy = (y - 640.0) / 380.0;
    return 1.0 - dx * dx - dy * dy + (fbm(x / 110.0, y / 110.0, 3, seed()) - 0.5) * 0.35;
}

double LakeShoreGeography::elevation(double x, double y) const
{
    const double inland = std::clamp(-water(x, y), 0.0, 1.5);
    const double hills = std::pow(inland, 1.2) * 380.0 + inland * ridged(x / 320.0, y / 320.0, 4, seed() + 1) * 240.0;
    return 420.0 + hills;
}

// Where the ray from the lake's centre at `degrees` meets the shore.
QPointF LakeShoreGeography::shorePoint(double degrees) const
{
    // Takes the shore points as two degrees apart: 232 degrees gives index 116. The shore must not
    // be empty.
    return m_shore[qsizetype(degrees / 2.0) % m_shore.size()];
}

QPolygonF LakeShoreGeography::shorePath(double distance) const
{
    QPolygonF path;
    for (const QPointF &pt : m_shore) {
        const QLineF ray(lakeCentre(), pt);
        // A factor above 1 extends the ray beyond the shore: length 280 and distance 28 give 1.1.
        // Points off the map are dropped, so indices differ from those of the shore.
        const QPointF out = ray.pointAt((ray.length() + distance) / ray.length());
        if (out.x() >= 0 && out.y() >= 0 && out.x() <= 1200 && out.y() <= 800)
            path << out;
    }
    return path;
}

} // namespace demo
