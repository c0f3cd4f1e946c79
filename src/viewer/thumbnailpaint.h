#pragma once

#include "thumbnaillayout.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

// The colour of a thumbnail's place while its picture is still being made
// (or could not be read).
constexpr QRgb PendingThumbnailColour = 0xff505050;

// Paints one thumbnail onto the strip's picture: Thumbnail stretched onto
// Rect (a null image paints the pending colour), Filename in white on a black
// band at Rect's top-left corner in Font (both clipped to Rect), then the
// white separator along Rect's leading edge. Everything it paints lies in
// Rect and the separator, so thumbnails may be painted in any order.
void PaintThumbnail(QImage &Picture, TAusrichtung Ausrichtung, const QRect &Rect, const QImage &Thumbnail,
    const QString &Filename, const QFont &Font);
