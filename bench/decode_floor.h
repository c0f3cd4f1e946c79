#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>

namespace benchmark {
class State;
}
class TPngDecoder;
class TRenderMap;

// Runs Program as RunChild does and stores its wall time in Seconds; when
// it fails, State's benchmark stops with an error.
void RunOrSkip(benchmark::State &State, const QString &Program, const QStringList &Arguments, double &Seconds);

// The least that decoding a map costs with the same libraries: its
// background decoded by djpeg (libjpeg-turbo) as a child process, and each
// PNG layer decoded alone on this thread by libpng into the decoder's kept
// buffer. A program that decodes the background while the PNG layers decode
// in parallel cannot be done before the larger of the background and the
// slowest PNG layer.
struct TDecodeFloor
{
    double BackgroundSeconds = 0;
    double SlowestPngSeconds = 0;

    double Seconds() const { return std::max(BackgroundSeconds, SlowestPngSeconds); }
};

// Decodes Map's background and PNG layers once; Decoder's buffer should be
// reserved for the map's size beforehand.
TDecodeFloor MeasureDecodeFloor(benchmark::State &State, const TRenderMap &Map, TPngDecoder &Decoder);
