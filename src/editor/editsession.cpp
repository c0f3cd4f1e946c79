/*
 * Holds the editing state around a target layer and a working layer on which the tools draw. A
 * finished tool action switches the session to its pending state; Commit then moves the working
 * layer into the target and Reload discards it. Changes to the target made here go through
 * Remember, which reports the area and stores the undo step. Undo and redo are open only while
 * nothing is pending or being pasted. The rubber mode and seed flags decide whether a commit
 * blends the working layer or replaces the target with it.
 */
#include "editsession.h"

#include "editsessionpictures.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// A null rectangle united with another yields the other, so an empty list gives a null rectangle.
QRect AroundAll(const std::vector<QRect> &Areas)
{
    QRect Around;
    for (const QRect &Area : Areas)
        Around |= Area;
    return Around;
}

} // namespace

TEditSession::TEditSession(const TBitmap32 *BackGroundImage, const TBitmap32 &TargetImage, qint64 HistoryBytes)
    : FHistory(HistoryBytes)
{
    const QSize Size(TargetImage.Width(), TargetImage.Height());
    if (BackGroundImage && QSize(BackGroundImage->Width(), BackGroundImage->Height()) != Size)
        throw std::invalid_argument("the editor's background and target differ in size");
    FLayers.SetBackground(Size, 0);
    if (BackGroundImage) {
        FBackground = AddLayer(*BackGroundImage);
        // Has to follow AddLayer, which sets the blend mode.
        FBackground->Bitmap().DrawMode = TDrawMode::dmOpaque;
    }
    FOverlay = AddLayer(false);
    FOverlay->Bitmap().DrawMode = TDrawMode::dmOpaque;
    FTarget = AddLayer(TargetImage);
    FWorking = AddLayer(true);
    FPathMarkers = AddLayer(false);
}

// A layer sharing Bitmap's pixels, blended.
TBitmapLayer *TEditSession::AddLayer(const TBitmap32 &Bitmap)
{
    auto Layer = std::make_unique<TBitmapLayer>();
    Layer->Bitmap() = Bitmap;
    Layer->Bitmap().DrawMode = TDrawMode::dmBlend;
    // The layer list takes ownership; the returned pointer is only borrowed.
    return FLayers.Add(std::move(Layer));
}

// A transparent layer of the base size, blended.
TBitmapLayer *TEditSession::AddLayer(bool Visible)
{
    auto Layer = std::make_unique<TBitmapLayer>(BaseSize());
    Layer->SetVisible(Visible);
    return FLayers.Add(std::move(Layer));
}

void TEditSession::SetShowOnlyWorking(bool Only)
{
    if (FBackground)
        FBackground->SetVisible(!Only);
}

// Switching on leaves the rubber flags alone, because Commit still needs them; switching off ends
// rubber mode and releases the button.
void TEditSession::SetPendingState(bool Active)
{
    FPendingState = Active;
    if (Active)
        return;
    LeaveRubberMode();
    FRubberDown = false;
}

TToolOffer TEditSession::Offer() const
{
    TToolOffer Offer;
    Offer.CommitEnabled = FPendingState;
    Offer.ReloadEnabled = FPendingState;
    Offer.ToolsShown = !FPendingState;
    Offer.RubberShown = !Pasting();
    Offer.RubberDown = FRubberDown;
    Offer.UndoEnabled = CanUndo();
    Offer.RedoEnabled = CanRedo();
    return Offer;
}

void TEditSession::PressRubber()
{
    // A repeated press must not copy the target again, which would undo the strokes already made
    // on the copy.
    if (FRubberMode)
        return;
    FRubberMode = true;
    // Without the seed, as after PressTool, the rubber works on what the working layer already
    // holds and the target stays visible.
    if (!FRubberSeed)
        return;
    FWorking->Bitmap() = FTarget->Bitmap();
    FWorking->Bitmap().DrawMode = TDrawMode::dmBlend;
    FWorking->Changed();
    // With the target still visible, its pixels would show through wherever the copy is rubbed
    // out.
    FTarget->SetVisible(false);
}

void TEditSession::PressTool()
{
    LeaveRubberMode();
    FRubberSeed = false;
}

void TEditSession::EndToolAction()
{
    if (FPending)
        SetPendingState(true);
}

void TEditSession::LeaveRubberMode()
{
    FRubberMode = false;
    FTarget->SetVisible(true);
}

void TEditSession::Commit(const TPasteBorder &Border)
{
    if (Pasting()) {
        CommitPaste(Border);
        // A paste commit ends with the pending state on, so another Commit or a Reload has to
        // follow to end the work.
        SetPendingState(true);
        return;
    }
    // Blending the rubbed copy over the target could not remove anything, since transparent pixels
    // leave the target as it is. Both flags are read here before EndPendingWork resets them.
    if (FRubberMode && FRubberSeed)
        ReplaceTargetByWorking();
    else
        BlendIntoTarget(FWorking->Bitmap());
    ClearWorking();
    FChanged = true;
    EndPendingWork();
}

void TEditSession::Reload()
{
    if (Pasting())
        CancelPaste();
    ClearWorking();
    EndPendingWork();
}

void TEditSession::EndPendingWork()
{
    FPending = false;
    SetPendingState(false);
    FLayerMouseEvents = false;
    // The next rubber press starts from a fresh copy of the target.
    FRubberSeed = true;
}

void TEditSession::ClearLayer()
{
    TBitmap32 &Image = FTarget->Bitmap();
    // The step must be taken before the clear, while the tiles and their contents still exist.
    TUndoStep Step = TUndoStep::Before(Image, Image.StoredTileAreas());
    Image.Clear();
    Remember(std::move(Step));
    FChanged = true;
}

QString TEditSession::InsertPNG(const QString &FileName)
{
    const TEditorPicture Picture = ReadPNGForInsert(FileName, BaseSize());
    if (!Picture.Bitmap.Empty())
        BlendIntoTarget(Picture.Bitmap);
    FChanged = true;
    return Picture.Message;
}

// Source (of the target's size) over the target by the blend rule, tile by
// tile of Source: its transparent parts cost nothing.
void TEditSession::BlendIntoTarget(const TBitmap32 &Source)
{
    TBitmap32 &Image = FTarget->Bitmap();
    const std::vector<QRect> Areas = Source.StoredTileAreas();
    TUndoStep Step = TUndoStep::Before(Image, Areas);
    for (const QRect &Area : Areas)
        for (int Y = Area.top(); Y <= Area.bottom(); ++Y) {
            int Count = 0;
            // The count is cut to the tile's width; pixels of a longer run would otherwise be
            // blended again with the next tile.
            if (const QRgb *Row = Source.ConstRun(Area.left(), Y, Count))
                Image.DrawPixels(Area.left(), Y, Row, std::min(Count, Area.width()), TDrawMode::dmBlend);
        }
    // Compares with the blended result, so it has to come after the loop. If nothing differs,
    // Remember ignores the step.
    Step.DropUnchanged(Image);
    Remember(std::move(Step));
}

// The working layer holds the rubber's copy of the target: it takes the
// target's place as it is, so that what the rubber left alone stays exact.
void TEditSession::ReplaceTargetByWorking()
{
    TBitmap32 &Image = FTarget->Bitmap();
    const TBitmap32 &Copy = FWorking->Bitmap();
    std::vector<QRect> Areas = Image.StoredTileAreas();
    const std::vector<QRect> CopyAreas = Copy.StoredTileAreas();
    // The areas of both pictures are needed, since a tile may be stored in only one of them.
    Areas.insert(Areas.end(), CopyAreas.begin(), CopyAreas.end());
    TUndoStep Step = TUndoStep::Between(Image, Copy, Areas);
    Image = Copy;
    Remember(std::move(Step));
}

void TEditSession::Remember(TUndoStep Step)
{
    if (Step.Empty())
        return;
    FTarget->Changed(Step.Bounds());
    FHistory.Add(std::move(Step));
}

void TEditSession::ClearWorking()
{
    TBitmap32 &Image = FWorking->Bitmap();
    // Measured before the clear, because afterwards the drawn tiles can no longer tell what must
    // be repainted.
    const QRect Drawn = AroundAll(Image.StoredTileAreas());
    Image.Clear();
    FWorking->Changed(Drawn);
}

void TEditSession::WorkingDrawn()
{
    FWorking->Changed(AroundAll(FWorking->Bitmap().StoredTileAreas()));
}

bool TEditSession::Idle() const
{
    // FPending covers an action still under way, FPendingState one that waits for Commit or
    // Reload.
    return !FPending && !FPendingState && !Pasting();
}

bool TEditSession::CanUndo() const
{
    return Idle() && FHistory.CanUndo();
}

bool TEditSession::CanRedo() const
{
    return Idle() && FHistory.CanRedo();
}

void TEditSession::Undo()
{
    if (!CanUndo())
        return;
    // Goes first, so that the working layer is empty and the target visible again before the
    // target changes.
    DropRubberCopy();
    FTarget->Changed(FHistory.Undo(FTarget->Bitmap()));
}

void TEditSession::Redo()
{
    if (!CanRedo())
        return;
    DropRubberCopy();
    FTarget->Changed(FHistory.Redo(FTarget->Bitmap()));
}

// A rubber press without a stroke leaves the rubber's copy of the target in
// the working layer, which the target's change would make stale.
void TEditSession::DropRubberCopy()
{
    if (!FRubberMode)
        return;
    ClearWorking();
    LeaveRubberMode();
    FRubberSeed = true;
}
