/*
 * Draws a disc with a text over it and reports the touched area.
 */
#include "numberstampdrawing.h"

#include "model/bitmap32.h"
#include "model/rasterpath.h"

#include <QPainterPath>

QRect DrawNumberStamp(TBitmap32 &Working, QPoint At, int PenSize, const QString &Text, QRgb DiscColor, QRgb TextColor)
{
    const int Radius = 2 * PenSize;
    // Integer division: pen size 7 gives radius 14 and a centre 3 pixels up and left of At.
    const QPointF Centre = At - QPoint(PenSize / 2, PenSize / 2);
    QPainterPath Disc;
    Disc.addEllipse(Centre, Radius, Radius);
    FillPath(Working, Disc, DiscColor);

    // Must precede both RenderText and TextExtent, so that the box is measured in the size drawn.
    Working.Font.setPointSize(Radius);
    const QPoint TextCorner = At - QPoint(Radius, Radius);
    Working.RenderText(TextCorner.x(), TextCorner.y(), Text, TextColor);

    const QRect TextBox(TextCorner, Working.TextExtent(Text));
    return (Disc.boundingRect().toAlignedRect() | TextBox).intersected(Working.BoundsRect());
}
