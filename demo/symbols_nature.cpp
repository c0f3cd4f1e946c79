/*
 * Paints landscape symbols from vector paths with fixed coordinates between 0 and 64 on both axes,
 * so place and size come from the transform the caller has set on the painter. paintNature maps a
 * symbol to one drawing function and returns false, with nothing painted, for a symbol it doesn't
 * handle. Each drawing function works from back to front: later calls cover earlier ones, so their
 * order is part of the picture.
 */
#include "symbol_style.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

namespace demo::glyph {

namespace {

const QColor kLeaf(96, 168, 76);
const QColor kNeedle(46, 122, 72);
const QColor kBark(128, 86, 52);
const QColor kStone(150, 140, 130);
const QColor kWater(70, 150, 220);

void tree(QPainter &p)
{
    shape(p, polygon({ { 28, 40 }, { 36, 40 }, { 37, 60 }, { 27, 60 } }), kBark);
    // The circles are united before painting, so the contour runs only around the outside of the
    // crown. The big circle reaches down to y 24 + 17 = 41, just past the trunk's top at 40, and
    // hides the joint.
    QPainterPath crown = circle(32, 24, 17).united(circle(20, 33, 11)).united(circle(44, 33, 11));
    shape(p, crown, kLeaf);
    p.fillPath(circle(26, 18, 5), QColor(150, 205, 120));
}

void conifer(QPainter &p)
{
    shape(p, polygon({ { 29, 50 }, { 35, 50 }, { 35, 61 }, { 29, 61 } }), kBark);
    // Each tier's tip lies above the base of the tier before it (13 against 24, 25 against 38), so
    // the union is one connected outline. Its base at 52 overlaps the trunk's top at 50.
    const QPainterPath tiers = polygon({ { 32, 3 }, { 47, 24 }, { 17, 24 } })
                                   .united(polygon({ { 32, 13 }, { 52, 38 }, { 12, 38 } }))
                                   .united(polygon({ { 32, 25 }, { 57, 52 }, { 7, 52 } }));
    shape(p, tiers, kNeedle);
}

void peak(QPainter &p)
{
    shape(p, polygon({ { 3, 58 }, { 24, 14 }, { 33, 28 }, { 42, 16 }, { 61, 58 } }), kStone);
    shape(p, polygon({ { 24, 14 }, { 31, 25 }, { 26, 23 }, { 21, 28 }, { 18, 26 } }), Qt::white, 1.5);
    shape(p, polygon({ { 42, 16 }, { 48, 27 }, { 43, 25 }, { 38, 29 }, { 36, 25 } }), Qt::white, 1.5);
}

void flower(QPainter &p)
{
    QPainterPath stem(QPointF(32, 34));
    stem.cubicTo(30, 44, 34, 52, 32, 62);
    p.strokePath(stem, QPen(QColor(60, 130, 60), 3.5, Qt::SolidLine, Qt::RoundCap));
    shape(p, polygon({ { 32, 52 }, { 46, 44 }, { 40, 54 } }), kLeaf, 1.5);
    for (int i = 0; i < 5; ++i) {
        // y grows downwards, so -90 degrees is straight up and the first petal is centred at (32,
        // 11). The petals reach in to 3 units from the middle, and the disc painted last covers
        // their inner ends.
        const double a = qDegreesToRadians(-90.0 + i * 72.0);
        shape(p, circle(32 + 11 * std::cos(a), 22 + 11 * std::sin(a), 8), QColor(236, 110, 170), 1.8);
    }
    shape(p, circle(32, 22, 6), QColor(250, 210, 60), 1.8);
}

void rock(QPainter &p)
{
    shape(p, polygon({ { 6, 54 }, { 12, 30 }, { 26, 18 }, { 42, 22 }, { 56, 36 }, { 60, 54 } }), kStone);
    p.strokePath(polyline({ { 26, 18 }, { 30, 38 }, { 56, 36 } }), QPen(kInk, 1.6));
    p.strokePath(polyline({ { 30, 38 }, { 20, 54 } }), QPen(kInk, 1.6));
}

void spring(QPainter &p)
{
    QPainterPath drop(QPointF(32, 4));
    drop.cubicTo(40, 20, 52, 32, 52, 42);
    drop.cubicTo(52, 54, 42, 61, 32, 61);
    drop.cubicTo(22, 61, 12, 54, 12, 42);
    drop.cubicTo(12, 32, 24, 20, 32, 4);
    shape(p, drop, kWater);
    p.fillPath(circle(24, 44, 5), QColor(200, 230, 255));
}

void sun(QPainter &p)
{
    for (int i = 0; i < 8; ++i) {
        const double a = qDegreesToRadians(i * 45.0);
        const QPointF c(32, 32);
        const QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * 29.0;
        // Half the ray's base, at a right angle to the ray. For i = 0 the triangle is (49, 37),
        // (61, 32), (49, 27), clear of the disc's radius of 15.
        const QPointF side(std::cos(a + M_PI_2) * 5.0, std::sin(a + M_PI_2) * 5.0);
        const QPointF base = c + QPointF(std::cos(a), std::sin(a)) * 17.0;
        shape(p, polygon({ base + side, tip, base - side }), QColor(250, 170, 40), 1.5);
    }
    shape(p, circle(32, 32, 15), QColor(252, 214, 60));
}

void waterfall(QPainter &p)
{
    shape(p, polygon({ { 4, 8 }, { 24, 8 }, { 22, 60 }, { 4, 60 } }), kStone);
    shape(p, polygon({ { 40, 8 }, { 60, 8 }, { 60, 60 }, { 42, 60 } }), kStone);
    for (const double x : { 27.0, 32.0, 37.0 })
        p.strokePath(polyline({ { x, 8 }, { x, 52 } }), QPen(kWater, 4, Qt::SolidLine, Qt::RoundCap));
    shape(p, ellipse(32, 55, 16, 6), QColor(215, 238, 255), 1.5);
}

void cave(QPainter &p)
{
    QPainterPath rock(QPointF(3, 58));
    rock.cubicTo(6, 26, 20, 8, 34, 9);
    rock.cubicTo(50, 10, 61, 32, 61, 58);
    rock.closeSubpath();
    shape(p, rock, kStone);
    p.strokePath(polyline({ { 40, 16 }, { 47, 22 }, { 52, 21 } }), QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath opening(QPointF(19, 58));
    // The control points only pull the curve: the arch peaks at y (58 + 3 * 34 + 3 * 34 + 58) / 8
    // = 40, not at 34. closeSubpath adds the straight floor at y 58.
    opening.cubicTo(19, 34, 45, 34, 45, 58);
    opening.closeSubpath();
    shape(p, opening, QColor(44, 36, 30), 2);
    p.fillPath(polygon({ { 24, 58 }, { 32, 50 }, { 40, 58 } }), QColor(90, 80, 70));
}

} // namespace

bool paintNature(QPainter &p, Symbol symbol)
{
    switch (symbol) {
    case Symbol::Tree:
        tree(p);
        return true;
    case Symbol::Conifer:
        conifer(p);
        return true;
    case Symbol::Peak:
        peak(p);
        return true;
    case Symbol::Flower:
        flower(p);
        return true;
    case Symbol::Rock:
        rock(p);
        return true;
    case Symbol::Spring:
        spring(p);
        return true;
    case Symbol::Sun:
        sun(p);
        return true;
    case Symbol::Cave:
        cave(p);
        return true;
    case Symbol::Waterfall:
        waterfall(p);
        return true;
    default:
        return false;
    }
}

} // namespace demo::glyph
