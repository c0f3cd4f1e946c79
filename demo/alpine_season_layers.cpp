/*
 * Paints the season overlays of the alpine map: meadows and open huts, larches and harvest events,
 * snow, ice and ski lifts. The public painters do not depend on one another; each draws in map
 * coordinates and takes places, outlines or heights from the one shared AlpineGeography. Scattered
 * detail comes from generators with fixed seeds, so the order of the random draws is part of the
 * picture. Pen, brush and render hints may stay changed afterwards, so a caller must not count on
 * them.
 */
#include "alpine_layers.h"

#include "alpine_geography.h"
#include "cartography.h"
#include "noise.h"
#include "overlay_kit.h"
#include "rng.h"

#include <QPainter>

namespace demo::alpine {

namespace {

const AlpineGeography &geo()
{
    return AlpineGeography::instance();
}

// Meadow patches on the valley slopes, away from the lake and the village.
std::vector<QPointF> meadowSpots()
{
    const AlpineGeography &g = geo();
    std::vector<QPointF> spots;
    for (const double x : { 250.0, 520.0, 1250.0, 1900.0, 2350.0, 2750.0 })
        spots.emplace_back(x, g.valleyY(x) + (int(x) % 2 == 0 ? 190.0 : -170.0));
    return spots;
}

// White wash over everything below the snow line of a snowy winter.
QImage snowMask()
{
    // Sampled once per 8 x 8 map pixels, so snowCover() has to stretch the result back to the full
    // map size. Opacity falls with height: 190 up to 2100, 115 at 2350 and 40 from 2600 on.
    const AlpineGeography &g = geo();
    constexpr int kScale = 8;
    QImage mask(g.size() / kScale, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < mask.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            const double e = g.elevation(x * kScale, y * kScale);
            const int alpha = int(150 * (1.0 - smoothstep(2100.0, 2600.0, e)) + 40);
            // Pixels go straight into a premultiplied image, so the colour has to be scaled by its
            // alpha first.
            line[x] = qPremultiply(qRgba(250, 252, 255, alpha));
        }
    }
    return mask;
}

void drawLift(QPainter &p, const QPointF &bottom, const QPointF &top, const QString &name)
{
    const QPen cable(QColor(30, 30, 30), 3);
    p.setPen(cable);
    p.drawLine(bottom, top);
    // Seven crossbars split the cable into six equal spans; dividing by 6.0 keeps the fraction
    // from being cut to a whole number.
    for (int i = 0; i <= 6; ++i) {
        const QPointF at = bottom + (top - bottom) * (i / 6.0);
        p.drawLine(at + QPointF(-7, 0), at + QPointF(7, 0));
    }
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(top - QPointF(7, 7), QSizeF(14, 14)));
    label(p, (bottom + top) / 2 + QPointF(48, 0), name, 18, QColor(30, 30, 30), true);
}

void drawPiste(QPainter &p, const QPolygonF &points, const QColor &colour)
{
    casedLine(p, smoothPath(points), colour, 6, Qt::white, 10);
}

} // namespace

void flowerMeadows(QPainter &p)
{
    // One stream feeds patches and flowers alike, so an extra draw for one patch changes all
    // patches after it.
    Rng rng(41);
    for (const QPointF &spot : meadowSpots()) {
        const QPainterPath patch = blob(spot, rng.range(90, 140), rng.range(45, 70), rng.next() & 0xFFFF);
        p.fillPath(patch, QColor(250, 140, 215, 85));
        p.strokePath(patch, QPen(QColor(200, 60, 150, 170), 2, Qt::DotLine));
        for (int i = 0; i < 4; ++i)
            symbolAt(p, Symbol::Flower, spot + QPointF(rng.range(-70, 70), rng.range(-25, 25)), 26);
    }
    // Index 2 is the patch at x = 1250. Reordering meadowSpots() moves this label, and the list
    // must keep at least three spots.
    label(p, meadowSpots()[2] + QPointF(0, -80), QStringLiteral("Flower meadows, June to July"), 20,
        QColor(170, 40, 110), true);
}

void openHuts(QPainter &p)
{
    const AlpinePlaces &pl = geo().places();
    const QColor open(30, 130, 50);
    for (const auto &[at, text] : { std::pair { pl.almHut, QStringLiteral("Alm Hut \u2013 open daily") },
             std::pair { pl.rescueHut, QStringLiteral("Snow Peak Hut \u2013 weekends") } }) {
        symbolAt(p, Symbol::Hut, at + QPointF(0, -34), 40);
        callout(p, at + QPointF(22, -34), at + QPointF(190, 40), text, open);
    }
}

void larchColours(QPainter &p)
{
    const AlpineGeography &g = geo();
    Rng rng(78);
    p.setPen(Qt::NoPen);
    // Each grid cell draws two jitter values even where nothing grows, but two radii only where a
    // crown is drawn. Moving a height limit therefore also shifts the crowns later in the scan.
    for (int y = 0; y < g.size().height(); y += 14) {
        for (int x = 0; x < g.size().width(); x += 14) {
            // Jittered, so the crowns do not line up in rows.
            const QPointF at(x + rng.range(-6, 6), y + rng.range(-6, 6));
            const double e = g.elevation(at.x(), at.y());
            // Stretching the noise over 120 px gathers the crowns into stands: below 0.45 stays
            // bare, up to 0.7 turns yellow and above that orange.
            const double patch = valueNoise(at.x() / 120.0, at.y() / 120.0, 77);
            if (e < 1450.0 || e > 2050.0 || patch < 0.45)
                continue;
            p.setBrush(patch > 0.7 ? QColor(230, 120, 30, 120) : QColor(240, 180, 40, 110));
            p.drawEllipse(at, rng.range(4.5, 7.5), rng.range(4.5, 7.5));
        }
    }
}

void harvestEvents(QPainter &p)
{
    const AlpinePlaces &pl = geo().places();
    const QColor brown(140, 70, 20);
    symbolAt(p, Symbol::Flag, pl.almHut + QPointF(-40, 40), 40);
    callout(p, pl.almHut + QPointF(-40, 40), pl.almHut + QPointF(-260, 110),
        QStringLiteral("Cattle drive down to Talheim \u2013 23 Sep"), brown);
    symbolAt(p, Symbol::Star, pl.market + QPointF(30, 30), 36);
    callout(p, pl.market + QPointF(30, 30), pl.market + QPointF(200, 150),
        QStringLiteral("Harvest festival \u2013 30 Sep"), brown);
}

void snowCover(QPainter &p)
{
    const AlpineGeography &g = geo();
    // Without smoothing, the mask enlarged eight times would show as square blocks.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), g.size()), snowMask());
    QPainterPath ice;
    ice.addPolygon(g.lakeOutline());
    // Filled after the wash, so the ice tone lies over the snow.
    p.fillPath(ice, QColor(235, 245, 255, 200));
    label(p, g.lakeCentre() + QPointF(0, 40), QStringLiteral("frozen in January"), 20, QColor(40, 90, 160));
}

void skiLifts(QPainter &p)
{
    const AlpineGeography &g = geo();
    // The lower ends hang on the road height at x = 2480 and follow it, while the upper points are
    // fixed. The pistes start exactly where the lifts end, at (2560, 1480) and (2740, 1390), so
    // change these points together.
    const double base = g.roadY(2480) + 40;
    drawPiste(p, { { 2560, 1480 }, { 2520, 1400 }, { 2470, 1320 }, { 2490, base + 40 } }, QColor(40, 90, 220));
    drawPiste(p, { { 2740, 1390 }, { 2770, 1300 }, { 2720, 1240 }, { 2700, base + 40 } }, QColor(220, 40, 40));
    drawPiste(p, { { 2560, 1480 }, { 2640, 1400 }, { 2620, 1300 }, { 2660, base + 60 } }, QColor(20, 20, 20));
    drawLift(p, QPointF(2480, base + 20), QPointF(2560, 1480), QStringLiteral("Lift 1"));
    drawLift(p, QPointF(2700, base + 20), QPointF(2740, 1390), QStringLiteral("Lift 2"));
}

} // namespace demo::alpine
