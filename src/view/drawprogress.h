#pragma once

#include "frame_mainimage32.h"

#include <QElapsedTimer>
#include <QObject>

// Thrown by TDrawProgress::Tell once the draw was asked to stop.
struct TDrawStopped
{
};

// Drawing is set while it lives; a stop asked for ends with it.
class TDrawingScope
{
public:
    TDrawingScope(bool &Drawing, bool &StopAsked)
        : FDrawing(Drawing)
        , FStopAsked(StopAsked)
    {
        FDrawing = true;
    }
    ~TDrawingScope()
    {
        FDrawing = false;
        FStopAsked = false;
    }

    TDrawingScope(const TDrawingScope &) = delete;
    TDrawingScope &operator=(const TDrawingScope &) = delete;

private:
    bool &FDrawing;
    bool &FStopAsked;
};

// The progress of one draw of a map view. A draw that lasts longer than the
// delay shows its progress at every word from the decoder and lets the
// window handle its events meanwhile. Without an input gate, user input
// waits in the window system's queue until the draw has ended; with one,
// TDrawInputFilter judges it at once. The map control does not paint then:
// its repainting is suspended by the draw. The progress goes when the draw
// ends, also by an exception.
class TDrawProgress
{
public:
    // Gate and StopAsked are read at every word; both must outlive this.
    TDrawProgress(TFrame_MainImage32::TDoShowDrawProgress Show, TFrame_MainImage32::TDoHideDrawProgress Hide,
        int DelayMs, const TFrame_MainImage32::TDrawInputGate &Gate, const bool &StopAsked);
    ~TDrawProgress();

    TDrawProgress(const TDrawProgress &) = delete;
    TDrawProgress &operator=(const TDrawProgress &) = delete;

    // Done of Total groups drawn; throws TDrawStopped when StopAsked is set
    // after the events were handled.
    void Tell(int Done, int Total);

private:
    const TFrame_MainImage32::TDoShowDrawProgress FShow;
    const TFrame_MainImage32::TDoHideDrawProgress FHide;
    const int FDelayMs;
    const TFrame_MainImage32::TDrawInputGate &FGate;
    const bool &FStopAsked;
    QElapsedTimer FTimer;
    bool FShown = false;
};

// While View draws with an input gate, the user input for View and the
// input the gate refuses reach no widget. A window hands its input on to a
// widget, where it is judged. The filter watches the application for as
// long as it lives: one installed while an event is delivered would have
// the filters installed before it see that event once more.
class TDrawInputFilter : public QObject
{
public:
    // Gate must outlive this.
    TDrawInputFilter(const TFrame_MainImage32 &View, const TFrame_MainImage32::TDrawInputGate &Gate);
    ~TDrawInputFilter() override;

    TDrawInputFilter(const TDrawInputFilter &) = delete;
    TDrawInputFilter &operator=(const TDrawInputFilter &) = delete;

    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    const TFrame_MainImage32 &FView;
    const TFrame_MainImage32::TDrawInputGate &FGate;
};
