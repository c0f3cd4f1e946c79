/*
 * Turns mouse events into changes of a rubber band painted over a picture. A press decides once
 * between resizing and moving, each move computes a candidate band with one of the two static
 * functions and stores it through SetBand, and the release reports a changed band. Both static
 * functions answer a refused step with the band they were given, which the move handler detects by
 * comparing.
 */
#include "perspectivescope.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <cmath>

namespace {

constexpr std::array<Qt::Corner, 4> Corners { Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomRightCorner,
    Qt::BottomLeftCorner };

QPointF CornerPoint(const QRectF &Rect, Qt::Corner Corner)
{
    switch (Corner) {
    case Qt::TopLeftCorner:
        return Rect.topLeft();
    case Qt::TopRightCorner:
        return Rect.topRight();
    case Qt::BottomRightCorner:
        return Rect.bottomRight();
    case Qt::BottomLeftCorner:
        return Rect.bottomLeft();
    }
    return Rect.topLeft();
}

Qt::Corner Opposite(Qt::Corner Corner)
{
    switch (Corner) {
    case Qt::TopLeftCorner:
        return Qt::BottomRightCorner;
    case Qt::TopRightCorner:
        return Qt::BottomLeftCorner;
    case Qt::BottomRightCorner:
        return Qt::TopLeftCorner;
    case Qt::BottomLeftCorner:
        return Qt::TopRightCorner;
    }
    return Qt::BottomRightCorner;
}

bool Within(const QRectF &Rect, const QRectF &Bounds)
{
    return Rect.left() >= Bounds.left() && Rect.top() >= Bounds.top() && Rect.right() <= Bounds.right()
        && Rect.bottom() <= Bounds.bottom();
}

} // namespace

TPerspectiveScope::TPerspectiveScope(QWidget *AOwner)
    : QWidget(AOwner)
{
    // Without tracking, Qt sends moves only while a button is down, and the cursor would not
    // change on hover.
    setMouseTracking(true);
}

void TPerspectiveScope::SetPreview(QImage Preview)
{
    FPreview = std::move(Preview);
    update();
}

void TPerspectiveScope::SetBand(const QRectF &Band)
{
    FBand = Band;
    update();
}

// A step too far on one axis is refused on both, so the band does not slide along an edge.
QRectF TPerspectiveScope::MovedBand(const QRectF &Band, QPointF Delta, const QRectF &Bounds)
{
    const QRectF Moved = Band.translated(Delta);
    return Within(Moved, Bounds) ? Moved : Band;
}

QRectF TPerspectiveScope::ResizedBand(const QRectF &Band, Qt::Corner Corner, QPointF Point, const QRectF &Bounds)
{
    if (Band.width() <= 0 || Band.height() <= 0)
        return Band;
    const QPointF Fixed = CornerPoint(Band, Opposite(Corner));
    const double Aspect = Band.width() / Band.height();
    const double DragWidth = std::abs(Point.x() - Fixed.x());
    const double DragHeight = std::abs(Point.y() - Fixed.y());
    // The larger demand wins: a 40 × 20 band (aspect 2) fixed at (0, 0) and dragged to (60, 50)
    // gets width max(60, 50 * 2) = 100 and height 50.
    const double Width = std::max(DragWidth, DragHeight * Aspect);
    const double Height = Width / Aspect;
    if (Width < 1 || Height < 1)
        return Band;
    // The distances are absolute, so the band stays on the dragged corner's side and does not flip
    // when the pointer crosses the fixed corner.
    const bool Left = Corner == Qt::TopLeftCorner || Corner == Qt::BottomLeftCorner;
    const bool Top = Corner == Qt::TopLeftCorner || Corner == Qt::TopRightCorner;
    const QRectF Resized(
        QPointF(Left ? Fixed.x() - Width : Fixed.x(), Top ? Fixed.y() - Height : Fixed.y()), QSizeF(Width, Height));
    return Within(Resized, Bounds) ? Resized : Band;
}

// Accepts HandleSize pixels to either side of a corner, more than the drawn handle covers. Where
// the corners of a small band overlap, the first in Corners wins. Corner is written only on
// success.
bool TPerspectiveScope::CornerAt(QPointF Position, Qt::Corner &Corner) const
{
    for (const Qt::Corner Each : Corners) {
        const QPointF Point = CornerPoint(FBand, Each);
        if (std::abs(Position.x() - Point.x()) <= HandleSize && std::abs(Position.y() - Point.y()) <= HandleSize) {
            Corner = Each;
            return true;
        }
    }
    return false;
}

void TPerspectiveScope::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    Painter.drawImage(0, 0, FPreview);
    // Half a pixel inward centres the one-pixel pen on the outermost pixels of a band at whole
    // coordinates.
    const QRectF Frame = FBand.adjusted(0.5, 0.5, -0.5, -0.5);
    Painter.setPen(QPen(Qt::white, 1));
    Painter.drawRect(Frame);
    Painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    Painter.drawRect(Frame);
    Painter.setPen(QPen(Qt::black, 1));
    Painter.setBrush(Qt::white);
    const double Half = HandleSize / 2.0;
    for (const Qt::Corner Corner : Corners) {
        const QPointF Point = CornerPoint(Frame, Corner);
        Painter.drawRect(QRectF(Point.x() - Half, Point.y() - Half, HandleSize, HandleSize));
    }
}

void TPerspectiveScope::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    const QPointF At = Event->position();
    FResizing = CornerAt(At, FCorner);
    FDragging = FResizing || FBand.contains(At);
    FChanged = false;
    FDragStart = At;
    FDragStartBand = FBand;
}

void TPerspectiveScope::mouseMoveEvent(QMouseEvent *Event)
{
    const QPointF At = Event->position();
    if (!FDragging) {
        Qt::Corner Corner;
        const bool OnCorner = CornerAt(At, Corner);
        const bool Falling = Corner == Qt::TopLeftCorner || Corner == Qt::BottomRightCorner;
        setCursor(OnCorner           ? (Falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor)
                : FBand.contains(At) ? Qt::SizeAllCursor
                                     : Qt::ArrowCursor);
        return;
    }
    const QRectF Bounds(0, 0, width(), height());
    // A move step is the mouse's whole way since the press less what the band has already moved:
    // pressed at x 50, now at 58, band gone from 10 to 15, gives 8 - 5 = 3. After refused steps
    // the band thus catches up with the mouse.
    const QRectF After = FResizing
        ? ResizedBand(FBand, FCorner, At, Bounds)
        : MovedBand(FBand, At - FDragStart - (FBand.topLeft() - FDragStartBand.topLeft()), Bounds);
    if (After == FBand)
        return;
    FChanged = true;
    SetBand(After);
}

void TPerspectiveScope::mouseReleaseEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton || !FDragging)
        return;
    FDragging = false;
    if (FChanged && OnChanged)
        OnChanged();
}
