#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRgb>

// The line that the editor's line, circle and rectangle tools, the path
// command and the border of pasted pictures draw (see DrawStyledLine): a
// polyline in image coordinates, open with flat ends or closed all round,
// stroked with bevelled joins and filled by the non-zero rule, with an
// optional arrow head at its end. A new line is open, without points and
// without arrow.
class TLineObject
{
public:
    const QPolygonF &Points() const { return FPoints; }
    // Takes Points, leaving out every point equal to its predecessor.
    void SetPoints(const QPolygonF &Points);
    // Fewer than two points draw nothing, arrow head included.
    bool Drawable() const { return FPoints.size() >= 2; }

    bool Closed() const { return FClosed; }
    void SetClosed(bool Closed) { FClosed = Closed; }

    // The end arrow of Size (s) in Color. It shows only on an open line.
    void SetEndArrow(int Size, QRgb Color);
    void ClearEndArrow() { FArrow = false; }
    bool HasEndArrow() const { return FArrow && !FClosed && Drawable(); }
    int ArrowSize() const { return FArrowSize; }
    QRgb ArrowColor() const { return FArrowColor; }

    // The points a stroke runs through. With the end arrow, walking back
    // from the tip T (the last point) the first vertex V farther than
    // s + 1 from T along the line (the first point when none is) is kept,
    // the points after it are left out, and the stroke ends at the arrow's
    // base point B, at s + 1 from T towards V.
    QPolygonF StrokePoints() const;
    // The arrow head: the tip T and the base corners B ± (s / √3) times the
    // unit vector across the direction from T to B. Empty without arrow.
    QPolygonF ArrowHead() const;

private:
    // The index of V and the base point B, for a line with the end arrow.
    struct TArrowBase
    {
        qsizetype LastKept = 0;
        QPointF Base;
    };
    TArrowBase ArrowBase() const;

    QPolygonF FPoints;
    bool FClosed = false;
    bool FArrow = false;
    int FArrowSize = 0;
    QRgb FArrowColor = 0;
};
