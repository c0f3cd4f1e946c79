// Rendering a map of one layer group, a background and a single full-size
// PNG layer, to JPEG with the command-line tool, against the fastest way
// vips offers to lay that PNG layer over that background and save JPEG
// quality 80: an 8-bit "vips ifthenelse --blend" of the layer's colour
// bands over the background, the layer's alpha band as the condition ("vips
// composite" blends in floating point, which is slower). vips' command line
// runs one operation per command, so the two bands are first taken out by
// two "vips extract_band" side by side. Every command runs as a child
// process on the same files, and the whole commands are timed.
//
// Two maps, 8000 x 6000 and 16000 x 12000; the last line is the larger of
// their ratios.

#include "child_process.h"
#include "decode_floor.h"
#include "ratio_reporter.h"
#include "render_map.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

const QTemporaryDir &OutputDir()
{
    static QTemporaryDir Dir;
    return Dir;
}

QString Output(const QString &Name)
{
    return OutputDir().filePath(Name);
}

void KivoRender(benchmark::State &State, const TRenderMap &Map)
{
    const QStringList Arguments { QStringLiteral("render"), Map.MapFolder(), QStringLiteral("--program-folder"),
        Map.ProgramFolder(), QStringLiteral("--select"), TRenderMap::FirstSelection(), QStringLiteral("-o"),
        Output(QStringLiteral("kivo.jpg")) };
    double Seconds = 0;
    for (auto _ : State) {
        RunOrSkip(State, QStringLiteral(KIVO_CLI_PATH), Arguments, Seconds);
        State.SetIterationTime(Seconds);
    }
}

// The bands of every PNG layer, alpha and colour, each taken out into an
// uncompressed vips file by a command of its own.
std::vector<TCommand> ExtractBands(const QStringList &Layers)
{
    std::vector<TCommand> Commands;
    for (int I = 0; I < Layers.size(); ++I) {
        Commands.push_back({ QStringLiteral("vips"),
            { QStringLiteral("extract_band"), Layers[I], Output(QStringLiteral("alpha%1.v").arg(I)),
                QStringLiteral("3") } });
        Commands.push_back({ QStringLiteral("vips"),
            { QStringLiteral("extract_band"), Layers[I], Output(QStringLiteral("colour%1.v").arg(I)),
                QStringLiteral("0"), QStringLiteral("--n"), QStringLiteral("3") } });
    }
    return Commands;
}

// The layers blended over the background one after the other, the last
// blend saved as JPEG quality 80.
std::vector<TCommand> BlendLayers(const TRenderMap &Map, int LayerCount)
{
    std::vector<TCommand> Commands;
    QString Below = Map.BackgroundFile();
    for (int I = 0; I < LayerCount; ++I) {
        const QString Blended = I + 1 == LayerCount ? Output(QStringLiteral("vips.jpg[Q=80]"))
                                                    : Output(QStringLiteral("blended%1.v").arg(I));
        Commands.push_back({ QStringLiteral("vips"),
            { QStringLiteral("ifthenelse"), Output(QStringLiteral("alpha%1.v").arg(I)),
                Output(QStringLiteral("colour%1.v").arg(I)), Below, Blended, QStringLiteral("--blend") } });
        Below = Blended;
    }
    return Commands;
}

void VipsBlend(benchmark::State &State, const TRenderMap &Map)
{
    const QStringList Layers = Map.PngLayers();
    const std::vector<TCommand> Extract = ExtractBands(Layers);
    const std::vector<TCommand> Blend = BlendLayers(Map, int(Layers.size()));
    for (auto _ : State) {
        const TChildCost Bands = RunChildrenTogether(Extract);
        double Seconds = Bands.Seconds;
        if (!Bands.Ok)
            State.SkipWithError("vips extract_band failed");
        for (const TCommand &Command : Blend) {
            double Step = 0;
            RunOrSkip(State, Command.Program, Command.Arguments, Step);
            Seconds += Step;
        }
        State.SetIterationTime(Seconds);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication App(argc, argv);
    std::vector<TRatioPair> Pairs;
    for (const TRenderMapSize &Size : { TRenderMapSize { 8000, 6000, 1 }, TRenderMapSize { 16000, 12000, 1 } }) {
        const TRenderMap Map(Size);
        const std::string Suffix = QStringLiteral("_%1x%2").arg(Size.Width).arg(Size.Height).toStdString();
        Pairs.push_back({ "BM_KivoRender" + Suffix, "BM_VipsBlend" + Suffix });
        benchmark::RegisterBenchmark(Pairs.back().Measured.c_str(), KivoRender, Map)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        benchmark::RegisterBenchmark(Pairs.back().Reference.c_str(), VipsBlend, Map)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
    return RunBenchmarksWithRatios(argc, argv, Pairs);
}
