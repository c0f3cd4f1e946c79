#pragma once

#include "model/bitmap32.h"

#include <QRect>
#include <QRectF>
#include <QSize>
#include <Qt>

// A picture being pasted: shown stretched into Rect (image coordinates,
// moved and sized by the frame around it), blended with its pixels' alpha
// times MasterAlpha, until it is committed into the working layer or
// dropped.
struct TPasteLayer
{
    TBitmap32 Picture; // blend mode
    QRectF Rect;
    int MasterAlpha = 255;
};

// The size a pasted picture of Picture's size starts at in a visible area
// of View's size: at most a quarter of its width and a third of its
// height, the picture's sides in proportion, each computed side rounded
// half to even.
QSize PasteStartSize(QSize Picture, QSize View);

// Rect with each of its four sides rounded to the nearest integer (half to
// even): where the pasted picture lands.
QRect RoundedPasteRect(const QRectF &Rect);

// The frame's rectangle when a handle is dragged with Ctrl held: Dragged is
// the frame as the drag made it from Before, Moved the sides the handle
// moved. Each moved side's half-size becomes its distance from Before's
// centre, at least 2, and the rectangle is rebuilt around that centre; the
// other half-size stays Before's.
QRectF SymmetricResize(const QRectF &Before, const QRectF &Dragged, Qt::Edges Moved);
