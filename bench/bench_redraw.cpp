// One group's redraw as the map view does it when the group's time stamp
// changed (its PNG layer read straight into its layer, then its embedded
// graphics and its markers), against decoding that PNG layer alone with
// the same reader.

#include "model/bitmap32.h"
#include "model/dm.h"
#include "model/groupdecoder.h"
#include "model/gsmainlayer.h"
#include "model/mapcompose.h"
#include "ratio_reporter.h"
#include "render_map.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

void BM_GroupRedraw(benchmark::State &State)
{
    const TDM DataModule(RenderMap::ProgramFolder());
    const QString MainlayerPath = RenderMap::MapFolder() + QStringLiteral("/layers/G00/M");
    const TGSMainlayer Mainlayer(MainlayerPath, TRect { 0, 0, RenderMap::Width, RenderMap::Height });
    const QSize Size(RenderMap::Width, RenderMap::Height);
    TBitmap32 Layer(Size.width(), Size.height());
    for (auto _ : State) {
        DrawPNGLayersOnClearedLayer(Layer, Size, Mainlayer);
        DrawMarkersAndGraphics(Layer, Mainlayer, true);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GroupRedraw)->Unit(benchmark::kMillisecond);

void BM_DecodePng(benchmark::State &State)
{
    const QString Png = RenderMap::PngLayers().constFirst();
    for (auto _ : State) {
        RenderMap::ReadPng(Png);
    }
}
BENCHMARK(BM_DecodePng)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication App(argc, argv);
    RenderMap::MapFolder();
    return RunBenchmarksWithRatio(argc, argv, "BM_GroupRedraw", "BM_DecodePng");
}
