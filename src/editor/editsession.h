#pragma once

#include "editsessioncolors.h"
#include "editsessionpastelayer.h"
#include "undohistory.h"

#include "model/bitmap32.h"
#include "model/bitmaplayer.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

// Which of the editor's commands the window offers now; the window shows
// its buttons accordingly after every change of the session.
struct TToolOffer
{
    bool CommitEnabled = false; // "Commit Changes (F5)"
    bool ReloadEnabled = false; // "Reload (F8)"
    bool ToolsShown = true; // every toolbar button from "Brush" on
    bool RubberShown = true; // "Rubber"
    bool RubberDown = false;
    bool UndoEnabled = false;
    bool RedoEnabled = false;
};

// Draws the border of a committed paste on the working layer around the
// rectangle the picture landed in; supplied by the window, which knows the
// outline of the rectangle tool.
using TPasteBorder = std::function<void(TBitmap32 &Working, const QRect &Rect)>;

// The state of one editing of an image, without widgets: the layers over
// the background, the colours, the pending work and its commit into the
// edited image (the target), pastes, and the history of the target's
// changes. The editor's window sits on it; the drawing tools draw into
// Working() and call MarkPending().
//
// Layers, lowest first, all at (0, 0) and of the base size (the
// background's, else the target's): a black base; the background, when
// given, copied opaquely; the overlay for callers, hidden; the target,
// blended, which alone is handed back; the working layer, blended, holding
// the pending drawing; the path markers, hidden until points exist. A paste
// is shown above them all, stretched into its rectangle.
//
// Nothing is copied whole: the layers share the given pictures' pixels and
// keep tiles only where something is drawn, and a commit touches only the
// tiles that hold pending drawing.
class TEditSession
{
public:
    // Room for a thousand strokes of 200 x 200 pixels over drawn pixels
    // (over transparent ones they cost next to nothing), or for one change
    // of every pixel of a picture of 64 megapixels.
    static constexpr qint64 DefaultHistoryBytes = qint64(256) << 20;

    // BackGroundImage may be null; when given it must have TargetImage's
    // size (else std::invalid_argument). Both stay the caller's.
    TEditSession(
        const TBitmap32 *BackGroundImage, const TBitmap32 &TargetImage, qint64 HistoryBytes = DefaultHistoryBytes);

    TEditSession(const TEditSession &) = delete;
    TEditSession &operator=(const TEditSession &) = delete;

    QSize BaseSize() const { return FLayers.MapBounds().size(); }
    // The layers as the window composes them.
    const TBitmapLayerStack &Layers() const { return FLayers; }
    TBitmapLayerStack &Layers() { return FLayers; }
    // Null without a background.
    TBitmapLayer *Background() const { return FBackground; }
    TBitmapLayer &Overlay() const { return *FOverlay; }
    TBitmapLayer &Target() const { return *FTarget; }
    TBitmapLayer &Working() const { return *FWorking; }
    TBitmapLayer &PathMarkers() const { return *FPathMarkers; }
    // Null while nothing is being pasted.
    const TPasteLayer *Paste() const { return FPaste ? &*FPaste : nullptr; }
    bool Pasting() const { return FPaste.has_value(); }

    // The colour slots and the alpha gauge.
    const TColorSlots &Colors() const { return FColors; }
    TColorSlots &Colors() { return FColors; }
    void SetColorSlot(QRgb Value, int Slot) { FColors.SetColorSlot(Value, Slot); }
    QRgb GetDrawColor(int N) const { return FColors.GetDrawColor(N); }
    // Moves the gauge; during a paste also the paste's master opacity.
    void SetAlpha(int Alpha);

    // "Show only Working Layer": hides the background, when there is one.
    void SetShowOnlyWorking(bool Only);

    // The working layer's pending flag: a tool drew since the last commit
    // or reload.
    bool Pending() const { return FPending; }
    void MarkPending() { FPending = true; }
    // Makes the working layer transparent, reporting the area it showed.
    void ClearWorking();
    // A tool drew into the working layer: reports the area of its drawn
    // tiles as changed.
    void WorkingDrawn();
    // Offers the commit and the reload while Active and hides the other
    // tools; ending it leaves rubber mode, shows the target again and
    // releases the rubber button.
    void SetPendingState(bool Active);
    TToolOffer Offer() const;
    void SetRubberDown(bool Down) { FRubberDown = Down; }
    // The rubber tool works since the last press.
    bool RubberMode() const { return FRubberMode; }
    // The rubber may copy the target into the working layer: set at start,
    // by commit and reload, cleared by a press with another tool.
    bool RubberSeed() const { return FRubberSeed; }
    // The layers take the mouse (the paste's frame) rather than the image.
    bool LayerMouseEvents() const { return FLayerMouseEvents; }

    // A left-button press with the rubber: enters rubber mode, and when the
    // seed flag is set, the working layer becomes an exact copy of the
    // target, which is hidden meanwhile.
    void PressRubber();
    // A left-button press with another tool, or none (not in path mode):
    // leaves rubber mode and clears the seed flag.
    void PressTool();
    // A tool action ended (the left button was released): when it drew,
    // its work is pending.
    void EndToolAction();

    // "Commit Changes (F5)": during a paste, the picture goes into the
    // working layer, pending (with Border, when given). Otherwise the
    // working layer goes into the target, by the blend rule, or, when the
    // rubber seeded it, in place of the target; that is one step of the
    // history.
    void Commit(const TPasteBorder &Border = {});
    // "Reload (F8)": drops the paste or the pending work.
    void Reload();

    // "Clear the layer": the target becomes transparent at once, one step
    // of the history; pending work stays.
    void ClearLayer();
    // "Insert an PNG-Layer (same size)": FileName blended straight into
    // the target, one step of the history. The message to show, empty
    // when there is none. Counts as a change whatever the outcome.
    QString InsertPNG(const QString &FileName);

    // Starts pasting Bitmap over the visible part of the image, whose size
    // is View and whose top-left corner is Scroll, at the start size of
    // PasteStartSize and fully opaque; replaces a paste in progress.
    void BeginPaste(const TBitmap32 &Bitmap, QSize View, QPoint Scroll);
    // The paste's frame moved or was resized.
    void SetPasteRect(const QRectF &Rect);
    void CancelPaste();
    // Draws the paste into the working layer, stretched (nearest neighbour)
    // into its rounded rectangle with its master opacity, then Border when
    // given, and ends the paste.
    void CommitPaste(const TPasteBorder &Border);

    // Something reached the target: a commit, a clear or a PNG insert.
    // Never cleared, not by an undo either.
    bool HasChanged() const { return FChanged; }
    // The edited image, committed changes only.
    const TBitmap32 &TargetBitmap() const { return FTarget->Bitmap(); }

    // The history of the target, offered while nothing is pending or
    // pasted. An undo or redo leaves rubber mode, dropping the copy the
    // rubber took.
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();
    const TUndoHistory &History() const { return FHistory; }

private:
    TBitmapLayer *AddLayer(const TBitmap32 &Bitmap);
    TBitmapLayer *AddLayer(bool Visible);
    bool Idle() const;
    void BlendIntoTarget(const TBitmap32 &Source);
    void ReplaceTargetByWorking();
    void Remember(TUndoStep Step);
    void LeaveRubberMode();
    void DropRubberCopy();
    void EndPendingWork();

    TBitmapLayerStack FLayers;
    TBitmapLayer *FBackground = nullptr;
    TBitmapLayer *FOverlay = nullptr;
    TBitmapLayer *FTarget = nullptr;
    TBitmapLayer *FWorking = nullptr;
    TBitmapLayer *FPathMarkers = nullptr;
    std::optional<TPasteLayer> FPaste;
    TColorSlots FColors;
    TUndoHistory FHistory;
    bool FChanged = false;
    bool FPending = false;
    bool FPendingState = false;
    bool FRubberMode = false;
    bool FRubberSeed = true;
    bool FRubberDown = false;
    bool FLayerMouseEvents = false;
};
