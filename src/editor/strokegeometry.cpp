#include "strokegeometry.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

struct TSegment
{
    QPointF From;
    QPointF To;
};

qreal Cross(const QPointF &A, const QPointF &B)
{
    return A.x() * B.y() - A.y() * B.x();
}

// The vertices in drawing order; a closed line's last point repeats its
// first only when it was given so.
QPolygonF Vertices(const TPolyline &Line)
{
    QPolygonF Points = Line.Points;
    if (Line.Closed && Points.size() > 1 && Points.back() == Points.front())
        Points.removeLast();
    return Points;
}

// The segment from A to B moved by Offset to its left.
TSegment OffsetSegment(const QPointF &A, const QPointF &B, qreal Offset)
{
    const QPointF Direction = B - A;
    const qreal Scale = Offset / std::hypot(Direction.x(), Direction.y());
    const QPointF Shift(Direction.y() * Scale, -Direction.x() * Scale);
    return { A + Shift, B + Shift };
}

// Where Before ends and After begins: the crossing of the two offset
// segments at the inner side of a vertex, the two ends joined by a bevel
// elsewhere.
void AppendJoin(QPolygonF &Side, const TSegment &Before, const TSegment &After)
{
    if (Before.To == After.From) {
        Side.append(Before.To);
        return;
    }
    const QPointF A = Before.To - Before.From;
    const QPointF B = After.To - After.From;
    const qreal Denominator = Cross(A, B);
    if (Denominator != 0) {
        const QPointF Between = After.From - Before.From;
        const qreal T = Cross(Between, B) / Denominator;
        const qreal U = Cross(Between, A) / Denominator;
        if (T >= 0 && T <= 1 && U >= 0 && U <= 1) {
            Side.append(Before.From + A * T);
            return;
        }
    }
    Side.append(Before.To);
    Side.append(After.From);
}

qreal Area(const QPolygonF &Ring)
{
    qreal Sum = 0;
    for (qsizetype I = 0; I < Ring.size(); ++I)
        Sum += Cross(Ring[I], Ring[(I + 1) % Ring.size()]);
    return std::abs(Sum) / 2;
}

// Appends Point unless it repeats the last point.
void AppendDistinct(QPolygonF &Points, const QPointF &Point)
{
    if (Points.isEmpty() || Points.back() != Point)
        Points.append(Point);
}

// The dash lengths, negative ones as zero.
QList<qreal> DashCycle(const QList<qreal> &Lengths)
{
    QList<qreal> Cycle;
    for (const qreal Length : Lengths)
        Cycle.append(std::max(Length, qreal(0)));
    return Cycle;
}

// Walks along a polyline, handing out the dashes as the lengths end them.
// Dash and gap alternate whatever the length's place in the cycle, so a
// cycle of odd length runs twice before it repeats.
class TDashWalk
{
public:
    explicit TDashWalk(const QList<qreal> &Cycle)
        : FCycle(Cycle)
        , FLeft(Cycle.front())
    { }

    void Start(const QPointF &Point) { FDash.Points = { Point }; }

    void Segment(const QPointF &From, const QPointF &To)
    {
        const qreal Length = QLineF(From, To).length();
        qreal Position = 0;
        while (Length - Position > FLeft) {
            Position += FLeft;
            Toggle(From + (To - From) * (Position / Length));
        }
        FLeft -= Length - Position;
        if (FOn)
            AppendDistinct(FDash.Points, To);
    }

    // The dashes, the last one ending at the end of the walk when the walk
    // ends in a dash.
    std::vector<TPolyline> Finish()
    {
        if (FOn)
            Keep();
        return std::move(FDashes);
    }

    bool EndsInDash() const { return FOn; }
    int Cuts() const { return FCuts; }

private:
    void Toggle(const QPointF &Point)
    {
        ++FCuts;
        if (FOn) {
            AppendDistinct(FDash.Points, Point);
            Keep();
        } else
            FDash.Points = { Point };
        FOn = !FOn;
        FIndex = (FIndex + 1) % FCycle.size();
        FLeft = FCycle[FIndex];
    }

    void Keep()
    {
        if (FDash.Points.size() >= 2)
            FDashes.push_back(FDash);
        FDash.Points.clear();
    }

    const QList<qreal> &FCycle;
    qsizetype FIndex = 0;
    qreal FLeft;
    bool FOn = true;
    int FCuts = 0;
    TPolyline FDash;
    std::vector<TPolyline> FDashes;
};

// A dash that runs over the end of a closed line into its first dash
// becomes one dash with it.
void JoinAcrossStart(std::vector<TPolyline> &Pieces, const QPointF &Start)
{
    if (Pieces.size() < 2 || Pieces.back().Points.back() != Start)
        return;
    TPolyline Last = Pieces.back();
    Pieces.pop_back();
    for (qsizetype I = 1; I < Pieces.front().Points.size(); ++I)
        AppendDistinct(Last.Points, Pieces.front().Points[I]);
    Pieces.front() = Last;
}

} // namespace

QPolygonF OffsetSide(const TPolyline &Line, qreal Offset)
{
    const QPolygonF Points = Vertices(Line);
    const qsizetype Count = Points.size();
    if (Count < 2)
        return {};
    const qsizetype SegmentCount = Line.Closed ? Count : Count - 1;
    std::vector<TSegment> Segments;
    Segments.reserve(SegmentCount);
    for (qsizetype I = 0; I < SegmentCount; ++I)
        Segments.push_back(OffsetSegment(Points[I], Points[(I + 1) % Count], Offset));
    QPolygonF Side;
    if (Line.Closed) {
        for (qsizetype I = 0; I < SegmentCount; ++I)
            AppendJoin(Side, Segments[(I + SegmentCount - 1) % SegmentCount], Segments[I]);
        return Side;
    }
    Side.append(Segments.front().From);
    for (qsizetype I = 1; I < SegmentCount; ++I)
        AppendJoin(Side, Segments[I - 1], Segments[I]);
    Side.append(Segments.back().To);
    return Side;
}

QPolygonF OpenBandBoundary(const QPolygonF &Points, qreal Width)
{
    QPolygonF Boundary = OffsetSide({ Points, false }, Width / 2);
    const QPolygonF Right = OffsetSide({ Points, false }, -Width / 2);
    for (auto Point = Right.crbegin(); Point != Right.crend(); ++Point)
        Boundary.append(*Point);
    return Boundary;
}

QPolygonF OuterRing(const QPolygonF &Points, qreal Width)
{
    const QPolygonF Left = OffsetSide({ Points, true }, Width / 2);
    const QPolygonF Right = OffsetSide({ Points, true }, -Width / 2);
    return Area(Left) >= Area(Right) ? Left : Right;
}

std::vector<TPolyline> Dashes(const TPolyline &Line, const QList<qreal> &Lengths)
{
    const QList<qreal> Cycle = DashCycle(Lengths);
    const QPolygonF Points = Vertices(Line);
    if (Points.size() < 2 || std::all_of(Cycle.cbegin(), Cycle.cend(), [](qreal Length) { return Length == 0; }))
        return { Line };
    TDashWalk Walk(Cycle);
    Walk.Start(Points.front());
    for (qsizetype I = 1; I < Points.size(); ++I)
        Walk.Segment(Points[I - 1], Points[I]);
    if (Line.Closed)
        Walk.Segment(Points.back(), Points.front());
    const bool Whole = Walk.Cuts() == 0;
    const bool RunsOverStart = Line.Closed && Walk.EndsInDash() && Cycle.front() > 0;
    std::vector<TPolyline> Pieces = Walk.Finish();
    if (Whole)
        return { { Points, Line.Closed } };
    if (RunsOverStart)
        JoinAcrossStart(Pieces, Points.front());
    return Pieces;
}
