/*
 * Computes the preview of a symbol from an angle and a percentage, and the next stop of the turn
 * button. The size is settled and checked for memory before any pixel work; then the symbol is
 * turned within its own frame and stretched. The angle therefore has no influence on the preview's
 * size.
 */
#include "piclibpreview.h"

#include "model/picturememory.h"
#include "model/resample.h"

#include <QTransform>

namespace {

// Dividend / Divisor (both positive) rounded to the nearest integer, a half
// to the even one.
qint64 RoundHalfEven(qint64 Dividend, qint64 Divisor)
{
    const qint64 Quotient = Dividend / Divisor;
    const qint64 Twice = 2 * (Dividend % Divisor);
    if (Twice > Divisor || (Twice == Divisor && Quotient % 2 != 0))
        return Quotient + 1;
    return Quotient;
}

qint64 CeilQuotient(qint64 Dividend, qint64 Divisor)
{
    return (Dividend + Divisor - 1) / Divisor;
}

TBitmap32 Turned(const TBitmap32 &Symbol, int Angle)
{
    // Full turns, 0 included, return the symbol as it is and spare it a resampling.
    if (Angle % 360 == 0)
        return Symbol;
    const qreal CentreX = Symbol.Width() / 2.0;
    const qreal CentreY = Symbol.Height() / 2.0;
    // With y downward, QTransform turns positive angles clockwise.
    const QTransform Turn = QTransform().translate(CentreX, CentreY).rotate(-Angle).translate(-CentreX, -CentreY);
    return TransformBitmap(Symbol, Turn, QSize(Symbol.Width(), Symbol.Height()));
}

} // namespace

QSize PreviewSize(QSize Symbol, int Percent)
{
    const qint64 Width = Symbol.width();
    const qint64 Height = Symbol.height();
    if (Width <= 0 || Height <= 0 || Percent <= 0)
        return QSize(0, 0);
    // Example: 100 by 33 at 50 percent gives a box of 50 by 16, since 16.5 goes to the even 16.
    // The height is the tighter side (1650 > 1600), so the width becomes 1600 / 33 rounded up and
    // the result is 49 by 16.
    const qint64 BoxWidth = RoundHalfEven(Width * Percent, 100);
    const qint64 BoxHeight = RoundHalfEven(Height * Percent, 100);
    // The factor is the smaller of BoxWidth / Width and BoxHeight / Height;
    // comparing the products keeps the sizes exact.
    if (BoxWidth * Height <= BoxHeight * Width)
        return QSize(int(BoxWidth), int(CeilQuotient(Height * BoxWidth, Width)));
    return QSize(int(CeilQuotient(Width * BoxHeight, Height)), int(BoxHeight));
}

TBitmap32 RenderPreview(const TBitmap32 &Symbol, int Angle, int Percent)
{
    const QSize Size = PreviewSize(QSize(Symbol.Width(), Symbol.Height()), Percent);
    if (Size.isEmpty() || !PictureMemoryProblem(QString(), Size).isEmpty())
        return TBitmap32();
    TBitmap32 Source = Turned(Symbol, Angle);
    Source.DrawMode = TDrawMode::dmOpaque;
    TBitmap32 Preview(Size.width(), Size.height());
    StretchDraw(Preview, Preview.BoundsRect(), Source, TSampling::smBilinear);
    return Preview;
}

int TurnLeftPosition(int Position)
{
    // Position 90 goes to 45 and 0 to 315; 100 is no multiple of 90, so the integer division takes
    // it back to 90.
    if (Position % 90 == 0)
        return Position >= 45 ? Position - 45 : Position + 315;
    return Position / 90 * 90;
}
