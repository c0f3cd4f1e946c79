/*
 * Paints the background and the overlay layers of one map. Geometry comes from the shared
 * geography, and the two walks are built by helpers, so that a route's line, symbols and labels
 * agree although separate functions paint them into separate layers. Scattered houses and boats
 * use generators with fixed seeds, created anew in each call, so one layer's drawing does not
 * influence another's.
 */
#include "lake_shore_layers.h"

#include "cartography.h"
#include "lake_shore_geography.h"
#include "overlay_kit.h"
#include "rng.h"
#include "terrain.h"

#include <QLineF>
#include <QPainter>

#include <cmath>

namespace demo::lakeshore {

namespace {

const QColor kPathGreen(30, 140, 60);
const QColor kWalkPurple(130, 40, 160);

const LakeShoreGeography &geo()
{
    return LakeShoreGeography::instance();
}

QPolygonF shoreWalk()
{
    // 28 pixels inland is 140 metres at this map's scale.
    return geo().shorePath(28);
}

// The harbour walk: from the harbour along the shore towards the north-east.
QPolygonF harbourRoute()
{
    const QPolygonF walk = shoreWalk();
    QPolygonF route;
    for (const QPointF &pt : walk)
        if (pt.x() > geo().harbour().x() - 10)
            route << pt;
    return route;
}

void houses(QPainter &p, const QPointF &centre)
{
    Rng rng(5);
    for (int i = 0; i < 14; ++i) {
        const QPointF at = centre + QPointF(rng.range(-70, 70), rng.range(-70, 20));
        // Water is positive in the lake, so this skips places in it and on a narrow strip of bank.
        // A skipped house draws no rotation number, so changing the limit also changes the houses
        // after it.
        if (geo().water(at.x(), at.y()) > -0.05)
            continue;
        // Without save and restore, each house's shift and rotation would add to those of the
        // houses before it.
        p.save();
        p.translate(at);
        p.rotate(rng.range(-30, 30));
        p.fillRect(QRectF(-7, -5, 14, 10), QColor(72, 64, 60));
        p.restore();
    }
}

} // namespace

QImage background()
{
    const LakeShoreGeography &g = geo();
    QImage image = renderTerrain({ g.size(), g.seed(), g.metresPerPixel(),
        [&g](double x, double y) { return g.elevation(x, y); }, [&g](double x, double y) { return g.water(x, y); } });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Order matters from here on: road over terrain, houses over road, and names last so that
    // nothing covers them.
    casedLine(p, smoothPath(g.road()), QColor(250, 210, 90), 6, QColor(96, 84, 72), 9);
    houses(p, g.harbour() + QPointF(-40, -40));
    haloText(p, g.lakeCentre() + QPointF(-60, -40), QStringLiteral("Lake Serene"),
        mapFont(QStringLiteral("DejaVu Serif"), 30, false, true), QColor(36, 88, 160), QColor(210, 232, 248, 200));
    haloText(p, g.harbour() + QPointF(-90, -110), QStringLiteral("Seedorf"),
        mapFont(QStringLiteral("DejaVu Sans"), 26, true), QColor(30, 30, 30));
    return image;
}

void beaches(QPainter &p)
{
    const QPointF beach = geo().beach();
    p.fillPath(blob(beach + QPointF(-10, 0), 40, 90, 21, 0.15), QColor(245, 222, 140, 200));
    // Index 8 needs at least nine points left after the path has been cut at the map's edge.
    p.fillPath(blob(geo().shorePath(10)[8], 30, 40, 22, 0.15), QColor(245, 222, 140, 200));
    symbolAt(p, Symbol::Sun, beach + QPointF(-50, -40), 36);
    label(p, beach + QPointF(-70, 110), QStringLiteral("Sandy Beach"), 20, QColor(150, 100, 20), true);
}

void swimmingBuoys(QPainter &p)
{
    const QPointF beach = geo().beach();
    const QPointF c = geo().lakeCentre();
    // Steps 90 pixels from the beach towards the lake's centre. If the centre is (300, 400) away,
    // the distance is 500 and the step is (54, 72).
    const QPointF out = beach + (c - beach) / QLineF(beach, c).length() * 90.0;
    // Swapping the coordinates and negating one turns the direction by a right angle. For (300,
    // 400) this gives (-400, 300), which is scaled below to a side of (-64, 48).
    const QPointF across(-(c - beach).y(), (c - beach).x());
    const QPointF side = across / QLineF(QPointF(), across).length() * 80.0;
    p.setPen(QPen(QColor(220, 40, 40), 2, Qt::DotLine));
    // The polyline is left open between its two beach ends, so the rope closes off the water but
    // not the shore.
    p.drawPolyline(QPolygonF({ beach - side, out - side, out + side, beach + side }));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 40, 30));
    for (const QPointF &b : { beach - side, out - side, out, out + side, beach + side })
        p.drawEllipse(b, 6, 6);
}

void sailingArea(QPainter &p)
{
    const QPainterPath area = blob(geo().lakeCentre() + QPointF(60, 0), 260, 140, 23, 0.12);
    p.fillPath(area, QColor(40, 90, 200, 40));
    p.strokePath(area, QPen(QColor(30, 70, 180), 3, Qt::DashLine));
    Rng rng(24);
    for (int i = 0; i < 5; ++i) {
        const QPointF boat = geo().lakeCentre() + QPointF(rng.range(-160, 260), rng.range(-90, 90));
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(30, 70, 180), 2));
        p.drawPolygon(QPolygonF({ boat, boat + QPointF(14, 22), boat + QPointF(-4, 22) }));
    }
    label(p, geo().lakeCentre() + QPointF(60, 100), QStringLiteral("Sailing area"), 22, QColor(30, 70, 180), true);
}

void harbourPier(QPainter &p)
{
    const QPointF h = geo().harbour();
    // The pier covers 18 percent of the way to the lake's centre: 54 pixels if that is 300 away.
    const QPointF pier = h + (geo().lakeCentre() - h) * 0.18;
    p.setPen(QPen(QColor(110, 80, 50), 7, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(h, pier);
    symbolAt(p, Symbol::Flag, pier + QPointF(10, -20), 30);
    callout(p, pier, pier + QPointF(140, -60), QStringLiteral("Harbour: boat hire"), QColor(30, 70, 180));
}

void shorePathLine(QPainter &p)
{
    dashedLine(p, smoothPath(shoreWalk()), kPathGreen, 5, { 3, 2 });
}

void benches(QPainter &p)
{
    const QPolygonF walk = shoreWalk();
    // Marks points 6, 20, 34 and so on. A walk of six points or fewer gets no symbols.
    for (qsizetype i = 6; i < walk.size(); i += 14)
        symbolAt(p, Symbol::Tree, walk[i] + QPointF(-18, -14), 26);
}

void harbourWalk(QPainter &p)
{
    const QPainterPath walk = smoothPath(harbourRoute());
    dashedLine(p, walk, kWalkPurple, 6, { 1, 1.5 });
    arrowHead(p, walk, kWalkPurple, 22);
}

void harbourWalkLabels(QPainter &p)
{
    const QPolygonF route = harbourRoute();
    // A short route stays without a label, and the test also keeps the middle index valid when the
    // route is empty.
    if (route.size() > 10)
        callout(p, route[route.size() / 2], route[route.size() / 2] + QPointF(-90, -70),
            QStringLiteral("Harbour walk, 40 min"), kWalkPurple);
}

void allPaths(QPainter &p)
{
    dashedLine(p, smoothPath(shoreWalk()), QColor(80, 80, 80), 3, { 4, 2 });
    // The background already shows the road, so a wide translucent band only tints it.
    p.strokePath(smoothPath(geo().road()), QPen(QColor(255, 140, 0, 90), 18, Qt::SolidLine, Qt::RoundCap));
}

void pathNames(QPainter &p)
{
    const QPolygonF walk = shoreWalk();
    // The label sits a third of the way along the walk, which must have at least one point.
    label(p, walk[walk.size() / 3] + QPointF(-60, -20), QStringLiteral("Shore path"), 20, QColor(60, 60, 60), true);
    // Road points are 20 pixels apart in x, so index 44 lies at x = 880. Another step in the
    // geography would move this label.
    label(p, geo().road()[44] + QPointF(0, -24), QStringLiteral("Lake road"), 20, QColor(120, 70, 0), true);
}

} // namespace demo::lakeshore
