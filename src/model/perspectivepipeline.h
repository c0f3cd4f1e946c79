#pragma once

#include "bitmap32.h"

#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QStringList>

// The perspective view's picture: a part of a picture, turned so that a
// chosen compass direction points up, scaled and tilted like a plane seen at
// a slant. It is the result of four steps, each drawing its input into an
// output that starts transparent:
//  2. the selection copied 1:1 into an output of its size;
//  3. turned about its centre by the orientation times 90 degrees
//     counter-clockwise, into an output of the same size (a quarter turn of
//     a non-square picture cuts its long sides and leaves transparent
//     margins);
//  4. scaled by the "Scale" position / 100 into round(width * s) x
//     round(height * s);
//  5. its corners drawn onto the quadrilateral (e, e), (width - e, e),
//     (width, height - e), (0, height - e) of an output of its own size.
// The pipeline does the four as one mapping from each output pixel back to
// the picture, sampled once, bilinear; an output pixel whose position in any
// step's input is not finite or lies outside that input stays transparent.
// round() here rounds to the nearest integer, ties to even.

// A size computed in 64 bits: a step's output may hold more pixels than an
// int counts.
struct TSize64
{
    qint64 Width = 0;
    qint64 Height = 0;
    qint64 Bytes() const { return Width * Height * 4; }
    bool operator==(const TSize64 &) const = default;
};

// What the view decides the picture by.
struct TPerspectiveSettings
{
    QRectF Band; // the rubber band, in the preview control's pixels
    QSize PreviewBitmap; // the preview, drawn at the control's top-left
    int Orientation = 0; // 0 north, 1 east, 2 south, 3 west
    int ScalePosition = 180; // "Scale", 50 to 200
    int PerspPosition = 65; // "Persp.", 0 to 99
};

// The size of each step's output and what the steps take.
struct TPerspectiveSteps
{
    QRect Selection; // in picture pixels; also the turned picture's size
    double Scale = 1.0;
    TSize64 Scaled; // also the tilted picture's size
    qint64 E = 0;
};

// The preview of Picture in a control of Control: as high as the control for
// a picture of a taller shape than the control's (every portrait one), else
// as wide, the other side in proportion, rounded, at least 1. So the preview
// always fits the control.
QSize PerspectivePreviewSize(QSize Picture, QSize Control);

// The part of a picture of Picture that Band frames on a preview of
// PreviewBitmap: each edge in proportion to the preview bitmap (not to the
// control, which may be larger), rounded and kept inside the picture.
QRect SelectionOfBand(QSize Picture, const QRectF &Band, QSize PreviewBitmap);

TPerspectiveSteps PerspectiveSteps(QSize Picture, const TPerspectiveSettings &Settings);

// The quadrilateral step 5 maps the corners of a picture of Size onto,
// top-left, top-right, bottom-right, bottom-left.
QPolygonF PerspectiveCorners(TSize64 Size, qint64 E);

struct TPerspectiveResult
{
    // Empty when Problem is set.
    TBitmap32 Picture;
    // The steps' sizes as the view's diagnostic log shows them.
    QStringList Log;
    // Set when a step's output would need more than the memory allowed.
    QString Problem;
};

// The memory a picture may take: half of the machine's.
qint64 PerspectiveMemoryLimit();

// Runs the pipeline on Picture, by bands of rows on the global thread pool.
// A step whose output would take more than MemoryLimit bytes, or more
// pixels a side than a picture holds, is refused: Problem names it and
// nothing is drawn.
TPerspectiveResult RunPerspectivePipeline(
    const TBitmap32 &Picture, const TPerspectiveSettings &Settings, qint64 MemoryLimit = PerspectiveMemoryLimit());
