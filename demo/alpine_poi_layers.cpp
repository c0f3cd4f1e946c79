/*
 * Paints symbols, names and callouts for huts, viewpoints, rescue points and village sights.
 * Positions start from the spots in AlpineGeography plus a small pixel offset, and the heights
 * shown come from its elevation(), so both follow changes to the landscape. Symbols and their
 * texts are often in separate layers that share no positions except through repeated offsets.
 */
#include "alpine_layers.h"

#include "alpine_geography.h"
#include "overlay_kit.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace demo::alpine {

namespace {

const AlpineGeography &geo()
{
    return AlpineGeography::instance();
}

// A translucent wedge showing what can be seen from a viewpoint.
void viewCone(QPainter &p, const QPointF &from, double towardsDeg, double spreadDeg, double reach)
{
    QPainterPath cone(from);
    // Qt counts arc angles counter-clockwise from east, so 180 points west and 270 south. The arc
    // begins half the spread before the direction: 200 with a spread of 70 covers 165 to 235.
    // arcTo() itself draws the first side from the viewpoint, and closeSubpath() the second.
    cone.arcTo(QRectF(from.x() - reach, from.y() - reach, 2 * reach, 2 * reach), towardsDeg - spreadDeg / 2, spreadDeg);
    cone.closeSubpath();
    // The gradient's radius equals the wedge's reach, so the colour has faded to nothing at the
    // arc and no hard edge remains.
    QRadialGradient fade(from, reach);
    fade.setColorAt(0, QColor(255, 210, 0, 110));
    fade.setColorAt(1, QColor(255, 210, 0, 0));
    p.fillPath(cone, fade);
}

QString metresAt(const QPointF &at)
{
    // Pass the spot itself, not the shifted label position, or the height of the wrong place is
    // shown.
    return QStringLiteral("%1 m").arg(std::round(geo().elevation(at.x(), at.y())));
}

} // namespace

void hutMarkers(QPainter &p)
{
    const AlpinePlaces &pl = geo().places();
    symbolAt(p, Symbol::Hut, pl.almHut + QPointF(0, -36), 44);
    symbolAt(p, Symbol::Hut, pl.rescueHut + QPointF(0, -36), 44);
    symbolAt(p, Symbol::Spring, pl.spring + QPointF(-26, 0), 26);
}

void hutNames(QPainter &p)
{
    const AlpinePlaces &pl = geo().places();
    const QColor ink(90, 50, 20);
    label(p, pl.almHut + QPointF(75, -46), QStringLiteral("Alm Hut"), 24, ink, true);
    label(p, pl.almHut + QPointF(75, -24), metresAt(pl.almHut), 17, ink);
    label(p, pl.rescueHut + QPointF(0, -78), QStringLiteral("Snow Peak Hut"), 24, ink, true);
    label(p, pl.rescueHut + QPointF(0, -56), metresAt(pl.rescueHut), 17, ink);
}

void viewCones(QPainter &p)
{
    const AlpinePlaces &pl = geo().places();
    viewCone(p, pl.panorama, 200, 70, 380);
    viewCone(p, pl.summit, 250, 60, 420);
    viewCone(p, pl.ridge, 160, 50, 300);
    // The cameras follow after all three wedges, so no wedge tints a symbol.
    for (const QPointF &at : { pl.panorama, pl.summit, pl.ridge })
        symbolAt(p, Symbol::Camera, at + QPointF(30, -26), 32);
}

void viewLabels(QPainter &p)
{
    const AlpinePlaces &pl = geo().places();
    const QColor ink(130, 90, 0);
    callout(p, pl.panorama, pl.panorama + QPointF(-250, -120), QStringLiteral("Panorama Point: all five peaks"), ink);
    callout(p, pl.summit, pl.summit + QPointF(170, -150), QStringLiteral("View down to Mirror Lake"), ink);
}

void rescuePoints(QPainter &p)
{
    const AlpinePlaces &pl = geo().places();
    // emergencyNumbers() repeats the first two offsets so that its callouts start at these signs;
    // keep them equal.
    for (const QPointF &at :
        { pl.rescueHut + QPointF(40, 0), pl.skiStart + QPointF(-40, 20), pl.powderBowl + QPointF(40, 0) })
        symbolAt(p, Symbol::FirstAid, at, 36);
}

void emergencyNumbers(QPainter &p)
{
    const AlpinePlaces &pl = geo().places();
    const QColor red(190, 20, 20);
    callout(
        p, pl.rescueHut + QPointF(40, 0), pl.rescueHut + QPointF(250, 40), QStringLiteral("Mountain rescue: 140"), red);
    callout(p, pl.skiStart + QPointF(-40, 20), pl.skiStart + QPointF(-260, 80),
        QStringLiteral("Ski patrol at the lift"), red);
}

void villageSights(QPainter &p)
{
    const AlpinePlaces &pl = geo().places();
    symbolAt(p, Symbol::Church, pl.church + QPointF(0, -40), 40);
    symbolAt(p, Symbol::Mill, pl.mill + QPointF(0, -36), 40);
    symbolAt(p, Symbol::Info, pl.townHall + QPointF(-30, 30), 30);
    symbolAt(p, Symbol::Bridge, geo().places().village + QPointF(-120, -40), 38);
    label(p, pl.church + QPointF(0, -72), QStringLiteral("St. Leonhard"), 20, QColor(80, 40, 20), true);
    label(p, pl.mill + QPointF(0, -66), QStringLiteral("Old Mill (1764)"), 20, QColor(80, 40, 20), true);
}

void marketDay(QPainter &p)
{
    const AlpinePlaces &pl = geo().places();
    symbolAt(p, Symbol::Star, pl.market + QPointF(40, 20), 34);
    // Starts at the star's position, so both offsets of (40, 20) belong together.
    callout(p, pl.market + QPointF(40, 20), pl.market + QPointF(220, 120), QStringLiteral("Farmers' market, Saturdays"),
        QColor(60, 100, 20));
}

} // namespace demo::alpine
