// Blending a full-size layer (4000 x 3000) that is about 95 % transparent,
// as the layers of a map are, onto another full-size bitmap, compared with
// reading every pixel of the same layer once and summing them. Where the
// layer is transparent the blend only reads it, so a plain read of its bytes
// is what such a blend costs at least. Both run on one thread, on buffers
// made and touched once, so that neither pays for first touching fresh memory.

#include "model/bitmap32.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace {

constexpr int LayerWidth = 4000;
constexpr int LayerHeight = 3000;

void DrawStrokes(QPainter &Painter, QRandomGenerator &Random)
{
    for (int Stroke = 0; Stroke < 60; ++Stroke) {
        QPainterPath Path(QPointF(Random.bounded(LayerWidth), Random.bounded(LayerHeight)));
        for (int Point = 0; Point < 6; ++Point)
            Path.lineTo(Path.currentPosition() + QPointF(Random.bounded(-300, 300), Random.bounded(-300, 300)));
        Painter.setPen(QPen(QColor::fromRgb(Random.generate() | 0xFF000000), 2 + Random.bounded(6)));
        Painter.drawPath(Path);
    }
}

void DrawSymbolsAndText(QPainter &Painter, QRandomGenerator &Random)
{
    Painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    for (int Item = 0; Item < 360; ++Item) {
        const QPoint At(Random.bounded(LayerWidth), Random.bounded(LayerHeight));
        const QColor Color = QColor::fromRgb(Random.generate() | 0xC0000000);
        Painter.setPen(Color);
        Painter.setBrush(Color);
        if (Item % 2)
            Painter.drawEllipse(At, 12, 12);
        else
            Painter.drawText(At, QStringLiteral("Gate %1").arg(Item));
    }
}

// Strokes, symbols and text drawn with QPainter onto a transparent layer,
// the same every run.
const TBitmap32 &Layer()
{
    static const TBitmap32 Bitmap = [] {
        QImage Image(LayerWidth, LayerHeight, QImage::Format_ARGB32);
        Image.fill(0);
        QPainter Painter(&Image);
        Painter.setRenderHint(QPainter::Antialiasing);
        QRandomGenerator Random(1234);
        DrawStrokes(Painter, Random);
        DrawSymbolsAndText(Painter, Random);
        Painter.end();
        TBitmap32 Result;
        Result.Assign(Image);
        Result.DrawMode = TDrawMode::dmBlend;
        return Result;
    }();
    return Bitmap;
}

double TransparentShare(const TBitmap32 &Bitmap)
{
    qint64 Transparent = 0;
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
        for (int X = 0; X < Bitmap.Width(); ++X)
            Transparent += qAlpha(Bitmap.Pixel(X, Y)) == 0;
    return double(Transparent) / (qint64(Bitmap.Width()) * Bitmap.Height());
}

TBitmap32 Background()
{
    TBitmap32 Bitmap(LayerWidth, LayerHeight);
    Bitmap.Clear(qRgba(90, 140, 60, 255));
    return Bitmap;
}

void BM_BlendLayer(benchmark::State &State)
{
    const TBitmap32 &Source = Layer();
    TBitmap32 Target = Background();
    for (auto _ : State) {
        Target.Draw(0, 0, Source);
        benchmark::ClobberMemory();
    }
    State.counters["transparent"] = TransparentShare(Source);
    State.SetBytesProcessed(State.iterations() * Source.Image().sizeInBytes());
}
BENCHMARK(BM_BlendLayer)->Unit(benchmark::kMillisecond);

// Summing 32-bit words wraps around, which is well defined and lets the
// compiler read many pixels per instruction, as the blend may too.
quint32 PixelSum(const TBitmap32 &Bitmap)
{
    const auto *Pixel = reinterpret_cast<const quint32 *>(Bitmap.Image().constBits());
    const auto *End = Pixel + Bitmap.Image().sizeInBytes() / sizeof(quint32);
    quint32 Sum = 0;
    for (; Pixel != End; ++Pixel)
        Sum += *Pixel;
    return Sum;
}

void BM_ReadSource(benchmark::State &State)
{
    const TBitmap32 &Source = Layer();
    for (auto _ : State)
        benchmark::DoNotOptimize(PixelSum(Source));
    State.SetBytesProcessed(State.iterations() * Source.Image().sizeInBytes());
}
BENCHMARK(BM_ReadSource)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Text needs a font database, which needs an application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication Application(argc, argv);
    return RunBenchmarksWithRatio(argc, argv, "BM_BlendLayer", "BM_ReadSource");
}
