/*
 * Keeps the widget as large as its picture, so an update rectangle in widget pixels also selects
 * the picture's pixels to draw.
 */
#include "pictureview.h"

#include <QPaintEvent>
#include <QPainter>

TPictureView::TPictureView(QWidget *AOwner)
    : QWidget(AOwner)
{ }

void TPictureView::SetPicture(QImage Picture)
{
    FPicture = std::move(Picture);
    setFixedSize(FPicture.size());
    update();
}

void TPictureView::paintEvent(QPaintEvent *Event)
{
    QPainter Painter(this);
    const QRect Area = Event->rect();
    Painter.drawImage(Area.topLeft(), FPicture, Area);
}
