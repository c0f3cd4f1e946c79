/*
 * Draws a frame with handles over a picture and turns mouse drags into new rectangles. FLocation
 * holds the rectangle in image pixels, and Place derives the widget's geometry from it and FScale
 * whenever either is set. A press stores the starting point and rectangle, each move works out the
 * new rectangle from these, and a release ends the drag. Adding pos() takes a point from this
 * widget to the picture control, and dividing by FScale takes a distance on to image pixels.
 */
#include "rubberbandframe.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The least width and height a handle drag leaves.
constexpr qreal MinSide = 1;

// HandleAt takes the first match, so where the handles of a small frame overlap, the earlier entry
// wins.
const std::array<Qt::Edges, 8> HandleSides = {
    Qt::TopEdge | Qt::LeftEdge,
    Qt::Edges(Qt::TopEdge),
    Qt::TopEdge | Qt::RightEdge,
    Qt::Edges(Qt::RightEdge),
    Qt::BottomEdge | Qt::RightEdge,
    Qt::Edges(Qt::BottomEdge),
    Qt::BottomEdge | Qt::LeftEdge,
    Qt::Edges(Qt::LeftEdge),
};

// No sides at all would also end in the vertical cursor, so callers test for a handle first.
Qt::CursorShape CursorFor(Qt::Edges Sides)
{
    if (Sides == (Qt::TopEdge | Qt::LeftEdge) || Sides == (Qt::BottomEdge | Qt::RightEdge))
        return Qt::SizeFDiagCursor;
    if (Sides == (Qt::TopEdge | Qt::RightEdge) || Sides == (Qt::BottomEdge | Qt::LeftEdge))
        return Qt::SizeBDiagCursor;
    if (Sides & (Qt::LeftEdge | Qt::RightEdge))
        return Qt::SizeHorCursor;
    return Qt::SizeVerCursor;
}

} // namespace

TRubberbandFrame::TRubberbandFrame(QWidget *Image, TResizeRule ResizeRule, TOnChange OnChange)
    : QWidget(Image)
    , FResizeRule(std::move(ResizeRule))
    , FOnChange(std::move(OnChange))
{
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // on hovering.
    setMouseTracking(true);
}

void TRubberbandFrame::SetLocation(const QRectF &Location)
{
    FLocation = Location;
    Place();
}

void TRubberbandFrame::SetScale(double Scale)
{
    FScale = Scale;
    Place();
}

QRectF TRubberbandFrame::Shown() const
{
    return QRectF(FLocation.topLeft() * FScale, FLocation.size() * FScale);
}

void TRubberbandFrame::Place()
{
    // The margin leaves room for the handles, which reach half their size beyond the frame. A
    // frame shown from 10 to 30 gives a widget from 2 to 38.
    const int Reach = HandleSize;
    setGeometry(Shown().toAlignedRect().adjusted(-Reach, -Reach, Reach, Reach));
    update();
}

QPointF TRubberbandFrame::HandleCentre(Qt::Edges Sides) const
{
    const QRectF Frame = Shown();
    const qreal X = Sides & Qt::LeftEdge ? Frame.left() : Sides & Qt::RightEdge ? Frame.right() : Frame.center().x();
    const qreal Y = Sides & Qt::TopEdge ? Frame.top() : Sides & Qt::BottomEdge ? Frame.bottom() : Frame.center().y();
    return QPointF(X, Y);
}

Qt::Edges TRubberbandFrame::HandleAt(QPointF Position) const
{
    const QPointF At = Position + pos();
    for (const Qt::Edges Sides : HandleSides) {
        const QPointF Centre = HandleCentre(Sides);
        if (std::abs(At.x() - Centre.x()) <= HandleSize / 2.0 && std::abs(At.y() - Centre.y()) <= HandleSize / 2.0)
            return Sides;
    }
    return {};
}

void TRubberbandFrame::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    Painter.translate(-pos());
    const QRectF Frame = Shown().adjusted(-0.5, -0.5, 0.5, 0.5);
    // The solid white line lies under the dashed black one and fills its gaps, so the frame shows
    // on dark and light pictures.
    Painter.setPen(QPen(Qt::white, 1));
    Painter.drawRect(Frame);
    Painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    Painter.drawRect(Frame);
    Painter.setPen(QPen(Qt::black, 1));
    // Set only after the frame is drawn, since a brush would fill the frame and hide the picture.
    // The outline adds a pixel to each handle, hence HandleSize - 1 below.
    Painter.setBrush(Qt::white);
    const qreal Half = HandleSize / 2.0;
    for (const Qt::Edges Sides : HandleSides)
        Painter.drawRect(QRectF(HandleCentre(Sides) - QPointF(Half, Half), QSizeF(HandleSize - 1, HandleSize - 1)));
}

void TRubberbandFrame::mousePressEvent(QMouseEvent *Event)
{
    const QPointF At = Event->position();
    FDragSides = HandleAt(At);
    // The widget's margin lies outside the frame. An ignored press there, or with another button,
    // passes on to the picture control.
    if (Event->button() != Qt::LeftButton || (!FDragSides && !Shown().contains(At + pos()))) {
        Event->ignore();
        return;
    }
    FDragging = true;
    // Kept in the picture control's pixels because this widget moves along with the frame during
    // the drag.
    FDragStart = At + pos();
    FDragStartLocation = FLocation;
}

void TRubberbandFrame::mouseMoveEvent(QMouseEvent *Event)
{
    if (!FDragging) {
        ShowCursorFor(Event->position());
        return;
    }
    const QRectF Before = FLocation;
    // Counted from the start of the drag, not from the last step, so what the resize rule changes
    // does not add up from move to move. A move of the whole frame bypasses the rule.
    QRectF After = Dragged(Event->position() + pos() - FDragStart);
    if (FDragSides && FResizeRule)
        After = FResizeRule(Before, After, FDragSides, Event->modifiers());
    if (After == Before)
        return;
    // Stored before the callback, so Location() already gives the new rectangle there.
    SetLocation(After);
    if (FOnChange)
        FOnChange(Before, After);
}

void TRubberbandFrame::mouseReleaseEvent(QMouseEvent *Event)
{
    if (Event->button() == Qt::LeftButton)
        FDragging = false;
}

// The frame at the start of the drag moved by Delta (the picture control's
// pixels): whole, or the sides of the handle, each kept at least MinSide
// image pixels from its opposite side.
QRectF TRubberbandFrame::Dragged(QPointF ShownDelta) const
{
    const QPointF Delta = ShownDelta / FScale;
    QRectF Rect = FDragStartLocation;
    if (!FDragSides)
        return Rect.translated(Delta);
    // The opposite side stays put: with left 10 and right 30, a Delta of 25 gives min(35, 29), so
    // the left side stops at 29.
    if (FDragSides & Qt::LeftEdge)
        Rect.setLeft(std::min(Rect.left() + Delta.x(), Rect.right() - MinSide));
    if (FDragSides & Qt::RightEdge)
        Rect.setRight(std::max(Rect.right() + Delta.x(), Rect.left() + MinSide));
    if (FDragSides & Qt::TopEdge)
        Rect.setTop(std::min(Rect.top() + Delta.y(), Rect.bottom() - MinSide));
    if (FDragSides & Qt::BottomEdge)
        Rect.setBottom(std::max(Rect.bottom() + Delta.y(), Rect.top() + MinSide));
    return Rect;
}

void TRubberbandFrame::ShowCursorFor(QPointF Position)
{
    const Qt::Edges Sides = HandleAt(Position);
    // Handles come first because they overlap the inside of the frame, where the move cursor would
    // otherwise win.
    if (Sides)
        setCursor(CursorFor(Sides));
    else if (Shown().contains(Position + pos()))
        setCursor(Qt::SizeAllCursor);
    else
        unsetCursor();
}
