// Switching back to the main layer a group showed before: with the real
// panel and map view offscreen, the first group's "M" is shown, then "N",
// and the click back on "M" is timed, up to the map view's layers composed
// again. The reference is decoding "M"'s PNG layer alone with the same
// reader, which a view that keeps recently shown main layers need not do.

#include "browse_session.h"
#include "render_map.h"

#include "view/frame_mainimage32.h"

#include <benchmark/benchmark.h>

#include <QRadioButton>

namespace {

void BM_SwitchBack(benchmark::State &State)
{
    TFrame_MainImage32 View(nullptr);
    const TBrowseSession Session(View);
    for (auto _ : State) {
        State.PauseTiming();
        Session.FirstGroupItem(1).click();
        State.ResumeTiming();
        Session.FirstGroupItem(0).click();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SwitchBack)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodePng(benchmark::State &State)
{
    const QString Png = RenderMap::PngLayers().constFirst();
    for (auto _ : State) {
        RenderMap::ReadPng(Png);
    }
}
BENCHMARK(BM_DecodePng)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return RunBrowseBenchmarks(argc, argv, "BM_SwitchBack", "BM_DecodePng");
}
