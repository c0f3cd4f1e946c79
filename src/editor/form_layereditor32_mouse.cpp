#include "form_layereditor32.h"

#include "drawtools.h"
#include "editorimage.h"
#include "form_drawnr.h"
#include "linestylesettings.h"
#include "styledline.h"

#include "symbols/frame_piclibhorz.h"

#include <QAction>
#include <QCheckBox>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

// The picture's mouse events, in image positions at every scale.
bool TForm_LayerEditor32::Image_MainMouseEvent(QEvent *Event)
{
    const QEvent::Type Type = Event->type();
    if (Type != QEvent::MouseButtonPress && Type != QEvent::MouseButtonDblClick && Type != QEvent::MouseMove
        && Type != QEvent::MouseButtonRelease)
        return false;
    const auto &Mouse = static_cast<const QMouseEvent &>(*Event);
    const QPoint Position = Image_Main->ImagePosition(Mouse.position());
    if (Type == QEvent::MouseMove)
        Image_MainMouseMove(Position);
    else if (Type == QEvent::MouseButtonRelease)
        Image_MainMouseUp(Mouse.button(), Position);
    else
        Image_MainMouseDown(Mouse.button(), Position);
    return true;
}

// The right button grabs the picture for panning; the left one starts the
// tool that is down. Nothing while a picture is being pasted: its frame
// takes the mouse.
void TForm_LayerEditor32::Image_MainMouseDown(Qt::MouseButton Button, QPoint Position)
{
    if (FSession->Pasting())
        return;
    if (Button == Qt::RightButton) {
        OldMousePos = Position;
        DoMoveAnsicht = true;
        CanDrawActive = false;
        return;
    }
    if (Button != Qt::LeftButton)
        return;
    FPressedPosition = Position;
    MyLine = std::make_unique<TLineObject>();
    if (CheckBox_PathMode->isChecked()) {
        CanDrawActive = false;
        AddPathPoint(Position);
        return;
    }
    CanDrawActive = true;
    FDrawMode = nullptr;
    if (ToolButton_Rubber->isChecked()) {
        FSession->PressRubber();
        FDrawMode = &TForm_LayerEditor32::DrawBrush;
        return;
    }
    FSession->PressTool();
    if (ToolButton_DrawLine->isChecked())
        FDrawMode = &TForm_LayerEditor32::DrawLine;
    else if (ToolButton_DrawPaint->isChecked())
        FDrawMode = &TForm_LayerEditor32::DrawBrush;
    else if (ToolButton_DrawCircle->isChecked())
        FDrawMode = &TForm_LayerEditor32::DrawCircle;
    else if (ToolButton_DrawRectangle->isChecked())
        FDrawMode = &TForm_LayerEditor32::DrawRectangle;
    else if (ToolButton_DrawObject->isChecked())
        FDrawMode = &TForm_LayerEditor32::DrawObject;
    else if (ToolButton_Text->isChecked())
        FDrawMode = &TForm_LayerEditor32::DrawTextOrNumber;
    else if (ToolButton_Nr->isChecked())
        PressNumber(Position);
}

// A pending number moves; otherwise the counter advances first.
void TForm_LayerEditor32::PressNumber(QPoint Position)
{
    if (!FSession->Pending())
        FForm_DrawNr->IncNr();
    DrawTextOrNumber(Position.x(), Position.y());
}

// Panning keeps the grabbed image point under the pointer: the view
// scrolls by the image distance at the view's scale.
void TForm_LayerEditor32::Image_MainMouseMove(QPoint Position)
{
    if (DoMoveAnsicht) {
        const QPoint Scrolled = (QPointF(OldMousePos - Position) * Image_Main->Scale()).toPoint();
        QScrollBar *Horizontal = ScrollBox_Main->horizontalScrollBar();
        QScrollBar *Vertical = ScrollBox_Main->verticalScrollBar();
        Horizontal->setValue(Horizontal->value() + Scrolled.x());
        Vertical->setValue(Vertical->value() + Scrolled.y());
        return;
    }
    if (CanDrawActive && FDrawMode)
        (this->*FDrawMode)(Position.x(), Position.y());
}

void TForm_LayerEditor32::Image_MainMouseUp(Qt::MouseButton Button, QPoint)
{
    if (FSession->Pending())
        SetPendingState(true);
    if (!DoMoveAnsicht)
        CanDrawActive = false;
    if (Button == Qt::RightButton)
        DoMoveAnsicht = false;
}

// Brush and rubber discs are not joined: each move leaves its own.
void TForm_LayerEditor32::DrawBrush(int X, int Y)
{
    if (!MyLine)
        return;
    ::DrawBrush(*FSession, QPoint(X, Y), SpinEdit_PenSize->value());
    FPressedPosition = QPoint(X, Y);
}

// The line follows the pointer from the press; only the last one stays.
void TForm_LayerEditor32::DrawLine(int X, int Y)
{
    if (!MyLine)
        return;
    const TLineStyleSettings Settings = LineStyleSettings();
    DrawLineShape(*FSession, *MyLine, FPressedPosition, QPointF(X, Y), { Settings, FPattern });
}

void TForm_LayerEditor32::DrawCircle(int X, int Y)
{
    if (!MyLine)
        return;
    const TLineStyleSettings Settings = LineStyleSettings();
    DrawCircleShape(*FSession, *MyLine, FPressedPosition, QPointF(X, Y), { Settings, FPattern });
}

void TForm_LayerEditor32::DrawRectangle(int X, int Y)
{
    if (!MyLine)
        return;
    const TLineStyleSettings Settings = LineStyleSettings();
    DrawRectangleShape(*FSession, *MyLine, FPressedPosition, QPointF(X, Y), { Settings, FPattern });
}

// The symbol follows the pointer; where the button is released it stays.
void TForm_LayerEditor32::DrawObject(int X, int Y)
{
    ::DrawObject(*FSession, FFrame_PicLibHorz->PreviewBitmap(), QPoint(X, Y));
}

void TForm_LayerEditor32::DrawTextOrNumber(int X, int Y)
{
    if (ToolButton_Text->isChecked())
        ::DrawText(*FSession, FDrawText, QPoint(X, Y), SpinEdit_PenSize->value());
    else if (ToolButton_Nr->isChecked())
        DrawNumber(*FSession, FForm_DrawNr->NrStr(), QPoint(X, Y), SpinEdit_PenSize->value());
}
