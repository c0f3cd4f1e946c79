// The perspective view's rebuild at its start values ("Persp." 65, "Scale"
// 180, facing north, the whole picture selected) on a 4000 x 3000 map,
// compared with the four steps done one after another on full-size
// pictures with QPainter and QTransform: the selection copied out, turned
// about its centre into a picture of its size, scaled into a picture of the
// scaled size, and tilted onto the quadrilateral into one more, each drawn
// with smooth (bilinear) pixmap transformation onto a transparent picture
// in QPainter's own premultiplied format. The pipeline does the same as one
// mapping from each output pixel back into the map, sampled once. Both run
// by bands of rows on the same global thread pool: each band of a
// reference step is drawn by its own QPainter onto the rows it covers.
//
// Before the timing, the two results are compared pixel by pixel; they
// differ where the reference smooths twice (scaling, then tilting) and at
// the tilted edges, so the check allows a small difference (printed).

#include "model/perspectivepipeline.h"
#include "photograph.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QtConcurrent>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int MapWidth = 4000;
constexpr int MapHeight = 3000;
constexpr int BandRows = 64;
// Channel levels two results may differ by in a pixel, the share of pixels
// that must keep within that, and the largest mean difference allowed.
constexpr int LevelTolerance = 16;
constexpr double ShareWithin = 0.99;
constexpr double MeanTolerance = 2.0;

// A photograph under lines and labels, as a composed map looks.
const TBitmap32 &Map()
{
    static const TBitmap32 Bitmap = [] {
        QImage Image = Photograph(
            MapWidth, MapHeight, TPhotoStyle { QColor(120, 160, 200), QColor(90, 130, 60), 120, 40, 300, 90, 24, 77 })
                           .convertToFormat(QImage::Format_ARGB32);
        QPainter Painter(&Image);
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        QRandomGenerator Random(99);
        for (int Item = 0; Item < 400; ++Item) {
            const QPoint At(Random.bounded(MapWidth), Random.bounded(MapHeight));
            Painter.setPen(QPen(QColor::fromRgb(Random.generate() | 0xFF000000), 1 + Random.bounded(4)));
            if (Item % 2)
                Painter.drawLine(At, At + QPoint(Random.bounded(-400, 400), Random.bounded(-400, 400)));
            else
                Painter.drawText(At, QStringLiteral("Trail %1").arg(Item));
        }
        Painter.end();
        TBitmap32 Result;
        Result.Assign(Image);
        return Result;
    }();
    return Bitmap;
}

TPerspectiveSettings StartValues()
{
    TPerspectiveSettings Settings;
    Settings.PreviewBitmap = PerspectivePreviewSize(QSize(MapWidth, MapHeight), QSize(169, 121));
    Settings.Band = QRectF(0, 0, 169, 121);
    return Settings;
}

// Source drawn through Transform onto a transparent picture of Size, band
// by band on the thread pool.
QImage Drawn(const QImage &Source, const QTransform &Transform, QSize Size)
{
    QImage Output(Size, QImage::Format_ARGB32_Premultiplied);
    uchar *Pixels = Output.bits();
    const qsizetype BytesPerLine = Output.bytesPerLine();
    std::vector<int> Bands;
    for (int Top = 0; Top < Size.height(); Top += BandRows)
        Bands.push_back(Top);
    QtConcurrent::blockingMap(Bands, [&](int Top) {
        const int Rows = std::min(BandRows, Size.height() - Top);
        QImage Band(Pixels + Top * BytesPerLine, Size.width(), Rows, BytesPerLine, Output.format());
        Band.fill(Qt::transparent);
        QPainter Painter(&Band);
        Painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Painter.setTransform(Transform * QTransform::fromTranslate(0, -Top));
        Painter.drawImage(0, 0, Source);
    });
    return Output;
}

QImage StepByStep(const QImage &Picture, const TPerspectiveSettings &Settings)
{
    const TPerspectiveSteps Steps = PerspectiveSteps(Picture.size(), Settings);
    const QImage Copied = Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage Part = Copied.copy(Steps.Selection);
    const QPointF Centre(Part.width() / 2.0, Part.height() / 2.0);
    const QTransform Turn = QTransform::fromTranslate(-Centre.x(), -Centre.y())
        * QTransform().rotate(-90.0 * Settings.Orientation) * QTransform::fromTranslate(Centre.x(), Centre.y());
    const QImage Turned = Drawn(Part, Turn, Part.size());
    const QSize ScaledSize(int(Steps.Scaled.Width), int(Steps.Scaled.Height));
    const QImage Scaled = Drawn(Turned, QTransform::fromScale(Steps.Scale, Steps.Scale), ScaledSize);
    QTransform Tilt;
    const QPolygonF Rect { QPointF(0, 0), QPointF(ScaledSize.width(), 0),
        QPointF(ScaledSize.width(), ScaledSize.height()), QPointF(0, ScaledSize.height()) };
    QTransform::quadToQuad(Rect, PerspectiveCorners(Steps.Scaled, Steps.E), Tilt);
    return Drawn(Scaled, Tilt, ScaledSize);
}

// Stops the benchmark when the pipeline's picture differs from the
// step-by-step one by more than the tolerance.
void CheckAgreement()
{
    const QImage Ours = RunPerspectivePipeline(Map(), StartValues()).Picture.Image();
    const QImage Theirs = StepByStep(Map().Image(), StartValues()).convertToFormat(QImage::Format_ARGB32);
    if (Ours.size() != Theirs.size()) {
        std::fprintf(stderr, "sizes differ\n");
        std::exit(1);
    }
    qint64 Within = 0, Sum = 0;
    for (int Y = 0; Y < Ours.height(); ++Y) {
        const auto *A = reinterpret_cast<const QRgb *>(Ours.constScanLine(Y));
        const auto *B = reinterpret_cast<const QRgb *>(Theirs.constScanLine(Y));
        for (int X = 0; X < Ours.width(); ++X) {
            const int Diffs[4] = { std::abs(qRed(A[X]) - qRed(B[X])), std::abs(qGreen(A[X]) - qGreen(B[X])),
                std::abs(qBlue(A[X]) - qBlue(B[X])), std::abs(qAlpha(A[X]) - qAlpha(B[X])) };
            Within += *std::max_element(Diffs, Diffs + 4) <= LevelTolerance;
            Sum += Diffs[0] + Diffs[1] + Diffs[2] + Diffs[3];
        }
    }
    const double Pixels = double(Ours.width()) * Ours.height();
    const double Share = Within / Pixels, Mean = Sum / (Pixels * 4);
    std::printf("pixels within %d levels in every channel: %.3f %% (tolerance: at least %.0f %%); mean difference "
                "%.3f levels (tolerance: at most %.1f)\n",
        LevelTolerance, Share * 100, ShareWithin * 100, Mean, MeanTolerance);
    if (Share < ShareWithin || Mean > MeanTolerance) {
        std::fprintf(stderr, "the pipeline's picture differs from the step-by-step one\n");
        std::exit(1);
    }
}

void BM_PerspectivePipeline(benchmark::State &State)
{
    const TPerspectiveSettings Settings = StartValues();
    for (auto _ : State)
        benchmark::DoNotOptimize(RunPerspectivePipeline(Map(), Settings));
}
BENCHMARK(BM_PerspectivePipeline)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QPainterStepByStep(benchmark::State &State)
{
    const TPerspectiveSettings Settings = StartValues();
    const QImage Picture = Map().Image();
    for (auto _ : State)
        benchmark::DoNotOptimize(StepByStep(Picture, Settings));
}
BENCHMARK(BM_QPainterStepByStep)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication Application(argc, argv);
    std::printf("threads: %d for both\n", QThreadPool::globalInstance()->maxThreadCount());
    CheckAgreement();
    return RunBenchmarksWithRatio(argc, argv, "BM_PerspectivePipeline", "BM_QPainterStepByStep");
}
