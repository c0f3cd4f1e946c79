// Shared pen, fill and text conventions of the pictograms, and the three
// painters that each know one family of symbols.
#pragma once

#include "symbols.h"

#include <QColor>
#include <QPainterPath>
#include <QString>

namespace demo::glyph {

inline const QColor kInk(40, 36, 34);

// Fills the shape and outlines it in the symbol's dark ink.
void shape(QPainter &p, const QPainterPath &path, const QColor &fill, double outline = 2.5);
QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath polyline(std::initializer_list<QPointF> points);
QPainterPath circle(double cx, double cy, double r);
QPainterPath ellipse(double cx, double cy, double rx, double ry);
// A bold letter centred on (cx, cy), `height` units tall.
QPainterPath letter(const QString &text, double cx, double cy, double height);

// Each draws `symbol` on the 64 x 64 grid and returns true when it knows it.
bool paintNature(QPainter &p, Symbol symbol);
bool paintBuilding(QPainter &p, Symbol symbol);
bool paintSign(QPainter &p, Symbol symbol);

} // namespace demo::glyph
