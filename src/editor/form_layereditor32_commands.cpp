#include "form_layereditor32.h"

#include "editorfolder.h"
#include "editorimage.h"
#include "form_drawnr.h"
#include "pasteborder.h"
#include "rubberbandframe.h"

#include "model/dialogseam.h"
#include "symbols/frame_piclibhorz.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollArea>
#include <QToolButton>

namespace {

constexpr int FirstHiddenWhilePending = 4;

// The area a paste in Rect shows on, with a pixel more all round for the
// rounding of its sides.
QRect PasteArea(const QRectF &Rect)
{
    return RoundedPasteRect(Rect).adjusted(-1, -1, 1, 1);
}

// The editor's own messages are told, a picture the reader refused is an
// error.
void ShowPictureProblem(const QString &Problem)
{
    if (Problem == PNGSizeMismatchMessage() || Problem == ConversionErrorMessage()
        || Problem == NotPictureFormatMessage())
        Dialogs().ShowMessage(Problem);
    else
        Dialogs().ShowError(Problem);
}

} // namespace

void TForm_LayerEditor32::SetPendingState(bool Active)
{
    FSession->SetPendingState(Active);
    if (!Active)
        MyLine.reset();
    ShowOffer();
}

// The buttons as the session offers them. A hidden tool keeps its down
// state, so that the tool in use goes on working.
void TForm_LayerEditor32::ShowOffer()
{
    const TToolOffer Offer = FSession->Offer();
    ToolButton_Get->setEnabled(Offer.CommitEnabled);
    ToolButton_Reload->setEnabled(Offer.ReloadEnabled);
    ToolButton_Undo->setEnabled(Offer.UndoEnabled);
    ToolButton_Redo->setEnabled(Offer.RedoEnabled);
    for (int I = FirstHiddenWhilePending; I < ToolbarButtonCount; ++I)
        FToolbarButtons.at(I)->setVisible(Offer.ToolsShown);
    ToolButton_Rubber->setVisible(Offer.RubberShown);
    if (!Offer.RubberDown)
        ToolButton_Rubber->setChecked(false);
}

// A commit during a paste puts the picture into the working layer, where
// it waits, pending, for the next commit.
void TForm_LayerEditor32::ToolButton_GetClick()
{
    if (FSession->Pasting()) {
        CommitPaste();
        SetPendingState(true);
        return;
    }
    FSession->Commit();
    EndedPendingWork();
}

void TForm_LayerEditor32::ToolButton_ReloadClick()
{
    if (FSession->Pasting())
        ToolButton_PasteJPEGFileClick();
    FSession->Reload();
    EndedPendingWork();
}

// The session left the pending state.
void TForm_LayerEditor32::EndedPendingWork()
{
    MyLine.reset();
    ShowOffer();
    FFrame_PicLibHorz->SetFocusSearch();
}

void TForm_LayerEditor32::ToolButton_UndoClick()
{
    FSession->Undo();
    ShowOffer();
}

void TForm_LayerEditor32::ToolButton_RedoClick()
{
    FSession->Redo();
    ShowOffer();
}

// At once, into the target.
void TForm_LayerEditor32::ToolButton_ClearAllClick()
{
    if (Dialogs().MessageDlg(QStringLiteral("Do you really want to clear this?"), TMsgDlgType::mtWarning,
            TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo)
        != TMsgDlgBtn::mbYes)
        return;
    FSession->ClearLayer();
    ShowOffer();
}

// Straight into the target, not through the pending state.
void TForm_LayerEditor32::ToolButton_InsertPNGClick()
{
    const QString FileName = Dialogs().OpenFileName(
        QStringLiteral("Select PNG-File"), EditorPictureFolder(), QStringLiteral("PNG File (*.png)"));
    if (FileName.isEmpty())
        return;
    const QString Problem = FSession->InsertPNG(FileName);
    ShowOffer();
    if (!Problem.isEmpty())
        ShowPictureProblem(Problem);
}

// During a paste the button cancels it.
void TForm_LayerEditor32::ToolButton_PasteJPEGFileClick()
{
    if (FSession->Pasting()) {
        FSession->CancelPaste();
        SetPositionedLayer(nullptr);
        return;
    }
    const QString FileName = Dialogs().OpenFileName(
        QStringLiteral("Select jpg-File"), EditorPictureFolder(), QStringLiteral("JPG File (*.jpg)"));
    if (!FileName.isEmpty())
        TakePicture(ReadJPEGForPaste(FileName));
}

void TForm_LayerEditor32::ToolButton_PasteImageFromClipbrdClick()
{
    const QMimeData *Data = QGuiApplication::clipboard()->mimeData();
    if (!Data) {
        ShowPictureProblem(NotPictureFormatMessage());
        return;
    }
    TakePicture(PictureFromMimeData(*Data));
}

void TForm_LayerEditor32::TakePicture(const TEditorPicture &Picture)
{
    if (!Picture.Message.isEmpty())
        ShowPictureProblem(Picture.Message);
    else if (!Picture.Bitmap.Empty())
        BeginPaste(Picture.Bitmap);
}

// The paste is sized to the part of the image the scroll box shows and
// starts at the image pixel at its top-left.
void TForm_LayerEditor32::BeginPaste(const TBitmap32 &Bitmap)
{
    const QPoint Visible = Image_Main->ImagePosition(Image_Main->mapFrom(ScrollBox_Main->viewport(), QPointF(0, 0)));
    FSession->BeginPaste(Bitmap, ScrollBox_Main->size() / Image_Main->Scale(), Visible);
    SetPositionedLayer(FSession->Paste());
    SetPendingState(true);
}

void TForm_LayerEditor32::CommitPaste()
{
    FSession->CommitPaste(CheckBox_PasteBorder->isChecked() ? TPasteBorder(DrawPasteBorder) : TPasteBorder());
    SetPositionedLayer(nullptr);
}

// The frame is made on first use, with the Ctrl rule: a handle dragged
// with Ctrl held sizes the picture about its centre.
void TForm_LayerEditor32::SetPositionedLayer(const TPasteLayer *Layer)
{
    if (FRubberbandLayer && FRubberbandLayer->isVisible()) {
        FRubberbandLayer->hide();
        Image_Main->RepaintArea(PasteArea(FRubberbandLayer->Location()));
    }
    FPositionedLayer = Layer;
    if (!Layer)
        return;
    if (!FRubberbandLayer)
        FRubberbandLayer = new TRubberbandFrame(
            Image_Main,
            [](const QRectF &Before, const QRectF &Dragged, Qt::Edges Moved, Qt::KeyboardModifiers Modifiers) {
                return Modifiers & Qt::ControlModifier ? SymmetricResize(Before, Dragged, Moved) : Dragged;
            },
            [this](const QRectF &Before, const QRectF &After) { PasteFrameChanged(Before, After); });
    FRubberbandLayer->raise();
    FRubberbandLayer->SetScale(Image_Main->Scale());
    FRubberbandLayer->SetLocation(Layer->Rect);
    FRubberbandLayer->show();
    Image_Main->RepaintArea(PasteArea(Layer->Rect));
}

void TForm_LayerEditor32::PasteFrameChanged(const QRectF &Before, const QRectF &After)
{
    FSession->SetPasteRect(After);
    Image_Main->RepaintArea(PasteArea(Before) | PasteArea(After));
}

// Choosing a symbol takes up the Object tool, when it is offered.
void TForm_LayerEditor32::SymbolSelected()
{
    if (ToolButton_DrawObject->isVisible())
        ToolButton_DrawObject->setChecked(true);
}

void TForm_LayerEditor32::ApplyFullView()
{
    const bool Full = SpeedButton_PanelsVisible->isChecked();
    Panel_PicLib->setVisible(!Full);
    Panel_MainRight->setVisible(!Full);
}

// Asks for the text and keeps the Text tool down, even when it was down
// already; Cancel keeps the old text.
void TForm_LayerEditor32::ToolButton_TextClick()
{
    FDrawText = Dialogs().InputBox(QStringLiteral("Text"), QStringLiteral("Input:"), FDrawText);
    ToolButton_Text->setChecked(true);
}

void TForm_LayerEditor32::ToolButton_NrClick()
{
    if (ToolButton_Nr->isChecked())
        FForm_DrawNr->ShowModal();
}
