/*
 * Keeps the window alive during a long draw and decides which user input gets through meanwhile.
 * The draw calls Tell again and again; once the delay has passed, each call reports the progress
 * and runs the pending events, and the application-wide filter sees those events before their
 * receivers do. Both classes hold the gate by reference, so a gate set later counts at once. A
 * stop travels through a shared flag and leaves the draw as an exception.
 */
#include "drawprogress.h"

#include "panel/framewidgets.h"

#include <QApplication>
#include <QCoreApplication>

namespace {

// The user input that a draw holds back.
bool IsUserInput(QEvent::Type Type)
{
    // Paint, resize and timer events fall to the default, so the window can still repaint itself
    // during a draw.
    switch (Type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

TDrawProgress::TDrawProgress(TFrame_MainImage32::TDoShowDrawProgress Show, TFrame_MainImage32::TDoHideDrawProgress Hide,
    int DelayMs, const TFrame_MainImage32::TDrawInputGate &Gate, const bool &StopAsked)
    : FShow(std::move(Show))
    , FHide(std::move(Hide))
    , FDelayMs(DelayMs)
    , FGate(Gate)
    , FStopAsked(StopAsked)
{
    FTimer.start();
}

TDrawProgress::~TDrawProgress()
{
    if (FShown && FHide)
        FHide();
}

void TDrawProgress::Tell(int Done, int Total)
{
    // With a delay of 500, a call at 499 ms returns without handling events and one at 500 ms
    // shows the progress.
    if (!FShow || FTimer.elapsed() < FDelayMs)
        return;
    // Set before the callback runs, so that the destructor hides the progress even if FShow
    // throws.
    FShown = true;
    FShow(Done, Total);
    QCoreApplication::processEvents(FGate ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    if (FStopAsked)
        throw TDrawStopped();
}

TDrawInputFilter::TDrawInputFilter(const TFrame_MainImage32 &View, const TFrame_MainImage32::TDrawInputGate &Gate)
    : FView(View)
    , FGate(Gate)
{
    QCoreApplication::instance()->installEventFilter(this);
}

TDrawInputFilter::~TDrawInputFilter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TDrawInputFilter::eventFilter(QObject *Watched, QEvent *Event)
{
    if (!FView.Drawing() || !FGate || !Watched->isWidgetType() || !IsUserInput(Event->type()))
        return false;
    const QWidget &Receiver = *static_cast<const QWidget *>(Watched);
    // A box that asks or tells something while the view draws takes its
    // input: nothing else could close it.
    const QWidget *Modal = QApplication::activeModalWidget();
    // A modal box that contains the view itself gets no exception, or the view would receive input
    // while it draws.
    if (Modal && LiesWithin(Receiver, *Modal) && !LiesWithin(FView, *Modal))
        return false;
    // True drops the event. Input for the view is dropped without asking the gate.
    return LiesWithin(Receiver, FView) || !FGate(Receiver, *Event);
}
