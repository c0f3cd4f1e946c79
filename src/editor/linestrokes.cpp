/*
 * Turns a line object into filled outlines on a layer. The stroke functions share one course:
 * leave when the line is not drawable, build the band from StrokePoints, fill it with a colour,
 * picture, gradient or dash by dash, and draw the arrow head last so that it lies over the band.
 * Angles become unit vectors, along which the gradient's extent is measured.
 */
#include "linestrokes.h"

#include "lineobject.h"
#include "strokegeometry.h"

#include "model/rasterpath.h"

#include <QtMath>

#include <cmath>
#include <limits>

namespace {

constexpr QRgb HeadOutlineColor = 0xFF000000;
constexpr int SmallestHead = 4;
constexpr int AxisSnapDegrees = 5;

// The outline of the stroke of Width, to be filled.
QPainterPath Band(const TLineObject &Line, qreal Width)
{
    return StrokeOutline(Line.StrokePoints(), Line.Closed(), Width);
}

// A closed one-pixel line along Ring.
void DrawRing(TBitmap32 &Layer, const QPolygonF &Ring, QRgb Color)
{
    FillPath(Layer, StrokeOutline(Ring, true, 1), Color);
}

// The rings that bound a dash: one for an open dash, two for a closed one.
std::vector<QPolygonF> DashBoundary(const TPolyline &Dash, qreal Width)
{
    if (!Dash.Closed)
        return { OpenBandBoundary(Dash.Points, Width) };
    // A closed dash has no ends to join its two sides, so each side is a ring of its own.
    return { OffsetSide(Dash, Width / 2), OffsetSide(Dash, -Width / 2) };
}

// The unit vector of Angle degrees, y pointing down; exactly along the
// axis near one.
QPointF GradientDirection(int Angle)
{
    // The remainder of a negative number is negative in C++, hence the added turn: -90 becomes
    // 270.
    const int Turned = (Angle % 360 + 360) % 360;
    // The nearest multiple of 90: 87 gives 90, three degrees off, and snaps; 357 gives 360, which
    // the index's % 4 takes back to the first direction.
    const int Axis = (Turned + 45) / 90 * 90;
    if (std::abs(Turned - Axis) <= AxisSnapDegrees) {
        static const QPointF AxisDirections[] = { { 1, 0 }, { 0, -1 }, { -1, 0 }, { 0, 1 } };
        return AxisDirections[Axis / 90 % 4];
    }
    // The exact table above spares the axes the rounding of cos and sin, which would leave a tiny
    // slant. The sine is negated because y points down.
    const qreal Radians = qDegreesToRadians(qreal(Turned));
    return QPointF(std::cos(Radians), -std::sin(Radians));
}

// The gradient from the rearmost to the foremost point of Stroke along
// Direction.
TLinearGradient SpanningGradient(const QPainterPath &Stroke, const QPointF &Direction, QRgb StartColor, QRgb EndColor)
{
    qreal Rear = std::numeric_limits<qreal>::max();
    qreal Front = std::numeric_limits<qreal>::lowest();
    for (int I = 0; I < Stroke.elementCount(); ++I) {
        // Direction has length 1, so the dot product is the point's distance along it from the
        // origin, and multiplying back below gives the gradient's two ends.
        const qreal Along = QPointF::dotProduct(Stroke.elementAt(I), Direction);
        Rear = std::min(Rear, Along);
        Front = std::max(Front, Along);
    }
    return { Direction * Rear, Direction * Front, StartColor, EndColor };
}

} // namespace

void PlainStroke(TBitmap32 &Layer, const TLineObject &Line, qreal Width, QRgb Color)
{
    if (!Line.Drawable())
        return;
    FillPath(Layer, Band(Line, Width), Color);
    DrawArrowHead(Layer, Line);
}

void PatternStroke(TBitmap32 &Layer, const TLineObject &Line, qreal Width, const TBitmap32 &Picture)
{
    if (!Line.Drawable())
        return;
    FillPath(Layer, Band(Line, Width), Picture);
    DrawArrowHead(Layer, Line);
}

void DashedStroke(
    TBitmap32 &Layer, const TLineObject &Line, qreal Width, const QList<qreal> &Lengths, QRgb FillColor, QRgb EdgeColor)
{
    if (!Line.Drawable())
        return;
    // Each dash is filled and outlined before the next one starts, so where dashes overlap the
    // later one covers the earlier one's edge.
    for (const TPolyline &Dash : Dashes({ Line.StrokePoints(), Line.Closed() }, Lengths)) {
        FillPath(Layer, StrokeOutline(Dash.Points, Dash.Closed, Width), FillColor);
        for (const QPolygonF &Ring : DashBoundary(Dash, Width))
            DrawRing(Layer, Ring, EdgeColor);
    }
    DrawArrowHead(Layer, Line);
}

void GradientStroke(TBitmap32 &Layer, const TLineObject &Line, qreal Width, QRgb StartColor, QRgb EndColor, int Angle)
{
    if (!Line.Drawable())
        return;
    const QPainterPath Stroke = Band(Line, Width);
    // Without elements Rear and Front would keep their extreme start values and give a meaningless
    // gradient.
    if (!Stroke.isEmpty())
        FillPath(Layer, Stroke, SpanningGradient(Stroke, GradientDirection(Angle), StartColor, EndColor));
    DrawArrowHead(Layer, Line);
}

QPolygonF OuterEdge(const TLineObject &Line, qreal Width)
{
    const QPolygonF Points = Line.StrokePoints();
    // Even a drawable line can leave a single stroke point: from (0, 0) to (10, 0) with arrow size
    // 9 the base falls on the first point.
    if (Points.size() < 2)
        return {};
    return Line.Closed() ? OuterRing(Points, Width) : OpenBandBoundary(Points, Width);
}

void DrawArrowHead(TBitmap32 &Layer, const TLineObject &Line)
{
    if (!Line.HasEndArrow() || Line.ArrowSize() < SmallestHead)
        return;
    const QPolygonF Head = Line.ArrowHead();
    QPainterPath Triangle;
    Triangle.addPolygon(Head);
    // Closing the subpath is only needed for the triangle; DrawRing treats its points as closed
    // anyway.
    Triangle.closeSubpath();
    FillPath(Layer, Triangle, Line.ArrowColor());
    DrawRing(Layer, Head, HeadOutlineColor);
}
