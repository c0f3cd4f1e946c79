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
#include "png_decode.h"
#include "ratio_reporter.h"
#include "render_map.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<TRenderMap> Map;

const QTemporaryDir &OutputDir()
{
    static QTemporaryDir Dir;
    return Dir;
}

void RunOrSkip(benchmark::State &State, const QString &Program, const QStringList &Arguments, double &Seconds)
{
    const TChildCost Cost = RunChild(Program, Arguments);
    Seconds = Cost.Seconds;
    if (!Cost.Ok)
        State.SkipWithError(qPrintable(Program + QStringLiteral(" failed")));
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

// The slowest of the PNG layers, each decoded alone on this thread.
double SlowestPngSeconds(benchmark::State &State, TPngDecoder &Decoder)
{
    double Slowest = 0;
    for (const QString &Png : Map->PngLayers()) {
        QElapsedTimer Timer;
        Timer.start();
        if (!Decoder.Decode(Png))
            State.SkipWithError("libpng failed");
        Slowest = std::max(Slowest, Timer.nsecsElapsed() / 1e9);
    }
    return Slowest;
}

void BM_Floor(benchmark::State &State)
{
    const QString Ppm = ComposedPpm();
    TPngDecoder Decoder;
    Decoder.Reserve(Map->Size().Width, Map->Size().Height);
    const QStringList Decode { QStringLiteral("-outfile"), QStringLiteral("/dev/null"), Map->BackgroundFile() };
    const QStringList Encode { QStringLiteral("-quality"), QStringLiteral("80"), QStringLiteral("-outfile"),
        OutputDir().filePath(QStringLiteral("floor.jpg")), Ppm };
    double Background = 0, Png = 0, Jpeg = 0;
    for (auto _ : State) {
        RunOrSkip(State, QStringLiteral("djpeg"), Decode, Background);
        Png = SlowestPngSeconds(State, Decoder);
        RunOrSkip(State, QStringLiteral("cjpeg"), Encode, Jpeg);
        State.SetIterationTime(std::max(Background, Png) + Jpeg);
    }
    State.counters["djpeg_s"] = Background;
    State.counters["slowest_png_s"] = Png;
    State.counters["cjpeg_s"] = Jpeg;
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->UseManualTime();

// The map size named by the first argument, which is then taken away.
TRenderMapSize TakeMapSize(int &Argc, char **Argv)
{
    TRenderMapSize Size { 16000, 12000, 5 };
    if (Argc < 2)
        return Size;
    const QRegularExpressionMatch Match
        = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+):(\\d+)$")).match(QString::fromLocal8Bit(Argv[1]));
    if (!Match.hasMatch())
        return Size;
    Size = { Match.captured(1).toInt(), Match.captured(2).toInt(), Match.captured(3).toInt() };
    std::copy(Argv + 2, Argv + Argc + 1, Argv + 1);
    --Argc;
    return Size;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication App(argc, argv);
    Map = std::make_unique<TRenderMap>(TakeMapSize(argc, argv));
    std::printf("Map %s in %s\n", qPrintable(Map->Size().Caption()), qPrintable(Map->ProgramFolder()));
    return RunBenchmarksWithRatio(argc, argv, "BM_KivoRender", "BM_Floor");
}
