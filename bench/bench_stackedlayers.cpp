// Rendering a map whose five PNG layers lie in one main layer, to JPEG with
// the command-line tool, against the same five PNG layers as the main
// layers of five groups, one each: the PNG layers of one main layer are
// read on worker threads just as those of several groups are, so the two
// should cost about the same. Both maps are 16000 x 12000 with the same
// background and overlays; the groups' map has a few more markers (each
// group's spots), which cost next to nothing. Every render runs as a child
// process and is timed whole.

#include "decode_floor.h"
#include "ratio_reporter.h"
#include "render_map.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

void KivoRender(benchmark::State &State, const TRenderMap &Map)
{
    static const QTemporaryDir Output;
    const QStringList Arguments { QStringLiteral("render"), Map.MapFolder(), QStringLiteral("--program-folder"),
        Map.ProgramFolder(), QStringLiteral("--select"), TRenderMap::FirstSelection(), QStringLiteral("-o"),
        Output.filePath(QStringLiteral("kivo.jpg")) };
    double Seconds = 0;
    for (auto _ : State) {
        RunOrSkip(State, QStringLiteral(KIVO_CLI_PATH), Arguments, Seconds);
        State.SetIterationTime(Seconds);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication App(argc, argv);
    const TRenderMap Stacked(TRenderMapSize { 16000, 12000, 5, true });
    const TRenderMap Groups(TRenderMapSize { 16000, 12000, 5 });
    benchmark::RegisterBenchmark("BM_OneMainlayer", KivoRender, Stacked)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    benchmark::RegisterBenchmark("BM_FiveGroups", KivoRender, Groups)->Unit(benchmark::kMillisecond)->UseManualTime();
    return RunBenchmarksWithRatio(argc, argv, "BM_OneMainlayer", "BM_FiveGroups");
}
