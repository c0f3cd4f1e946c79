/*
 * Paints a picture from back to front: sky, clouds, mountain ranges, foreground, darkened corners
 * and finally the two texts, each layer covering the one before. One generator, seeded from the
 * plan, passes through the painters in turn, so an added or removed random draw changes everything
 * painted after it. The horizon is chosen first because the sky, clouds, ranges and foreground are
 * all placed relative to it.
 */
#include "photo.h"

#include "photo_parts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace demo {

using namespace photo;

namespace {

void paintSky(QPainter &p, Rng &rng, const Palette &palette, double horizon, Season season)
{
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, palette.skyTop);
    sky.setColorAt(1, palette.skyHorizon);
    // The fill goes 200 units past the horizon, where the gradient keeps its last colour, so no
    // unpainted strip shows behind the ranges.
    p.fillRect(QRectF(0, 0, kWidth, horizon + 200), sky);
    // Winter has no sun and also skips its two random draws, so the same seed gives a different
    // layout from here on.
    if (season == Season::Winter)
        return;
    const QPointF sun(rng.range(150, 1050), rng.range(60, 200));
    QRadialGradient glow(sun, 260);
    glow.setColorAt(0, QColor(255, 250, 225, 230));
    glow.setColorAt(0.12, QColor(255, 245, 210, 160));
    glow.setColorAt(1, QColor(255, 240, 200, 0));
    p.fillRect(QRectF(0, 0, kWidth, horizon), glow);
}

void paintCloud(QPainter &p, Rng &rng, const QPointF &centre)
{
    for (int i = 0; i < 7; ++i) {
        const QPointF c = centre + QPointF(rng.range(-90, 90), rng.range(-18, 14));
        const double r = rng.range(28, 60);
        QRadialGradient puff(c, r);
        puff.setColorAt(0, QColor(255, 255, 255, 200));
        puff.setColorAt(0.7, QColor(250, 250, 252, 120));
        puff.setColorAt(1, QColor(245, 245, 250, 0));
        p.setBrush(puff);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, r * 1.6, r);
    }
}

void paintRanges(QPainter &p, Rng &rng, const Palette &palette, double horizon)
{
    const QPolygonF far = skyline(rng, horizon - 190, 210);
    fillBelow(p, far, palette.farRange, palette.farRange.lighter(118));
    // Snow on the summits of the far range, fading downwards.
    p.save();
    QPainterPath farArea;
    farArea.addPolygon(far);
    farArea.lineTo(kWidth, kHeight);
    farArea.lineTo(0, kHeight);
    // The clip confines the snow to the far range. It lies between save and restore because it
    // would otherwise cut off everything painted later.
    p.setClipPath(farArea);
    const double top = far.boundingRect().top();
    // The snow is measured from the highest summit down, so a peak more than 110 units lower stays
    // bare.
    QLinearGradient snow(0, top, 0, top + 110);
    snow.setColorAt(0, QColor(250, 252, 255, 240));
    snow.setColorAt(0.6, QColor(246, 249, 255, 170));
    snow.setColorAt(1, QColor(246, 249, 255, 0));
    p.fillRect(QRectF(0, top, kWidth, 110), snow);
    p.restore();
    fillBelow(p, skyline(rng, horizon - 60, 110), palette.midRange, palette.midRange.lighter(125));
}

void paintVignette(QPainter &p)
{
    QRadialGradient shade(QPointF(kWidth / 2, kHeight / 2), kWidth * 0.75);
    shade.setColorAt(0.55, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), shade);
}

void paintImprint(QPainter &p, const PhotoPlan &plan)
{
    QFont caption(QStringLiteral("DejaVu Sans"));
    caption.setPixelSize(30);
    caption.setBold(true);
    p.setFont(caption);
    // The dark copy, 2 units lower and to the right, must come first to act as a shadow that keeps
    // white text readable on snow.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(QPointF(32, kHeight - 28), plan.caption);
    p.setPen(Qt::white);
    p.drawText(QPointF(30, kHeight - 30), plan.caption);
    QFont stamp(QStringLiteral("DejaVu Sans Mono"));
    stamp.setPixelSize(26);
    stamp.setBold(true);
    p.setFont(stamp);
    p.setPen(QColor(255, 150, 40));
    // The measured width sets the text flush right: at 400 units it starts at 1200 - 30 - 400 =
    // 770.
    const double width = QFontMetricsF(stamp).horizontalAdvance(plan.stamp);
    p.drawText(QPointF(kWidth - 30 - width, kHeight - 30), plan.stamp);
}

double horizonFor(Scene scene, Rng &rng)
{
    const double base = scene == Scene::Summit ? 560 : scene == Scene::Lake ? 420 : 450;
    return base + rng.range(-30, 30);
}

} // namespace

QImage paintPhoto(const PhotoPlan &plan)
{
    QImage image(plan.size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on all painting uses the 1200 by 800 canvas. A size of 2400 by 1600 gives a factor
    // of 2 both ways; other proportions stretch the picture.
    p.scale(plan.size.width() / kWidth, plan.size.height() / kHeight);
    Rng rng(plan.seed);
    const Palette palette = paletteFor(plan.season);
    const double horizon = horizonFor(plan.scene, rng);
    paintSky(p, rng, palette, horizon, plan.season);
    // The count is drawn once, before the loop. The lowest horizon, 390 for a lake, still leaves a
    // valid height range for clouds, 70 to 130.
    for (int i = 0, n = 1 + rng.below(3); i < n; ++i)
        paintCloud(p, rng, QPointF(rng.range(100, 1100), rng.range(70, horizon - 260)));
    paintRanges(p, rng, palette, horizon);
    paintForeground(p, rng, plan.scene, horizon, palette);
    paintVignette(p);
    paintImprint(p, plan);
    return image;
}

QString photoStamp(Season season, quint32 seed)
{
    Rng rng(seed);
    // The month follows the season, and the bound of 28 below keeps the day valid even in
    // February.
    const int month = season == Season::Summer ? 6 + rng.below(3)
        : season == Season::Autumn             ? 9 + rng.below(2)
                                               : 1 + rng.below(2);
    return QStringLiteral("2023-%1-%2  %3:%4")
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(1 + rng.below(28), 2, 10, QLatin1Char('0'))
        .arg(8 + rng.below(10), 2, 10, QLatin1Char('0'))
        .arg(rng.below(60), 2, 10, QLatin1Char('0'));
}

} // namespace demo
