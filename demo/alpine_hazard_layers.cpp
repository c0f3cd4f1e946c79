/*
 * Paints the danger areas, their signs and two layers about the valley floor. Each danger has one
 * function returning its outlines, and both the hatching layer and the sign layer call it, so the
 * signs match the hatched shapes although the layers are painted separately. Apart from one fixed
 * avalanche area, the outlines hang on spots from AlpineGeography and move with them.
 */
#include "alpine_layers.h"

#include "alpine_geography.h"
#include "cartography.h"
#include "overlay_kit.h"

#include <QPainter>

namespace demo::alpine {

namespace {

const QColor kAvalancheRed(210, 30, 30);
const QColor kRockfallOrange(220, 120, 10);

const AlpineGeography &geo()
{
    return AlpineGeography::instance();
}

std::vector<QPainterPath> avalancheAreas()
{
    const AlpinePlaces &pl = geo().places();
    return { blob(pl.avalancheCone, 90, 150, 3), blob(pl.powderBowl + QPointF(150, -40), 70, 120, 4),
        blob(QPointF(2860, 1500), 80, 140, 5) };
}

std::vector<QPainterPath> rockfallAreas()
{
    const AlpinePlaces &pl = geo().places();
    return { blob(pl.ridge + QPointF(-60, 60), 80, 50, 6), blob(pl.cairn + QPointF(-70, 10), 60, 80, 7),
        blob(pl.waterfall + QPointF(50, 30), 50, 70, 8) };
}

} // namespace

void avalancheZones(QPainter &p)
{
    for (const QPainterPath &zone : avalancheAreas())
        hatchedZone(p, zone, kAvalancheRed);
}

void avalancheSigns(QPainter &p)
{
    for (const QPainterPath &zone : avalancheAreas())
        symbolAt(p, Symbol::Avalanche, zone.boundingRect().center(), 46);
    const QPointF cone = geo().places().avalancheCone;
    callout(p, cone, cone + QPointF(-300, 110), QStringLiteral("Avalanche risk after fresh snow"), kAvalancheRed);
}

void rockfallZones(QPainter &p)
{
    for (const QPainterPath &zone : rockfallAreas())
        hatchedZone(p, zone, kRockfallOrange);
}

void rockfallSigns(QPainter &p)
{
    for (const QPainterPath &zone : rockfallAreas())
        symbolAt(p, Symbol::Warning, zone.boundingRect().center(), 40);
    const QPointF ridge = geo().places().ridge;
    // The callout starts at the offset used for the first area in rockfallAreas(); change both
    // together.
    callout(p, ridge + QPointF(-60, 60), ridge + QPointF(-480, 120), QStringLiteral("Loose rock: keep moving"),
        kRockfallOrange);
}

void safeValleyFloor(QPainter &p)
{
    const AlpineGeography &g = geo();
    QPolygonF band;
    // The north edge runs eastwards and the south edge back westwards, so the joined points
    // enclose a strip instead of crossing over.
    for (double x = 0; x <= 3000; x += 50)
        band << QPointF(x, g.valleyY(x) - 90);
    for (double x = 3000; x >= 0; x -= 50)
        band << QPointF(x, g.roadY(x) + 60);
    QPainterPath area;
    area.addPolygon(band);
    area.closeSubpath();
    p.strokePath(area, QPen(QColor(40, 150, 60, 180), 5, Qt::DashLine));
}

void noHazardsNote(QPainter &p)
{
    const QRectF box(60, 1760, 560, 110);
    p.setPen(QPen(QColor(40, 150, 60), 3));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRoundedRect(box, 12, 12);
    p.setFont(mapFont(QStringLiteral("DejaVu Sans"), 22, true));
    // The frame's pen is still set, so both lines of text come out green as well. Their boxes are
    // insets of `box`, which means a new box height needs new insets.
    p.drawText(box.adjusted(16, 10, -16, -50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("No hazards shown"));
    p.setFont(mapFont(QStringLiteral("DejaVu Sans"), 18));
    p.drawText(box.adjusted(16, 56, -16, -10), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("The valley floor (green line) is safe all year."));
}

} // namespace demo::alpine
