// A commit's cost follows the stroke, not the layer: one stroke within 200 x
// 200 pixels committed from the editor's working layer into an empty
// target of a 16000 x 12000 map, against the same stroke into a target of
// 1000 x 750 (goal: at most 1.3 x). The same for opening the editor's
// session on an empty target of each size (goal: at most 1.3 x). Only the
// commit is timed; the stroke is drawn, at the same place each time, while
// the clock is paused. The history keeps every commit's step, as it does
// in the editor.

#include "editor/editsession.h"
#include "model/rasterpath.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <QPolygonF>

namespace {

constexpr QSize Large(16000, 12000);
constexpr QSize Small(1000, 750);

// A zigzag 20 pixels wide that fills a box of 200 x 200 pixels.
QPainterPath StrokeOutlineInBox()
{
    QPolygonF Points;
    for (int I = 0; I <= 6; ++I)
        Points << QPointF(410 + I * 30, I % 2 ? 590 : 410);
    return StrokeOutline(Points, false, 20);
}

void Commit(benchmark::State &State, QSize Size)
{
    TEditSession Session(nullptr, TBitmap32(Size.width(), Size.height()));
    const QPainterPath Outline = StrokeOutlineInBox();
    for (auto _ : State) {
        State.PauseTiming();
        Session.PressTool();
        FillPath(Session.Working().Bitmap(), Outline, QRgb(0xC0FF4000));
        Session.MarkPending();
        Session.EndToolAction();
        State.ResumeTiming();
        Session.Commit();
    }
    benchmark::DoNotOptimize(Session.TargetBitmap().Pixel(500, 500));
}

void Open(benchmark::State &State, QSize Size)
{
    const TBitmap32 Target(Size.width(), Size.height());
    for (auto _ : State) {
        TEditSession Session(nullptr, Target);
        benchmark::DoNotOptimize(&Session);
    }
}

void BM_CommitLarge(benchmark::State &State)
{
    Commit(State, Large);
}
BENCHMARK(BM_CommitLarge)->Unit(benchmark::kMicrosecond);

void BM_CommitSmall(benchmark::State &State)
{
    Commit(State, Small);
}
BENCHMARK(BM_CommitSmall)->Unit(benchmark::kMicrosecond);

void BM_OpenLarge(benchmark::State &State)
{
    Open(State, Large);
}
BENCHMARK(BM_OpenLarge)->Unit(benchmark::kMicrosecond);

void BM_OpenSmall(benchmark::State &State)
{
    Open(State, Small);
}
BENCHMARK(BM_OpenSmall)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksWithRatios(
        argc, argv, { { "BM_CommitLarge", "BM_CommitSmall" }, { "BM_OpenLarge", "BM_OpenSmall" } });
}
