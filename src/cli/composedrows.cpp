/*
 * Reads through constScanLine, which never detaches a shared image's pixels.
 */
#include "composedrows.h"

#include "model/bitmap32.h"

const QRgb *ComposedRow(const TBitmap32 &Map, int Y)
{
    return reinterpret_cast<const QRgb *>(Map.WholePicture().constScanLine(Y));
}
