#pragma once

#include "undostep.h"

#include <deque>

// The steps of the edited image that can be undone and redone, oldest
// first, within a bound of memory: when their pixels take more than
// MaxBytes, the oldest steps go, and then, when that is not enough, the
// undone steps furthest ahead.
class TUndoHistory
{
public:
    explicit TUndoHistory(qint64 MaxBytes);

    // Step becomes the latest done step; the undone ones are dropped.
    void Add(TUndoStep Step);

    bool CanUndo() const { return FDone > 0; }
    bool CanRedo() const { return FDone < FSteps.size(); }
    int UndoCount() const { return int(FDone); }
    int RedoCount() const { return int(FSteps.size() - FDone); }
    qint64 Bytes() const { return FBytes; }

    // Takes back the latest done step on Image, or puts back the first
    // undone one; returns the area that changed, empty when there was
    // nothing to do.
    QRect Undo(TBitmap32 &Image);
    QRect Redo(TBitmap32 &Image);

private:
    QRect SwapStep(size_t Index, TBitmap32 &Image);
    void KeepWithinBound();

    qint64 FMaxBytes;
    qint64 FBytes = 0;
    std::deque<TUndoStep> FSteps;
    size_t FDone = 0; // the first FDone steps are done, the others undone
};
