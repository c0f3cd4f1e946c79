/*
 * Holds a polyline and shortens its end to make room for an arrow head. SetPoints drops repeated
 * neighbours, so that consecutive points differ; ArrowBase finds where the stroke must stop, and
 * StrokePoints and ArrowHead both use that point, so band and head meet there.
 */
#include "lineobject.h"

#include <QLineF>

#include <cmath>

void TLineObject::SetPoints(const QPolygonF &Points)
{
    FPoints.clear();
    FPoints.reserve(Points.size());
    for (const QPointF &Point : Points)
        if (FPoints.isEmpty() || FPoints.back() != Point)
            FPoints.append(Point);
}

void TLineObject::SetEndArrow(int Size, QRgb Color)
{
    FArrow = true;
    FArrowSize = Size;
    FArrowColor = Color;
}

// Needs at least two points, which HasEndArrow ensures for both callers. With (0, 0), (10, 0),
// (20, 0) and size 14 the distance is 15: the walk passes (10, 0), keeps vertex 0 and puts the
// base at (5, 0).
TLineObject::TArrowBase TLineObject::ArrowBase() const
{
    const QPointF Tip = FPoints.back();
    const qreal Distance = FArrowSize + 1.0;
    qsizetype Vertex = FPoints.size() - 2;
    qreal Along = QLineF(Tip, FPoints[Vertex]).length();
    while (Along <= Distance && Vertex > 0) {
        Along += QLineF(FPoints[Vertex], FPoints[Vertex - 1]).length();
        --Vertex;
    }
    // A line that comes back to its tip points back along its last segment.
    const QPointF Towards = (FPoints[Vertex] != Tip ? FPoints[Vertex] : FPoints[FPoints.size() - 2]) - Tip;
    return { Vertex, Tip + Towards * (Distance / std::hypot(Towards.x(), Towards.y())) };
}

QPolygonF TLineObject::StrokePoints() const
{
    if (!HasEndArrow())
        return FPoints;
    const TArrowBase Base = ArrowBase();
    QPolygonF Points = FPoints.first(Base.LastKept + 1);
    if (Points.back() != Base.Base)
        Points.append(Base.Base);
    return Points;
}

QPolygonF TLineObject::ArrowHead() const
{
    if (!HasEndArrow())
        return {};
    const QPointF Tip = FPoints.back();
    const QPointF Base = ArrowBase().Base;
    const QPointF Back = Base - Tip;
    // Dividing by the length of Back here makes Across come out s / √3 long.
    const qreal Half = FArrowSize / std::sqrt(3.0) / std::hypot(Back.x(), Back.y());
    const QPointF Across(-Back.y() * Half, Back.x() * Half);
    return { Tip, Base + Across, Base - Across };
}
