#include "form_photoshot.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>

namespace {

// How far a new viewer moves down and right from one that holds its place.
constexpr int CascadeStep = 30;

bool SpotTaken(const TForm_Photoshot *Self, QPoint Spot)
{
    const QList<QWidget *> Windows = QApplication::topLevelWidgets();
    return std::any_of(Windows.begin(), Windows.end(), [Self, Spot](const QWidget *Window) {
        return Window != Self && Window->isVisible() && qobject_cast<const TForm_Photoshot *>(Window)
            && (Window->pos() - Spot).manhattanLength() < CascadeStep / 2;
    });
}

// Top-left (frame) spot of a window of FrameSize centred on Owner's window,
// or on Screen without an owner.
QPoint CentredSpot(const QWidget *Owner, const QScreen *Screen, QSize FrameSize)
{
    const QRect Around = Owner ? Owner->window()->frameGeometry() : Screen->availableGeometry();
    return Around.center() - QPoint(FrameSize.width() / 2, FrameSize.height() / 2);
}

// Moves Frame as little as possible into Available; a frame larger than
// Available keeps its top-left corner in it.
QPoint Inside(const QRect &Frame, const QRect &Available)
{
    const int X = std::max(Available.left(), std::min(Frame.left(), Available.right() + 1 - Frame.width()));
    const int Y = std::max(Available.top(), std::min(Frame.top(), Available.bottom() + 1 - Frame.height()));
    return { X, Y };
}

} // namespace

// Centred on the owner's window like every dialog; a place that another
// shown viewer holds passes on by a cascade step, so that no viewer hides
// another one completely. A cascade that reaches the screen's edge starts
// again at the top-left corner of the available area.
void TForm_Photoshot::PlaceCascaded()
{
    const QRect Available = screen()->availableGeometry();
    const QSize Size = frameGeometry().size();
    QPoint Spot = Inside(QRect(CentredSpot(parentWidget(), screen(), Size), Size), Available);
    for (int Tries = 0; Tries < 100 && SpotTaken(this, Spot); ++Tries) {
        const QPoint Next = Inside(QRect(Spot + QPoint(CascadeStep, CascadeStep), Size), Available);
        Spot = Next == Spot ? Available.topLeft() + QPoint(Tries * CascadeStep / 3, 0) : Next;
    }
    move(Spot);
}

// The whole window, its frame included, lies in the available area of its
// screen (without task bars and docks).
void TForm_Photoshot::KeepOnScreen()
{
    if (!isVisible() && !testAttribute(Qt::WA_Moved))
        return;
    const QRect Available = screen()->availableGeometry();
    const QRect Frame = frameGeometry();
    const QPoint Spot = Inside(Frame, Available);
    if (Spot != Frame.topLeft())
        move(Spot);
}
