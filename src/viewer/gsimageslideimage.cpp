#include "gsimageslideimage.h"

#include <QMouseEvent>
#include <QPainter>

TGSImageSlideImage::TGSImageSlideImage(QWidget *Parent)
    : QWidget(Parent)
    , FPicture(0, 0, QImage::Format_RGB32)
{ }

void TGSImageSlideImage::SetPictureSize(QSize Size)
{
    resize(Size);
    if (FPicture.size() == Size)
        return;
    QImage Resized(Size, QImage::Format_RGB32);
    Resized.fill(Qt::black);
    if (!Resized.isNull() && !FPicture.isNull())
        QPainter(&Resized).drawImage(0, 0, FPicture);
    FPicture = Resized;
    update();
}

void TGSImageSlideImage::paintEvent(QPaintEvent *Event)
{
    QPainter Painter(this);
    Painter.drawImage(Event->rect(), FPicture, Event->rect());
}

void TGSImageSlideImage::mousePressEvent(QMouseEvent *Event)
{
    const QPoint At = Event->position().toPoint();
    if (OnMouseDown)
        OnMouseDown(Event->button(), At.x(), At.y());
}

// Qt would pass the double click on as a second press.
void TGSImageSlideImage::mouseDoubleClickEvent(QMouseEvent *Event)
{
    Event->accept();
}
