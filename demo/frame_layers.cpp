/*
 * Draws the overlays that cover a whole map: a frame with title box, scale bar and north arrow,
 * and a labelled coordinate grid. Positions are image pixels worked out from the map size and the
 * metres per pixel handed in. The painter's pen, brush and font are changed and not put back, so
 * each step sets what it depends on before drawing.
 */
#include "frame_layers.h"

#include "cartography.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace demo {

namespace {

const QColor kFrameInk(30, 34, 44);

void border(QPainter &p, QSize size)
{
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its line: 6 wide at 9 covers pixels 6 to 12, which leaves a margin
    // outside the thick frame.
    p.setPen(QPen(kFrameInk, 6));
    p.drawRect(QRectF(9, 9, size.width() - 18, size.height() - 18));
    p.setPen(QPen(kFrameInk, 1.5));
    p.drawRect(QRectF(18, 18, size.width() - 36, size.height() - 36));
}

// One kilometre in black and white segments.
void scaleBar(QPainter &p, const QPointF &at, double metresPerPixel)
{
    // At 5 metres per pixel a kilometre is 200 pixels, so each of the four segments is 50 wide.
    // The scale must not be zero.
    const double km = 1000.0 / metresPerPixel;
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(at.x() + i * km / 4, at.y(), km / 4, 10), i % 2 == 0 ? kFrameInk : Qt::white);
    p.setPen(QPen(kFrameInk, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(at.x(), at.y(), km, 10));
    p.setFont(mapFont(QStringLiteral("DejaVu Sans"), 16));
    p.drawText(QPointF(at.x() - 4, at.y() + 32), QStringLiteral("0"));
    p.drawText(QPointF(at.x() + km / 2 - 24, at.y() + 32), QStringLiteral("500 m"));
    p.drawText(QPointF(at.x() + km - 18, at.y() + 32), QStringLiteral("1 km"));
}

void cartouche(QPainter &p, const FrameInfo &info)
{
    const double km = 1000.0 / info.metresPerPixel;
    // The box grows with the bar: at 5 metres per pixel 200 + 80 is below 420, so 420 holds. Once
    // the kilometre exceeds 340 pixels the sum takes over and the bar still fits.
    const QRectF box(40, info.mapSize.height() - 170, std::max(420.0, km + 80), 130);
    p.setPen(QPen(kFrameInk, 2));
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawRect(box);
    p.setPen(kFrameInk);
    p.setFont(mapFont(QStringLiteral("DejaVu Serif"), 30, true));
    p.drawText(QPointF(box.left() + 20, box.top() + 42), info.title);
    p.setFont(mapFont(QStringLiteral("DejaVu Sans"), 16));
    p.drawText(QPointF(box.left() + 20, box.top() + 68), info.subtitle);
    scaleBar(p, QPointF(box.left() + 30, box.top() + 84), info.metresPerPixel);
}

void northArrow(QPainter &p, const QPointF &at)
{
    p.setPen(QPen(kFrameInk, 2));
    p.setBrush(kFrameInk);
    p.drawPolygon(QPolygonF({ at + QPointF(0, -40), at + QPointF(16, 24), at + QPointF(0, 12) }));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({ at + QPointF(0, -40), at + QPointF(-16, 24), at + QPointF(0, 12) }));
    haloText(p, at + QPointF(0, -62), QStringLiteral("N"), mapFont(QStringLiteral("DejaVu Sans"), 26, true), kFrameInk);
}

} // namespace

void paintMapFrame(QPainter &p, const FrameInfo &info)
{
    border(p, info.mapSize);
    cartouche(p, info);
    northArrow(p, QPointF(info.mapSize.width() - 80, 110));
}

void paintMapGrid(QPainter &p, QSize mapSize, int spacing)
{
    p.setPen(QPen(QColor(40, 60, 120, 110), 1.5));
    // The lines start at one spacing, not at the edge. The spacing must be positive, or the loop
    // would never end.
    for (int x = spacing; x < mapSize.width(); x += spacing)
        p.drawLine(x, 0, x, mapSize.height());
    for (int y = spacing; y < mapSize.height(); y += spacing)
        p.drawLine(0, y, mapSize.width(), y);
    // The numbers come in a second pass, so that no grid line is drawn across them.
    const QFont font = mapFont(QStringLiteral("DejaVu Sans"), 15, true);
    const QColor ink(40, 60, 120);
    for (int x = spacing; x < mapSize.width(); x += spacing)
        haloText(p, QPointF(x, 34), QString::number(x), font, ink);
    for (int y = spacing; y < mapSize.height(); y += spacing)
        haloText(p, QPointF(46, y), QString::number(y), font, ink);
}

} // namespace demo
