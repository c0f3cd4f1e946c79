#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>

class TBitmap32;

// The number tool's stamp for a press at At with the pen size PenSize (p, at
// least 1), blended into Working over what it holds (the tool clears it
// first): a disc of radius 2p in DiscColor (the editor's draw colour 2)
// centred at At - (p div 2, p div 2), so a little up and to the left of the
// pointer, then Text (the number dialog's NrStr) anti-aliased in TextColor
// (draw colour 1) at 2p points, with the top-left corner of its box at
// At - (2p, 2p). Working's font takes that size; its face stays. Returns
// the area drawn on, clipped to Working, for the layer's change report.
QRect DrawNumberStamp(TBitmap32 &Working, QPoint At, int PenSize, const QString &Text, QRgb DiscColor, QRgb TextColor);
