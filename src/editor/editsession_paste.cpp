/*
 * Carries a paste from its start to its drawing in the working layer. The optional FPaste is the
 * shared state: BeginPaste fills it, SetPasteRect and SetAlpha adjust it, and CancelPaste or
 * CommitPaste empties it. Only the commit leaves drawing behind, marked as pending.
 */
#include "editsession.h"

#include "model/resample.h"

namespace {

// How far the border drawn around a committed paste reaches beyond its
// rectangle: half its width of 3, rounded up.
constexpr int BorderReach = 2;

} // namespace

void TEditSession::SetAlpha(int Alpha)
{
    FColors.SetAlpha(Alpha);
    // The gauge is read back because it clamps: an Alpha of 3 gives 10 here too.
    if (FPaste)
        FPaste->MasterAlpha = FColors.Alpha();
}

void TEditSession::BeginPaste(const TBitmap32 &Bitmap, QSize View, QPoint Scroll)
{
    TPasteLayer Paste;
    Paste.Picture = Bitmap;
    Paste.Picture.DrawMode = TDrawMode::dmBlend;
    Paste.Rect = QRectF(Scroll, PasteStartSize(QSize(Bitmap.Width(), Bitmap.Height()), View));
    FPaste = std::move(Paste);
    FLayerMouseEvents = true;
    SetPendingState(true);
}

void TEditSession::SetPasteRect(const QRectF &Rect)
{
    if (FPaste)
        FPaste->Rect = Rect;
}

void TEditSession::CancelPaste()
{
    FPaste.reset();
}

void TEditSession::CommitPaste(const TPasteBorder &Border)
{
    if (!FPaste)
        return;
    const QRect Rect = RoundedPasteRect(FPaste->Rect);
    TBitmap32 &Image = FWorking->Bitmap();
    StretchDraw(Image, Rect, FPaste->Picture, TSampling::smNearest, FPaste->MasterAlpha);
    if (Border)
        Border(Image, Rect);
    // Reports the border's pixels as well: a picture covering columns 10 to 19 reports 8 to 21.
    FWorking->Changed(Rect.adjusted(-BorderReach, -BorderReach, BorderReach, BorderReach));
    FPending = true;
    FPaste.reset();
}
