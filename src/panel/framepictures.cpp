/*
 * Paints the frames' small pictures in code on transparent pixmaps, so they need no image files.
 * ChainPicture alone asks ResourcePictureHook first and paints its own chain when the hook is
 * empty or gives a null image. Each painter is ended before its pixmap is returned or made into an
 * icon, since a pixmap should not be copied while it is painted on.
 */
#include "framepictures.h"

#include "hooks.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int ButtonPictureSize = 16;

QPixmap EmptyPicture(int Size)
{
    // A new QPixmap has undefined content, so it must be filled before anything is drawn.
    QPixmap Picture(Size, Size);
    Picture.fill(Qt::transparent);
    return Picture;
}

QPixmap DrawnChain(bool Linked)
{
    QPixmap Picture = EmptyPicture(32);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(Linked ? QColor(40, 90, 160) : QColor(150, 150, 150), 3));
    // Linked, the links span y 3 to 18 and 14 to 29 and overlap by 4. Unlinked, they span -2 to 13
    // and 19 to 34, which leaves 6 between them and cuts their outer ends at the picture's edge.
    const int Gap = Linked ? 0 : 5;
    Painter.drawRoundedRect(QRectF(10, 3 - Gap, 12, 15), 6, 6);
    Painter.drawRoundedRect(QRectF(10, 14 + Gap, 12, 15), 6, 6);
    Painter.end();
    return Picture;
}

void PrepareButtonPainter(QPainter &Painter)
{
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(QColor(30, 30, 60), 1.4));
}

} // namespace

QPixmap ChainPicture(bool Linked)
{
    const QString Name = Linked ? QStringLiteral("LINKPNG") : QStringLiteral("UNLINKPNG");
    const QImage Picture = ResourcePictureHook ? ResourcePictureHook(Name) : QImage();
    if (Picture.isNull())
        return DrawnChain(Linked);
    // The aspect ratio is kept, so a 64x32 image becomes 32x16, not a square.
    return QPixmap::fromImage(Picture.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QIcon FreeModePicture(bool Filtered)
{
    QPixmap Picture = EmptyPicture(ButtonPictureSize);
    QPainter Painter(&Picture);
    PrepareButtonPainter(Painter);
    if (Filtered) {
        Painter.setBrush(QColor(250, 200, 60));
        Painter.drawPolygon(QPolygonF({ { 2, 3 }, { 14, 3 }, { 9.5, 8.5 }, { 9.5, 13.5 }, { 6.5, 12 }, { 6.5, 8.5 } }));
    } else {
        for (int Y : { 4, 8, 12 })
            Painter.drawLine(QLineF(3, Y, 13, Y));
    }
    Painter.end();
    return QIcon(Picture);
}

QIcon VisiblePicture(bool Shown)
{
    QPixmap Picture = EmptyPicture(ButtonPictureSize);
    QPainter Painter(&Picture);
    PrepareButtonPainter(Painter);
    QPainterPath Eye;
    Eye.moveTo(1.5, 8);
    // A quadratic curve only goes halfway towards its control point: with y 1 and 15 the lids
    // reach 4.5 and 11.5.
    Eye.quadTo(8, 1, 14.5, 8);
    Eye.quadTo(8, 15, 1.5, 8);
    Painter.setBrush(Qt::white);
    Painter.drawPath(Eye);
    Painter.setBrush(Shown ? QColor(40, 110, 200) : QColor(160, 160, 160));
    Painter.drawEllipse(QPointF(8, 8), 2.5, 2.5);
    if (!Shown) {
        Painter.setPen(QPen(QColor(200, 30, 30), 1.8));
        Painter.drawLine(QLineF(2.5, 14, 13.5, 2));
    }
    Painter.end();
    return QIcon(Picture);
}

QIcon CopyPicture()
{
    QPixmap Picture = EmptyPicture(ButtonPictureSize);
    QPainter Painter(&Picture);
    PrepareButtonPainter(Painter);
    Painter.setBrush(QColor(235, 235, 245));
    Painter.drawRect(QRectF(2.5, 2.5, 8, 9));
    Painter.setBrush(Qt::white);
    Painter.drawRect(QRectF(5.5, 5.5, 8, 9));
    Painter.end();
    return QIcon(Picture);
}
