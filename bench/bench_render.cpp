// Rendering a whole map to JPEG with the command-line tool, against vips
// composing the same background and PNG layers and saving JPEG quality 80.
// Both run as child processes on the same files.

#include "ratio_reporter.h"
#include "render_map.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The folder is made on first use and removed with its contents when the program exits. Both
// benchmarks write into it under different file names.
const QTemporaryDir &OutputDir()
{
    static QTemporaryDir Dir;
    return Dir;
}

void Run(benchmark::State &State, const QString &Program, const QStringList &Arguments)
{
    QProcess Process;
    Process.start(Program, Arguments);
    // The -1 waits without a time limit, since a large render may outlast Qt's default of 30
    // seconds. A program that cannot be started makes waitForFinished return false; a crash and a
    // non-zero exit code are caught by the other two tests.
    if (!Process.waitForFinished(-1) || Process.exitStatus() != QProcess::NormalExit || Process.exitCode() != 0)
        State.SkipWithError(
            qPrintable(Program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(Process.readAllStandardError())));
}

void BM_KivoRender(benchmark::State &State)
{
    const QStringList Arguments { QStringLiteral("render"), RenderMap::MapFolder(), QStringLiteral("--program-folder"),
        RenderMap::ProgramFolder(), QStringLiteral("--select"), RenderMap::FirstSelection(), QStringLiteral("-o"),
        OutputDir().filePath(QStringLiteral("kivo.jpg")) };
    for (auto _ : State)
        Run(State, QStringLiteral(KIVO_CLI_PATH), Arguments);
}
// The work happens in a child process, so this process's own CPU time would say almost nothing;
// wall time is what counts.
BENCHMARK(BM_KivoRender)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VipsComposite(benchmark::State &State)
{
    // The background comes first because vips composite stacks its inputs from the bottom up.
    const QStringList Inputs
        = QStringList { RenderMap::MapFolder() + QStringLiteral("/background.jpg") } + RenderMap::PngLayers();
    const QString Over = QStringLiteral("2"); // vips' number of the blend mode "over"
    QStringList Modes;
    // vips composite takes one blend mode for each image above the first, so three PNG layers over
    // the background need "2 2 2".
    for (int I = 0; I < RenderMap::GroupCount; ++I)
        Modes.append(Over);
    // The input files and the modes are each one argument, a list separated by spaces. The
    // "[Q=80]" is a save option that vips reads off the name; the file itself is vips.jpg.
    const QStringList Arguments { QStringLiteral("composite"), Inputs.join(QLatin1Char(' ')),
        OutputDir().filePath(QStringLiteral("vips.jpg[Q=80]")), Modes.join(QLatin1Char(' ')) };
    for (auto _ : State)
        Run(State, QStringLiteral("vips"), Arguments);
}
BENCHMARK(BM_VipsComposite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication App(argc, argv);
    // Called for its effect, so that preparing the map does not fall into the first timed run.
    RenderMap::MapFolder();
    return RunBenchmarksWithRatio(argc, argv, "BM_KivoRender", "BM_VipsComposite");
}
