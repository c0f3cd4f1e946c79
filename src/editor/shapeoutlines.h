#pragma once

#include <QPointF>
#include <QPolygonF>

// The closed outlines that the circle and rectangle tools and the border of
// pasted pictures give the line object, as polylines (the closing segment
// from the last point back to the first implied). Arcs are cubic Bézier
// curves flattened to within a tenth of a pixel.

// The ellipse filling the rectangle of the corners A and B (in any order):
// four arcs starting at the middle of the right side, running over the top,
// the left side and the bottom back to it. A rectangle at most half a pixel
// wide and high gives its centre alone.
QPolygonF EllipseOutline(const QPointF &A, const QPointF &B);

// The rectangle from TopLeft to BottomRight with rounded corners of
// Percentage (clamped to 5 ... 90): the corner radii dx = Percentage / 200 ×
// width and dy likewise of the height, each then raised to the other (dx at
// most 0.45 × width, dy at most 0.45 × height). Quarter ellipses at the
// bottom left, bottom right, top right and top left, in this order, joined by
// the straight sides.
QPolygonF RoundedRectOutline(const QPointF &TopLeft, const QPointF &BottomRight, qreal Percentage);

// The Percentage the rectangle tool, "kivo-cli draw --rect" and the border
// of pasted pictures ask for, raised by the outline to its least, 5.
constexpr qreal RectangleToolRounding = 1;
