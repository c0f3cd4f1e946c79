/*
 * Turns points, text and areas into painter paths and strokes or fills them for the map.
 * smoothPath() and blob() only build paths, which the caller then passes to a drawing function
 * such as casedLine(). The functions that change the painter's transform or clip put it back
 * before they return.
 */
#include "cartography.h"

#include "rng.h"

#include <QPainter>
#include <QPen>
#include <QtMath>

#include <cmath>

namespace demo {

QPainterPath smoothPath(const QPolygonF &points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.first());
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        // The end points stand in for neighbours that do not exist. With (0,0), (60,0), (60,60)
        // the first segment gets the control points (10,0) and (50,-10).
        const QPointF p0 = points[std::max<qsizetype>(i - 1, 0)];
        const QPointF p1 = points[i];
        const QPointF p2 = points[i + 1];
        const QPointF p3 = points[std::min<qsizetype>(i + 2, points.size() - 1)];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

void casedLine(
    QPainter &p, const QPainterPath &path, const QColor &fill, double width, const QColor &casing, double casingWidth)
{
    // The wide stroke must come first, as the narrow one covers its middle. Widths of 10 and 6
    // leave a border of 2 px on each side.
    p.strokePath(path, QPen(casing, casingWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(path, QPen(fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void dashedLine(QPainter &p, const QPainterPath &path, const QColor &colour, double width, const QVector<qreal> &dashes,
    Qt::PenCapStyle cap)
{
    QPen pen(colour, width, Qt::CustomDashLine, cap, Qt::RoundJoin);
    // Dash lengths count in pen widths: { 4, 2 } at width 3 gives 12 px of line and 6 px of gap
    // with flat caps.
    pen.setDashPattern(dashes);
    p.strokePath(path, pen);
}

QFont mapFont(const QString &family, int pixelSize, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void haloText(QPainter &p, const QPointF &anchor, const QString &text, const QFont &font, const QColor &colour,
    const QColor &halo, double haloWidth, double angle)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    p.save();
    // Works from the last call back: the text's centre goes to the origin, is turned there and
    // then moves to the anchor. Another order would swing the text around a different point.
    p.translate(anchor);
    p.rotate(angle);
    p.translate(-box.center());
    // The stroke straddles the outline, so a halo of 4 shows 2 px outside; the fill after it
    // covers the inner half.
    if (haloWidth > 0.0)
        p.strokePath(path, QPen(halo, haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, colour);
    p.restore();
}

void hatch(QPainter &p, const QPainterPath &area, const QColor &colour, double spacing, double angleDeg, double width)
{
    const QRectF box = area.boundingRect();
    // The diagonal is long enough at any angle: a 30 x 40 box gives 50, so offsets run from -25 to
    // 25. The spacing must be above zero or the loop never ends.
    const double reach = std::hypot(box.width(), box.height());
    const QPointF c = box.center();
    const double a = qDegreesToRadians(angleDeg);
    const QPointF along(std::cos(a), std::sin(a));
    const QPointF across(-along.y(), along.x());
    QPainterPath lines;
    for (double d = -reach / 2.0; d <= reach / 2.0; d += spacing) {
        lines.moveTo(c + across * d - along * reach / 2.0);
        lines.lineTo(c + across * d + along * reach / 2.0);
    }
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    p.strokePath(lines, QPen(colour, width));
    p.restore();
}

QPainterPath blob(const QPointF &centre, double rx, double ry, quint32 seed, double roughness)
{
    Rng rng(seed);
    constexpr int kCorners = 12;
    QPolygonF points;
    for (int i = 0; i < kCorners; ++i) {
        const double a = 2.0 * M_PI * i / kCorners;
        // One factor scales both axes. At roughness 0.25 and rx 100, the corner at angle 0 lies 75
        // to 125 px from the centre.
        const double r = 1.0 + rng.range(-roughness, roughness);
        points << centre + QPointF(std::cos(a) * rx * r, std::sin(a) * ry * r);
    }
    // A closed Catmull-Rom loop through the corners.
    QPainterPath path(points[0]);
    for (int i = 0; i < kCorners; ++i) {
        // Adding kCorners before the modulo makes the first corner's predecessor index 11 instead
        // of -1.
        const QPointF p0 = points[(i + kCorners - 1) % kCorners], p1 = points[i];
        const QPointF p2 = points[(i + 1) % kCorners], p3 = points[(i + 2) % kCorners];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

} // namespace demo
