// Stroking a line as the layer editor draws it: DrawStyledLine of a
// wandering polyline of 50 segments, 2000 pixels long, 20 pixels wide, in
// the plain style ("Normal 1 Color") into a 1000 x 750 working layer,
// compared with QPainter stroking the same polyline with the same pen (flat
// ends, bevelled joins, anti-aliased) on an ARGB32 QImage of the same size.
// Both draw again and again onto the same picture. The other three styles
// are reported too.

#include "editor/lineobject.h"
#include "editor/linestylesettings.h"
#include "editor/styledline.h"
#include "model/bitmap32.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>

namespace {

constexpr int LayerWidth = 1000;
constexpr int LayerHeight = 750;
constexpr int Segments = 50;
constexpr qreal SegmentLength = 40;
constexpr int PenSize = 20;
constexpr QRgb Color = 0xFFC83214;
constexpr QRgb SecondColor = 0xFF1450C8;

// A track that wanders across the layer, turning by up to 40 degrees at
// each vertex and turned back from the layer's edges.
const QPolygonF &Track()
{
    static const QPolygonF Points = [] {
        QRandomGenerator Random(2024);
        QPolygonF Track { QPointF(150, 200) };
        qreal Heading = 0.3;
        const QRectF Inside(60, 60, LayerWidth - 120, LayerHeight - 120);
        for (int I = 0; I < Segments; ++I) {
            QPointF Next;
            do {
                Heading += (Random.generateDouble() - 0.5) * qDegreesToRadians(80.0);
                Next = Track.back() + QPointF(std::cos(Heading), std::sin(Heading)) * SegmentLength;
            } while (!Inside.contains(Next));
            Track.append(Next);
        }
        return Track;
    }();
    return Points;
}

TBitmap32 StripePattern()
{
    TBitmap32 Pattern(8, 8);
    for (int Y = 0; Y < 8; ++Y)
        for (int X = 0; X < 8; ++X)
            Pattern.SetPixel(X, Y, (X + Y) % 8 < 3 ? 0xFF303030 : 0xFFF0E0A0);
    return Pattern;
}

void BM_StyledLine(benchmark::State &State, int Style)
{
    TBitmap32 Layer(LayerWidth, LayerHeight);
    Layer.DrawMode = TDrawMode::dmBlend;
    TLineObject Line;
    Line.SetPoints(Track());
    TLineStyleSettings Settings;
    Settings.StyleIndex = Style;
    Settings.PenSize = PenSize;
    const TBitmap32 Pattern = StripePattern();
    for (auto _ : State) {
        DrawStyledLine(Layer, Line, Settings, Color, SecondColor, Pattern);
        benchmark::DoNotOptimize(Layer.Pixel(150, 200));
    }
}
BENCHMARK_CAPTURE(BM_StyledLine, plain, lsNormal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StyledLine, stipple, lsStipple)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StyledLine, pattern, lsPattern)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StyledLine, gradient, lsGradient)->Unit(benchmark::kMicrosecond);

void BM_QPainterStroke(benchmark::State &State)
{
    QImage Image(LayerWidth, LayerHeight, QImage::Format_ARGB32);
    Image.fill(0);
    const QPen Pen(QColor::fromRgba(Color), PenSize, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    for (auto _ : State) {
        QPainter Painter(&Image);
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.setPen(Pen);
        Painter.drawPolyline(Track());
        Painter.end();
        benchmark::DoNotOptimize(Image.pixel(150, 200));
    }
}
BENCHMARK(BM_QPainterStroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // QPainter needs an application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication Application(argc, argv);
    qreal Length = 0;
    for (qsizetype I = 1; I < Track().size(); ++I)
        Length += QLineF(Track()[I - 1], Track()[I]).length();
    std::fprintf(stderr, "track: %lld segments, %.0f pixels long, bounds %.0f x %.0f\n",
        static_cast<long long>(Track().size() - 1), Length, Track().boundingRect().width(),
        Track().boundingRect().height());
    return RunBenchmarksWithRatio(argc, argv, "BM_StyledLine/plain", "BM_QPainterStroke");
}
