/*
 * Measures the background and the PNG layers of a map separately, one after the other, so that
 * neither competes with the other for the processor. The background goes through a child process,
 * the layers through the caller's decoder on this thread. Failures are reported on the benchmark's
 * State, while the times are still returned.
 */
#include "decode_floor.h"

#include "child_process.h"
#include "png_decode.h"
#include "render_map.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

void RunOrSkip(benchmark::State &State, const QString &Program, const QStringList &Arguments, double &Seconds)
{
    const TChildCost Cost = RunChild(Program, Arguments);
    Seconds = Cost.Seconds;
    if (!Cost.Ok)
        State.SkipWithError(qPrintable(Program + QStringLiteral(" failed")));
}

namespace {

// The slowest of the PNG layers, each decoded alone on this thread.
double SlowestPngSeconds(benchmark::State &State, const TRenderMap &Map, TPngDecoder &Decoder)
{
    double Slowest = 0;
    for (const QString &Png : Map.PngLayers()) {
        QElapsedTimer Timer;
        Timer.start();
        if (!Decoder.Decode(Png))
            State.SkipWithError("libpng failed");
        // Keeps the maximum, not the sum: layers of 0.2, 0.5 and 0.3 seconds give 0.5.
        Slowest = std::max(Slowest, Timer.nsecsElapsed() / 1e9);
    }
    return Slowest;
}

} // namespace

TDecodeFloor MeasureDecodeFloor(benchmark::State &State, const TRenderMap &Map, TPngDecoder &Decoder)
{
    TDecodeFloor Floor;
    RunOrSkip(State, QStringLiteral("djpeg"),
        { QStringLiteral("-outfile"), QStringLiteral("/dev/null"), Map.BackgroundFile() }, Floor.BackgroundSeconds);
    Floor.SlowestPngSeconds = SlowestPngSeconds(State, Map, Decoder);
    return Floor;
}
