/*
 * Holds done and undone steps in one deque split at FDone, with FBytes as the running total of
 * their sizes. Add cuts off the undone tail before appending; Undo and Redo move the split by one
 * and swap that step's pixels with the image's.
 */
#include "undohistory.h"

#include <utility>

TUndoHistory::TUndoHistory(qint64 MaxBytes)
    : FMaxBytes(MaxBytes)
{ }

void TUndoHistory::Add(TUndoStep Step)
{
    while (CanRedo()) {
        FBytes -= FSteps.back().Bytes();
        FSteps.pop_back();
    }
    FBytes += Step.Bytes();
    FSteps.push_back(std::move(Step));
    FDone = FSteps.size();
    KeepWithinBound();
}

QRect TUndoHistory::Undo(TBitmap32 &Image)
{
    if (!CanUndo())
        return {};
    --FDone;
    return SwapStep(FDone, Image);
}

QRect TUndoHistory::Redo(TBitmap32 &Image)
{
    if (!CanRedo())
        return {};
    ++FDone;
    return SwapStep(FDone - 1, Image);
}

// A swap can change the step's size: undoing a stroke on transparent
// pixels takes the stroke's pixels in.
QRect TUndoHistory::SwapStep(size_t Index, TBitmap32 &Image)
{
    TUndoStep &Step = FSteps[Index];
    // The old size has to come off before Swap, since Bytes() gives the new one afterwards.
    FBytes -= Step.Bytes();
    Step.Swap(Image);
    FBytes += Step.Bytes();
    // Read before trimming, which may remove this very step and leave the reference dangling.
    const QRect Changed = Step.Bounds();
    KeepWithinBound();
    return Changed;
}

void TUndoHistory::KeepWithinBound()
{
    while (FBytes > FMaxBytes && !FSteps.empty()) {
        if (FDone > 0) {
            FBytes -= FSteps.front().Bytes();
            FSteps.pop_front();
            // Removing the front shifts every index, so the split moves along.
            --FDone;
        } else {
            FBytes -= FSteps.back().Bytes();
            FSteps.pop_back();
        }
    }
}
