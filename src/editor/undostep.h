#pragma once

#include "model/bitmap32.h"

#include <QImage>
#include <QRect>

#include <vector>

// One change of the edited image that can be taken back: the cells of the
// image's grid (squares of TBitmap32::TileSize) that the change altered,
// each with the pixels the image does not show now. Before an undo those
// are the pixels from before the change, after it the ones the change made;
// Swap exchanges them with the image's, so the same step undoes and redoes.
// A cell that was (or becomes) fully transparent costs no pixels.
class TUndoStep
{
public:
    // Remembers Image's cells that meet Areas, ahead of a change that does
    // not reach outside them.
    static TUndoStep Before(const TBitmap32 &Image, const std::vector<QRect> &Areas);
    // The cells meeting Areas where Image and Replacement (of the same size)
    // differ, with Image's pixels: for replacing Image by Replacement.
    // Cells whose pixels the two share are passed over at once.
    static TUndoStep Between(const TBitmap32 &Image, const TBitmap32 &Replacement, const std::vector<QRect> &Areas);

    // Forgets the cells that Image, changed, shows as they were remembered.
    void DropUnchanged(const TBitmap32 &Image);

    bool Empty() const { return FCells.empty(); }
    // The memory the remembered pixels take.
    qint64 Bytes() const;
    // The rectangle around every remembered cell.
    QRect Bounds() const;

    // Puts the remembered pixels into Image and remembers Image's instead.
    void Swap(TBitmap32 &Image);

private:
    struct TCell
    {
        QRect Area;
        QImage Pixels; // null when they are all transparent
    };

    std::vector<TCell> FCells;
};
