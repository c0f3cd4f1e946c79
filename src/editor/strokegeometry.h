#pragma once

#include <QList>
#include <QPolygonF>

#include <vector>

// The geometry of a stroke of the line styles, in image coordinates: the
// band of a given width along a polyline, each segment offset by half the
// width to both sides, bevelled at the outer side of a vertex and cut where
// the two offset segments cross at its inner side.

// A polyline, open or closed from its last point back to its first.
struct TPolyline
{
    QPolygonF Points;
    bool Closed = false;
};

// One side of the band: the polyline offset by Offset, to the left of its
// direction (as seen on the screen, y pointing down) for a positive Offset,
// to the right for a negative one. A closed polyline gives a ring.
QPolygonF OffsetSide(const TPolyline &Line, qreal Offset);

// The boundary of the band of Width along an open polyline, to be closed
// from its last point back to its first: the left side from start to end
// and the right side back from end to start.
QPolygonF OpenBandBoundary(const QPolygonF &Points, qreal Width);

// The outer of the two rings that bound the band of Width along a closed
// polyline: the one enclosing the larger area.
QPolygonF OuterRing(const QPolygonF &Points, qreal Width);

// Cuts Line into dashes by Lengths, in pixels along the line: dash, gap,
// dash, ..., starting with a dash at the line's start; a list of odd length
// is used twice in a row. On a closed line the lengths run on across the
// closing segment, and a dash that reaches the start joins the first dash;
// a dash that covers the whole line is the closed line itself. Lengths that
// add up to nothing give the whole line as one dash.
std::vector<TPolyline> Dashes(const TPolyline &Line, const QList<qreal> &Lengths);
