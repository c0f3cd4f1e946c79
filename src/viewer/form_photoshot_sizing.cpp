/*
 * Pure size arithmetic: one side is fitted first and the other follows from the aspect ratio; only
 * when that overshoots its limit is the fit redone from the other side.
 */
#include "form_photoshot_sizing.h"

#include <algorithm>
#include <cmath>

namespace {

// Numerator * Factor / Denominator rounded to nearest, ties to even (the
// default floating-point rounding mode).
int RoundedRatio(int Factor, int Numerator, int Denominator)
{
    // The product is formed in double, so large sides cannot overflow int.
    return int(std::nearbyint(double(Factor) * Numerator / Denominator));
}

QSize ByHeight(QSize Picture, int Height)
{
    return { RoundedRatio(Height, Picture.width(), Picture.height()), Height };
}

QSize ByWidth(QSize Picture, int Width)
{
    return { Width, RoundedRatio(Width, Picture.height(), Picture.width()) };
}

int DefaultWhenSmall(int Max, int ScreenSide)
{
    return Max < 100 ? ScreenSide / 2 : Max;
}

} // namespace

QPoint PhotoshotMaxima(int MaxWidth, int MaxHeight, QSize ScreenSize)
{
    return { DefaultWhenSmall(MaxWidth, ScreenSize.width()), DefaultWhenSmall(MaxHeight, ScreenSize.height()) };
}

QSize PhotoshotPictureArea(QSize Picture, QPoint Max)
{
    // Also keeps a zero side out of the divisions below.
    if (Picture.isEmpty())
        return { 0, 0 };
    if (Picture.width() < Picture.height()) {
        const QSize Area = ByHeight(Picture, std::min(Picture.height(), Max.y()));
        return Area.width() > Max.x() ? ByWidth(Picture, Max.x()) : Area;
    }
    const QSize Area = ByWidth(Picture, std::min(Picture.width(), Max.x()));
    // 3000 × 2000 within 800 × 500: the width gives 800 × 533, too high, so the height gives 750 ×
    // 500.
    return Area.height() > Max.y() ? ByHeight(Picture, Max.y()) : Area;
}
