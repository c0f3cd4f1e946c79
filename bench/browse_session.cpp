/*
 * Brings a map view to the state in which a user has already picked a main layer, and hands out
 * the radio buttons that change it. The constructor's order matters: read the map, attach the
 * view, click, then compose, so later clicks start from a drawn map. RunBrowseBenchmarks creates
 * the application and data module before the benchmarks run.
 */
#include "browse_session.h"

#include "panel/frame_gslayer.h"
#include "panel/frame_gslayers.h"

#include "ratio_reporter.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include "model/bitmaplayer.h"
#include "model/dm.h"

#include <QApplication>
#include <QRadioButton>

TBrowseSession::TBrowseSession(TFrame_MainImage32 &View, const TRenderMap &Map)
{
    FLoading.ReadMap(Map.MapFolder());
    FLoading.LoadAsMainWindow(&View);
    FirstGroupItem(0).click();
    // The first paint of a full-HD window: it waits for the background,
    // which the view decodes meanwhile.
    View.Image32_Main()->Layers().ComposeRect(QRect(0, 0, 1920, 1080));
}

// Buttons are found by caption, so a map with other captions ends in qFatal.
QRadioButton &TBrowseSession::FirstGroupItem(int Index) const
{
    const QString Caption = Index == 0 ? QStringLiteral("Layer 0") : QStringLiteral("Layer 0 second");
    for (QRadioButton *Item : FLoading.Panel->Frame(0)->findChildren<QRadioButton *>())
        if (Item->text() == Caption)
            return *Item;
    qFatal("no main layer %s in the first group", qPrintable(Caption));
}

int RunBrowseBenchmarks(int &Argc, char **Argv, const char *Measured, const char *Reference)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication App(Argc, Argv);
    RenderMap::MapFolder();
    const TDM DataModule(RenderMap::ProgramFolder());
    return RunBenchmarksWithRatio(Argc, Argv, Measured, Reference);
}
