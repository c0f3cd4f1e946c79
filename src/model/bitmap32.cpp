#include "bitmap32.h"

#include "blend.h"
#include "coverage.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// The part of Bounds covered by Left <= x < Right, Top <= y < Bottom,
// computed in 64 bits: positions far outside the map (up to the ends of the
// 32-bit range, plus an extent) clip without overflow.
QRect ClippedArea(const QRect &Bounds, qint64 Left, qint64 Top, qint64 Right, qint64 Bottom)
{
    Left = std::max<qint64>(Left, Bounds.left());
    Top = std::max<qint64>(Top, Bounds.top());
    Right = std::min<qint64>(Right, qint64(Bounds.right()) + 1);
    Bottom = std::min<qint64>(Bottom, qint64(Bounds.bottom()) + 1);
    if (Left >= Right || Top >= Bottom)
        return {};
    return QRect(int(Left), int(Top), int(Right - Left), int(Bottom - Top));
}

} // namespace

TBitmap32::TBitmap32(int Width, int Height)
{
    SetSize(Width, Height);
}

void TBitmap32::SetSize(int Width, int Height)
{
    FImage = Width > 0 && Height > 0 ? QImage(Width, Height, QImage::Format_ARGB32) : QImage();
    Clear();
}

void TBitmap32::Clear(QRgb Color)
{
    if (!FImage.isNull())
        FImage.fill(Color);
}

void TBitmap32::Assign(const QImage &Image)
{
    FImage = Image.convertToFormat(QImage::Format_ARGB32);
}

QRgb TBitmap32::Pixel(int X, int Y) const
{
    return FImage.valid(X, Y) ? reinterpret_cast<const QRgb *>(FImage.constScanLine(Y))[X] : 0;
}

void TBitmap32::SetPixel(int X, int Y, QRgb Color)
{
    if (FImage.valid(X, Y))
        reinterpret_cast<QRgb *>(FImage.scanLine(Y))[X] = Color;
}

void TBitmap32::BlendPixelAt(int X, int Y, QRgb Color, int Coverage)
{
    if (!FImage.valid(X, Y))
        return;
    QRgb &Dest = reinterpret_cast<QRgb *>(FImage.scanLine(Y))[X];
    Dest = BlendPixel(Color, Dest, MulAlpha(qAlpha(Color), uint32_t(Coverage)));
}

void TBitmap32::FillRect(int X1, int Y1, int X2, int Y2, QRgb Color)
{
    const QRect Area = ClippedArea(FImage.rect(), X1, Y1, X2, Y2);
    const uint32_t Fa = qAlpha(Color);
    if (Area.isEmpty() || Fa == 0)
        return;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y) {
        QRgb *Row = reinterpret_cast<QRgb *>(FImage.scanLine(Y));
        for (int X = Area.left(); X <= Area.right(); ++X)
            Row[X] = BlendPixel(Color, Row[X], Fa);
    }
}

void TBitmap32::Line(int X1, int Y1, int X2, int Y2, QRgb Color)
{
    if (ClippedArea(FImage.rect(), std::min(X1, X2), std::min(Y1, Y2), qint64(std::max(X1, X2)) + 1,
            qint64(std::max(Y1, Y2)) + 1)
            .isEmpty())
        return;
    // Bresenham in 64 bits: every pixel of the line once, end points included.
    qint64 X = X1, Y = Y1;
    const qint64 DX = std::abs(qint64(X2) - X1);
    const qint64 DY = -std::abs(qint64(Y2) - Y1);
    const int SX = X1 < X2 ? 1 : -1;
    const int SY = Y1 < Y2 ? 1 : -1;
    qint64 Error = DX + DY;
    for (;;) {
        BlendPixelAt(int(X), int(Y), Color);
        if (X == X2 && Y == Y2)
            return;
        const qint64 Twice = 2 * Error;
        if (Twice >= DY) {
            Error += DY;
            X += SX;
        }
        if (Twice <= DX) {
            Error += DX;
            Y += SY;
        }
    }
}

void TBitmap32::Draw(int X, int Y, const TBitmap32 &Source, int MasterAlpha)
{
    const QRect Area = ClippedArea(FImage.rect(), X, Y, qint64(X) + Source.Width(), qint64(Y) + Source.Height());
    if (Area.isEmpty() || MasterAlpha <= 0)
        return;
    const int Count = Area.width();
    for (int Row = Area.top(); Row <= Area.bottom(); ++Row) {
        QRgb *Dest = reinterpret_cast<QRgb *>(FImage.scanLine(Row)) + Area.left();
        const QRgb *From = reinterpret_cast<const QRgb *>(Source.FImage.constScanLine(Row - Y)) + (Area.left() - X);
        if (Source.DrawMode == TDrawMode::dmOpaque)
            std::copy(From, From + Count, Dest);
        else
            BlendRow(Dest, From, Count, uint32_t(std::min(MasterAlpha, 255)));
    }
}

QSize TBitmap32::TextExtent(const QString &Text) const
{
    const QFontMetrics Metrics(Font);
    return QSize(Metrics.horizontalAdvance(Text), Metrics.height());
}

void TBitmap32::RenderText(int X, int Y, const QString &Text, QRgb Color)
{
    const QSize Extent = TextExtent(Text);
    TCoverageMask Mask(ClippedArea(FImage.rect(), X, Y, qint64(X) + Extent.width(), qint64(Y) + Extent.height()));
    if (Mask.IsEmpty())
        return;
    QPainter Painter(&Mask.Image());
    Painter.translate(-Mask.Origin());
    Painter.setFont(Font);
    Painter.setPen(Qt::white);
    Painter.drawText(QRect(QPoint(X, Y), Extent), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
    Painter.end();
    Mask.BlendSolid(*this, Color);
}
