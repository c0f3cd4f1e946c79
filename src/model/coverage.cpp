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

// Blends ColorAt(x, y), for bitmap pixel (x, y), into every pixel of Area
// by the colour's alpha times the pixel's coverage in Mask.
template <typename TColorAt>
void BlendCoverage(const QImage &Mask, const QRect &Area, TBitmap32 &Target, TColorAt ColorAt)
{
    for (int Y = 0; Y < Mask.height(); ++Y) {
        const uchar *Coverage = Mask.constScanLine(Y);
        QRgb *Row = reinterpret_cast<QRgb *>(Target.Image().scanLine(Area.top() + Y)) + Area.left();
        for (int X = 0; X < Mask.width(); ++X) {
            if (Coverage[X] == 0)
                continue;
            const QRgb Color = ColorAt(Area.left() + X, Area.top() + Y);
            const uint32_t Fa = MulAlpha(qAlpha(Color), Coverage[X]);
            if (Fa != 0)
                Row[X] = BlendPixel(Color, Row[X], Fa);
        }
    }
}

} // namespace

QRgb TLinearGradient::ColorAt(const QPointF &Point) const
{
    const QPointF Direction = End - Start;
    const qreal LengthSquared = QPointF::dotProduct(Direction, Direction);
    if (LengthSquared == 0)
        return StartColor;
    const qreal T = std::clamp(QPointF::dotProduct(Point - Start, Direction) / LengthSquared, qreal(0), qreal(1));
    return qRgba(MixChannel(qRed(StartColor), qRed(EndColor), T), MixChannel(qGreen(StartColor), qGreen(EndColor), T),
        MixChannel(qBlue(StartColor), qBlue(EndColor), T), MixChannel(qAlpha(StartColor), qAlpha(EndColor), T));
}

TCoverageMask::TCoverageMask(const QRect &Area)
    : FArea(Area)
{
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
    if (Pattern.Empty())
        return;
    const int Width = Pattern.Width();
    const int Height = Pattern.Height();
    BlendCoverage(FImage, FArea, Target, [&Pattern, Width, Height](int X, int Y) {
        return reinterpret_cast<const QRgb *>(Pattern.Image().constScanLine(Y % Height))[X % Width];
    });
}
