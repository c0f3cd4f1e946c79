/*
 * Draws the building family of symbols in 64 x 64 units with y pointing down. paintBuilding()
 * picks the figure, and each figure is laid down from back to front with shape() and plain
 * strokes, so a later part hides the edges of an earlier one. Scaling and saving the painter's
 * state are left to the caller.
 */
#include "symbol_style.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

namespace demo::glyph {

namespace {

const QColor kWall(240, 228, 204);
const QColor kTimber(150, 96, 56);
const QColor kRoof(190, 62, 48);
const QColor kStone(168, 160, 150);
const QColor kWindow(90, 130, 170);

QPainterPath rect(double x, double y, double w, double h)
{
    return polygon({ { x, y }, { x + w, y }, { x + w, y + h }, { x, y + h } });
}

void hut(QPainter &p)
{
    shape(p, rect(14, 32, 36, 26), kTimber);
    // The boards come before the door, whose fill then hides the lines at 44 and 50 between x = 28
    // and 37. The roof goes last and covers the wall's top edge.
    for (const double y : { 38.0, 44.0, 50.0 })
        p.strokePath(polyline({ { 14, y }, { 50, y } }), QPen(kInk, 1.2));
    shape(p, rect(28, 44, 9, 14), QColor(90, 56, 30), 1.5);
    shape(p, polygon({ { 6, 35 }, { 32, 10 }, { 58, 35 } }), QColor(110, 70, 44));
}

void church(QPainter &p)
{
    shape(p, rect(8, 34, 34, 24), kWall);
    shape(p, polygon({ { 5, 36 }, { 25, 22 }, { 45, 36 } }), kRoof);
    // The tower starts at x = 40 and overlaps the nave, which ends at 42, so it has to be drawn
    // after it.
    shape(p, rect(40, 22, 16, 36), kWall);
    shape(p, polygon({ { 38, 24 }, { 48, 4 }, { 58, 24 } }), kRoof);
    p.strokePath(polyline({ { 48, 0 }, { 48, 8 } }), QPen(kInk, 2));
    p.strokePath(polyline({ { 45, 3 }, { 51, 3 } }), QPen(kInk, 2));
    shape(p, QPainterPath(rect(45, 44, 6, 14)), QColor(100, 70, 44), 1.5);
    shape(p, circle(48, 31, 3.5), kWindow, 1.5);
}

void castle(QPainter &p)
{
    // All stone parts are united into one path, so that shape() inks just the outer outline and no
    // seams between wall, towers and battlements. Each battlement reaches 1 unit into the part
    // below it (23 + 6 = 29 against a wall top of 28) so that they merge.
    QPainterPath wall = rect(14, 28, 36, 30);
    for (double x = 14; x < 50; x += 9)
        wall = wall.united(rect(x, 23, 5, 6));
    wall = wall.united(rect(4, 16, 14, 42)).united(rect(46, 16, 14, 42));
    for (const double x : { 4.0, 9.0, 14.0, 46.0, 51.0, 56.0 })
        wall = wall.united(rect(x, 11, 4, 6));
    shape(p, wall, kStone);
    QPainterPath gate(QPointF(26, 58));
    gate.lineTo(26, 46);
    // Qt counts arc angles counterclockwise from the right, so 180 is the left end at (26, 46),
    // and a sweep of -180 goes over the top to (38, 46).
    gate.arcTo(26, 40, 12, 12, 180, -180);
    gate.lineTo(38, 58);
    gate.closeSubpath();
    shape(p, gate, QColor(80, 60, 40), 1.8);
}

void house(QPainter &p)
{
    shape(p, rect(12, 30, 40, 28), kWall);
    shape(p, polygon({ { 6, 32 }, { 32, 8 }, { 58, 32 } }), kRoof);
    shape(p, rect(18, 38, 10, 9), kWindow, 1.5);
    shape(p, rect(36, 40, 10, 18), QColor(120, 80, 50), 1.5);
}

void tower(QPainter &p)
{
    const QPen beam(kTimber, 3.5, Qt::SolidLine, Qt::RoundCap);
    p.strokePath(polyline({ { 18, 60 }, { 26, 18 } }), beam);
    p.strokePath(polyline({ { 46, 60 }, { 38, 18 } }), beam);
    p.strokePath(polyline({ { 20, 50 }, { 44, 34 } }), QPen(kTimber, 2.5));
    p.strokePath(polyline({ { 44, 50 }, { 20, 34 } }), QPen(kTimber, 2.5));
    shape(p, rect(18, 16, 28, 6), kTimber, 1.8);
    shape(p, polygon({ { 16, 16 }, { 32, 4 }, { 48, 16 } }), kRoof, 1.8);
}

void bridge(QPainter &p)
{
    QPainterPath arch(QPointF(2, 26));
    arch.lineTo(62, 26);
    arch.lineTo(62, 48);
    arch.lineTo(52, 48);
    // The underside is highest at y = (48 + 3 * 30 + 3 * 30 + 48) / 8 = 34.5, which leaves 8.5 of
    // stone below the deck line at 26.
    arch.cubicTo(50, 30, 14, 30, 12, 48);
    arch.lineTo(2, 48);
    arch.closeSubpath();
    shape(p, arch, kStone);
    p.strokePath(polyline({ { 2, 20 }, { 62, 20 } }), QPen(kInk, 2.5));
    for (double x = 6; x <= 58; x += 10)
        p.strokePath(polyline({ { x, 20 }, { x, 26 } }), QPen(kInk, 2));
    p.strokePath(polyline({ { 4, 56 }, { 16, 53 }, { 28, 57 }, { 40, 53 }, { 52, 57 }, { 60, 54 } }),
        QPen(QColor(70, 150, 220), 3, Qt::SolidLine, Qt::RoundCap));
}

void mill(QPainter &p)
{
    shape(p, rect(6, 28, 32, 30), kWall);
    shape(p, polygon({ { 2, 30 }, { 22, 12 }, { 42, 30 } }), kRoof);
    shape(p, rect(14, 40, 9, 18), QColor(120, 80, 50), 1.5);
    const QPointF hub(46, 42);
    shape(p, circle(hub.x(), hub.y(), 15), QColor(170, 120, 70));
    for (int i = 0; i < 8; ++i) {
        const double a = qDegreesToRadians(i * 45.0);
        p.strokePath(polyline({ hub, hub + QPointF(std::cos(a), std::sin(a)) * 15.0 }), QPen(kInk, 1.8));
    }
    // Drawn last to hide the point where the eight spokes meet; outline 0 gives it a fill and no
    // stroke.
    shape(p, circle(hub.x(), hub.y(), 3.5), kInk, 0);
}

void bench(QPainter &p)
{
    const QPen leg(kInk, 4, Qt::SolidLine, Qt::RoundCap);
    p.strokePath(polyline({ { 14, 12 }, { 14, 38 }, { 11, 57 } }), leg);
    p.strokePath(polyline({ { 50, 12 }, { 50, 38 }, { 53, 57 } }), leg);
    p.strokePath(polyline({ { 18, 38 }, { 22, 52 } }), QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(polyline({ { 46, 38 }, { 42, 52 } }), QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    for (const double y : { 13.0, 22.0 })
        shape(p, rect(6, y, 52, 6), kTimber, 2);
    shape(p, rect(4, 33, 56, 7), QColor(170, 112, 66), 2);
}

} // namespace

// Returning false lets the caller try another family, so a new building needs its own case here
// that returns true.
bool paintBuilding(QPainter &p, Symbol symbol)
{
    switch (symbol) {
    case Symbol::Hut:
        hut(p);
        return true;
    case Symbol::Church:
        church(p);
        return true;
    case Symbol::Castle:
        castle(p);
        return true;
    case Symbol::House:
        house(p);
        return true;
    case Symbol::Tower:
        tower(p);
        return true;
    case Symbol::Bridge:
        bridge(p);
        return true;
    case Symbol::Bench:
        bench(p);
        return true;
    case Symbol::Mill:
        mill(p);
        return true;
    default:
        return false;
    }
}

} // namespace demo::glyph
