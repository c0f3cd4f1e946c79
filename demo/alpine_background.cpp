/*
 * Paints the background of the alpine map from back to front. The relief is rendered first as an
 * image; waters, roads, buildings and finally names are then painted over it, so later steps cover
 * earlier ones. Positions, lines and heights come mostly from the shared AlpineGeography, which
 * keeps the drawn features aligned with the relief. House placement uses fixed seeds, so a change
 * to the geography or to the order of random calls moves houses.
 */
#include "alpine_background.h"

#include "alpine_geography.h"
#include "cartography.h"
#include "rng.h"
#include "terrain.h"

#include <QLineF>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace demo {

namespace {

const QColor kRiverFill(150, 196, 234);
const QColor kRiverEdge(86, 140, 196);
const QColor kWaterText(36, 88, 160);
const QColor kBuilding(72, 64, 60);

const AlpineGeography &geo()
{
    return AlpineGeography::instance();
}

// The terrain renderer gets elevation and water as callbacks into the same geography that the
// lines and the printed heights use.
QImage relief()
{
    const AlpineGeography &g = geo();
    return renderTerrain({ g.size(), g.seed(), 5.0, [&g](double x, double y) { return g.elevation(x, y); },
        [&g](double x, double y) { return g.water(x, y); } });
}

// Pieces of the river, each with the width it has there: it widens downstream (westwards).
void drawRiver(QPainter &p, const QColor &colour, double extra)
{
    const QPolygonF &river = geo().river();
    constexpr int kPiece = 12;
    for (qsizetype i = 0; i + 1 < river.size(); i += kPiece) {
        // Takes one point more than the step, so that neighbouring pieces share an end point and
        // leave no gap. The last piece may be shorter, but the loop condition leaves it at least
        // two points.
        const QPolygonF piece = river.mid(i, kPiece + 1);
        // The width depends on the piece's first point: 4 at x = 3000, 7.5 at x = 1500 and 11 at x
        // = 0, plus extra.
        const double width = 4.0 + 7.0 * (1.0 - piece.first().x() / 3000.0) + extra;
        p.strokePath(smoothPath(piece), QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

void drawWaters(QPainter &p)
{
    p.strokePath(smoothPath(geo().northStream()), QPen(kRiverEdge, 2.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath outsideLake;
    outsideLake.addRect(QRectF(QPointF(0, 0), geo().size()));
    QPainterPath lake;
    const QPointF c = geo().lakeCentre();
    for (const QPointF &pt : geo().lakeOutline())
        lake.lineTo(c + (pt - c) * 0.93);
    // The clip is meant for the river alone; restoring the painter lifts it, so that roads, houses
    // and names are not cut by it.
    p.save();
    p.setClipPath(outsideLake.subtracted(lake));
    // The edge goes first and is 3 wider, so the fill on top leaves a rim of 1.5 on either side.
    drawRiver(p, kRiverEdge, 3.0);
    drawRiver(p, kRiverFill, 0.0);
    p.restore();
}

// Every point where the two polylines cross, with the direction of the first.
QVector<QLineF> crossings(const QPolygonF &road, const QPolygonF &water)
{
    QVector<QLineF> found;
    for (qsizetype i = 0; i + 1 < road.size(); ++i) {
        const QLineF a(road[i], road[i + 1]);
        for (qsizetype j = 0; j + 1 < water.size(); ++j) {
            QPointF at;
            // Only a bounded intersection lies within both segments; an unbounded one is where
            // their extensions would meet. The stored line starts at the crossing and takes its
            // direction from the road segment, which is what drawBridge reads from it.
            if (a.intersects(QLineF(water[j], water[j + 1]), &at) == QLineF::BoundedIntersection)
                found << QLineF(at, at + (a.p2() - a.p1()));
        }
    }
    return found;
}

void drawBridge(QPainter &p, const QLineF &crossing)
{
    // Reduced to length 1, so that the offsets below are distances on the map whatever the
    // segment's length. For a level road, along is (1, 0) and across is (0, 1), which gives two
    // rails 24 long, 6.5 above and below the crossing.
    const QLineF dir = crossing.unitVector();
    const QPointF along = dir.p2() - dir.p1();
    const QPointF across(-along.y(), along.x());
    const QPointF c = crossing.p1();
    p.setPen(QPen(QColor(40, 40, 40), 2.0, Qt::SolidLine, Qt::FlatCap));
    for (const double side : { -6.5, 6.5 })
        p.drawLine(c + across * side - along * 12.0, c + across * side + along * 12.0);
}

void drawRoads(QPainter &p)
{
    const AlpineGeography &g = geo();
    const QColor casing(96, 84, 72);
    casedLine(p, smoothPath(g.northRoad()), Qt::white, 4.5, casing, 7.0);
    casedLine(p, smoothPath(g.southRoad()), Qt::white, 4.5, casing, 7.0);
    // Drawn after the side roads, so the main road stays unbroken where they join it.
    casedLine(p, smoothPath(g.mainRoad()), QColor(250, 210, 90), 6.5, casing, 9.5);
    // The rails come last, on top of the road. Bridges are drawn only where the north road crosses
    // the river.
    for (const QLineF &c : crossings(g.northRoad(), g.river()))
        drawBridge(p, c);
}

void drawHouse(QPainter &p, const QPointF &at, const QSizeF &size, double angle)
{
    p.save();
    // Moving the origin to the house before rotating makes it turn about its own centre; the
    // rectangle is therefore centred on zero.
    p.translate(at);
    p.rotate(angle);
    p.fillRect(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()), kBuilding);
    p.restore();
}

// Houses scattered round a centre, keeping clear of the river and the road.
void drawHamlet(QPainter &p, const QPointF &centre, double rx, double ry, int houses, quint32 seed)
{
    const AlpineGeography &g = geo();
    Rng rng(seed);
    // The limit of 20 tries per house ends the loop when little ground is free: 46 houses get at
    // most 920 tries, and fewer may be placed.
    for (int placed = 0, tries = 0; placed < houses && tries < houses * 20; ++tries) {
        // The square root spreads houses evenly over the area: a random 0.25 becomes half the
        // radius, and the inner half of the radius covers a quarter of the ellipse. Without it
        // they would crowd at the centre.
        const double a = rng.range(0.0, 2.0 * M_PI), r = std::sqrt(rng.uniform());
        const QPointF at = centre + QPointF(std::cos(a) * rx * r, std::sin(a) * ry * r);
        // Distances are measured straight up and down from the centre, so on steep stretches the
        // real gap is smaller. A rejected try has already used two random numbers.
        if (std::abs(at.y() - g.valleyY(at.x())) < 24.0 || std::abs(at.y() - g.roadY(at.x())) < 13.0)
            continue;
        drawHouse(p, at, QSizeF(rng.range(11, 22), rng.range(8, 14)), rng.range(-25, 25));
        ++placed;
    }
}

void drawChurch(QPainter &p, const QPointF &at)
{
    // Two blocks at the same angle that overlap slightly, so they read as one building.
    drawHouse(p, at, QSizeF(30, 13), -8);
    drawHouse(p, at + QPointF(-17, 2), QSizeF(11, 11), -8);
}

void drawSettlements(QPainter &p)
{
    const AlpinePlaces &pl = geo().places();
    drawHamlet(p, pl.village, 150, 95, 46, 11);
    drawChurch(p, pl.church);
    // The x of 300 appears again in drawNames for the label "Westend"; move both together.
    drawHamlet(p, QPointF(300, geo().roadY(300) - 10), 60, 40, 7, 12);
    drawHamlet(p, pl.mill + QPointF(20, -10), 45, 25, 4, 13);
    drawHouse(p, pl.mill, QSizeF(16, 12), 10);
    drawHouse(p, pl.almHut + QPointF(10, -14), QSizeF(14, 10), 5);
    drawHouse(p, pl.rescueHut + QPointF(-14, 12), QSizeF(14, 10), -5);
}

void drawPeak(QPainter &p, const Peak &peak)
{
    // Taken from the function that shapes the relief, so the printed height fits the terrain.
    // Rounding keeps decimals out of the label.
    const double metres = std::round(geo().elevation(peak.pos.x(), peak.pos.y()));
    QPolygonF triangle({ peak.pos + QPointF(0, -7), peak.pos + QPointF(7, 5), peak.pos + QPointF(-7, 5) });
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 40, 36));
    p.drawPolygon(triangle);
    const QColor ink(60, 48, 40);
    haloText(p, peak.pos + QPointF(0, -30), peak.name, mapFont(QStringLiteral("DejaVu Sans"), 22, true), ink);
    haloText(p, peak.pos + QPointF(0, 24), QString::number(metres), mapFont(QStringLiteral("DejaVu Sans"), 17), ink);
}

void drawRiverName(QPainter &p, double x)
{
    const AlpineGeography &g = geo();
    // The slope of the valley line from 40 left to 40 right of x, so the name follows the river.
    // As y grows downwards, a drop of 80 over these 80 gives +45 degrees, which is clockwise in
    // QPainter's terms.
    const double angle = qRadiansToDegrees(std::atan2(g.valleyY(x + 40) - g.valleyY(x - 40), 80.0));
    haloText(p, QPointF(x, g.valleyY(x) - 22), QStringLiteral("Silver River"),
        mapFont(QStringLiteral("DejaVu Serif"), 22, false, true), kWaterText, QColor(255, 255, 255, 200), 3.0, angle);
}

void drawNames(QPainter &p)
{
    const AlpineGeography &g = geo();
    const AlpinePlaces &pl = g.places();
    haloText(p, pl.village + QPointF(0, 118), QStringLiteral("Talheim"),
        mapFont(QStringLiteral("DejaVu Sans"), 38, true), QColor(30, 30, 30), QColor(255, 255, 255, 235), 6.0);
    haloText(p, g.lakeCentre(), QStringLiteral("Mirror Lake"), mapFont(QStringLiteral("DejaVu Serif"), 30, false, true),
        kWaterText, QColor(210, 232, 248, 200), 4.0);
    // The name appears twice, near the eastern and the western end of the river.
    drawRiverName(p, 2620);
    drawRiverName(p, 200);
    haloText(p, QPointF(300, g.roadY(300) + 60), QStringLiteral("Westend"), mapFont(QStringLiteral("DejaVu Sans"), 22),
        QColor(40, 40, 40));
    const double pass = std::round(g.elevation(pl.northPass.x(), pl.northPass.y()));
    haloText(p, pl.northPass + QPointF(120, 30), QStringLiteral("Glacier Pass %1").arg(pass),
        mapFont(QStringLiteral("DejaVu Sans"), 20, true), QColor(60, 48, 40));
    for (const Peak &peak : g.peaks())
        drawPeak(p, peak);
}

} // namespace

QImage paintAlpineBackground()
{
    QImage image = relief();
    // Opened only after the relief is finished, since it paints straight onto that image.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawWaters(p);
    drawRoads(p);
    drawSettlements(p);
    drawNames(p);
    return image;
}

} // namespace demo
