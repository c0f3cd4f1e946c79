// The layer editor's brush: 500 moves of the brush (pen size 20) sweeping
// diagonally across the working layer, each followed by the screen update
// of what it changed: the session's dirty area taken from the layers and
// that area composed, as the editor's picture repaints it. On a
// 16000 x 12000 layer compared with the same moves on 1000 x 750, so that
// the cost of a move stays that of the disc, not of the layer's size.

#include "editor/drawtools.h"
#include "editor/editsession.h"
#include "model/bitmap32.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QRegion>

#include <vector>

namespace {

constexpr int Moves = 500;
constexpr int PenSize = 20;

// The moves of one stroke, zigzagging from the top-left corner to the
// bottom-right one, 40 pixels apart across the stroke.
std::vector<QPoint> Sweep(QSize Size)
{
    std::vector<QPoint> Points;
    for (int I = 0; I < Moves; ++I) {
        const qreal Along = qreal(I) / (Moves - 1);
        const int Side = (I % 2) * 40;
        Points.emplace_back(int(Along * (Size.width() - 60)) + 10 + Side, int(Along * (Size.height() - 60)) + 10);
    }
    return Points;
}

void BM_Brush(benchmark::State &State, QSize Size)
{
    const TBitmap32 Target(Size.width(), Size.height());
    TEditSession Session(nullptr, Target);
    const std::vector<QPoint> Points = Sweep(Size);
    Session.PressTool();
    Session.Layers().TakeDirtyRegion();
    for (auto _ : State) {
        for (const QPoint &At : Points) {
            DrawBrush(Session, At, PenSize);
            const QRect Dirty = Session.Layers().TakeDirtyRegion().boundingRect();
            benchmark::DoNotOptimize(Session.Layers().ComposeRect(Dirty).constBits());
        }
    }
}
BENCHMARK_CAPTURE(BM_Brush, large, QSize(16000, 12000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Brush, small, QSize(1000, 750))->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication Application(argc, argv);
    return RunBenchmarksWithRatio(argc, argv, "BM_Brush/large", "BM_Brush/small");
}
