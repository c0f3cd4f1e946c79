#include "frame_mainimage32.h"
#include "image32.h"

#include "viewer/dragscroll.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

#include <cmath>
#include <utility>

// The mouse on the map: the right button drags the map (with Ctrl it also
// copies the shown coordinates), the left button opens the spot under it or
// chooses a position, and every move shows the map position.

namespace {

// The map scrolls with the arrow keys only through CursorKeyScroll, which
// the main window calls while no other window of the program is shown; the
// scroll box's own arrow-key scrolling would act whenever it has the focus.
bool IsArrowKeyPress(const QEvent *Event)
{
    if (Event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<const QKeyEvent *>(Event)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

void SetLabelColour(QLabel *Label, const QColor &Colour)
{
    QPalette Palette = Label->palette();
    Palette.setColor(QPalette::WindowText, Colour);
    Label->setPalette(Palette);
}

} // namespace

bool TFrame_MainImage32::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FImage32_Main)
        return Image32_MainEvent(Event);
    if (Watched == FImage32_SplitView)
        return Image32_SplitViewEvent(Event);
    if (Watched == ScrollBox_MainImage)
        return IsArrowKeyPress(Event);
    if (Watched == PageControl_Main && Event->type() == QEvent::Resize)
        PosSyncWhenLinked();
    else if (Event->type() == QEvent::Resize)
        PlaceCompassImages();
    return QFrame::eventFilter(Watched, Event);
}

// True when the event was handled here and must not reach the control.
bool TFrame_MainImage32::Image32_MainEvent(QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        Image32_MainMouseDown(static_cast<QMouseEvent *>(Event));
        return true;
    case QEvent::MouseMove:
        Image32_MainMouseMove(static_cast<QMouseEvent *>(Event));
        return true;
    case QEvent::MouseButtonRelease:
        Image32_MainMouseUp();
        return true;
    case QEvent::Leave:
        Image32_MainMouseUp();
        return false;
    case QEvent::Wheel:
        return Image32_MainMouseWheel(static_cast<QWheelEvent *>(Event));
    default:
        return false;
    }
}

QPoint TFrame_MainImage32::MapPosition(QPointF ControlPoint) const
{
    const double Scale = FImage32_Main->Scale();
    return QPoint(int(std::nearbyint(ControlPoint.x() / Scale)), int(std::nearbyint(ControlPoint.y() / Scale)));
}

void TFrame_MainImage32::Image32_MainMouseDown(QMouseEvent *Event)
{
    if (Event->button() == Qt::RightButton) {
        OldMousePos = Event->position().toPoint();
        MouseDragging = true;
        if (Event->modifiers() & Qt::ControlModifier)
            CopyCoordinatesToClipboard();
    } else if (Event->button() == Qt::LeftButton) {
        const QPoint Pos = MapPosition(Event->position());
        LeftClickAt(Pos.x(), Pos.y());
    }
}

void TFrame_MainImage32::Image32_MainMouseMove(QMouseEvent *Event)
{
    const QPoint Pos = MapPosition(Event->position());
    if (DoChoosePGPositionMove)
        DoChoosePGPositionMove(Pos.x(), Pos.y());
    if (MouseDragging) {
        const QPoint Point = Event->position().toPoint();
        DragScroll(*ScrollBox_MainImage, OldMousePos, Point);
        if (ScrollingLinked())
            CopyScrollPositions(ScrollBox_MainImage, ScrollBox_SplitView);
    }
    ShowCoordinates(Pos);
}

// Ends dragging: on a release of any button and when the mouse leaves the map.
void TFrame_MainImage32::Image32_MainMouseUp()
{
    MouseDragging = false;
}

// While a position is being chosen the click chooses it; otherwise it opens
// the picture group or quick spot under it.
void TFrame_MainImage32::LeftClickAt(int X, int Y)
{
    if (DoChoosePGPositionSelect) {
        // Cleared before the call: the select step may start choosing again.
        const TDoChoosePGPosition Select = std::exchange(DoChoosePGPositionSelect, nullptr);
        Select(X, Y);
        return;
    }
    if (TXYSpot *Group = FindSpotAt(X, Y, TXYSpotType::xyspt_PictureGroup)) {
        WatchPictureGroup(*static_cast<TPictureGroup *>(Group));
        return;
    }
    TXYSpot *QuickSpot = FindSpotAt(X, Y, TXYSpotType::xyspt_QuickSpotPicture);
    if (QuickSpot && !QuickSpot->NoPicture()) {
        if (DoShowQuickSpotPicture)
            DoShowQuickSpotPicture(static_cast<TQuickSpotPicture *>(QuickSpot));
        return;
    }
    if (FDoClickOnImagesFreePlace)
        FDoClickOnImagesFreePlace();
}

void TFrame_MainImage32::WatchPictureGroup(TPictureGroup &PictureGroup)
{
    if (FDoFillPictureStrip)
        FDoFillPictureStrip(PictureGroup);
}

void TFrame_MainImage32::CopyCoordinatesToClipboard()
{
    QGuiApplication::clipboard()->setText(Label_ActualCoordinate->text());
    SetLabelColour(Label_ActualCoordinate, Qt::black);
}

// Coordinate text "x-y" in the menu-highlight colour.
void TFrame_MainImage32::ShowCoordinates(QPoint Pos)
{
    Label_ActualCoordinate->setText(QString::number(Pos.x()) + QLatin1Char('-') + QString::number(Pos.y()));
    SetLabelColour(Label_ActualCoordinate, QGuiApplication::palette().color(QPalette::Highlight));
}

void TFrame_MainImage32::ScrollBy(int Horz, int Vert)
{
    QScrollBar *Horizontal = ScrollBox_MainImage->horizontalScrollBar();
    QScrollBar *Vertical = ScrollBox_MainImage->verticalScrollBar();
    Horizontal->setValue(Horizontal->value() + Horz);
    Vertical->setValue(Vertical->value() + Vert);
}

void TFrame_MainImage32::CursorKeyScroll(int Vert, int Horz)
{
    if (Horz != 0)
        ScrollBy(Horz, 0);
    else if (Vert != 0)
        ScrollBy(0, Vert);
}
