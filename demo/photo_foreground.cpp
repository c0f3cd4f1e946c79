/*
 * Paints the part of the picture that depends on the scene. paintForeground picks one painter, and
 * each of these works from the horizon towards the bottom edge, far things first, because nothing
 * but the painting order decides what covers what. Sizes grow towards the bottom to suggest depth.
 * The painters share only the random generator and the painter, whose pen and brush they leave
 * changed.
 */
#include "photo_parts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace demo::photo {

namespace {

QColor waterColour(const Palette &palette)
{
    return palette.skyHorizon.darker(125);
}

void ground(QPainter &p, Rng &rng, double horizon, const Palette &palette)
{
    // The skyline starts just under the horizon, so the ground overlaps the foot of the ranges
    // behind it.
    fillBelow(p, skyline(rng, horizon + 12, 22), palette.groundFar, palette.groundNear);
}

void valley(QPainter &p, Rng &rng, double horizon, const Palette &palette)
{
    ground(p, rng, horizon, palette);
    treeLine(p, rng, horizon + 22, 45, 28, palette);
    // Both banks use the same bend, so the river swings as one shape.
    const double bend = rng.range(-120, 120);
    QPainterPath river(QPointF(590, horizon + 16));
    // The left bank runs down and the right bank back up, which makes one closed outline. It
    // widens from 16 units at the horizon (590 to 606) to 300 at the bottom edge (520 to 820).
    river.cubicTo(620 + bend, horizon + 120, 420 - bend, kHeight - 200, 520, kHeight);
    river.lineTo(820, kHeight);
    river.cubicTo(520 - bend, kHeight - 200, 700 + bend, horizon + 120, 606, horizon + 16);
    river.closeSubpath();
    p.fillPath(river, waterColour(palette));
    for (int i = 0; i < 3; ++i)
        houseAt(p, QPointF(rng.range(150, 1050), horizon + rng.range(50, 90)), rng.range(40, 60), palette);
    treeLine(p, rng, kHeight - 60, 5, 170, palette);
}

// Draws short strokes that lengthen towards the viewer: 10 units at top, 40 halfway and 70 at
// bottom. The two heights must differ, since their distance is the divisor.
void ripples(QPainter &p, Rng &rng, double top, double bottom)
{
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.5));
    for (int i = 0; i < 70; ++i) {
        const double y = rng.range(top, bottom);
        const double len = 10 + 60 * (y - top) / (bottom - top);
        const double x = rng.range(0, kWidth);
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
}

void lake(QPainter &p, Rng &rng, double horizon, const Palette &palette)
{
    const double shore = horizon + 240;
    QLinearGradient water(0, horizon, 0, shore);
    water.setColorAt(0, palette.skyHorizon.darker(110));
    water.setColorAt(1, waterColour(palette).darker(120));
    // The water goes 40 units beyond the shore line, because the uneven ground painted later dips
    // below that line and would otherwise leave gaps. With the horizon at 420, the shore is at 660
    // and the water ends at 700.
    p.fillRect(QRectF(0, horizon, kWidth, shore - horizon + 40), water);
    QLinearGradient mirror(0, horizon, 0, horizon + 90);
    // The reflection is the colour of the middle range fading to nothing over 90 units. Only the
    // alpha differs between the two stops, so the hue stays the same while it fades.
    mirror.setColorAt(0, QColor(palette.midRange.red(), palette.midRange.green(), palette.midRange.blue(), 150));
    mirror.setColorAt(1, QColor(palette.midRange.red(), palette.midRange.green(), palette.midRange.blue(), 0));
    p.fillRect(QRectF(0, horizon, kWidth, 90), mirror);
    treeLine(p, rng, horizon + 4, 60, 20, palette);
    ripples(p, rng, horizon + 20, shore);
    fillBelow(p, skyline(rng, shore, 18), palette.groundFar, palette.groundNear);
    treeLine(p, rng, kHeight - 40, 3, 220, palette);
}

// The foot is the bottom middle of the post, and the rest is measured upwards from it. For a foot
// at y 500, the post spans 350 to 500 and the arm 380 to 389.
void summitCross(QPainter &p, const QPointF &foot)
{
    const QColor wood(66, 48, 34);
    p.fillRect(QRectF(foot.x() - 5, foot.y() - 150, 10, 150), wood);
    p.fillRect(QRectF(foot.x() - 42, foot.y() - 120, 84, 9), wood);
}

void summit(QPainter &p, Rng &rng, double horizon, const Palette &palette)
{
    fillBelow(p, skyline(rng, horizon + 20, 60), palette.midRange.lighter(110), palette.midRange);
    // The rock the photographer stands on, with its highest point somewhere across.
    const double peakX = rng.range(250, 950);
    const double peakY = horizon - rng.range(10, 60);
    // The shoulders lie halfway between the peak and the canvas edges, so they move with it: a
    // peak at x 400 puts them at 200 and 800. The last two points close the rock along the bottom
    // edge.
    QPolygonF rock({ QPointF(0, rng.range(640, 740)), QPointF(peakX * 0.5, rng.range(590, 650)), QPointF(peakX, peakY),
        QPointF((peakX + kWidth) / 2, rng.range(560, 640)), QPointF(kWidth, rng.range(620, 720)),
        QPointF(kWidth, kHeight), QPointF(0, kHeight) });
    QPainterPath area;
    area.addPolygon(rock);
    QLinearGradient stone(0, peakY, 0, kHeight);
    stone.setColorAt(0, palette.snow ? QColor(236, 240, 248) : QColor(128, 120, 112));
    stone.setColorAt(1, palette.snow ? QColor(190, 200, 214) : QColor(78, 72, 66));
    p.fillPath(area, stone);
    // The cross stands in some pictures only, and its foot sits 2 units below the peak so that it
    // does not float above the rock.
    if (rng.uniform() < 0.6)
        summitCross(p, QPointF(peakX, peakY + 2));
}

void village(QPainter &p, Rng &rng, double horizon, const Palette &palette)
{
    ground(p, rng, horizon, palette);
    treeLine(p, rng, horizon + 20, 35, 26, palette);
    // The index is drawn before the loop, so no more than one house gets the tower.
    const int church = rng.below(6);
    for (int i = 0; i < 6; ++i)
        houseAt(p, QPointF(120 + i * 170 + rng.range(-30, 30), horizon + 95 + rng.range(-10, 10)), rng.range(90, 130),
            palette, i == church);
    treeLine(p, rng, kHeight - 30, 2, 200, palette);
}

void waterfall(QPainter &p, Rng &rng, double horizon, const Palette &palette)
{
    ground(p, rng, horizon, palette);
    QPolygonF cliff({ QPointF(300, kHeight - 250), QPointF(420, horizon - 160), QPointF(780, horizon - 180),
        QPointF(900, kHeight - 250) });
    QPainterPath area;
    area.addPolygon(cliff);
    p.fillPath(area, QColor(112, 106, 100));
    QLinearGradient fall(0, horizon - 170, 0, kHeight - 250);
    fall.setColorAt(0, QColor(230, 240, 250));
    fall.setColorAt(1, QColor(250, 252, 255));
    // The height is chosen so that the water ends at the foot of the cliff. With the horizon at
    // 450, it starts at 278 and is 272 high, which ends at 550.
    p.fillRect(QRectF(565, horizon - 172, 70, kHeight - 250 - horizon + 172), fall);
    p.setPen(QPen(QColor(170, 200, 230), 2));
    for (int i = 0; i < 9; ++i) {
        // The nine streaks run from x 570 to 630, inside the water that spans 565 to 635.
        const double x = 570 + i * 7.5;
        p.drawLine(QPointF(x, horizon - 165 + rng.range(0, 40)), QPointF(x, kHeight - 260));
    }
    QRadialGradient mist(QPointF(600, kHeight - 240), 160);
    mist.setColorAt(0, QColor(255, 255, 255, 220));
    mist.setColorAt(1, QColor(255, 255, 255, 0));
    // The rectangle reaches at least the radius of 160 from the centre on every side, so the mist
    // fades out without a hard edge.
    p.fillRect(QRectF(400, kHeight - 400, 400, 320), mist);
    treeLine(p, rng, kHeight - 150, 8, 150, palette);
}

void forest(QPainter &p, Rng &rng, double horizon, const Palette &palette)
{
    ground(p, rng, horizon, palette);
    QPolygonF path(
        { QPointF(590, horizon + 30), QPointF(615, horizon + 30), QPointF(760, kHeight), QPointF(460, kHeight) });
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 120, 84));
    p.drawPolygon(path);
    // Rows go from far to near, each with fewer and taller trees standing lower: 30, 25, 20 and 15
    // trees with base heights of 30, 60, 150 and 300. The path is already painted, so trees may
    // cover parts of it.
    for (int row = 0; row < 4; ++row)
        treeLine(p, rng, horizon + 30 + row * row * 40, 30 - row * 5, 30 + row * row * 30, palette);
}

void road(QPainter &p, Rng &rng, double horizon, const Palette &palette)
{
    ground(p, rng, horizon, palette);
    treeLine(p, rng, horizon + 20, 40, 26, palette);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 96, 100));
    p.drawPolygon(QPolygonF(
        { QPointF(592, horizon + 12), QPointF(608, horizon + 12), QPointF(980, kHeight), QPointF(220, kHeight) }));
    p.setBrush(QColor(245, 245, 240));
    // The factor of 1.45 spreads the dashes further apart as they come closer, and the mark grows
    // with t. At t = 0.05 a dash is 1.4 wide and 5.1 long. The start must stay above zero, or the
    // loop would not end.
    for (double t = 0.05; t < 1.0; t *= 1.45) {
        const double y = horizon + 12 + (kHeight - horizon - 12) * t;
        const double h = 14 * t + 1;
        const double w = 1 + 8 * t;
        p.drawRect(QRectF(600 - w / 2, y, w, h * 3));
    }
}

void hut(QPainter &p, Rng &rng, double horizon, const Palette &palette)
{
    ground(p, rng, horizon, palette);
    treeLine(p, rng, horizon + 22, 35, 28, palette);
    const QRectF wall(560, horizon + 110, 300, 170);
    p.fillRect(wall, QColor(132, 86, 50));
    p.setPen(QPen(QColor(90, 56, 30), 3));
    // The plank lines go on before the door and window, which then cover them.
    for (double y = wall.top() + 20; y < wall.bottom(); y += 22)
        p.drawLine(QPointF(wall.left(), y), QPointF(wall.right(), y));
    p.fillRect(QRectF(680, wall.bottom() - 110, 60, 110), QColor(70, 44, 24));
    p.fillRect(QRectF(590, wall.top() + 40, 60, 45), QColor(230, 220, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(palette.snow ? QColor(246, 248, 252) : QColor(96, 64, 44));
    // The roof reaches 30 units past the wall on both sides and 8 below its top, which hides the
    // upper edge of the wall.
    p.drawPolygon(
        QPolygonF({ QPointF(530, wall.top() + 8), QPointF(710, wall.top() - 120), QPointF(890, wall.top() + 8) }));
    treeLine(p, rng, kHeight - 40, 2, 210, palette);
}

void ski(QPainter &p, Rng &rng, double horizon, const Palette &palette)
{
    ground(p, rng, horizon, palette);
    treeLine(p, rng, horizon + 20, 30, 26, palette);
    p.setPen(QPen(QColor(150, 160, 180, 160), 2));
    // The trees leave their foliage brush set, and without this the open tracks would be filled
    // with it.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        QPainterPath track(QPointF(rng.range(400, 800), horizon + 30));
        const double swing = rng.range(60, 140);
        track.cubicTo(400 + swing, horizon + 150, 800 - swing, horizon + 240, rng.range(200, 1000), kHeight);
        p.drawPath(track);
    }
    p.setPen(QPen(QColor(60, 60, 70), 2.5));
    p.drawLine(QPointF(80, kHeight - 40), QPointF(1100, horizon - 60));
    for (int i = 1; i <= 3; ++i) {
        // The masts stand at a quarter, half and three quarters of the cable and hang down from
        // it, so this vector must match the line above. With the horizon at 450, the middle mast
        // starts at (590, 575).
        const QPointF top = QPointF(80, kHeight - 40) + (QPointF(1020, horizon - 20 - kHeight) * (i / 4.0));
        p.fillRect(QRectF(top.x() - 4, top.y(), 8, 140), QColor(70, 70, 80));
    }
}

} // namespace

// The switch has no default, so a new scene without a case here gets no foreground at all.
void paintForeground(QPainter &p, Rng &rng, Scene scene, double horizon, const Palette &palette)
{
    switch (scene) {
    case Scene::Valley:
        valley(p, rng, horizon, palette);
        break;
    case Scene::Lake:
        lake(p, rng, horizon, palette);
        break;
    case Scene::Summit:
        summit(p, rng, horizon, palette);
        break;
    case Scene::Village:
        village(p, rng, horizon, palette);
        break;
    case Scene::Waterfall:
        waterfall(p, rng, horizon, palette);
        break;
    case Scene::Forest:
        forest(p, rng, horizon, palette);
        break;
    case Scene::Road:
        road(p, rng, horizon, palette);
        break;
    case Scene::Hut:
        hut(p, rng, horizon, palette);
        break;
    case Scene::Ski:
        ski(p, rng, horizon, palette);
        break;
    }
}

} // namespace demo::photo
