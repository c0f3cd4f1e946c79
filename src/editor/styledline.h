#pragma once

#include <QPointF>
#include <QRgb>

class TBitmap32;
class TLineObject;
struct TLineStyleSettings;

// Draws Line into the working layer in the style Settings choose, by the
// blend rule, with C1 and C2 the draw colours 1 and 2 and Pattern the loaded
// pattern picture (may be empty). First Line's end arrow is set: on with the
// arrow size and C1 when "Arrow" is checked, off otherwise; Line's points
// stay as they are. The passes, in drawing order, each ending with the
// arrow head (p the pen size):
// - "Normal 1 Color": plain stroke p in C1; with the middle line, plain
//   stroke Round(p × percentage / 100) + 1 in C2.
// - "Stipple": with the outer line, plain stroke (p div 2) × 3 in the colour
//   that is not the middle-line colour; dashes and gaps of the stipple count
//   n, n of them in the list, p wide, filled with C1 and edged in C2; with
//   the middle line, plain stroke Round(p × percentage / 100) + 1 in the
//   middle-line colour.
// - "Pattern": pattern stroke p; with the outline, the outer edge of that
//   stroke, closed, as a plain stroke 3 in C2, the arrow head drawn again
//   over it.
// - "Gradient 2-Colors": gradient stroke p div 2 from C2 to C1 along
//   GradientAngle, C2's alpha 0 with "Anfang transparent", C1's with "Ende
//   transparent"; the arrow keeps C1 as given.
// Round rounds halves to even. Settings out of their controls' ranges are
// clamped first.
void DrawStyledLine(TBitmap32 &WorkingLayer, TLineObject &Line, const TLineStyleSettings &Settings, QRgb C1, QRgb C2,
    const TBitmap32 &Pattern);

// Makes Line the open line of exactly the points A and B, then draws it as
// DrawStyledLine does.
void DrawLineBetween(TBitmap32 &WorkingLayer, TLineObject &Line, const QPointF &A, const QPointF &B,
    const TLineStyleSettings &Settings, QRgb C1, QRgb C2, const TBitmap32 &Pattern);

// The gradient direction of Line in whole degrees (halves to even),
// anticlockwise from the positive x axis with y pointing down: for a line of
// exactly two points the direction from the first to the second (0 to the
// right, 90 up, -90 down, -180 to the left; the lower half negative), 90 for
// any other line.
int GradientAngle(const TLineObject &Line);
