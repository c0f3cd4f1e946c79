#include "perspectivepipeline.h"

#include "picturememory.h"

#include <QTransform>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <vector>

namespace {

constexpr int BandRows = 16;

qint64 RoundEven(double Value)
{
    return qint64(std::nearbyint(Value));
}

QString SizeText(const QString &Step, qint64 Width, qint64 Height)
{
    return QStringLiteral("%1  Ziel-Bmp: Breite: %2, Höhe: %3").arg(Step).arg(Width).arg(Height);
}

QString EdgesText(const QString &Title, double Left, double Right, double Top, double Bottom)
{
    return QStringLiteral("%1: Left: %2, Right: %3, Top: %4, Bottom: %5")
        .arg(Title, QString::number(Left), QString::number(Right), QString::number(Top), QString::number(Bottom));
}

QStringList StepsLog(QSize Picture, const TPerspectiveSettings &Settings, const TPerspectiveSteps &Steps)
{
    const QRectF &Band = Settings.Band;
    const QRect &Sel = Steps.Selection;
    const QString Scaled = SizeText(QStringLiteral("Nach 4. Skalieren:"), Steps.Scaled.Width, Steps.Scaled.Height);
    return {
        QStringLiteral("Ausgang Image:  Src-Bmp: Breite: %1, Höhe: %2").arg(Picture.width()).arg(Picture.height()),
        QStringLiteral("Preview Image Size: Breite: %1 Höhe: %2")
            .arg(Settings.PreviewBitmap.width())
            .arg(Settings.PreviewBitmap.height()),
        EdgesText(QStringLiteral("Preview Rubberband"), Band.left(), Band.right(), Band.top(), Band.bottom()),
        EdgesText(
            QStringLiteral("Selection Src"), Sel.left(), Sel.left() + Sel.width(), Sel.top(), Sel.top() + Sel.height()),
        SizeText(QStringLiteral("Nach 2. Teilbereich übernehmen:"), Sel.width(), Sel.height()),
        SizeText(QStringLiteral("Nach 3. rotieren:"), Sel.width(), Sel.height()),
        Scaled + QStringLiteral("; Skalierung: ") + QString::number(Steps.Scale),
        SizeText(QStringLiteral("Nach 5. Perspektive:"), Steps.Scaled.Width, Steps.Scaled.Height),
    };
}

QString SizeProblem(TSize64 Size, qint64 MemoryLimit)
{
    constexpr qint64 MaxSide = std::numeric_limits<int>::max() / 4;
    if (Size.Width <= MaxSide && Size.Height <= MaxSide && Size.Bytes() <= MemoryLimit)
        return {};
    const double GB = double(qint64(1) << 30);
    return QStringLiteral("The perspective picture would be %1 × %2 pixels and need %3 GB of memory, more than "
                          "the %4 GB a picture may take. The picture shown is kept.")
        .arg(Size.Width)
        .arg(Size.Height)
        .arg(QString::number(double(Size.Bytes()) / GB, 'f', 1), QString::number(double(MemoryLimit) / GB, 'f', 1));
}

// The projective map of step 5 from its output back to its input, with its
// homogeneous scale chosen so that the input's centre has w > 0: an output
// point that maps back with w <= 0 lies beyond the horizon. Not invertible
// when the corners coincide or three of them lie on one line.
bool PerspectiveInverse(TSize64 Size, qint64 E, QTransform &Inverse)
{
    const double W = double(Size.Width), H = double(Size.Height);
    const QPolygonF Input { QPointF(0, 0), QPointF(W, 0), QPointF(W, H), QPointF(0, H) };
    QTransform Forward;
    if (!QTransform::quadToQuad(Input, PerspectiveCorners(Size, E), Forward))
        return false;
    if (Forward.m13() * W / 2 + Forward.m23() * H / 2 + Forward.m33() < 0)
        Forward = QTransform(-Forward.m11(), -Forward.m12(), -Forward.m13(), -Forward.m21(), -Forward.m22(),
            -Forward.m23(), -Forward.m31(), -Forward.m32(), -Forward.m33());
    bool Invertible = false;
    Inverse = Forward.inverted(&Invertible);
    return Invertible;
}

// The whole mapping from an output pixel back into the picture, with the
// bounds of every step's input.
struct TBackMapping
{
    QTransform Tilt; // output -> scaled picture, projective
    double ScaledWidth, ScaledHeight;
    double InverseScale;
    double SelWidth, SelHeight; // the selection's and the turned picture's size
    // The turn undone: a point R of the turned picture shows the point
    // (Xx * R.x + Xy * R.y + X0, Yx * R.x + Yy * R.y + Y0) of the selection.
    double Xx, Xy, X0, Yx, Yy, Y0;
    QRect Selection;
};

// The inverse of a turn by Orientation quarters counter-clockwise about the
// centre of a picture of Width x Height, which keeps its size.
void SetUnturn(TBackMapping &Map, int Orientation)
{
    const double Cx = Map.SelWidth / 2, Cy = Map.SelHeight / 2;
    static constexpr int Cos[4] = { 1, 0, -1, 0 };
    static constexpr int Sin[4] = { 0, 1, 0, -1 };
    const double C = Cos[Orientation & 3], S = Sin[Orientation & 3];
    // (Dx, Dy) of the turned picture shows (C Dx - S Dy, S Dx + C Dy).
    Map.Xx = C;
    Map.Xy = -S;
    Map.X0 = Cx - C * Cx + S * Cy;
    Map.Yx = S;
    Map.Yy = C;
    Map.Y0 = Cy - S * Cx - C * Cy;
}

bool Inside(double X, double Y, double Width, double Height)
{
    return X >= 0 && X < Width && Y >= 0 && Y < Height;
}

struct TTap
{
    int Low, High;
    uint32_t Frac; // weight of High in 1/256
};

// Pos lies between the pixel centres Low + 0.5 and Low + 1.5; Pos >= 0.
TTap Tap(double Pos, int First, int Last)
{
    const auto Fixed = int64_t((Pos + 0.5) * 256 + 0.5); // (Pos - 0.5 + 1) in 1/256, rounded
    const int64_t Low = (Fixed >> 8) - 1;
    return { int(std::clamp<int64_t>(Low, First, Last)), int(std::clamp<int64_t>(Low + 1, First, Last)),
        uint32_t(Fixed & 255) };
}

uint32_t Quotient(uint64_t Dividend, uint64_t Divisor)
{
    return uint32_t((Dividend + Divisor / 2) / Divisor);
}

// Four pixels of different alphas mixed by Weights (summing to 65536), each
// colour weighted by its alpha as well so that transparent neighbours do not
// darken an edge.
QRgb MixWeighted(const QRgb (&Pixels)[4], const uint32_t (&Weights)[4])
{
    uint64_t Alpha = 0, R = 0, G = 0, B = 0;
    for (int I = 0; I < 4; ++I) {
        const uint64_t Weight = uint64_t(Weights[I]) * qAlpha(Pixels[I]);
        Alpha += Weight;
        R += Weight * qRed(Pixels[I]);
        G += Weight * qGreen(Pixels[I]);
        B += Weight * qBlue(Pixels[I]);
    }
    if (Alpha < 32768)
        return 0;
    return qRgba(
        int(Quotient(R, Alpha)), int(Quotient(G, Alpha)), int(Quotient(B, Alpha)), int(Quotient(Alpha, 65536)));
}

// Red at bit 32 and blue at bit 0, with room between them for sums.
uint64_t RedBlue(QRgb Pixel)
{
    return uint64_t(Pixel & 0xff) | (uint64_t(Pixel & 0xff0000) << 16);
}

// Four pixels of one alpha mixed by the weights (256 - Fx) (256 - Fy),
// Fx (256 - Fy), (256 - Fx) Fy and Fx Fy, rounded: the plain weighted
// mean, two channels at a time.
QRgb MixEqualAlpha(const QRgb (&Pixels)[4], uint32_t Fx, uint32_t Fy)
{
    const uint32_t Gx = 256 - Fx, Gy = 256 - Fy;
    const uint64_t TopRB = Gx * RedBlue(Pixels[0]) + Fx * RedBlue(Pixels[1]);
    const uint64_t BottomRB = Gx * RedBlue(Pixels[2]) + Fx * RedBlue(Pixels[3]);
    const uint32_t TopG = Gx * qGreen(Pixels[0]) + Fx * qGreen(Pixels[1]);
    const uint32_t BottomG = Gx * qGreen(Pixels[2]) + Fx * qGreen(Pixels[3]);
    const uint64_t RB = Gy * TopRB + Fy * BottomRB + ((uint64_t(32768) << 32) | 32768);
    const uint32_t G = (Gy * TopG + Fy * BottomG + 32768) >> 16;
    return (Pixels[0] & 0xff000000) | (uint32_t(RB >> 48) & 0xff) << 16 | G << 8 | (uint32_t(RB >> 16) & 0xff);
}

// The picture's pixels and the selection, the first step's output.
struct TSource
{
    const uchar *Bits;
    qsizetype BytesPerLine;
    QRect Selection;
    const QRgb *Row(int Y) const { return reinterpret_cast<const QRgb *>(Bits + Y * BytesPerLine); }
};

// The picture at (X, Y), bilinear, reading only pixels of the selection,
// whose edge pixels repeat beyond it.
QRgb Sample(const TSource &Source, double X, double Y)
{
    const QRect &Sel = Source.Selection;
    const TTap Tx = Tap(X, Sel.left(), Sel.right());
    const TTap Ty = Tap(Y, Sel.top(), Sel.bottom());
    const QRgb *Top = Source.Row(Ty.Low);
    const QRgb *Bottom = Source.Row(Ty.High);
    const QRgb Pixels[4] = { Top[Tx.Low], Top[Tx.High], Bottom[Tx.Low], Bottom[Tx.High] };
    const QRgb Alpha = Pixels[0] & 0xff000000;
    if (Alpha == (Pixels[1] & 0xff000000) && Alpha == (Pixels[2] & 0xff000000) && Alpha == (Pixels[3] & 0xff000000))
        return Alpha ? MixEqualAlpha(Pixels, Tx.Frac, Ty.Frac) : 0;
    const uint32_t Fy = Ty.Frac, Gy = 256 - Ty.Frac;
    const uint32_t Weights[4] = { (256 - Tx.Frac) * Gy, Tx.Frac * Gy, (256 - Tx.Frac) * Fy, Tx.Frac * Fy };
    return MixWeighted(Pixels, Weights);
}

// The output pixel whose centre maps to (U, V) of the scaled picture.
QRgb OutputPixel(const TSource &Source, const TBackMapping &Map, double U, double V)
{
    if (!std::isfinite(U) || !std::isfinite(V) || !Inside(U, V, Map.ScaledWidth, Map.ScaledHeight))
        return 0;
    const double Rx = U * Map.InverseScale, Ry = V * Map.InverseScale;
    if (!Inside(Rx, Ry, Map.SelWidth, Map.SelHeight))
        return 0;
    const double Sx = Map.Xx * Rx + Map.Xy * Ry + Map.X0, Sy = Map.Yx * Rx + Map.Yy * Ry + Map.Y0;
    if (!Inside(Sx, Sy, Map.SelWidth, Map.SelHeight))
        return 0;
    return Sample(Source, Map.Selection.left() + Sx, Map.Selection.top() + Sy);
}

// A function A + B * x of the pixel centre x along one row.
struct TLinear
{
    double A, B;
    TLinear operator*(double F) const { return { A * F, B * F }; }
    TLinear operator+(const TLinear &O) const { return { A + O.A, B + O.B }; }
    TLinear operator-(const TLinear &O) const { return { A - O.A, B - O.B }; }
};

// Where along a row every step's bounds may hold: each bound is linear in
// the homogeneous coordinates, so the row's pixels that can show something
// lie between Low and High (pixel centres). OutputPixel still decides each
// pixel; the span only spares the pixels that surely stay transparent.
class TRowSpan
{
public:
    TRowSpan(double Width)
        : High(Width)
    { }
    // Keeps the centres x with F(x) >= 0.
    void Keep(const TLinear &F)
    {
        if (!std::isfinite(F.A) || !std::isfinite(F.B))
            High = -1;
        else if (F.B > 0)
            Low = std::max(Low, -F.A / F.B);
        else if (F.B < 0)
            High = std::min(High, -F.A / F.B);
        else if (F.A < 0)
            High = -1;
    }
    double Low = 0;
    double High;
};

// The pixels First <= x < Last of row Y that may show something.
void RowSpan(const TBackMapping &Map, double Cy, int Width, int &First, int &Last)
{
    const QTransform &T = Map.Tilt;
    const TLinear Hx { T.m21() * Cy + T.m31(), T.m11() };
    const TLinear Hy { T.m22() * Cy + T.m32(), T.m12() };
    const TLinear Hw { T.m23() * Cy + T.m33(), T.m13() };
    const TLinear Rx = Hx * Map.InverseScale, Ry = Hy * Map.InverseScale;
    const TLinear Sx = Rx * Map.Xx + Ry * Map.Xy + Hw * Map.X0;
    const TLinear Sy = Rx * Map.Yx + Ry * Map.Yy + Hw * Map.Y0;
    TRowSpan Span(Width);
    for (const TLinear &F : { Hw, Hx, Hw * Map.ScaledWidth - Hx, Hy, Hw * Map.ScaledHeight - Hy, Hw * Map.SelWidth - Rx,
             Hw * Map.SelHeight - Ry, Sx, Hw * Map.SelWidth - Sx, Sy, Hw * Map.SelHeight - Sy })
        Span.Keep(F);
    if (!(Span.Low <= Span.High)) {
        First = Last = 0;
        return;
    }
    First = int(std::clamp(std::floor(Span.Low - 0.5) - 1, 0.0, double(Width)));
    Last = int(std::clamp(std::ceil(Span.High - 0.5) + 2, double(First), double(Width)));
}

// Rows First <= y < Last of an output Width pixels wide at Pixels, which
// are transparent already: only the pixels that may show are written. A
// pixel whose centre maps to w <= 0 lies beyond the horizon. Where w does
// not change along a row (a tilt whose top and bottom edges stay
// horizontal), the row divides once.
void DrawRows(uchar *Pixels, qsizetype BytesPerLine, int Width, const TSource &Source, const TBackMapping &Map,
    int First, int Last)
{
    const QTransform &T = Map.Tilt;
    for (int Y = First; Y < Last; ++Y) {
        auto *Row = reinterpret_cast<QRgb *>(Pixels + Y * BytesPerLine);
        const double Cy = Y + 0.5;
        int Left = 0, Right = 0;
        RowSpan(Map, Cy, Width, Left, Right);
        const double Hx = T.m21() * Cy + T.m31(), Hy = T.m22() * Cy + T.m32(), Hw = T.m23() * Cy + T.m33();
        if (T.m13() == 0) {
            if (!(Hw > 0))
                continue;
            const double InverseW = 1 / Hw;
            const double V = (T.m12() * (Left + 0.5) + Hy) * InverseW;
            for (int X = Left; X < Right; ++X) {
                const double Cx = X + 0.5;
                Row[X] = OutputPixel(
                    Source, Map, (T.m11() * Cx + Hx) * InverseW, T.m12() == 0 ? V : (T.m12() * Cx + Hy) * InverseW);
            }
            continue;
        }
        for (int X = Left; X < Right; ++X) {
            const double Cx = X + 0.5;
            const double W = T.m13() * Cx + Hw;
            if (W > 0)
                Row[X] = OutputPixel(Source, Map, (T.m11() * Cx + Hx) / W, (T.m12() * Cx + Hy) / W);
        }
    }
}

// A transparent picture of Size. Its memory comes zeroed from the system,
// so the rows nothing is drawn on are never touched until they are read.
QImage TransparentPicture(QSize Size)
{
    const qsizetype BytesPerLine = qsizetype(Size.width()) * 4;
    void *Pixels = std::calloc(size_t(BytesPerLine) * size_t(Size.height()), 1);
    if (!Pixels)
        throw std::bad_alloc();
    return QImage(static_cast<uchar *>(Pixels), Size.width(), Size.height(), BytesPerLine, QImage::Format_ARGB32,
        std::free, Pixels);
}

QImage DrawOutput(const QImage &Picture, const TBackMapping &Map, QSize Size)
{
    QImage Output = TransparentPicture(Size);
    const TSource Source { Picture.constBits(), Picture.bytesPerLine(), Map.Selection };
    uchar *Pixels = Output.bits();
    const qsizetype BytesPerLine = Output.bytesPerLine();
    std::vector<int> Bands;
    for (int Top = 0; Top < Size.height(); Top += BandRows)
        Bands.push_back(Top);
    QtConcurrent::blockingMap(Bands, [&](int Top) {
        DrawRows(Pixels, BytesPerLine, Size.width(), Source, Map, Top, std::min(Top + BandRows, Size.height()));
    });
    return Output;
}

} // namespace

QSize PerspectivePreviewSize(QSize Picture, QSize Control)
{
    if (Picture.isEmpty())
        return QSize(0, 0);
    const auto Side = [](double Value) { return int(std::max<qint64>(1, RoundEven(Value))); };
    if (qint64(Picture.width()) * Control.height() < qint64(Picture.height()) * Control.width())
        return QSize(Side(double(Picture.width()) * Control.height() / Picture.height()), Control.height());
    return QSize(Control.width(), Side(double(Picture.height()) * Control.width() / Picture.width()));
}

QRect SelectionOfBand(QSize Picture, const QRectF &Band, QSize PreviewBitmap)
{
    if (PreviewBitmap.isEmpty())
        return QRect(0, 0, 0, 0);
    const auto Edge = [](int Side, double Position, int PreviewSide) {
        return int(std::clamp<qint64>(RoundEven(double(Side) * Position / PreviewSide), 0, Side));
    };
    const int Left = Edge(Picture.width(), Band.left(), PreviewBitmap.width());
    const int Top = Edge(Picture.height(), Band.top(), PreviewBitmap.height());
    const int Right = Edge(Picture.width(), Band.right(), PreviewBitmap.width());
    const int Bottom = Edge(Picture.height(), Band.bottom(), PreviewBitmap.height());
    return QRect(Left, Top, std::max(0, Right - Left), std::max(0, Bottom - Top));
}

TPerspectiveSteps PerspectiveSteps(QSize Picture, const TPerspectiveSettings &Settings)
{
    TPerspectiveSteps Steps;
    Steps.Selection = SelectionOfBand(Picture, Settings.Band, Settings.PreviewBitmap);
    Steps.Scale = Settings.ScalePosition * 0.01;
    Steps.Scaled = { RoundEven(double(Steps.Selection.width()) * Steps.Scale),
        RoundEven(double(Steps.Selection.height()) * Steps.Scale) };
    Steps.E = RoundEven(double(Steps.Scaled.Height) / 100 * Settings.PerspPosition) / 2;
    return Steps;
}

QPolygonF PerspectiveCorners(TSize64 Size, qint64 E)
{
    const double W = double(Size.Width), H = double(Size.Height), D = double(E);
    return { QPointF(D, D), QPointF(W - D, D), QPointF(W, H - D), QPointF(0, H - D) };
}

qint64 PerspectiveMemoryLimit()
{
    return PhysicalMemoryBytes() / 2;
}

TPerspectiveResult RunPerspectivePipeline(
    const TBitmap32 &Picture, const TPerspectiveSettings &Settings, qint64 MemoryLimit)
{
    const QSize Size(Picture.Width(), Picture.Height());
    const TPerspectiveSteps Steps = PerspectiveSteps(Size, Settings);
    TPerspectiveResult Result;
    Result.Log = StepsLog(Size, Settings, Steps);
    Result.Problem = SizeProblem(Steps.Scaled, MemoryLimit);
    if (!Result.Problem.isEmpty())
        return Result;
    const QSize OutputSize(int(Steps.Scaled.Width), int(Steps.Scaled.Height));
    TBackMapping Map { {}, double(Steps.Scaled.Width), double(Steps.Scaled.Height), 1.0 / Steps.Scale,
        double(Steps.Selection.width()), double(Steps.Selection.height()), 0, 0, 0, 0, 0, 0, Steps.Selection };
    SetUnturn(Map, Settings.Orientation);
    if (Steps.Selection.isEmpty() || OutputSize.isEmpty() || !PerspectiveInverse(Steps.Scaled, Steps.E, Map.Tilt)) {
        Result.Picture.SetSize(OutputSize.width(), OutputSize.height());
        return Result;
    }
    Result.Picture.Assign(DrawOutput(Picture.Image(), Map, OutputSize));
    return Result;
}
