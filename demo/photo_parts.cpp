/*
 * Supplies the colours and shapes from which the photo's ranges and foregrounds are built, in
 * units of the fixed canvas. skyline makes a ragged line that fillBelow turns into a hill or
 * shore, while treeLine scatters single conifers around a given height. Shapes stand on a foot
 * point and grow upwards, towards smaller y. Nothing is stored between calls, but the painter's
 * pen and brush stay changed.
 */
#include "photo_parts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace demo::photo {

Palette paletteFor(Season season)
{
    switch (season) {
    case Season::Autumn:
        // The colours are given by position and must follow the field order in Palette. The last
        // field, snow, is left out here and stays false; only winter sets it.
        return { QColor(70, 118, 186), QColor(228, 214, 190), QColor(128, 138, 162), QColor(112, 96, 72),
            QColor(176, 150, 76), QColor(122, 96, 48), QColor(60, 92, 52), QColor(214, 128, 40) };
    case Season::Winter:
        return { QColor(96, 136, 190), QColor(226, 234, 244), QColor(170, 182, 204), QColor(150, 162, 182),
            QColor(238, 243, 250), QColor(206, 216, 232), QColor(48, 70, 60), QColor(250, 252, 255), true };
    case Season::Summer:
    default:
        return { QColor(52, 112, 200), QColor(196, 222, 246), QColor(118, 138, 170), QColor(76, 108, 88),
            QColor(124, 168, 76), QColor(70, 118, 48), QColor(38, 88, 50), QColor(96, 150, 60) };
    }
}

// Starts with the two ends and puts a shifted midpoint into every gap, seven times over. The
// points grow from 2 to 3, 5 and finally 129, about 9.4 units apart. The shifts add up, so the
// line can leave the band of baseY plus or minus amplitude.
QPolygonF skyline(Rng &rng, double baseY, double amplitude)
{
    std::vector<double> heights { baseY + rng.range(-amplitude, amplitude) * 0.5,
        baseY + rng.range(-amplitude, amplitude) * 0.5 };
    double spread = amplitude;
    for (int level = 0; level < 7; ++level) {
        std::vector<double> finer;
        for (size_t i = 0; i + 1 < heights.size(); ++i) {
            finer.push_back(heights[i]);
            finer.push_back((heights[i] + heights[i + 1]) / 2.0 + rng.range(-spread, spread));
        }
        // The loop stores just the left point of each pair, so the right end has to be added here.
        finer.push_back(heights.back());
        heights.swap(finer);
        // Smaller gaps get smaller shifts, which keeps the large shapes: an amplitude of 110 is
        // followed by 60.5 and about 33.
        spread *= 0.55;
    }
    QPolygonF line;
    for (size_t i = 0; i < heights.size(); ++i)
        line << QPointF(kWidth * double(i) / double(heights.size() - 1), heights[i]);
    return line;
}

// The outline is closed through the two bottom corners of the canvas, so the line must run from
// the left edge to the right. The gradient ends 60 units below the lowest point of the line, and
// everything deeper keeps the bottom colour.
void fillBelow(QPainter &p, const QPolygonF &line, const QColor &top, const QColor &bottom)
{
    QPainterPath area;
    area.addPolygon(line);
    area.lineTo(kWidth, kHeight);
    area.lineTo(0, kHeight);
    area.closeSubpath();
    const QRectF box = line.boundingRect();
    QLinearGradient fill(0, box.top(), 0, box.bottom() + 60);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.fillPath(area, fill);
}

void conifer(QPainter &p, const QPointF &foot, double height, const Palette &palette)
{
    p.fillRect(
        QRectF(foot.x() - height * 0.03, foot.y() - height * 0.14, height * 0.06, height * 0.14), QColor(70, 48, 32));
    p.setPen(Qt::NoPen);
    // Tiers are painted from the top down and overlap. For a height of 100 and a foot at y 500
    // they span 400 to 464, 425 to 476 and 450 to 488, with half widths of about 23, 32 and 42.
    for (int tier = 0; tier < 3; ++tier) {
        const QPointF top(foot.x(), foot.y() - height + tier * height * 0.25);
        const double bottom = foot.y() - height * 0.12 - (2 - tier) * height * 0.12;
        const double half = height * 0.42 * (0.55 + tier * 0.22);
        p.setBrush(palette.foliage);
        p.drawPolygon(QPolygonF({ top, QPointF(foot.x() + half, bottom), QPointF(foot.x() - half, bottom) }));
        if (palette.snow) {
            // Snow lies on the upper third of every tier.
            const QPointF cap = top + (QPointF(foot.x(), bottom) - top) * 0.4;
            p.setBrush(palette.foliageAccent);
            // The cap takes the same share, 0.4, of the tier's height and half width, so its edges
            // follow the slopes.
            p.drawPolygon(QPolygonF({ top, cap + QPointF(half * 0.4, 0), cap - QPointF(half * 0.4, 0) }));
        }
    }
}

void treeLine(QPainter &p, Rng &rng, double y, int count, double height, const Palette &palette)
{
    for (int i = 0; i < count; ++i) {
        const double h = height * rng.range(0.7, 1.3);
        Palette tinted = palette;
        // With snow the accent is the colour of the caps and would whiten whole trees, so the swap
        // is left out, along with its random draw.
        if (!palette.snow && rng.uniform() < 0.3)
            tinted.foliage = palette.foliageAccent;
        // Trees may stand up to 20 units outside the canvas, so that the row does not visibly stop
        // at the edges.
        conifer(p, QPointF(rng.range(-20, kWidth + 20), y + rng.range(-6, 6)), h, tinted);
    }
}

void houseAt(QPainter &p, const QPointF &foot, double width, const Palette &palette, bool tower)
{
    const double h = width * 0.6;
    const QRectF wall(foot.x() - width / 2, foot.y() - h, width, h);
    p.fillRect(wall, QColor(236, 226, 206));
    p.fillRect(QRectF(wall.left() + width * 0.15, wall.top() + h * 0.3, width * 0.18, h * 0.25), QColor(70, 90, 110));
    p.fillRect(QRectF(wall.right() - width * 0.33, wall.top() + h * 0.3, width * 0.18, h * 0.25), QColor(70, 90, 110));
    QPolygonF roof({ QPointF(wall.left() - width * 0.1, wall.top()), QPointF(foot.x(), wall.top() - h * 0.7),
        QPointF(wall.right() + width * 0.1, wall.top()) });
    p.setPen(Qt::NoPen);
    p.setBrush(palette.snow ? QColor(245, 248, 252) : QColor(150, 60, 44));
    p.drawPolygon(roof);
    if (!tower)
        return;
    // The tower overlaps the right wall slightly and ends level with it at the bottom, since it
    // starts 1.1 h above the wall and is 2.1 h high. A width of 100 gives a wall of 60 and a tower
    // of 126.
    const QRectF body(wall.right() - width * 0.05, wall.top() - h * 1.1, width * 0.3, h * 2.1);
    p.fillRect(body, QColor(240, 232, 214));
    p.setBrush(QColor(80, 110, 90));
    p.drawPolygon(QPolygonF({ body.topLeft(), QPointF(body.center().x(), body.top() - h * 1.2), body.topRight() }));
}

} // namespace demo::photo
