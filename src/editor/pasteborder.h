#pragma once

#include <QRect>

class TBitmap32;

// The border the editor draws around a committed paste when "Draw border
// on pasted image" is checked: the rounded rectangle of the rectangle tool
// along Rect's edge, as a closed line 3 pixels wide in opaque white, centred
// on the edge, drawn into Working by the blend rule.
void DrawPasteBorder(TBitmap32 &Working, const QRect &Rect);
