// Filling the thumbnail strip, 200 pixels wide, with 20 camera-size JPEGs
// (4000 x 3000), against vipsthumbnail making 200-pixel-wide thumbnails of
// the same files (Debian libvips-tools) with the same parallelism: the strip
// decodes on the global thread pool, one picture per thread, so as many
// vipsthumbnail processes as that pool has threads start together, each on
// its share of the files, and all are waited for. The strip starts without
// kept thumbnails in every iteration; a refresh of a filled strip, which
// reuses them, is measured as well.

#include "photograph.h"
#include "ratio_reporter.h"

#include "viewer/gsimageslide.h"
#include "viewer/gsimageslideimage.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int PictureCount = 20;
constexpr int Width = 4000;
constexpr int Height = 3000;
constexpr int StripWidth = 200;

QImage CameraPhoto()
{
    return Photograph(Width, Height, { QColor(110, 140, 170), QColor(160, 140, 90), 600, 30, 250, 50, 20, 11 });
}

// Each picture differs from the others by a few marks of its own.
QImage Variant(const QImage &Photo, int Index)
{
    QImage Image = Photo.copy();
    QPainter Painter(&Image);
    QRandomGenerator Random(100 + Index);
    Painter.setPen(QPen(QColor::fromHsv(18 * Index, 200, 220), 24));
    for (int I = 0; I < 8; ++I)
        Painter.drawLine(Random.bounded(Width), Random.bounded(Height), Random.bounded(Width), Random.bounded(Height));
    return Image;
}

const QTemporaryDir &Folder()
{
    static QTemporaryDir Dir;
    return Dir;
}

// The pictures, written once at the first call.
const QStringList &Pictures()
{
    static const QStringList Paths = [] {
        const QImage Photo = CameraPhoto();
        QStringList Written;
        for (int Index = 0; Index < PictureCount; ++Index) {
            const QString Path = Folder().filePath(QStringLiteral("photo%1.jpg").arg(Index, 2, 10, QLatin1Char('0')));
            if (!Variant(Photo, Index).save(Path, "jpeg", 90))
                qFatal("cannot write %s", qPrintable(Path));
            Written.append(Path);
        }
        return Written;
    }();
    return Paths;
}

void BM_ImageSlideFill(benchmark::State &State)
{
    for (auto _ : State) {
        TGSImageSlideImage Image;
        Image.SetPictureSize(QSize(StripWidth, 0));
        TGSImageSlide Slide(&Image, TAusrichtung::vertical);
        ShowPicturesInImageSlide(&Slide, Pictures(), Folder().path());
        Slide.WaitForThumbnails();
        benchmark::DoNotOptimize(Image.Picture().constBits());
    }
}
BENCHMARK(BM_ImageSlideFill)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImageSlideRefresh(benchmark::State &State)
{
    TGSImageSlideImage Image;
    Image.SetPictureSize(QSize(StripWidth, 0));
    TGSImageSlide Slide(&Image, TAusrichtung::vertical);
    ShowPicturesInImageSlide(&Slide, Pictures(), Folder().path());
    Slide.WaitForThumbnails();
    for (auto _ : State) {
        Slide.DrawItems();
        Slide.WaitForThumbnails();
    }
}
BENCHMARK(BM_ImageSlideRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pictures dealt out in turn to as many shares as the strip has decoding
// threads, without empty shares.
QList<QStringList> PictureShares()
{
    QList<QStringList> Shares(std::min(QThread::idealThreadCount(), int(Pictures().size())));
    for (int Index = 0; Index < Pictures().size(); ++Index)
        Shares[Index % Shares.size()].append(Pictures()[Index]);
    return Shares;
}

std::unique_ptr<QProcess> StartVipsThumbnail(const QStringList &Files)
{
    const QString Output = QDir(Folder().path()).filePath(QStringLiteral("vips/%s.jpg"));
    QDir().mkpath(QFileInfo(Output).path());
    auto Process = std::make_unique<QProcess>();
    Process->start(QStringLiteral("vipsthumbnail"),
        QStringList { QStringLiteral("--size"), QStringLiteral("%1x").arg(StripWidth), QStringLiteral("-o"), Output }
            + Files);
    return Process;
}

// Why Process failed, or an empty text when it made its thumbnails.
QString Failure(QProcess &Process)
{
    if (Process.waitForFinished(-1) && Process.exitStatus() == QProcess::NormalExit && Process.exitCode() == 0)
        return {};
    return QStringLiteral("vipsthumbnail failed: ") + QString::fromLocal8Bit(Process.readAllStandardError());
}

void BM_VipsThumbnail(benchmark::State &State)
{
    const QList<QStringList> Shares = PictureShares();
    for (auto _ : State) {
        std::vector<std::unique_ptr<QProcess>> Processes;
        for (const QStringList &Share : Shares)
            Processes.push_back(StartVipsThumbnail(Share));
        for (const auto &Process : Processes)
            if (const QString Why = Failure(*Process); !Why.isEmpty())
                State.SkipWithError(qPrintable(Why));
    }
    State.counters["processes"] = double(Shares.size());
}
BENCHMARK(BM_VipsThumbnail)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication App(argc, argv);
    Pictures();
    return RunBenchmarksWithRatio(argc, argv, "BM_ImageSlideFill", "BM_VipsThumbnail");
}
