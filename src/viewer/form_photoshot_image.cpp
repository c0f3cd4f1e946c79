/*
 * The setters store a value and schedule a repaint; the target rectangle is computed at each
 * paint, so it follows the control's size.
 */
#include "form_photoshot_image.h"

#include <QPainter>

TPhotoshotImage::TPhotoshotImage(QWidget *Parent)
    : QWidget(Parent)
{
    // Qt then erases nothing beforehand, so paintEvent has to fill the whole control.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPhotoshotImage::SetPicture(const QImage &Picture)
{
    FPicture = Picture;
    update();
}

void TPhotoshotImage::SetProportional(bool Value)
{
    FProportional = Value;
    update();
}

QRect TPhotoshotImage::PictureRect() const
{
    if (!FProportional || FPicture.isNull())
        return rect();
    // A 200 × 100 picture in a 100 × 100 control gives 100 × 50.
    QRect Target(QPoint(0, 0), FPicture.size().scaled(size(), Qt::KeepAspectRatio));
    Target.moveCenter(rect().center());
    return Target;
}

void TPhotoshotImage::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    Painter.fillRect(rect(), Qt::black);
    if (FPicture.isNull())
        return;
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Painter.drawImage(PictureRect(), FPicture);
}
