/*
 * Paints the hike, the summit route, the ski track and the scenic drive, each split into a line
 * layer and a layer of labels. The lines come from AlpineGeography and are smoothed before
 * stroking, while labels are placed at the unsmoothed points or at named spots. For the hike,
 * hikeStops() ties places to indices on the trail, and both the numbered stops and the walking
 * times build on those indices.
 */
#include "alpine_layers.h"

#include "alpine_geography.h"
#include "cartography.h"
#include "overlay_kit.h"

#include <QLineF>
#include <QPainter>

#include <cmath>

namespace demo::alpine {

namespace {

const QColor kTrailRed(210, 30, 30);
const QColor kSkiBlue(30, 80, 200);

const AlpineGeography &geo()
{
    return AlpineGeography::instance();
}

struct Waypoint
{
    // Index into hikeTrail(); it is valid for that line only.
    int trailIndex;
    QString name;
};

int nearestIndex(const QPolygonF &line, const QPointF &to)
{
    // Compares points, not the segments between them, so the result can lie up to half a point
    // spacing off. On a tie the earlier point wins. An empty line also yields 0, so callers need
    // at least one point.
    int best = 0;
    for (int i = 1; i < line.size(); ++i) {
        if (QLineF(line[i], to).length() < QLineF(line[best], to).length())
            best = i;
    }
    return best;
}

// Stops along the valley hike, at the trail points nearest to their places.
std::vector<Waypoint> hikeStops()
{
    const AlpineGeography &g = geo();
    const AlpinePlaces &pl = g.places();
    const QPolygonF &trail = g.hikeTrail();
    // Must be listed in walking order, because nothing sorts the stops and hikeTimings() pairs
    // each one with the next. Both ends are fixed to the trail's first and last point.
    return { { 0, QStringLiteral("Mirror Lake") },
        { nearestIndex(trail, pl.lakesideMeadow), QStringLiteral("Lakeside Meadow") },
        { nearestIndex(trail, pl.village), QStringLiteral("Talheim") },
        { nearestIndex(trail, pl.mill), QStringLiteral("Old Mill") },
        { nearestIndex(trail, pl.junction), QStringLiteral("Valley junction") },
        { nearestIndex(trail, pl.almHut), QStringLiteral("Alm Hut turn-off") },
        { int(trail.size()) - 1, QStringLiteral("Waterfall") } };
}

QPainterPath offsetPath(const QPolygonF &points, const QPointF &offset)
{
    return smoothPath(points.translated(offset));
}

} // namespace

void hikeTrail(QPainter &p)
{
    const QPainterPath trail = smoothPath(geo().hikeTrail());
    // The wider white line goes first and leaves a light rim of 2.5 px on either side of the red
    // one.
    p.strokePath(trail, QPen(QColor(255, 255, 255, 200), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    dashedLine(p, trail, kTrailRed, 5, { 3, 2 });
}

// Where a label goes beside the trail: above it where the trail runs east,
// to its left where it climbs north.
QPointF besideTrail(int index, double above, double left)
{
    const QPolygonF &trail = geo().hikeTrail();
    // Takes the direction from the point before to the point after; at the trail's ends the
    // clamped index leaves just one segment.
    const QPointF step = trail[std::min<qsizetype>(index + 1, trail.size() - 1)] - trail[std::max(index - 1, 0)];
    return std::abs(step.x()) > std::abs(step.y()) ? QPointF(0, -above) : QPointF(-left, 0);
}

void hikeWaypoints(QPainter &p)
{
    const QPolygonF &trail = geo().hikeTrail();
    int number = 1;
    for (const Waypoint &stop : hikeStops()) {
        const QPointF at = trail[stop.trailIndex];
        waypoint(p, at, number++, kTrailRed);
        label(p, at + besideTrail(stop.trailIndex, 30, 110), stop.name, 19, kTrailRed.darker(130), true);
    }
}

void hikeTimings(QPainter &p)
{
    const QPolygonF &trail = geo().hikeTrail();
    const std::vector<Waypoint> stops = hikeStops();
    // One time per leg: seven stops need six entries. Adding a stop means adding a time, or the
    // loop runs past the list.
    const QStringList times { QStringLiteral("0:40 h"), QStringLiteral("0:35 h"), QStringLiteral("0:30 h"),
        QStringLiteral("0:35 h"), QStringLiteral("0:50 h"), QStringLiteral("0:25 h") };
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        // A little past halfway, clear of the label of the stop before.
        const int middle = (stops[i].trailIndex + 2 * stops[i + 1].trailIndex) / 3;
        const QPointF mid = trail[middle];
        // Subtracting the offset puts the time on the side opposite the stop names: 46 px below an
        // eastward stretch, 80 px to the right of a northward one.
        callout(p, mid, mid - besideTrail(middle, 46, 80), times[qsizetype(i)], QColor(120, 40, 40));
    }
}

void summitRoute(QPainter &p)
{
    const QPainterPath route = smoothPath(geo().summitRoute());
    p.strokePath(route, QPen(QColor(255, 255, 255, 210), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    dashedLine(p, route, QColor(200, 20, 20), 6, { 0.1, 2 }, Qt::RoundCap);
}

void summitLabels(QPainter &p)
{
    const AlpinePlaces &pl = geo().places();
    // Read from the terrain, because Peak::height is only what the peak adds to its surroundings.
    const double metres = std::round(geo().elevation(pl.summit.x(), pl.summit.y()));
    callout(p, pl.summit, pl.summit + QPointF(190, 90), QStringLiteral("Grey Horn summit, %1 m").arg(metres),
        QColor(160, 20, 20));
    callout(p, pl.ridge, pl.ridge + QPointF(-230, -40), QStringLiteral("T4 \u2013 sure-footed hikers only"),
        QColor(160, 20, 20));
    callout(
        p, pl.almHut, pl.almHut + QPointF(-220, 40), QStringLiteral("Start: Alm Hut, 3:30 h up"), QColor(160, 20, 20));
}

void skiTrack(QPainter &p)
{
    const QPainterPath track = smoothPath(geo().skiTrack());
    p.strokePath(track, QPen(QColor(255, 255, 255, 220), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    dashedLine(p, track, kSkiBlue, 6, { 4, 1.5, 1, 1.5 });
    arrowHead(p, track, kSkiBlue, 26);
}

void skiDescent(QPainter &p)
{
    const QPolygonF &track = geo().skiTrack();
    // Taking the points from 6 down to 1 makes the path run downhill, and the shift keeps it
    // beside the ascent. It needs all seven track points; point 0 is left out, so the descent ends
    // short of the start.
    const QPainterPath descent
        = offsetPath(QPolygonF({ track[6], track[5], track[4], track[3], track[2], track[1] }), QPointF(70, 10));
    p.strokePath(descent, QPen(QColor(30, 80, 200, 170), 4, Qt::SolidLine, Qt::RoundCap));
    arrowHead(p, descent, kSkiBlue, 22);
    label(p, track[4] + QPointF(170, 0), QStringLiteral("Descent"), 20, kSkiBlue, true);
    label(p, track[2] + QPointF(-120, 0), QStringLiteral("Ascent 2:45 h"), 20, kSkiBlue, true);
}

void scenicDrive(QPainter &p)
{
    const AlpineGeography &g = geo();
    // The colour is translucent, so it looks denser where the bands of two roads overlap.
    const QPen band(QColor(255, 140, 0, 95), 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const QPolygonF *road : { &g.mainRoad(), &g.northRoad(), &g.southRoad() })
        p.strokePath(smoothPath(*road), band);
}

void scenicStops(QPainter &p)
{
    const AlpinePlaces &pl = geo().places();
    const QColor ink(150, 70, 0);
    symbolAt(p, Symbol::Parking, pl.lakeView + QPointF(-40, 30), 34);
    symbolAt(p, Symbol::Parking, pl.northPass + QPointF(-50, 40), 34);
    symbolAt(p, Symbol::Camera, pl.lakeView + QPointF(0, -40), 34);
    callout(p, pl.lakeView, pl.lakeView + QPointF(-60, 140), QStringLiteral("Best view of Mirror Lake"), ink);
    // The number in the text is typed by hand and does not follow the bend count that layRoads()
    // passes to switchbacks().
    callout(p, pl.northPass + QPointF(0, 40), pl.northPass + QPointF(-220, 110),
        QStringLiteral("Pass road: 7 hairpins"), ink);
    callout(p, pl.southGorge, pl.southGorge + QPointF(190, -40), QStringLiteral("Through the gorge"), ink);
}

} // namespace demo::alpine
