// Rendering a large map to JPEG with the command-line tool, against the
// least that any renderer of it has to do with the same libraries: decode
// the background (djpeg of libjpeg-turbo) while the PNG layers decode in
// parallel (the slowest single PNG layer, libpng into a kept buffer), then
// encode the composed picture (cjpeg -quality 80). The floor is the larger
// of the two decodes plus the encode, measured in the same run.
//
// The map is 16000 x 12000 with 5 groups unless the first argument names
// another, as WIDTHxHEIGHT:GROUPS ("4000x3000:10").

#include "child_process.h"
#include "decode_floor.h"
#include "png_decode.h"
#include "ratio_reporter.h"
#include "render_map.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<TRenderMap> Map;

const QTemporaryDir &OutputDir()
{
    static QTemporaryDir Dir;
    return Dir;
}

void BM_KivoRender(benchmark::State &State)
{
    const QStringList Arguments { QStringLiteral("render"), Map->MapFolder(), QStringLiteral("--program-folder"),
        Map->ProgramFolder(), QStringLiteral("--select"), TRenderMap::FirstSelection(), QStringLiteral("-o"),
        OutputDir().filePath(QStringLiteral("kivo.jpg")) };
    double Seconds = 0;
    for (auto _ : State) {
        RunOrSkip(State, QStringLiteral(KIVO_CLI_PATH), Arguments, Seconds);
        State.SetIterationTime(Seconds);
    }
}
BENCHMARK(BM_KivoRender)->Unit(benchmark::kMillisecond)->UseManualTime();

// The composed picture's size in PPM, for the encoder: the background
// decoded once, kept next to the map. The overlays change about 5 % of its
// pixels, which does not change what the encoder has to do.
QString ComposedPpm()
{
    const QString Ppm = Map->ProgramFolder() + QStringLiteral("/composed.ppm");
    if (QFileInfo::exists(Ppm))
        return Ppm;
    const QString Partial = Ppm + QStringLiteral(".partial");
    if (!RunChild(QStringLiteral("djpeg"), { QStringLiteral("-outfile"), Partial, Map->BackgroundFile() }).Ok
        || !QFile::rename(Partial, Ppm))
        qFatal("cannot write %s with djpeg", qPrintable(Ppm));
    return Ppm;
}

void BM_Floor(benchmark::State &State)
{
    const QString Ppm = ComposedPpm();
    TPngDecoder Decoder;
    Decoder.Reserve(Map->Size().Width, Map->Size().Height);
    const QStringList Encode { QStringLiteral("-quality"), QStringLiteral("80"), QStringLiteral("-outfile"),
        OutputDir().filePath(QStringLiteral("floor.jpg")), Ppm };
    TDecodeFloor Decode;
    double Jpeg = 0;
    for (auto _ : State) {
        Decode = MeasureDecodeFloor(State, *Map, Decoder);
        RunOrSkip(State, QStringLiteral("cjpeg"), Encode, Jpeg);
        State.SetIterationTime(Decode.Seconds() + Jpeg);
    }
    State.counters["djpeg_s"] = Decode.BackgroundSeconds;
    State.counters["slowest_png_s"] = Decode.SlowestPngSeconds;
    State.counters["cjpeg_s"] = Jpeg;
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication App(argc, argv);
    Map = std::make_unique<TRenderMap>(TakeMapSize(argc, argv, { 16000, 12000, 5 }));
    std::printf("Map %s in %s\n", qPrintable(Map->Size().Caption()), qPrintable(Map->ProgramFolder()));
    return RunBenchmarksWithRatio(argc, argv, "BM_KivoRender", "BM_Floor");
}
