/*
 * Paints signs and object symbols from vector paths in a square of 64 by 64 units, which the
 * painter's current transform places and scales. paintSign selects the drawing function, and for
 * arrows and warning triangles one helper serves two symbols with different arguments. Parts are
 * painted from back to front, so the order of calls matters. The painter's state is changed only
 * in arrow, which restores it.
 */
#include "symbol_style.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

namespace demo::glyph {

namespace {

const QColor kSignRed(214, 40, 40);
const QColor kSignBlue(36, 98, 190);
const QColor kSignYellow(252, 206, 40);

// The margin is taken off on both sides, which keeps the square centred: margin 4 gives a side of
// 64 - 8 = 56, from 4 to 60.
QPainterPath roundedSquare(double margin, double radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(margin, margin, 64 - 2 * margin, 64 - 2 * margin), radius, radius);
    return path;
}

void arrow(QPainter &p, const QColor &colour, double angle)
{
    // The arrow is defined pointing right and turned about the centre (32, 32). Transforms added
    // last act on the points first, so the second translate moves the centre to the origin, rotate
    // turns it, and the first translate moves it back. With -90 the tip (60, 32) lands on (32, 4).
    // Without save and restore, whatever is painted next would be turned as well.
    p.save();
    p.translate(32, 32);
    p.rotate(angle);
    p.translate(-32, -32);
    shape(p, polygon({ { 4, 24 }, { 34, 24 }, { 34, 10 }, { 60, 32 }, { 34, 54 }, { 34, 40 }, { 4, 40 } }), colour, 3);
    p.restore();
}

void warningTriangle(QPainter &p, const QColor &fill)
{
    QPainterPath triangle = polygon({ { 32, 4 }, { 61, 57 }, { 3, 57 } });
    p.fillPath(triangle, kSignRed);
    // The pen of width 5 adds 2.5 units around the filled triangle, and its round joins give the
    // sign its rounded corners. The smaller triangle filled afterwards leaves the red visible as a
    // border.
    p.strokePath(triangle, QPen(kSignRed, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(polygon({ { 32, 17 }, { 51, 51 }, { 13, 51 } }), fill);
}

void warning(QPainter &p)
{
    warningTriangle(p, kSignYellow);
    p.fillPath(letter(QStringLiteral("!"), 32, 37, 24), kInk);
}

void avalanche(QPainter &p)
{
    warningTriangle(p, Qt::white);
    p.fillPath(polygon({ { 16, 50 }, { 38, 28 }, { 48, 50 } }), QColor(120, 110, 100));
    for (const QPointF c : { QPointF(26, 36), QPointF(22, 43), QPointF(31, 44), QPointF(28, 29) })
        shape(p, circle(c.x(), c.y(), 3.2), QColor(220, 235, 250), 1.2);
}

void info(QPainter &p)
{
    shape(p, circle(32, 32, 28), kSignBlue, 3);
    p.fillPath(letter(QStringLiteral("i"), 32, 33, 34), Qt::white);
}

void parking(QPainter &p)
{
    shape(p, roundedSquare(4, 9), kSignBlue, 3);
    p.fillPath(letter(QStringLiteral("P"), 32, 32, 36), Qt::white);
}

void noEntry(QPainter &p)
{
    shape(p, circle(32, 32, 28), kSignRed, 3);
    p.fillRect(QRectF(12, 27, 40, 10), Qt::white);
}

void firstAid(QPainter &p)
{
    shape(p, roundedSquare(5, 10), Qt::white, 3);
    p.fillPath(polygon({ { 25, 12 }, { 39, 12 }, { 39, 25 }, { 52, 25 }, { 52, 39 }, { 39, 39 }, { 39, 52 }, { 25, 52 },
                   { 25, 39 }, { 12, 39 }, { 12, 25 }, { 25, 25 } }),
        kSignRed);
}

void camera(QPainter &p)
{
    QPainterPath body;
    body.addRoundedRect(QRectF(4, 18, 56, 38), 7, 7);
    // The hump's base at y 19 lies inside the body, which starts at 18, so the union has no seam
    // between them.
    shape(p, body.united(polygon({ { 20, 19 }, { 25, 10 }, { 39, 10 }, { 44, 19 } })), QColor(60, 64, 72), 2.5);
    shape(p, circle(32, 37, 13), QColor(190, 210, 230), 2.5);
    p.fillPath(circle(32, 37, 7), QColor(40, 70, 110));
    p.fillPath(circle(29, 34, 2.5), Qt::white);
    p.fillRect(QRectF(48, 23, 7, 4), QColor(250, 220, 120));
}

void flag(QPainter &p)
{
    p.strokePath(polyline({ { 12, 4 }, { 12, 62 } }), QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath cloth(QPointF(14, 6));
    cloth.cubicTo(26, 0, 38, 14, 58, 8);
    cloth.lineTo(56, 34);
    // The lower edge runs back from right to left with the control points of the upper edge moved
    // down by 26, so both edges wave in step.
    cloth.cubicTo(38, 40, 26, 26, 14, 32);
    cloth.closeSubpath();
    shape(p, cloth, QColor(40, 100, 220), 2.5);
}

void star(QPainter &p)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const double a = qDegreesToRadians(-90.0 + i * 36.0);
        // Even steps are tips at radius 30, odd steps the notches between them at 12.5. The centre
        // is at y 34 because the star reaches 30 units up to y 4 but only 30 * cos(36°), about
        // 24.3, down to y 58.3.
        const double r = i % 2 == 0 ? 30.0 : 12.5;
        points << QPointF(32 + r * std::cos(a), 34 + r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(points);
    // addPolygon leaves the subpath open; without this the stroke would lack the edge from the
    // tenth point back to the first.
    path.closeSubpath();
    p.fillPath(path, QColor(252, 212, 50));
    p.strokePath(path, QPen(QColor(200, 120, 20), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void binoculars(QPainter &p)
{
    const QColor body(56, 60, 68);
    QPainterPath left;
    left.addRoundedRect(QRectF(7, 16, 20, 34), 6, 6);
    QPainterPath right;
    right.addRoundedRect(QRectF(37, 16, 20, 34), 6, 6);
    // The bridge from x 26 to 38 overlaps each barrel by one unit, which joins all three into a
    // single outline.
    shape(p, left.united(right).united(polygon({ { 26, 24 }, { 38, 24 }, { 38, 36 }, { 26, 36 } })), body);
    shape(p, polygon({ { 11, 8 }, { 23, 8 }, { 24, 17 }, { 10, 17 } }), body, 2);
    shape(p, polygon({ { 41, 8 }, { 53, 8 }, { 54, 17 }, { 40, 17 } }), body, 2);
    for (const double x : { 17.0, 47.0 }) {
        shape(p, circle(x, 47, 10), QColor(120, 170, 215), 2.5);
        p.fillPath(circle(x - 3, 44, 2.5), Qt::white);
    }
}

void boat(QPainter &p)
{
    p.strokePath(polyline({ { 32, 6 }, { 32, 44 } }), QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    shape(p, polygon({ { 35, 8 }, { 56, 40 }, { 35, 40 } }), Qt::white, 2);
    shape(p, polygon({ { 29, 14 }, { 29, 40 }, { 12, 40 } }), QColor(250, 220, 120), 2);
    shape(p, polygon({ { 6, 44 }, { 58, 44 }, { 50, 54 }, { 14, 54 } }), QColor(170, 60, 44), 2.5);
    QPainterPath wave(QPointF(4, 59));
    for (int i = 0; i < 4; ++i)
        wave.cubicTo(8 + i * 14, 55, 12 + i * 14, 63, 18 + i * 14, 59);
    p.strokePath(wave, QPen(kSignBlue, 3, Qt::SolidLine, Qt::RoundCap));
}

} // namespace

bool paintSign(QPainter &p, Symbol symbol)
{
    switch (symbol) {
    case Symbol::ArrowRight:
        arrow(p, kSignRed, 0);
        return true;
    case Symbol::ArrowUp:
        arrow(p, QColor(40, 150, 70), -90);
        return true;
    case Symbol::Warning:
        warning(p);
        return true;
    case Symbol::Avalanche:
        avalanche(p);
        return true;
    case Symbol::Info:
        info(p);
        return true;
    case Symbol::Parking:
        parking(p);
        return true;
    case Symbol::NoEntry:
        noEntry(p);
        return true;
    case Symbol::FirstAid:
        firstAid(p);
        return true;
    case Symbol::Camera:
        camera(p);
        return true;
    case Symbol::Flag:
        flag(p);
        return true;
    case Symbol::Star:
        star(p);
        return true;
    case Symbol::Binoculars:
        binoculars(p);
        return true;
    case Symbol::Boat:
        boat(p);
        return true;
    default:
        return false;
    }
}

} // namespace demo::glyph
