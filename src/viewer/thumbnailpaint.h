#pragma once

#include "thumbnaillayout.h"

#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

// The colour of a thumbnail's place while its picture is still being made,
// is not kept because it lies far from the visible part, or could not be
// read.
constexpr QRgb PendingThumbnailColour = 0xff505050;

// Paints one thumbnail of the strip with Painter (its font is used for the
// name): Thumbnail stretched onto Rect (a null image paints the pending
// colour), Filename in white on a black band at Rect's top-left corner (both
// clipped to Rect), then the white separator along Rect's leading edge,
// across the whole control of size Control. Everything it paints lies in
// Rect and the separator, so thumbnails may be painted in any order.
void PaintThumbnail(QPainter &Painter, TAusrichtung Ausrichtung, QSize Control, const QRect &Rect,
    const QImage &Thumbnail, const QString &Filename);
