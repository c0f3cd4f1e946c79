/*
 * Shapes a landscape from curves and noise, then derives the map's lines and spots from the same
 * curves. valleyY(), northValleyX() and gorgeX() are the axes that relief, roads, trails and
 * places follow, so a change to one of them shifts what is built on it. water() defines the lake,
 * and both elevation() and the road's detour read it. The constructor fills the stored lines once,
 * in an order where later steps use what earlier ones left behind.
 */
#include "alpine_geography.h"

#include "noise.h"
#include "shoreline.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace demo {

namespace {

constexpr double kLakeX = 820.0;
constexpr double kLakeRx = 300.0;
constexpr double kLakeRy = 125.0;
constexpr double kLakeLevel = 830.0;
constexpr double kRoadOffset = 70.0;

// The valley floor rises gently eastwards, in low steps.
double valleyFloor(double x)
{
    return 760.0 + 0.09 * x + 18.0 * std::sin(x / 160.0);
}

// Points of a curve given as y(x) or x(y), every `step` pixels.
template <typename F> QPolygonF alongX(double from, double to, double step, F yOf)
{
    // `step` must be positive; `dir` supplies its sign. `to` itself is reached only if the
    // distance is a multiple of `step`: 3000 to 0 by 8 ends on 0, other spans stop short.
    QPolygonF points;
    const double dir = to > from ? 1.0 : -1.0;
    for (double x = from; dir * (to - x) >= 0.0; x += dir * step)
        points << QPointF(x, yOf(x));
    return points;
}

template <typename F> QPolygonF alongY(double from, double to, double step, F xOf)
{
    QPolygonF points;
    const double dir = to > from ? 1.0 : -1.0;
    for (double y = from; dir * (to - y) >= 0.0; y += dir * step)
        points << QPointF(xOf(y), y);
    return points;
}

// Serpentine road climbing from (x, yFrom) to (x, yTo) in hairpin bends.
QPolygonF switchbacks(double x, double yFrom, double yTo, int bends, double swing)
{
    // There are bends + 1 points, and both ends stay on x so that the road joins up there. From
    // 430 to 0 with 7 bends, each leg climbs about 61 px and the six inner points swing right and
    // left in turn.
    QPolygonF points;
    const double leg = (yFrom - yTo) / bends;
    for (int i = 0; i <= bends; ++i) {
        const double side = (i % 2 == 0 ? -1.0 : 1.0) * swing;
        points << QPointF(x + (i == 0 || i == bends ? 0.0 : side), yFrom - leg * i);
    }
    return points;
}

} // namespace

const AlpineGeography &AlpineGeography::instance()
{
    static const AlpineGeography geography;
    return geography;
}

AlpineGeography::AlpineGeography()
    : m_peaks { { QStringLiteral("Grey Horn"), { 2470, 330 }, 750, 220 },
        { QStringLiteral("White Cap"), { 1230, 330 }, 450, 280 },
        { QStringLiteral("Snow Peak"), { 2650, 1730 }, 600, 270 },
        { QStringLiteral("Eagle Crest"), { 390, 430 }, 300, 240 },
        { QStringLiteral("Red Tooth"), { 1560, 1770 }, 420, 230 } }
    , m_lakeCentre(kLakeX, valleyY(kLakeX))
{
    // The lake's long axis follows the river's slope at the lake centre. It must be set before
    // traceLake() and layRoads(), which both reach water(); placeSpots() comes last because it
    // reads the finished routes.
    const double angle = std::atan2(valleyY(kLakeX + 50.0) - valleyY(kLakeX - 50.0), 100.0);
    m_lakeAxis = { std::cos(angle), std::sin(angle) };
    traceLake();
    layRoads();
    layTrails();
    placeSpots();
}

double AlpineGeography::valleyY(double x) const
{
    return 1120.0 + 150.0 * std::sin(x / 520.0 + 0.4) + 70.0 * std::sin(x / 233.0 + 1.3) - 0.06 * (x - 1500.0);
}

double AlpineGeography::northValleyX(double y) const
{
    return 2080.0 + 90.0 * std::sin(y / 240.0 + 0.5);
}

double AlpineGeography::gorgeX(double y) const
{
    return 560.0 + 60.0 * std::sin(y / 190.0 + 2.0);
}

// 0 on the valley floor, 1 high on the slopes.
double AlpineGeography::mountainFactor(double x, double y, double riverY) const
{
    const double wobble = (fbm(x / 400.0, y / 400.0, 2, seed() + 1) - 0.5) * 180.0;
    return smoothstep(80.0, 700.0, std::abs(y - riverY) + wobble);
}

// How much the side valley and the gorge cut into the mountains, 0 to 1.
double AlpineGeography::sideValleyNotch(double x, double y, double riverY) const
{
    if (y < riverY) {
        // The cut weakens from 0.95 at y = 900 to 0.5 at y = 0, so more of the mountains remains
        // towards the pass.
        const double depth = 0.5 + 0.45 * smoothstep(0.0, 900.0, y);
        return (1.0 - smoothstep(40.0, 360.0, std::abs(x - northValleyX(y)))) * depth;
    }
    return (1.0 - smoothstep(30.0, 320.0, std::abs(x - gorgeX(y)))) * 0.85;
}

double AlpineGeography::peakRise(double x, double y) const
{
    double rise = 0.0;
    for (const Peak &p : m_peaks) {
        const double dx = x - p.pos.x(), dy = y - p.pos.y();
        // A Gaussian bump: one radius from its centre a peak still adds 61 %, about 455 of Grey
        // Horn's 750. There is no cut-off, so neighbouring peaks add up.
        rise += p.height * std::exp(-(dx * dx + dy * dy) / (2.0 * p.radius * p.radius));
    }
    return rise;
}

double AlpineGeography::elevation(double x, double y) const
{
    const double riverY = valleyY(x);
    const double open = mountainFactor(x, y, riverY);
    // Warping the ridge noise by another noise turns round hills into crests.
    const double wx = x / 800.0 + 0.9 * valueNoise(x / 700.0, y / 700.0, seed() + 21);
    const double wy = y / 800.0 + 0.9 * valueNoise(x / 700.0 + 5.2, y / 700.0, seed() + 22);
    const double crests = ridged(wx, wy, 4, seed());
    double mountains = std::pow(open, 1.3) * 1250.0 + open * crests * 800.0 + open * peakRise(x, y);
    mountains *= 1.0 - sideValleyNotch(x, y, riverY);
    // Added after the notch, so the side valleys do not flatten the gullies; `open` still fades
    // them out on the valley floor.
    const double gullies = (ridged(x / 230.0, y / 230.0, 2, seed() + 3) - 0.4) * 260.0 * open;
    const double e = valleyFloor(x) + mountains + gullies;
    // The ground starts blending towards the lake level at water() = -0.25 and is exactly level
    // from 0 upwards, so the shore has no step.
    const double shore = smoothstep(-0.25, 0.0, water(x, y));
    return e + (kLakeLevel - e) * shore;
}

double AlpineGeography::water(double x, double y) const
{
    const double dx = x - m_lakeCentre.x(), dy = y - m_lakeCentre.y();
    // Skips the noise far from the lake. The -1 has to stay below the thresholds in elevation()
    // (-0.25) and rawRoadY() (-0.35), or dry land would count as shore.
    if (std::abs(dx) > 1.5 * kLakeRx || std::abs(dy) > 3.0 * kLakeRy)
        return -1.0;
    // Turns the offset into lake axes, u along and v across. The ellipse value is 1 at the centre,
    // 0 on the rim (u = 300, v = 0) and negative outside; the noise then makes that rim irregular.
    const double u = dx * m_lakeAxis.x() + dy * m_lakeAxis.y();
    const double v = -dx * m_lakeAxis.y() + dy * m_lakeAxis.x();
    const double shape = 1.0 - (u * u) / (kLakeRx * kLakeRx) - (v * v) / (kLakeRy * kLakeRy);
    return shape + (fbm(x / 140.0, y / 140.0, 3, seed() + 5) - 0.5) * 0.4;
}

void AlpineGeography::traceLake()
{
    m_lake = traceShoreline(m_lakeCentre, 2.0 * kLakeRx, [this](double x, double y) { return water(x, y); });
}

double AlpineGeography::rawRoadY(double x) const
{
    // If no water is found, this low value loses in the final max() and the plain offset of 70
    // applies. Otherwise the southward scan keeps the last y near water: a hit 160 px below the
    // river line puts the road at 200.
    double southShore = -1e9;
    if (std::abs(x - kLakeX) < kLakeRx + 80.0) {
        for (double y = valleyY(x); y < valleyY(x) + 320.0; y += 4.0)
            if (water(x, y) > -0.35)
                southShore = y;
    }
    return std::max(valleyY(x) + kRoadOffset, southShore + 40.0);
}

// Averaged over a stretch of road so it swings around the lake without kinks.
double AlpineGeography::roadY(double x) const
{
    // Nine samples reach 120 px to either side; the divisor must match the loop. Near the lake
    // each sample scans about 80 rows of water(), so avoid needless calls.
    double sum = 0.0;
    for (int i = -4; i <= 4; ++i)
        sum += rawRoadY(x + i * 30.0);
    return sum / 9.0;
}

void AlpineGeography::layRoads()
{
    m_river = alongX(3000.0, 0.0, 8.0,
        [this](double x) { return valleyY(x) + 9.0 * std::sin(x / 41.0) + 5.0 * std::sin(x / 17.0); });
    m_mainRoad = alongX(0.0, 3000.0, 12.0, [this](double x) { return roadY(x); });
    // Where the side valley and the gorge open into the main valley.
    const double sideValleyRiverY = valleyY(northValleyX(valleyY(2080.0)));
    const double gorgeRoadY = roadY(gorgeX(valleyY(560.0)));
    m_northRoad = alongY(roadY(2110.0), 430.0, 12.0, [this](double y) { return northValleyX(y) + 32.0; });
    // Steps of 12 px rarely land on 430, so the last point is moved there to meet the hairpins.
    // mid(1) then drops their first point, which would all but repeat it.
    m_northRoad.last().setY(430.0);
    m_northRoad << switchbacks(northValleyX(430.0) + 32.0, 430.0, 0.0, 7, 55.0).mid(1);
    m_southRoad = alongY(gorgeRoadY, 2000.0, 12.0, [this](double y) { return gorgeX(y) - 26.0; });
    m_northStream = alongY(
        0.0, sideValleyRiverY, 10.0, [this](double y) { return northValleyX(y) - 8.0 + 6.0 * std::sin(y / 23.0); });
}

void AlpineGeography::layTrails()
{
    const QPointF c = lakeCentre();
    m_hikeTrail = alongX(c.x() + 250.0, 2040.0, 40.0, [this](double x) { return valleyY(x) - 42.0; });
    m_hikeTrail << alongY(valleyY(2040.0) - 60.0, 520.0, 40.0, [this](double y) { return northValleyX(y) - 30.0; });
    // placeSpots() picks points 3, 4 and both ends by index, so inserting a point here means
    // adjusting it too; point 3 of the ski track is used the same way. The route ends at the first
    // entry of m_peaks.
    m_summitRoute = { QPointF(northValleyX(760.0) + 95.0, 760.0), QPointF(2200, 690), QPointF(2250, 600),
        QPointF(2245, 520), QPointF(2320, 470), QPointF(2400, 400), m_peaks.front().pos };
    m_skiTrack = { QPointF(2560, roadY(2560.0) + 30.0), QPointF(2600, 1330), QPointF(2560, 1420), QPointF(2620, 1500),
        QPointF(2590, 1580), QPointF(2640, 1660), QPointF(2650, 1728) };
}

void AlpineGeography::placeSpots()
{
    AlpinePlaces &p = m_places;
    const QPointF c = lakeCentre();
    p.lakeView = { c.x() + 20.0, roadY(c.x() + 20.0) - 22.0 };
    p.lakesideMeadow = { c.x() + 440.0, valleyY(c.x() + 440.0) - 62.0 };
    p.village = { 1500.0, valleyY(1500.0) + 45.0 };
    p.church = p.village + QPointF(6, -12);
    p.market = p.village + QPointF(48, 26);
    p.townHall = p.village + QPointF(-40, 30);
    p.bakery = p.village + QPointF(70, -6);
    p.mill = { 1760.0, valleyY(1760.0) - 30.0 };
    p.junction = { northValleyX(valleyY(2080.0)), valleyY(2080.0) };
    p.almHut = m_summitRoute.first();
    p.waterfall = { northValleyX(520.0) - 8.0, 520.0 };
    p.spring = { northValleyX(640.0) - 44.0, 640.0 };
    p.summit = m_summitRoute.last();
    p.ridge = m_summitRoute[4];
    p.cairn = m_summitRoute[3];
    p.panorama = { 2300.0, 300.0 };
    p.skiStart = m_skiTrack.first();
    p.skiDepot = m_skiTrack.first() + QPointF(40, 10);
    p.rescueHut = { 2640.0, 1260.0 };
    p.powderBowl = m_skiTrack[3];
    p.skiSummit = m_skiTrack.last();
    p.avalancheCone = { 2500.0, 1480.0 };
    p.westExit = { 40.0, roadY(40.0) };
    p.eastExit = { 2960.0, roadY(2960.0) };
    p.northPass = { m_northRoad.last().x(), 40.0 };
    p.southGorge = { gorgeX(1960.0) - 26.0, 1960.0 };
}

} // namespace demo
