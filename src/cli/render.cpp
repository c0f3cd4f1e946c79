/*
 * Renders one map to a PNG or JPEG file. The session loads the map and applies the clicks, the
 * options are translated for the composer, and a worker starts reading the background, which the
 * composer then takes as its source. An unknown group name or a missing background file throws
 * before any output is written.
 */
#include "render.h"

#include "cliarguments.h"
#include "clifailure.h"
#include "clisession.h"
#include "imageoutput.h"
#include "renderprogress.h"

#include "model/bitmap32.h"
#include "model/bitmapio.h"
#include "model/kivoerror.h"
#include "model/mapcompose.h"
#include "model/textutils.h"

#include <QFileInfo>

namespace {

// Begins to read the map's background on a worker thread; the source
// hands it over when it is read, and throws what reading it threw.
TBitmapSource StartBackground(const TMap &Map)
{
    const QString &File = Map.BackgroundImageFileNamePath();
    if (!QFileInfo(File).isFile())
        throw ECliFailure(ExitMapNotLoaded, QStringLiteral("the map has no background %1").arg(QuotedStr(File)));
    return ReadJPEGOnWorker(File).Take;
}

TComposeOptions ComposeOptions(const TLoadedMap &Loaded, const TRenderOptions &Options, TRenderProgress &Progress)
{
    TComposeOptions Compose;
    Compose.WithBoxes = Options.WithBoxes;
    Compose.WithDescriptions = Options.WithDescriptions;
    // The set holds addresses, so the loaded map must outlive these options; a name without a
    // group throws.
    for (const QString &Group : Options.HiddenGroups)
        Compose.HiddenGroups.insert(&Loaded.FindLayerGroup(Group));
    // Captured by reference, so Progress must live until the composition ends.
    Compose.Progress = [&Progress](int Done, int Count) { Progress.Report(Done, Count); };
    return Compose;
}

} // namespace

void RunRender(const TMapRequest &Request, const TRenderOptions &Options)
{
    const TCliSession Session(Request);
    const TLoadedMap &Loaded = Session.Loaded();
    TRenderProgress Progress;
    const TComposeOptions Compose = ComposeOptions(Loaded, Options, Progress);
    const TRect &Bounds = Loaded.Map().BGRect();
    const QSize Size(Bounds.Width(), Bounds.Height());
    const TBitmapSource Background = StartBackground(Loaded.Map());
    // JPEG is encoded from bands as they are composed; any other format value gets the whole
    // bitmap and is saved as PNG.
    if (Options.OutputFormat == "jpeg")
        return WriteComposedJpeg(Options.OutputFile,
            [&](const TComposedBands &Bands) { ComposeMap(Size, Background, Loaded.Document(), Compose, Bands); });
    SaveComposedPng(ComposeMap(Size, Background, Loaded.Document(), Compose), Options.OutputFile);
}
