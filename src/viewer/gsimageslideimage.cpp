/*
 * Routes screen painting and the Picture snapshots through the same Draw, so both show the same
 * content, and passes mouse presses on in widget pixels.
 */
#include "gsimageslideimage.h"

#include <QMouseEvent>
#include <QPainter>

TGSImageSlideImage::TGSImageSlideImage(QWidget *Parent)
    : QWidget(Parent)
{
    // Draw covers the whole exposed part with black, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage TGSImageSlideImage::Picture(const QRect &Part) const
{
    QImage Image(Part.size(), QImage::Format_RGB32);
    if (Image.isNull())
        return Image;
    QPainter Painter(&Image);
    // OnPaint draws in control pixels: with Part starting at y 300, control row 300 lands on image
    // row 0.
    Painter.translate(-Part.topLeft());
    Draw(Painter, Part);
    return Image;
}

void TGSImageSlideImage::SetPictureSize(QSize Size)
{
    resize(Size);
}

void TGSImageSlideImage::paintEvent(QPaintEvent *Event)
{
    QPainter Painter(this);
    Draw(Painter, Event->rect());
}

void TGSImageSlideImage::Draw(QPainter &Painter, const QRect &Part) const
{
    Painter.fillRect(Part, Qt::black);
    if (OnPaint)
        OnPaint(Painter, Part & rect());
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
