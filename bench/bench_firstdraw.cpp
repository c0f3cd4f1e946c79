// Loading a benchmark map and drawing it for the first time, as the main
// window does: the management reads the layer groups, the layer-group panel
// and the map view are built offscreen, and the first click draws every
// group, its PNG layer read on worker threads. The reference is the least
// that any program showing that map has to do with the same libraries, with
// no encode: the larger of the background decode (djpeg of libjpeg-turbo)
// and the slowest single PNG layer decode (libpng into a kept buffer),
// measured in the same run. Before the benchmarks it prints the peak memory
// of one load.
//
// The map is 4000 x 3000 with 10 groups unless the first argument names
// another, as WIDTHxHEIGHT:GROUPS ("16000x12000:5").

#include "browse_session.h"
#include "decode_floor.h"
#include "png_decode.h"
#include "ratio_reporter.h"
#include "render_map.h"

#include "model/bitmaplayer.h"
#include "model/dm.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<TRenderMap> Map;

void BM_LoadAndFirstDraw(benchmark::State &State)
{
    TFrame_MainImage32 View(nullptr);
    std::unique_ptr<TBrowseSession> Session;
    for (auto _ : State) {
        Session.reset();
        Session = std::make_unique<TBrowseSession>(View, *Map);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadAndFirstDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodeFloor(benchmark::State &State)
{
    TPngDecoder Decoder;
    Decoder.Reserve(Map->Size().Width, Map->Size().Height);
    TDecodeFloor Floor;
    for (auto _ : State) {
        Floor = MeasureDecodeFloor(State, *Map, Decoder);
        State.SetIterationTime(Floor.Seconds());
    }
    State.counters["djpeg_s"] = Floor.BackgroundSeconds;
    State.counters["slowest_png_s"] = Floor.SlowestPngSeconds;
}
BENCHMARK(BM_DecodeFloor)->Unit(benchmark::kMillisecond)->UseManualTime();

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
    const TBrowseSession Session(View, *Map);
    const double Peak = StatusMiB("VmHWM:");
    const double Bitmap = Map->Size().BackgroundBytes() / (1024.0 * 1024.0);
    qint64 LayerBytes = 0;
    const TBitmapLayerStack &Layers = View.Image32_Main()->Layers();
    for (int I = 0; I < Layers.Count(); ++I)
        LayerBytes += Layers.Layer(I)->Bitmap().StoredBytes();
    std::printf("Peak RSS after loading and drawing: %.0f MiB (%.0f MiB before loading); the background's ARGB "
                "bytes %.1f MiB; peak / background = %.2f (goal 2.0); growth / background = %.2f\n"
                "The view's %d layers keep %.1f MiB of tiles, %.0f MiB if they were full-size bitmaps\n",
        Peak, Before, Bitmap, Peak / Bitmap, (Peak - Before) / Bitmap, Layers.Count(),
        double(LayerBytes) / (1024.0 * 1024.0), Bitmap * Layers.Count());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication App(argc, argv);
    Map = std::make_unique<TRenderMap>(
        TakeMapSize(argc, argv, { RenderMap::Width, RenderMap::Height, RenderMap::GroupCount }));
    std::printf("Map %s in %s\n", qPrintable(Map->Size().Caption()), qPrintable(Map->ProgramFolder()));
    const TDM DataModule(Map->ProgramFolder());
    ReportPeakMemory();
    return RunBenchmarksWithRatio(argc, argv, "BM_LoadAndFirstDraw", "BM_DecodeFloor");
}
