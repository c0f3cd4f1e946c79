// The peak memory of the command-line tool rendering large maps to JPEG,
// against the bytes of each map's background as a 32-bit ARGB bitmap
// (width x height x 4), the least a renderer that keeps the whole picture
// needs. Each render runs once as a child process, and the kernel's count
// of its peak resident memory (ru_maxrss) is taken; the last line is the
// largest ratio over the maps.
//
// Before it, the peak memory of the map view with the split view open on
// the 16000 x 12000 map, in a child process of this program: the map
// loaded and drawn as the main window does, a split-view snapshot taken
// and a full-HD view painted. It is set against the view's budget for a
// large map (twice the background's bytes: the background and as much
// again for its layers' tiles and the decoding) plus the one picture of
// the map's size that a snapshot may take.

#include "browse_session.h"
#include "child_process.h"
#include "render_map.h"

#include "model/dm.h"
#include "view/frame_mainimage32.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr double MiB = 1024.0 * 1024.0;
constexpr const char *ViewArgument = "--view";
constexpr const char *SplitViewArgument = "--split-view";
const TRenderMapSize SplitViewMap { 16000, 12000, 5 };
// The large maps' peak, in backgrounds, and the split view's picture.
constexpr double ViewBudget = 2.0;
constexpr double SplitViewPictures = 1.0;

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

// The child: the view of a full-HD window with the map drawn and, with
// Split, the split view open on its snapshot, painted once. Fails unless
// the split view shows as asked.
int OpenView(int argc, char **argv, bool Split)
{
    const QApplication App(argc, argv);
    const TRenderMap Map(SplitViewMap);
    const TDM DataModule(Map.ProgramFolder());
    TFrame_MainImage32 View(nullptr);
    View.resize(1920, 1080);
    View.show();
    const TBrowseSession Session(View, Map);
    if (Split)
        View.Button_GetScreenshotClick();
    View.grab();
    return View.SplitViewShown() == Split ? 0 : 1;
}

// The view's peak without and with the split view, each in a child of its
// own; the second line is the goal's.
void ReportSplitViewPeak()
{
    const TRenderMap Map(SplitViewMap); // generated here, so that the children only read it
    const QString Program = QCoreApplication::applicationFilePath();
    const TChildCost Alone = RunChild(Program, { QString::fromLatin1(ViewArgument) });
    const TChildCost Split = RunChild(Program, { QString::fromLatin1(SplitViewArgument) });
    if (!Alone.Ok || !Split.Ok) {
        std::printf("%s: the map view failed\n", qPrintable(SplitViewMap.Caption()));
        return;
    }
    const double Background = SplitViewMap.BackgroundBytes();
    std::printf("%s: map view peak %.0f MiB / background ARGB %.0f MiB = %.2f (large-map goal %.1f)\n",
        qPrintable(SplitViewMap.Caption()), Alone.PeakBytes / MiB, Background / MiB, Alone.PeakBytes / Background,
        ViewBudget);
    const double Budget = (ViewBudget + SplitViewPictures) * Background;
    std::printf("%s: peak with the split view open %.0f MiB / large-map budget (%.1f x background) + one "
                "picture %.0f MiB = %.3g (goal 1.0)\n",
        qPrintable(SplitViewMap.Caption()), Split.PeakBytes / MiB, ViewBudget, Budget / MiB, Split.PeakBytes / Budget);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], ViewArgument) == 0)
        return OpenView(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], SplitViewArgument) == 0)
        return OpenView(argc, argv, true);
    const QGuiApplication App(argc, argv);
    const QTemporaryDir Output;
    double Largest = 0;
    for (const TRenderMapSize &Size : { TRenderMapSize { 4000, 3000, 10 }, TRenderMapSize { 16000, 12000, 5 } })
        Largest = std::max(Largest, PeakRatio(Size, Output));
    ReportSplitViewPeak();
    std::printf("kivo peak / background bytes = %.3g (the largest over the maps)\n", Largest);
    return Largest > 0 ? 0 : 1;
}
