#pragma once

#include "bitmap32.h"
#include "coverage.h"

#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRgb>

#include <variant>

// What a filled shape is painted with: one colour, a linear gradient, or a
// pattern picture tiled from the bitmap's origin (see TCoverageMask).
using TFillStyle = std::variant<QRgb, TLinearGradient, TBitmap32>;

// Fills Path (bitmap coordinates) into Target, anti-aliased, by the non-zero
// rule: Qt rasterises it into a coverage mask over the path's bounding
// rectangle clipped to Target, and each covered pixel is blended with the
// style's colour by that colour's alpha times the coverage.
void FillPath(TBitmap32 &Target, const QPainterPath &Path, const TFillStyle &Style);

// The outline of a stroke of Width pixels along Path, to be filled by the
// non-zero rule: each segment offset by Width / 2 to both sides, bevelled
// joins, open ends cut flat exactly at their end points, closed subpaths
// stroked all round. Dashes, when not empty, lists the lengths in pixels of
// dash, gap, dash, ... measured along the path, starting with a dash; a list
// of odd length is used twice in a row; each dash ends flat. At most 32
// lengths (after doubling) count, as Qt's dasher ignores the rest. A Width of
// zero or less gives an empty outline.
QPainterPath StrokeOutline(const QPainterPath &Path, qreal Width, const QList<qreal> &Dashes = {});
// The same along the polyline Points, closed from the last point back to the
// first when Closed is set.
QPainterPath StrokeOutline(const QPolygonF &Points, bool Closed, qreal Width, const QList<qreal> &Dashes = {});
