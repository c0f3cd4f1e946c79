#pragma once

#include <QList>
#include <QPolygonF>
#include <QRgb>

class TBitmap32;
class TLineObject;

// The stroke primitives of the line styles. Each strokes the line object
// into Layer with Width: every segment offset by Width / 2 to both sides,
// bevelled joins, an open line cut flat at its ends (at the arrow's base
// when it has an end arrow, see TLineObject::StrokePoints), a closed line
// stroked all round; filled anti-aliased by the non-zero rule and mixed in
// by the blend rule. Each ends with the line's arrow head. A line of fewer
// than two points draws nothing.

// The stroke in Color.
void PlainStroke(TBitmap32 &Layer, const TLineObject &Line, qreal Width, QRgb Color);

// The stroke filled with Picture tiled from the layer's origin, each pixel
// taking the picture's colour and alpha at (x mod width, y mod height). An
// empty picture fills nothing.
void PatternStroke(TBitmap32 &Layer, const TLineObject &Line, qreal Width, const TBitmap32 &Picture);

// The line cut into dashes by Lengths (see Dashes in strokegeometry.h),
// each dash stroked with flat ends, filled with FillColor and then outlined
// by a closed one-pixel line in EdgeColor.
void DashedStroke(TBitmap32 &Layer, const TLineObject &Line, qreal Width, const QList<qreal> &Lengths, QRgb FillColor,
    QRgb EdgeColor);

// The stroke filled with a linear gradient from StartColor to EndColor,
// alpha included, along the direction Angle degrees anticlockwise from the
// positive x axis (y pointing down: 90 is upwards). The gradient spans the
// stroke's extent along that direction, StartColor at its rearmost point;
// an angle within 5 degrees of 0, 90, 180 or 270 runs exactly along that
// axis.
void GradientStroke(TBitmap32 &Layer, const TLineObject &Line, qreal Width, QRgb StartColor, QRgb EndColor, int Angle);

// The outer edge of the stroke of Width: for an open line the outline of
// the band (left side from start to end, right side back to the start),
// for a closed line the outer ring of the band.
QPolygonF OuterEdge(const TLineObject &Line, qreal Width);

// The line's arrow head, when it has one of size 4 or more: filled with
// its colour and outlined by a closed one-pixel line in opaque black.
void DrawArrowHead(TBitmap32 &Layer, const TLineObject &Line);
