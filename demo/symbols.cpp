/*
 * Turns a Symbol into a drawing by offering it to three painters in turn, each working in 64 x 64
 * units that drawSymbol() has mapped onto the target box. The path helpers and shape() at the top
 * are the tools for building the figures.
 */
#include "symbols.h"

#include "symbol_style.h"

#include <QFont>
#include <QPainter>

namespace demo {

namespace glyph {

void shape(QPainter &p, const QPainterPath &path, const QColor &fill, double outline)
{
    p.fillPath(path, fill);
    // Qt draws a pen of width 0 as a one-pixel line, so "no outline" needs this test.
    if (outline > 0.0)
        p.strokePath(path, QPen(kInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    return path;
}

QPainterPath circle(double cx, double cy, double r)
{
    return ellipse(cx, cy, r, r);
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath letter(const QString &text, double cx, double cy, double height)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // The transform added last acts first: the letter is centred on the origin, scaled by its
    // measured height, then moved to (cx, cy).
    QTransform t;
    t.translate(cx, cy);
    t.scale(height / box.height(), height / box.height());
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

} // namespace glyph

void drawSymbol(QPainter &p, Symbol symbol, const QRectF &box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    p.scale(box.width() / 64.0, box.height() / 64.0);
    // || stops at the first painter that returns true; a symbol none of them knows draws nothing.
    glyph::paintNature(p, symbol) || glyph::paintBuilding(p, symbol) || glyph::paintSign(p, symbol);
    p.restore();
}

QImage symbolImage(Symbol symbol, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawSymbol(p, symbol, QRectF(0, 0, size, size));
    return image;
}

} // namespace demo
