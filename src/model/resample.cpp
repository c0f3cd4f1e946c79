#include "resample.h"

#include "blend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Where one coordinate of a sampling point falls: between the source pixels
// Low and High (the same pixel at the border, and for nearest sampling),
// with High weighted Frac / 256.
struct TTap
{
    int Low;
    int High;
    uint32_t Frac;
};

// Pos is a source coordinate; the pixel centres around it get the weights.
TTap BilinearTap(double Pos, int Size)
{
    const double Centred = Pos - 0.5;
    const double Floor = std::floor(Centred);
    const int Low = int(Floor);
    return { std::clamp(Low, 0, Size - 1), std::clamp(Low + 1, 0, Size - 1),
        uint32_t(std::lround((Centred - Floor) * 256)) };
}

// Destination pixel Offset of DestSize, stretched from SourceSize: its
// centre maps to (Offset + 0.5) * SourceSize / DestSize. Nearest sampling
// takes the pixel under that point, in exact integer arithmetic.
TTap StretchTap(int Offset, int DestSize, int SourceSize, TSampling Sampling)
{
    if (Sampling == TSampling::smBilinear)
        return BilinearTap((Offset + 0.5) * SourceSize / DestSize, SourceSize);
    const int Index = int((2 * int64_t(Offset) + 1) * SourceSize / (2 * int64_t(DestSize)));
    return { Index, Index, 0 };
}

uint32_t RoundedQuotient(uint64_t Dividend, uint64_t Divisor)
{
    return uint32_t((Dividend + Divisor / 2) / Divisor);
}

// The weighted mean of four pixels of one alpha, Weights summing to 65536.
QRgb MixEqualAlpha(const QRgb (&Pixels)[4], const uint32_t (&Weights)[4])
{
    uint32_t Red = 32768, Green = 32768, Blue = 32768;
    for (int I = 0; I < 4; ++I) {
        Red += Weights[I] * qRed(Pixels[I]);
        Green += Weights[I] * qGreen(Pixels[I]);
        Blue += Weights[I] * qBlue(Pixels[I]);
    }
    return qAlpha(Pixels[0]) ? qRgba(Red >> 16, Green >> 16, Blue >> 16, qAlpha(Pixels[0])) : 0;
}

// The mean of four pixels by Weights (summing to 65536), each colour also
// weighted by its alpha. When all four alphas are equal that is the plain
// weighted mean, which needs no division and rounds to the same value.
QRgb MixWeighted(const QRgb (&Pixels)[4], const uint32_t (&Weights)[4])
{
    const int A = qAlpha(Pixels[0]);
    if (A == qAlpha(Pixels[1]) && A == qAlpha(Pixels[2]) && A == qAlpha(Pixels[3]))
        return MixEqualAlpha(Pixels, Weights);
    uint64_t Alpha = 0, Red = 0, Green = 0, Blue = 0;
    for (int I = 0; I < 4; ++I) {
        const uint64_t Weight = uint64_t(Weights[I]) * qAlpha(Pixels[I]);
        Alpha += Weight;
        Red += Weight * qRed(Pixels[I]);
        Green += Weight * qGreen(Pixels[I]);
        Blue += Weight * qBlue(Pixels[I]);
    }
    if (Alpha < 32768)
        return 0;
    return qRgba(RoundedQuotient(Red, Alpha), RoundedQuotient(Green, Alpha), RoundedQuotient(Blue, Alpha),
        RoundedQuotient(Alpha, 65536));
}

const QRgb *SourceRow(const QImage &Source, int Y)
{
    return reinterpret_cast<const QRgb *>(Source.constScanLine(Y));
}

// Top and Bottom are the source rows of the vertical tap, whose weight for
// Bottom is BottomFrac / 256.
QRgb SampleBilinear(const QRgb *Top, const QRgb *Bottom, const TTap &X, uint32_t BottomFrac)
{
    const QRgb Pixels[4] = { Top[X.Low], Top[X.High], Bottom[X.Low], Bottom[X.High] };
    const uint32_t TopFrac = 256 - BottomFrac;
    const uint32_t Weights[4]
        = { (256 - X.Frac) * TopFrac, X.Frac * TopFrac, (256 - X.Frac) * BottomFrac, X.Frac * BottomFrac };
    return MixWeighted(Pixels, Weights);
}

void SampleRow(
    const QImage &Source, const std::vector<TTap> &Columns, const TTap &Row, TSampling Sampling, QRgb *Samples)
{
    const QRgb *Top = SourceRow(Source, Row.Low);
    const QRgb *Bottom = SourceRow(Source, Row.High);
    if (Sampling == TSampling::smNearest) {
        for (size_t I = 0; I < Columns.size(); ++I)
            Samples[I] = Top[Columns[I].Low];
        return;
    }
    for (size_t I = 0; I < Columns.size(); ++I)
        Samples[I] = SampleBilinear(Top, Bottom, Columns[I], Row.Frac);
}

// The same projective map with its homogeneous scale chosen so that the
// centre of the source has w > 0: then a point mapped back with w <= 0 lies
// beyond the horizon and shows nothing.
QTransform FacingForward(const QTransform &Transform, const QSize &SourceSize)
{
    const qreal W
        = Transform.m13() * SourceSize.width() / 2 + Transform.m23() * SourceSize.height() / 2 + Transform.m33();
    if (W >= 0)
        return Transform;
    return QTransform(-Transform.m11(), -Transform.m12(), -Transform.m13(), -Transform.m21(), -Transform.m22(),
        -Transform.m23(), -Transform.m31(), -Transform.m32(), -Transform.m33());
}

// Source sampled at the point that Inverse maps (X, Y) to.
QRgb SampleBack(const QImage &Source, const QTransform &Inverse, double X, double Y)
{
    const double W = Inverse.m13() * X + Inverse.m23() * Y + Inverse.m33();
    if (!(W > 0))
        return 0;
    const double U = (Inverse.m11() * X + Inverse.m21() * Y + Inverse.m31()) / W;
    const double V = (Inverse.m12() * X + Inverse.m22() * Y + Inverse.m32()) / W;
    if (!(U >= 0 && U < Source.width() && V >= 0 && V < Source.height()))
        return 0;
    const TTap Row = BilinearTap(V, Source.height());
    return SampleBilinear(
        SourceRow(Source, Row.Low), SourceRow(Source, Row.High), BilinearTap(U, Source.width()), Row.Frac);
}

} // namespace

void StretchDraw(TBitmap32 &Target, const QRect &DestRect, const TBitmap32 &Source, TSampling Sampling, int MasterAlpha)
{
    const QRect Area = DestRect.intersected(Target.BoundsRect());
    if (Area.isEmpty() || Source.Empty() || MasterAlpha <= 0)
        return;
    std::vector<TTap> Columns;
    for (int X = Area.left(); X <= Area.right(); ++X)
        Columns.push_back(StretchTap(X - DestRect.left(), DestRect.width(), Source.Width(), Sampling));
    std::vector<QRgb> Samples(Columns.size());
    const QImage Pixels = Source.Image();
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y) {
        const TTap Row = StretchTap(Y - DestRect.top(), DestRect.height(), Source.Height(), Sampling);
        SampleRow(Pixels, Columns, Row, Sampling, Samples.data());
        Target.DrawPixels(Area.left(), Y, Samples.data(), Area.width(), Source.DrawMode, MasterAlpha);
    }
}

TBitmap32 TransformBitmap(const TBitmap32 &Source, const QTransform &Transform, const QSize &Size)
{
    TBitmap32 Result(Size.width(), Size.height());
    Result.DrawMode = Source.DrawMode;
    bool Invertible = false;
    const QTransform Inverse = FacingForward(Transform, QSize(Source.Width(), Source.Height())).inverted(&Invertible);
    if (!Invertible || Source.Empty() || Result.Empty())
        return Result;
    const QImage Pixels = Source.Image();
    std::vector<QRgb> Row(size_t(Result.Width()));
    for (int Y = 0; Y < Result.Height(); ++Y) {
        for (int X = 0; X < Result.Width(); ++X)
            Row[size_t(X)] = SampleBack(Pixels, Inverse, X + 0.5, Y + 0.5);
        Result.DrawPixels(0, Y, Row.data(), Result.Width(), TDrawMode::dmOpaque);
    }
    return Result;
}
