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

void PaintThumbnail(QImage &Picture, TAusrichtung Ausrichtung, const QRect &Rect, const QImage &Thumbnail,
    const QString &Filename, const QFont &Font)
{
    if (Picture.isNull())
        return;
    QPainter Painter(&Picture);
    Painter.setFont(Font);
    Painter.setClipRect(Rect);
    if (Thumbnail.isNull())
        Painter.fillRect(Rect, QColor::fromRgb(PendingThumbnailColour));
    else
        Painter.drawImage(Rect, Thumbnail);
    PaintFilename(Painter, Rect, Filename);
    Painter.setClipping(false);
    Painter.fillRect(SeparatorRect(Ausrichtung, Rect, Picture.size()), Qt::white);
}
