// Opening the layer editor from "Edit PNG-Layer" on the benchmark map of
// render_map.h (4000 x 3000, 10 groups): composing the editor's background
// and target (layereditpictures.h) for the first group's PNG layer, from the
// layers the map view has drawn, against the view's first draw of the same
// map as bench_firstdraw makes it: the first click on the first group's "M",
// which draws every group, and the window's first paint. Loading the map is
// left out of both.

#include "browse_session.h"
#include "render_map.h"

#include "common/maploading.h"
#include "model/gsmainlayer.h"
#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "model/mapdocument.h"
#include "panel/frame_gslayer.h"
#include "panel/frame_gslayers.h"
#include "shell/layereditpictures.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include "model/bitmaplayer.h"

#include <benchmark/benchmark.h>

#include <QRadioButton>

#include <memory>

namespace {

std::unique_ptr<TMapLoading> LoadMap(TFrame_MainImage32 &View)
{
    auto Loading = std::make_unique<TMapLoading>();
    Loading->ReadMap(RenderMap::Default().MapFolder());
    Loading->LoadAsMainWindow(&View);
    return Loading;
}

QRadioButton &FirstGroupM(const TMapLoading &Loading)
{
    for (QRadioButton *Item : Loading.Panel->Frame(0)->findChildren<QRadioButton *>())
        if (Item->text() == QStringLiteral("Layer 0"))
            return *Item;
    qFatal("no main layer \"Layer 0\" in the first group");
}

void FirstPaint(TFrame_MainImage32 &View)
{
    View.Image32_Main()->Layers().ComposeRect(QRect(0, 0, 1920, 1080));
}

void BM_FirstDraw(benchmark::State &State)
{
    TFrame_MainImage32 View(nullptr);
    std::unique_ptr<TMapLoading> Loading;
    for (auto _ : State) {
        State.PauseTiming();
        Loading.reset();
        Loading = LoadMap(View);
        QRadioButton &Item = FirstGroupM(*Loading);
        State.ResumeTiming();
        Item.click();
        FirstPaint(View);
    }
}
BENCHMARK(BM_FirstDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EditOpen(benchmark::State &State)
{
    TFrame_MainImage32 View(nullptr);
    const std::unique_ptr<TMapLoading> Loading = LoadMap(View);
    FirstGroupM(*Loading).click();
    FirstPaint(View);
    const TGSMainlayer &Mainlayer = *Loading->Mgmt().GetLayerGroup(0)->SelectedMainlayer();
    for (auto _ : State) {
        const TLayerEditPictures Pictures = ComposeLayerEditPictures(
            View.Image32_Main()->Layers(), *Loading->Document, Mainlayer, Mainlayer.GetLayerImg(0));
        if (!Pictures.Ok())
            State.SkipWithError(qPrintable(Pictures.Refusal));
        benchmark::DoNotOptimize(Pictures.Target.Pixel(0, 0));
    }
}
BENCHMARK(BM_EditOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return RunBrowseBenchmarks(argc, argv, "BM_EditOpen", "BM_FirstDraw");
}
