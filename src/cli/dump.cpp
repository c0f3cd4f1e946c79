#include "dump.h"

#include "cliarguments.h"
#include "cliconsole.h"
#include "clifailure.h"
#include "dumpjson.h"
#include "frameclicks.h"
#include "loadedmap.h"
#include "recordingdialogs.h"

#include "model/dm.h"
#include "model/textutils.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <utility>

namespace {

void SelectStep(const TLoadedMap &Loaded, TLayerGroup &Group, const QString &MainlayerDir)
{
    TGSMainlayer *Mainlayer = OfferedMainlayer(Group, MainlayerDir);
    if (!Mainlayer)
        throw ECliFailure(ExitSelectionRefused, QStringLiteral("main layer %1 is not offered in group %2")
                                                    .arg(QuotedStr(MainlayerDir), QuotedStr(Group.LayerGroupDirName)));
    ClickMainlayer(Loaded.Mgmt(), Group, *Mainlayer);
}

void ApplyStep(const TLoadedMap &Loaded, const TDumpStep &Step)
{
    TLayerGroup &Group = Loaded.FindLayerGroup(Step.GroupDir);
    if (Step.Kind == TDumpStep::TKind::FreeMode)
        ClickFreeModeOn(Loaded.Mgmt(), Group);
    else
        SelectStep(Loaded, Group, Step.MainlayerDir);
}

QString ProgramFolder(const TDumpRequest &Request)
{
    return Request.ProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : Request.ProgramFolder;
}

// Problems with the program folder's settings are not about the map: they
// go to standard error instead of the document's messages.
void ReportSettingsProblems(TRecordingDialogs &Recorder)
{
    for (const QString &Text : std::exchange(Recorder.Messages, {}))
        PrintError(Text);
}

} // namespace

void RunDump(const TDumpRequest &Request)
{
    TRecordingDialogs Recorder;
    TDM DataModule(ProgramFolder(Request));
    ReportSettingsProblems(Recorder);
    const TLoadedMap Loaded(Request.MapFolder);
    ClickFirstMainlayer(Loaded.Mgmt(), Loaded.GlobalGroup());
    for (const TDumpStep &Step : Request.Steps)
        ApplyStep(Loaded, Step);
    PrintOutput(QJsonDocument(DumpJson(Loaded, Recorder.Messages)).toJson(QJsonDocument::Indented));
}
