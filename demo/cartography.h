// Drawing helpers shared by the map backgrounds and the overlay layers:
// smooth curves, cased and dashed lines, haloed labels and hatched areas.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QVector>

class QPainter;

namespace demo {

// A smooth curve through every point (Catmull-Rom splines).
QPainterPath smoothPath(const QPolygonF &points);

// A line with a darker border, as roads are drawn.
void casedLine(
    QPainter &p, const QPainterPath &path, const QColor &fill, double width, const QColor &casing, double casingWidth);

void dashedLine(QPainter &p, const QPainterPath &path, const QColor &colour, double width, const QVector<qreal> &dashes,
    Qt::PenCapStyle cap = Qt::FlatCap);

QFont mapFont(const QString &family, int pixelSize, bool bold = false, bool italic = false);

// Text with a light outline so it stays readable over any background;
// `anchor` is the centre of the text, which is turned by `angle` degrees.
void haloText(QPainter &p, const QPointF &anchor, const QString &text, const QFont &font, const QColor &colour,
    const QColor &halo = QColor(255, 255, 255, 230), double haloWidth = 4.0, double angle = 0.0);

// Parallel lines at `angleDeg`, clipped to the area.
void hatch(QPainter &p, const QPainterPath &area, const QColor &colour, double spacing, double angleDeg, double width);

// A closed blob around a centre, irregular but smooth.
QPainterPath blob(const QPointF &centre, double rx, double ry, quint32 seed, double roughness = 0.25);

} // namespace demo
