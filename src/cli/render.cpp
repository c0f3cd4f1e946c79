#include "render.h"

#include "cliarguments.h"
#include "clifailure.h"
#include "clisession.h"
#include "imageoutput.h"
#include "renderprogress.h"

#include "model/bitmap32.h"
#include "model/bitmapio.h"
#include "model/mapcompose.h"
#include "model/textutils.h"

namespace {

TBitmap32 Background(const TMap &Map)
{
    const QString &File = Map.BackgroundImageFileNamePath();
    TBitmap32 Bitmap;
    if (!LoadJPEGToBitmap(&Bitmap, File))
        throw ECliFailure(ExitMapNotLoaded, QStringLiteral("the map has no background %1").arg(QuotedStr(File)));
    return Bitmap;
}

TComposeOptions ComposeOptions(const TLoadedMap &Loaded, const TRenderOptions &Options, TRenderProgress &Progress)
{
    TComposeOptions Compose;
    Compose.WithBoxes = Options.WithBoxes;
    Compose.WithDescriptions = Options.WithDescriptions;
    for (const QString &Group : Options.HiddenGroups)
        Compose.HiddenGroups.insert(&Loaded.FindLayerGroup(Group));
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
    TBitmap32 Map = Background(Loaded.Map());
    ComposeMap(Map, Loaded.Document(), Compose);
    SaveComposedMap(Map, Options.OutputFile, Options.OutputFormat);
}
