/*
 * Draws single map marks through a painter that the caller owns. The functions keep no state of
 * their own, but several leave their pen, brush or font set on the painter, so code that draws
 * afterwards must set its own.
 */
#include "overlay_kit.h"

#include "cartography.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace demo {

void symbolAt(QPainter &p, Symbol symbol, const QPointF &centre, double size)
{
    drawSymbol(p, symbol, QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size));
}

void label(QPainter &p, const QPointF &centre, const QString &text, int pixelSize, const QColor &colour, bool bold)
{
    haloText(p, centre, text, mapFont(QStringLiteral("DejaVu Sans"), pixelSize, bold), colour,
        QColor(255, 255, 255, 235), pixelSize / 4.0);
}

void waypoint(QPainter &p, const QPointF &centre, int number, const QColor &colour)
{
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(colour);
    p.drawEllipse(centre, 15, 15);
    haloText(p, centre, QString::number(number), mapFont(QStringLiteral("DejaVu Sans"), 18, true), Qt::white,
        Qt::transparent, 0.0);
}

void callout(QPainter &p, const QPointF &spot, const QPointF &boxCentre, const QString &text, const QColor &colour)
{
    const QFont font = mapFont(QStringLiteral("DejaVu Sans"), 18, true);
    // The text grows by 10 units at each side and 6 above and below, so one of 100 by 20 gets a
    // box of 120 by 32.
    const QSizeF size = QFontMetricsF(font).size(0, text) + QSizeF(20, 12);
    const QRectF box(boxCentre - QPointF(size.width() / 2, size.height() / 2), size);
    p.setPen(QPen(colour, 2));
    // The leader runs to the middle of the box, so it must come before the box that covers its
    // inner end.
    p.drawLine(spot, boxCentre);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(box, 6, 6);
    p.setFont(font);
    p.setPen(colour.darker(130));
    p.drawText(box, Qt::AlignCenter, text);
}

void hatchedZone(QPainter &p, const QPainterPath &zone, const QColor &colour)
{
    QColor wash = colour;
    wash.setAlpha(55);
    p.fillPath(zone, wash);
    hatch(p, zone, colour, 14, 45, 2.5);
    p.strokePath(zone, QPen(colour, 3, Qt::DashLine));
}

void arrowHead(QPainter &p, const QPainterPath &path, const QColor &colour, double size)
{
    const QPointF tip = path.pointAtPercent(1.0);
    const double angle = qDegreesToRadians(path.angleAtPercent(0.999));
    // Angles count anticlockwise while y grows downwards, hence the flipped sine. For angle 0,
    // size 20 and a tip at (100, 50), the other corners are (80, 60) and (80, 40).
    const QPointF back(-std::cos(angle) * size, std::sin(angle) * size);
    const QPointF side(std::sin(angle) * size * 0.5, std::cos(angle) * size * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({ tip, tip + back + side, tip + back - side }));
}

} // namespace demo
