// Marks for the transparent PNG layers drawn over a map: symbols, labels,
// numbered waypoints, callouts and hatched zones.
#pragma once

#include "symbols.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QString>

class QPainter;

namespace demo {

void symbolAt(QPainter &p, Symbol symbol, const QPointF &centre, double size);
void label(
    QPainter &p, const QPointF &centre, const QString &text, int pixelSize, const QColor &colour, bool bold = false);
void waypoint(QPainter &p, const QPointF &centre, int number, const QColor &colour);
// A boxed text with a thin leader line to the point it describes.
void callout(QPainter &p, const QPointF &spot, const QPointF &boxCentre, const QString &text, const QColor &colour);
void hatchedZone(QPainter &p, const QPainterPath &zone, const QColor &colour);
// An arrow head at the end of the path, pointing along it.
void arrowHead(QPainter &p, const QPainterPath &path, const QColor &colour, double size);

} // namespace demo
