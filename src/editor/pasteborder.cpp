/*
 * Draws a rounded frame as a closed line object in the default line style.
 */
#include "pasteborder.h"

#include "lineobject.h"
#include "linestylesettings.h"
#include "shapeoutlines.h"
#include "styledline.h"

#include "model/bitmap32.h"

namespace {

constexpr int BorderWidth = 3;
constexpr QRgb BorderColor = 0xFFFFFFFF;

} // namespace

void DrawPasteBorder(TBitmap32 &Working, const QRect &Rect)
{
    // Unlike QRect's, the QRectF's bottom right lies past the last pixel: (10, 10) for a 10 by 10
    // rectangle at the origin.
    const QRectF Edge(Rect);
    TLineObject Line;
    Line.SetPoints(RoundedRectOutline(Edge.topLeft(), Edge.bottomRight(), RectangleToolRounding));
    Line.SetClosed(true);
    TLineStyleSettings Plain;
    Plain.PenSize = BorderWidth;
    DrawStyledLine(Working, Line, Plain, BorderColor, BorderColor, TBitmap32());
}
