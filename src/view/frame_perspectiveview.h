#pragma once

#include "model/bitmap32.h"

#include <QFrame>
#include <QPoint>

#include <functional>

class QEvent;
class QLabel;
class QMouseEvent;
class QPlainTextEdit;
class QScrollArea;
class QScrollBar;
class TPerspectiveScope;
class TPictureView;

// The perspective view: a part of the map, picked with the rubber band on
// the preview, turned so that the direction chosen on the compass points up,
// scaled ("Scale") and tilted ("Persp."), in the scroll box that fills the
// frame (perspectivepipeline.h). It works on the picture handed over when it
// was opened; every change of the band, the compass or either bar rebuilds
// the result from it.
class TFrame_PerspectiveView : public QFrame
{
public:
    explicit TFrame_PerspectiveView(QWidget *AOwner);
    ~TFrame_PerspectiveView() override;

    // The map at full resolution; Build works on it until the view goes.
    void SetMainPicture(TBitmap32 Picture);
    // Prepares preview and rubber band, then runs the pipeline; nothing
    // without a main picture.
    void Build();
    // Each scroll position := half its range minus half the scroll box's
    // width (horizontal) or height (vertical), truncated.
    void SetScrollBoxCenter();
    // Rebuilds the result. A step that would need more memory than a
    // picture may take is told, and the result shown stays.
    void RunPipeline();

    // The turn of a click at (X, Y) on a compass picture of Width x Height:
    // 0 in the top quarter and the centre, else 1, 2, 3 in the right,
    // bottom, left quarter, tried in that order.
    static int CompassTurn(int X, int Y, int Width, int Height);
    // The compass index turned by a click at (X, Y) of Image32_Compass;
    // the pipeline runs when it changed.
    void Image32_CompassClick(int X, int Y);
    // 0 north, 1 east, 2 south, 3 west.
    int CompassIndex() const { return FCompassIndex; }

    // Run by a left click on the result.
    std::function<void()> DoLeftClickOnImage;

    // The result shown; the main picture itself until the pipeline ran.
    const TBitmap32 &Result() const { return bmp_dst; }
    const TBitmap32 &MainPicture() const { return FMainPicture; }
    // The diagnostic log's lines of the last rebuild.
    QStringList LogLines() const;
    // The memory one step's picture may take; half of the machine's at start.
    void SetPictureMemoryLimit(qint64 Bytes) { FPictureMemoryLimit = Bytes; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QWidget *CreateRightColumn();
    QScrollBar *CreateBar(QWidget *Column, const char *Name, int Min, int Max, int Start, int Step);
    void ShowCompass();
    void ShowResult();
    bool Image_DestEvent(QEvent *Event);
    void Image_DestMouseDown(QMouseEvent *Event);
    void Image_DestMouseMove(QMouseEvent *Event);

    TBitmap32 FMainPicture;
    TBitmap32 bmp_dst;
    int FCompassIndex = 0;
    qint64 FPictureMemoryLimit;
    bool MouseDragging = false;
    QPoint OldMousePos;

    QScrollArea *ScrollBox_Dest = nullptr;
    TPictureView *Image_Dest = nullptr;
    QLabel *Image32_Compass = nullptr;
    TPerspectiveScope *Image32_Scope = nullptr;
    QScrollBar *ScrollBar_Height = nullptr;
    QScrollBar *ScrollBar_ScaleImage = nullptr;
    QPlainTextEdit *Memo_Log = nullptr;
};
