#pragma once

#include "model/bitmap32.h"

#include <QSize>

// The picture the symbol library hands to the layer editor: the chosen
// symbol turned and sized as the library's two gauges say.

// The size of the preview of a symbol of Symbol pixels at Percent: the box
// Symbol * Percent / 100, each side rounded half to even, is filled keeping
// the symbol's proportions, and each side of the result is rounded up.
// 0 by 0 when the symbol or the box is empty.
QSize PreviewSize(QSize Symbol, int Percent);

// Symbol turned by Angle degrees about its centre, positive angles counter-
// clockwise on the screen, cut to the symbol's own frame (uncovered corners
// transparent), then stretched to PreviewSize. Both steps sample bilinear.
// Empty when the symbol is, or when the result would not fit in memory.
TBitmap32 RenderPreview(const TBitmap32 &Symbol, int Angle, int Percent);

// The rotation the turn button goes to from Position (0 to 359): 45 degrees
// back from a multiple of 90 (0 wraps to 315), otherwise back to the
// multiple of 90 below. Repeated turns walk 0, 315, 270, ..., 45, 0.
int TurnLeftPosition(int Position);
