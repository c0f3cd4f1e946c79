/*
 * Renders path geometry into an 8-bit mask and mixes colours through that mask into a tiled
 * bitmap. The three Blend methods differ in the colour function they pass to BlendCoverage, which
 * walks the mask in runs and leaves the pixels to BlendCoverageRun. Mask positions count from the
 * area's corner, so they are shifted by it before they address the bitmap.
 */
#include "coverage.h"

#include "bitmap32.h"
#include "blend.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

int MixChannel(int From, int To, qreal T)
{
    return int(std::lround(From + (To - From) * T));
}

// Blends ColorAt(i) into Row[i] by its alpha times Coverage[i], i < Count.
template <typename TColorAt> void BlendCoverageRun(const uchar *Coverage, QRgb *Row, int Count, TColorAt ColorAt)
{
    for (int I = 0; I < Count; ++I) {
        if (Coverage[I] == 0)
            continue;
        const QRgb Color = ColorAt(I);
        // Alpha 128 under coverage 128 gives 64; a tiny product can round to 0, and the pixel is
        // then left alone.
        const uint32_t Fa = MulAlpha(qAlpha(Color), Coverage[I]);
        if (Fa != 0)
            Row[I] = BlendPixel(Color, Row[I], Fa);
    }
}

// Blends ColorAt(x, y), for bitmap pixel (x, y), into every pixel of Area
// by the colour's alpha times the pixel's coverage in Mask. Target's tiles
// are drawn on only where the mask covers something.
template <typename TColorAt>
void BlendCoverage(const QImage &Mask, const QRect &Area, TBitmap32 &Target, TColorAt ColorAt)
{
    for (int Y = 0; Y < Mask.height(); ++Y) {
        const uchar *Coverage = Mask.constScanLine(Y);
        for (int X = 0; X < Mask.width();) {
            int Count = 0;
            Target.ConstRun(Area.left() + X, Area.top() + Y, Count);
            // A run may reach past the mask's right edge, so it is cut to the rest of the row.
            Count = std::min(Count, Mask.width() - X);
            int RunCount = 0;
            // The writable run is requested only once some coverage is found. Its own count goes
            // unused: Count from ConstRun bounds the writing, so both runs must be equally long.
            if (std::any_of(Coverage + X, Coverage + X + Count, [](uchar C) { return C != 0; }))
                BlendCoverageRun(Coverage + X, Target.Run(Area.left() + X, Area.top() + Y, RunCount), Count,
                    [&ColorAt, &Area, X, Y](int I) { return ColorAt(Area.left() + X + I, Area.top() + Y); });
            X += Count;
        }
    }
}

} // namespace

QRgb TLinearGradient::ColorAt(const QPointF &Point) const
{
    const QPointF Direction = End - Start;
    const qreal LengthSquared = QPointF::dotProduct(Direction, Direction);
    // Coinciding ends would make the division below divide by zero.
    if (LengthSquared == 0)
        return StartColor;
    // Projects the point onto the line: from (0, 0) to (10, 0), the point (2.5, 7) gives 25 / 100
    // = 0.25.
    const qreal T = std::clamp(QPointF::dotProduct(Point - Start, Direction) / LengthSquared, qreal(0), qreal(1));
    return qRgba(MixChannel(qRed(StartColor), qRed(EndColor), T), MixChannel(qGreen(StartColor), qGreen(EndColor), T),
        MixChannel(qBlue(StartColor), qBlue(EndColor), T), MixChannel(qAlpha(StartColor), qAlpha(EndColor), T));
}

TCoverageMask::TCoverageMask(const QRect &Area)
    : FArea(Area)
{
    // The image stays null with height 0, so the blend loops do nothing.
    if (FArea.isEmpty())
        return;
    FImage = QImage(FArea.size(), QImage::Format_Alpha8);
    FImage.fill(0);
}

void TCoverageMask::Rasterise(const QPainterPath &Path)
{
    if (IsEmpty())
        return;
    QPainterPath Winding = Path;
    Winding.setFillRule(Qt::WindingFill);
    QPainter Painter(&FImage);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.translate(-Origin());
    // Only the alpha of white reaches the mask, and painting over earlier coverage adds to it.
    Painter.fillPath(Winding, Qt::white);
}

void TCoverageMask::BlendSolid(TBitmap32 &Target, QRgb Color) const
{
    BlendCoverage(FImage, FArea, Target, [Color](int, int) { return Color; });
}

void TCoverageMask::BlendGradient(TBitmap32 &Target, const TLinearGradient &Gradient) const
{
    BlendCoverage(
        FImage, FArea, Target, [&Gradient](int X, int Y) { return Gradient.ColorAt(QPointF(X + 0.5, Y + 0.5)); });
}

void TCoverageMask::BlendPattern(TBitmap32 &Target, const TBitmap32 &Pattern) const
{
    // Also keeps the modulo below from dividing by zero.
    if (Pattern.Empty())
        return;
    const int Width = Pattern.Width();
    const int Height = Pattern.Height();
    BlendCoverage(FImage, FArea, Target,
        [&Pattern, Width, Height](int X, int Y) { return Pattern.Pixel(X % Width, Y % Height); });
}
