/*
 * Computes sizes and positions along the strip with one branch per direction. A caller places a
 * thumbnail at End with ThumbnailRect and gets the next End from EndOfThumbnail.
 */
#include "thumbnaillayout.h"

#include <cmath>

namespace {

constexpr int SeparatorWidth = 2;

int ScaledSide(int Side, int Target, int Reference)
{
    // The product is taken in 64 bits so that large sides cannot overflow an int. A 400 x 300
    // picture at width 150 gives 300 * 150 / 400 = 112.5, rounded to 112.
    return RoundTiesToEven(double(qint64(Side) * Target) / Reference);
}

} // namespace

int RoundTiesToEven(double Value)
{
    // The default floating-point rounding mode rounds to nearest, ties to even.
    return int(std::lrint(Value));
}

QSize ThumbnailSize(TAusrichtung Ausrichtung, QSize Source, int Width, int Height)
{
    if (Ausrichtung == TAusrichtung::vertical)
        return { Width, ScaledSide(Source.height(), Width, Source.width()) };
    return { ScaledSide(Source.width(), Height, Source.height()), Height };
}

QRect ThumbnailRect(TAusrichtung Ausrichtung, int End, QSize Thumbnail)
{
    if (Ausrichtung == TAusrichtung::vertical)
        return { QPoint(0, End), Thumbnail };
    return { QPoint(End, 0), Thumbnail };
}

int EndOfThumbnail(TAusrichtung Ausrichtung, const QRect &Rect)
{
    return Ausrichtung == TAusrichtung::vertical ? Rect.top() + Rect.height() : Rect.left() + Rect.width();
}

QRect SeparatorRect(TAusrichtung Ausrichtung, const QRect &Rect, QSize Control)
{
    if (Ausrichtung == TAusrichtung::vertical)
        return { 0, Rect.top(), Control.width(), SeparatorWidth };
    return { Rect.left(), 0, SeparatorWidth, Control.height() };
}
