/*
 * Draws the two arrows at run time as white, antialiased triangles without an outline; the index
 * only picks the corner points.
 */
#include "form_photoshot_icons.h"

#include <QPainter>
#include <QPolygonF>

namespace {

QPixmap Triangle(const QPolygonF &Corners)
{
    QPixmap Picture(16, 16);
    // A new pixmap holds undefined pixels until it is filled.
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Qt::white);
    Painter.drawPolygon(Corners);
    return Picture;
}

} // namespace

QPixmap PhotoshotImageList16(int Index)
{
    switch (Index) {
    case 0:
        return Triangle(QPolygonF({ QPointF(2, 12), QPointF(14, 12), QPointF(8, 4) }));
    case 1:
        return Triangle(QPolygonF({ QPointF(2, 4), QPointF(14, 4), QPointF(8, 12) }));
    default:
        return {};
    }
}
