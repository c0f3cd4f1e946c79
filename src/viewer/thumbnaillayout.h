#pragma once

#include <QRect>
#include <QSize>

// The geometry of the thumbnail strip: thumbnails follow each other without
// gaps along the strip, each filling the strip's width (vertical strip) or
// height (horizontal strip). All values are pixels of the strip's control.

// The direction in which the thumbnails follow each other.
enum class TAusrichtung { horizonal, vertical };

// Value rounded to the nearest integer, ties to the even neighbour.
int RoundTiesToEven(double Value);

// The thumbnail size of a picture of size Source on a control of Width x
// Height: a vertical strip keeps the width and scales the height, a
// horizontal one keeps the height and scales the width. The product is
// exact, the quotient rounded ties to even. Source must not be empty.
QSize ThumbnailSize(TAusrichtung Ausrichtung, QSize Source, int Width, int Height);

// The rectangle of a thumbnail of size Thumbnail that starts at End along
// the strip.
QRect ThumbnailRect(TAusrichtung Ausrichtung, int End, QSize Thumbnail);

// Where the strip goes on after Rect.
int EndOfThumbnail(TAusrichtung Ausrichtung, const QRect &Rect);

// The white separator along Rect's leading edge: two pixels thick, across
// the whole control of size Control.
QRect SeparatorRect(TAusrichtung Ausrichtung, const QRect &Rect, QSize Control);
