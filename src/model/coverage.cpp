#include "coverage.h"

#include "bitmap32.h"
#include "blend.h"

TCoverageMask::TCoverageMask(const QRect &Area) : FArea(Area)
{
    if (FArea.isEmpty())
        return;
    FImage = QImage(FArea.size(), QImage::Format_Alpha8);
    FImage.fill(0);
}

void TCoverageMask::BlendSolid(TBitmap32 &Target, QRgb Color) const
{
    const uint32_t Alpha = qAlpha(Color);
    for (int Y = 0; Y < FImage.height(); ++Y) {
        const uchar *Coverage = FImage.constScanLine(Y);
        QRgb *Row = reinterpret_cast<QRgb *>(Target.Image().scanLine(FArea.top() + Y)) + FArea.left();
        for (int X = 0; X < FImage.width(); ++X) {
            const uint32_t Fa = MulAlpha(Alpha, Coverage[X]);
            if (Fa != 0)
                Row[X] = BlendPixel(Color, Row[X], Fa);
        }
    }
}
