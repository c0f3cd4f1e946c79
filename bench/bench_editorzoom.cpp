// The layer editor's picture repainted at a zoom: a full view of 1200 x 700
// view pixels over the middle of a 16000 x 12000 layer with a background,
// a drawn target and brush discs pending, composed at 800 % as the picture
// paints it, against the same view composed at 100 %. Magnified, only the
// image pixels the view shows are composed and then repeated. The view at
// 10 %, which samples its pixels from the whole layer, is reported too.

#include "editor/drawtools.h"
#include "editor/editsession.h"
#include "model/bitmap32.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

namespace {

constexpr QSize LayerSize(16000, 12000);
constexpr QSize ViewSize(1200, 700);

// A grey background, a target with a few hundred discs committed across it
// and as many more pending in the working layer.
TEditSession &Session()
{
    static TEditSession *Made = [] {
        TBitmap32 Background(LayerSize.width(), LayerSize.height());
        Background.Clear(0xFF808080);
        auto *Session = new TEditSession(&Background, TBitmap32(LayerSize.width(), LayerSize.height()));
        for (int Pass = 0; Pass < 2; ++Pass) {
            Session->PressTool();
            for (int I = 0; I < 400; ++I)
                DrawBrush(*Session, QPoint(40 * I + 20 * Pass, 30 * I), 40);
            if (Pass == 0)
                Session->Commit();
        }
        return Session;
    }();
    return *Made;
}

// The view over the middle of the layer at Scale.
QRect MiddleView(double Scale)
{
    const QPoint Centre(qRound(LayerSize.width() * Scale / 2), qRound(LayerSize.height() * Scale / 2));
    return QRect(Centre - QPoint(ViewSize.width() / 2, ViewSize.height() / 2), ViewSize);
}

void BM_View(benchmark::State &State, double Scale)
{
    const TBitmapLayerStack &Layers = Session().Layers();
    const QRect View = MiddleView(Scale);
    for (auto _ : State) {
        const QImage Part = Scale == 1 ? Layers.ComposeRect(View) : Layers.ComposeScaled(View, Scale);
        benchmark::DoNotOptimize(Part.constBits());
    }
}
BENCHMARK_CAPTURE(BM_View, at10, 0.1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_View, at800, 8.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_View, at100, 1.0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication Application(argc, argv);
    return RunBenchmarksWithRatio(argc, argv, "BM_View/at800", "BM_View/at100");
}
