/*
 * Paints a strip item in layers: picture or pending colour, then the name, then the separator.
 */
#include "thumbnailpaint.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

void PaintFilename(QPainter &Painter, const QRect &Rect, const QString &Filename)
{
    const QFontMetrics Metrics = Painter.fontMetrics();
    Painter.fillRect(QRect(Rect.topLeft(), QSize(Metrics.horizontalAdvance(Filename), Metrics.height())), Qt::black);
    Painter.setPen(Qt::white);
    Painter.drawText(Rect.topLeft() + QPoint(0, Metrics.ascent()), Filename);
}

} // namespace

void PaintThumbnail(QPainter &Painter, TAusrichtung Ausrichtung, QSize Control, const QRect &Rect,
    const QImage &Thumbnail, const QString &Filename)
{
    Painter.save();
    // Intersecting keeps a clip the caller has set, and a long name is cut off at Rect's edge.
    Painter.setClipRect(Rect, Qt::IntersectClip);
    if (Thumbnail.isNull())
        Painter.fillRect(Rect, QColor::fromRgb(PendingThumbnailColour));
    else
        Painter.drawImage(Rect, Thumbnail);
    PaintFilename(Painter, Rect, Filename);
    Painter.restore();
    // Painted after restore, because the separator spans the whole control and the clip to Rect
    // would cut it.
    Painter.fillRect(SeparatorRect(Ausrichtung, Rect, Control), Qt::white);
}
