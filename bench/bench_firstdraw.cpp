// Loading the benchmark map and drawing it for the first time, as the main
// window does (management, layer-group panel, map view built and every
// group drawn), against vips composing the same background and PNG layers
// into an uncompressed vips file. Before the benchmarks it prints the peak
// memory of one load against a budget of 1.5 times the decoded background
// and one full-size ARGB bitmap per group.

#include "browse_session.h"
#include "ratio_reporter.h"
#include "render_map.h"

#include "model/bitmaplayer.h"
#include "model/dm.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QTemporaryDir &OutputDir()
{
    static QTemporaryDir Dir;
    return Dir;
}

void BM_LoadAndFirstDraw(benchmark::State &State)
{
    TFrame_MainImage32 View(nullptr);
    std::unique_ptr<TBrowseSession> Session;
    for (auto _ : State) {
        Session.reset();
        Session = std::make_unique<TBrowseSession>(View);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadAndFirstDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VipsComposite(benchmark::State &State)
{
    const QStringList Inputs
        = QStringList { RenderMap::MapFolder() + QStringLiteral("/background.jpg") } + RenderMap::PngLayers();
    const QString Over = QStringLiteral("2"); // vips' number of the blend mode "over"
    QStringList Modes;
    for (int I = 0; I < RenderMap::GroupCount; ++I)
        Modes.append(Over);
    const QStringList Arguments { QStringLiteral("composite"), Inputs.join(QLatin1Char(' ')),
        OutputDir().filePath(QStringLiteral("vips.v")), Modes.join(QLatin1Char(' ')) };
    for (auto _ : State) {
        QProcess Process;
        Process.start(QStringLiteral("vips"), Arguments);
        if (!Process.waitForFinished(-1) || Process.exitStatus() != QProcess::NormalExit || Process.exitCode() != 0)
            State.SkipWithError(qPrintable(QString::fromLocal8Bit(Process.readAllStandardError())));
    }
}
BENCHMARK(BM_VipsComposite)->Unit(benchmark::kMillisecond)->UseRealTime();

// A line of /proc/self/status ("VmHWM", "VmRSS") in MiB.
double StatusMiB(const char *Key)
{
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &Line : Status.readAll().split('\n'))
        if (Line.startsWith(Key))
            return Line.mid(qstrlen(Key) + 1).trimmed().split(' ').constFirst().toDouble() / 1024.0;
    return 0;
}

// Starts the peak-memory count anew, so that writing the map does not count.
void ResetPeakMemory()
{
    QFile ClearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (ClearRefs.open(QIODevice::WriteOnly))
        ClearRefs.write("5");
}

void ReportPeakMemory()
{
    ResetPeakMemory();
    const double Before = StatusMiB("VmHWM:");
    TFrame_MainImage32 View(nullptr);
    const TBrowseSession Session(View);
    const double Peak = StatusMiB("VmHWM:");
    const double Bitmap = double(RenderMap::Width) * RenderMap::Height * 4 / (1024.0 * 1024.0);
    const double Budget = 1.5 * Bitmap * (1 + RenderMap::GroupCount);
    const int Layers = View.Image32_Main()->Layers().Count();
    std::printf("Peak RSS after loading and drawing: %.0f MiB (%.0f MiB before loading); budget 1.5 x (background + "
                "%d group bitmaps of %.1f MiB) = %.0f MiB; peak / budget = %.2f\n"
                "The view holds the background and %d full-size layers (%d groups, the global group, the cross-hair "
                "layer, the describe layer): %.0f MiB of bitmaps\n",
        Peak, Before, RenderMap::GroupCount, Bitmap, Budget, Peak / Budget, Layers, RenderMap::GroupCount,
        Bitmap * (1 + Layers));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication App(argc, argv);
    RenderMap::MapFolder();
    const TDM DataModule(RenderMap::ProgramFolder());
    ReportPeakMemory();
    return RunBenchmarksWithRatio(argc, argv, "BM_LoadAndFirstDraw", "BM_VipsComposite");
}
