/*
 * Builds the state that a command works on: settings, then the map, then the clicks. The
 * constructor's order matters, because one recorder collects the messages of all three stages and
 * is emptied between the first and the second. A step that names an unknown main layer throws, so
 * no later step is applied.
 */
#include "clisession.h"

#include "cliarguments.h"
#include "cliconsole.h"
#include "clifailure.h"
#include "frameclicks.h"

#include "model/textutils.h"

#include <QCoreApplication>

#include <utility>

namespace {

QString ProgramFolder(const TMapRequest &Request)
{
    return Request.ProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : Request.ProgramFolder;
}

// Problems with the program folder's settings are not about the map: they
// go to standard error instead of the recorded messages.
void ReportSettingsProblems(TRecordingDialogs &Recorder)
{
    // The exchange leaves the list empty, so what is recorded afterwards belongs to loading and
    // clicking.
    for (const QString &Text : std::exchange(Recorder.Messages, {}))
        PrintError(Text);
}

void SelectStep(const TLoadedMap &Loaded, TLayerGroup &Group, const QString &MainlayerDir)
{
    TGSMainlayer *Mainlayer = OfferedMainlayer(Group, MainlayerDir);
    if (!Mainlayer)
        throw ECliFailure(ExitSelectionRefused,
            QStringLiteral("main layer %1 is not offered in group %2")
                .arg(QuotedStr(MainlayerDir), QuotedStr(Group.LayerGroupDirName)));
    ClickMainlayer(Loaded.Mgmt(), Group, *Mainlayer);
}

void ApplyStep(const TLoadedMap &Loaded, const TClickStep &Step)
{
    TLayerGroup &Group = Loaded.FindLayerGroup(Step.GroupDir);
    if (Step.Kind == TClickStep::TKind::FreeMode)
        ClickFreeModeOn(Loaded.Mgmt(), Group);
    else
        SelectStep(Loaded, Group, Step.MainlayerDir);
}

} // namespace

TCliSession::TCliSession(const TMapRequest &Request)
    : FDataModule(ProgramFolder(Request))
{
    ReportSettingsProblems(FRecorder);
    FLoaded = std::make_unique<TLoadedMap>(Request.MapFolder);
    // Comes before the steps, so a Select step on the global group replaces this selection.
    ClickFirstMainlayer(FLoaded->Mgmt(), FLoaded->GlobalGroup());
    for (const TClickStep &Step : Request.Steps)
        ApplyStep(*FLoaded, Step);
}
