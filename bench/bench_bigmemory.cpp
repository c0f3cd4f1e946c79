// The peak memory of the command-line tool rendering large maps to JPEG,
// against the bytes of each map's background as a 32-bit ARGB bitmap
// (width x height x 4), the least a renderer that keeps the whole picture
// needs. Each render runs once as a child process, and the kernel's count
// of its peak resident memory (ru_maxrss) is taken; the last line is the
// largest ratio over the maps.

#include "child_process.h"
#include "render_map.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr double MiB = 1024.0 * 1024.0;

// Renders Size's map and prints its line; the ratio, or 0 when it failed.
double PeakRatio(const TRenderMapSize &Size, const QTemporaryDir &Output)
{
    const TRenderMap Map(Size);
    const TChildCost Cost = RunChild(QStringLiteral(KIVO_CLI_PATH),
        { QStringLiteral("render"), Map.MapFolder(), QStringLiteral("--program-folder"), Map.ProgramFolder(),
            QStringLiteral("--select"), TRenderMap::FirstSelection(), QStringLiteral("-o"),
            Output.filePath(QStringLiteral("kivo.jpg")) });
    if (!Cost.Ok) {
        std::printf("%s: kivo-cli render failed\n", qPrintable(Size.Caption()));
        return 0;
    }
    const double Ratio = Cost.PeakBytes / Size.BackgroundBytes();
    std::printf("%s: kivo-cli render peak %.0f MiB in %.2f s / background ARGB %.0f MiB = %.2f\n",
        qPrintable(Size.Caption()), Cost.PeakBytes / MiB, Cost.Seconds, Size.BackgroundBytes() / MiB, Ratio);
    return Ratio;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication App(argc, argv);
    const QTemporaryDir Output;
    double Largest = 0;
    for (const TRenderMapSize &Size : { TRenderMapSize { 4000, 3000, 10 }, TRenderMapSize { 16000, 12000, 5 } })
        Largest = std::max(Largest, PeakRatio(Size, Output));
    std::printf("kivo peak / background bytes = %.3g (the largest over the maps)\n", Largest);
    return Largest > 0 ? 0 : 1;
}
