// One group's redraw as the map view does it when the group's time stamp
// changed (clear its layer, decode and draw its PNG layer, its embedded
// graphics and its markers), against decoding that PNG layer alone with
// the same reader.

#include "model/bitmap32.h"
#include "model/dm.h"
#include "model/gsmainlayer.h"
#include "ratio_reporter.h"
#include "render_map.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImageReader>

namespace {

void BM_GroupRedraw(benchmark::State &State)
{
    const TDM DataModule(RenderMap::ProgramFolder());
    const QString MainlayerPath = RenderMap::MapFolder() + QStringLiteral("/layers/G00/M");
    const TGSMainlayer Mainlayer(MainlayerPath, TRect{0, 0, RenderMap::Width, RenderMap::Height});
    TBitmap32 Layer(RenderMap::Width, RenderMap::Height);
    for (auto _ : State) {
        Layer.Clear();
        Mainlayer.DrawToLayer_PNG(Layer);
        Mainlayer.DrawToLayer_EmbeddedGraphs(Layer);
        Mainlayer.DrawToLayer_PicturePoints(Layer);
        Mainlayer.DrawToLayer_QuickSpots(Layer);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GroupRedraw)->Unit(benchmark::kMillisecond);

void BM_DecodePng(benchmark::State &State)
{
    const QString Png = RenderMap::PngLayers().constFirst();
    for (auto _ : State) {
        QImageReader Reader(Png, "png");
        const QImage Image = Reader.read();
        benchmark::DoNotOptimize(Image.constBits());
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
