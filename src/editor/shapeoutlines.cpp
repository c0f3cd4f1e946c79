/*
 * Builds the outlines of ellipses and rounded rectangles as lists of points, by chaining flattened
 * curves and straight sides. Each outline begins with one point, and AppendCubic and AppendPoint
 * go on from the last one, so the list must not be empty when they are called. Closed finally
 * drops the last point if it has come back to the first.
 */
#include "shapeoutlines.h"

#include <algorithm>
#include <cmath>

namespace {

// Applied to the full width, twice the radius, this comes to 0.5522848 of the radius, nearly the
// same as QuarterControl.
constexpr qreal EllipseControl = 0.2761424; // of the full width and height
constexpr qreal QuarterControl = 0.5523; // of the radius
constexpr qreal FlatteningTolerance = 0.1;
constexpr qreal SinglePoint = 0.5;

// Appends the cubic Bézier arc from the polygon's last point through the
// controls C1, C2 to End, in steps short enough that no chord strays more
// than FlatteningTolerance from the curve.
void AppendCubic(QPolygonF &Points, const QPointF &C1, const QPointF &C2, const QPointF &End)
{
    // A copy, since appending may move the list's storage.
    const QPointF Start = Points.back();
    // The larger of these second differences bounds the curvature: a chord strays at most 0.75 *
    // Bend / Steps² from the curve. Solved for Steps, a Bend of 30 gives the root of 225, so 15
    // steps. Evenly spaced controls on a straight line give 0, which is raised to one step.
    const QPointF Bend1 = Start - 2 * C1 + C2;
    const QPointF Bend2 = C1 - 2 * C2 + End;
    const qreal Bend = std::max(std::hypot(Bend1.x(), Bend1.y()), std::hypot(Bend2.x(), Bend2.y()));
    const int Steps = std::max(1, int(std::ceil(std::sqrt(0.75 * Bend / FlatteningTolerance))));
    // Step 0 would repeat Start. The last step has T = 1 and gives End itself, which lets Closed
    // recognise the starting point.
    for (int Step = 1; Step <= Steps; ++Step) {
        const qreal T = qreal(Step) / Steps;
        const qreal U = 1 - T;
        Points.append(U * U * U * Start + 3 * U * U * T * C1 + 3 * U * T * T * C2 + T * T * T * End);
    }
}

// Appends End unless the outline is there already.
void AppendPoint(QPolygonF &Points, const QPointF &End)
{
    if (Points.back() != End)
        Points.append(End);
}

// The closing point repeats the first; the outline is closed anyway.
QPolygonF Closed(QPolygonF Points)
{
    if (Points.size() > 1 && Points.back() == Points.front())
        Points.removeLast();
    return Points;
}

} // namespace

QPolygonF EllipseOutline(const QPointF &A, const QPointF &B)
{
    const qreal Left = std::min(A.x(), B.x());
    const qreal Right = std::max(A.x(), B.x());
    const qreal Top = std::min(A.y(), B.y());
    const qreal Bottom = std::max(A.y(), B.y());
    const qreal Cx = (Left + Right) / 2;
    const qreal Cy = (Top + Bottom) / 2;
    // Both sides must be this small; a long, flat ellipse still gets its four arcs.
    if (Right - Left <= SinglePoint && Bottom - Top <= SinglePoint)
        return { QPointF(Cx, Cy) };
    const qreal Kw = EllipseControl * (Right - Left);
    const qreal Kh = EllipseControl * (Bottom - Top);
    QPolygonF Points { QPointF(Right, Cy) };
    // The controls lie straight above or beside the arc's ends, so neighbouring arcs meet without
    // a kink.
    AppendCubic(Points, { Right, Cy - Kh }, { Cx + Kw, Top }, { Cx, Top });
    AppendCubic(Points, { Cx - Kw, Top }, { Left, Cy - Kh }, { Left, Cy });
    AppendCubic(Points, { Left, Cy + Kh }, { Cx - Kw, Bottom }, { Cx, Bottom });
    AppendCubic(Points, { Cx + Kw, Bottom }, { Right, Cy + Kh }, { Right, Cy });
    return Closed(Points);
}

QPolygonF RoundedRectOutline(const QPointF &TopLeft, const QPointF &BottomRight, qreal Percentage)
{
    const qreal Left = TopLeft.x();
    const qreal Top = TopLeft.y();
    const qreal Right = BottomRight.x();
    const qreal Bottom = BottomRight.y();
    const qreal Width = Right - Left;
    const qreal Height = Bottom - Top;
    const qreal Share = std::clamp(Percentage, qreal(5), qreal(90)) / 200;
    qreal Dx = Share * Width;
    qreal Dy = Share * Height;
    // At most one radius is raised. For 200 × 100 at 20 percent, Dx is 20 and Dy goes from 10 to
    // 20; at a height of 20, Dy goes from 2 only to 9. The limit of 0.45 leaves a tenth of each
    // side straight.
    if (Dx < Dy)
        Dx = std::min(Dy, 0.45 * Width);
    if (Dy < Dx)
        Dy = std::min(Dx, 0.45 * Height);
    const qreal Cx = QuarterControl * Dx;
    const qreal Cy = QuarterControl * Dy;
    QPolygonF Points { QPointF(Left, Bottom - Dy) };
    AppendCubic(Points, { Left, Bottom - Dy + Cy }, { Left + Dx - Cx, Bottom }, { Left + Dx, Bottom });
    AppendPoint(Points, { Right - Dx, Bottom });
    AppendCubic(Points, { Right - Dx + Cx, Bottom }, { Right, Bottom - Dy + Cy }, { Right, Bottom - Dy });
    AppendPoint(Points, { Right, Top + Dy });
    AppendCubic(Points, { Right, Top + Dy - Cy }, { Right - Dx + Cx, Top }, { Right - Dx, Top });
    AppendPoint(Points, { Left + Dx, Top });
    AppendCubic(Points, { Left + Dx - Cx, Top }, { Left, Top + Dy - Cy }, { Left, Top + Dy });
    return Closed(Points);
}
