// Creating a map record reads the size of "background.jpg" from its header.
// Compared here with asking an image reader for the size of the same
// 4000 x 3000 picture, the reader deciding the format from the content as
// the program's readers do.

#include "model/map.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// A map folder with a 4000 x 3000 background of some detail, made once.
const QString &MapFolder()
{
    static QTemporaryDir Dir;
    static const QString Folder = [] {
        QImage Picture(4000, 3000, QImage::Format_RGB32);
        QPainter Painter(&Picture);
        for (int Y = 0; Y < 3000; Y += 50)
            for (int X = 0; X < 4000; X += 50)
                Painter.fillRect(X, Y, 50, 50, QColor((X * 7) % 256, (Y * 3) % 256, (X + Y) % 256));
        Painter.end();
        const QString Path = Dir.filePath(QStringLiteral("Big"));
        QDir().mkpath(Path);
        Picture.save(Path + QStringLiteral("/background.jpg"), "jpeg", 80);
        return Path;
    }();
    return Folder;
}

void BM_TMapCreate(benchmark::State &State)
{
    for (auto _ : State) {
        const TMap Map(MapFolder());
        benchmark::DoNotOptimize(Map.BGRect());
    }
}
BENCHMARK(BM_TMapCreate)->Unit(benchmark::kMicrosecond);

void BM_ReaderSize(benchmark::State &State)
{
    for (auto _ : State) {
        QImageReader Reader(MapFolder() + QStringLiteral("/background.jpg"));
        Reader.setDecideFormatFromContent(true);
        benchmark::DoNotOptimize(Reader.size());
    }
}
BENCHMARK(BM_ReaderSize)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksWithRatio(argc, argv, "BM_TMapCreate", "BM_ReaderSize");
}
