// One change of selection on the benchmark map: a click on the other main
// layer of the first group in its layer-group frame, up to the map view's
// layers composed again (the panel's cascade and refill, and the view's
// Draw, which redraws that group alone), against reading that main layer's
// PNG layer alone with the same reader.

#include "browse_session.h"
#include "render_map.h"

#include "view/frame_mainimage32.h"

#include <benchmark/benchmark.h>

#include <QRadioButton>

namespace {

void BM_SelectionChange(benchmark::State &State)
{
    TFrame_MainImage32 View(nullptr);
    const TBrowseSession Session(View);
    int Item = 0;
    for (auto _ : State) {
        Item = 1 - Item;
        Session.FirstGroupItem(Item).click();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SelectionChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two main layers' PNG layers in turn, as the clicks switch between them.
void BM_DecodePng(benchmark::State &State)
{
    const QString Pngs[2] = { RenderMap::PngLayers().constFirst(), RenderMap::SecondPngLayer() };
    int Item = 0;
    for (auto _ : State) {
        Item = 1 - Item;
        RenderMap::ReadPng(Pngs[Item]);
    }
}
BENCHMARK(BM_DecodePng)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return RunBrowseBenchmarks(argc, argv, "BM_SelectionChange", "BM_DecodePng");
}
