#include "form_main.h"

#include "model/dialogseam.h"
#include "model/dm.h"
#include "model/fileutils.h"
#include "model/maptemplate.h"
#include "model/openinshell.h"
#include "model/typedname.h"

#include <QFileInfo>

namespace {

QString MapFolder()
{
    return DM->FPrgPath + QLatin1Char('/') + DM->FPrgConfig.ActualMapFilder;
}

// The folder of the new map as the user names it; empty when cancelled or
// refused.
QString AskNewMapFolder()
{
    QString Name = QStringLiteral("My new Map");
    if (!Dialogs().InputQuery(QStringLiteral("New Map"), QStringLiteral("Name (Please no special characters):"), Name)
        || Name.trimmed().isEmpty())
        return {};
    if (!IsValidMapName(Name)) {
        Dialogs().ShowMessage(QStringLiteral("Map-Name not valid!"));
        return {};
    }
    const TCheckedName Checked = CheckedNameInFolder(MapFolder(), Name);
    if (!Checked.Ok())
        Dialogs().ShowMessage(Checked.Refusal);
    return Checked.Path;
}

// The chosen background picture; empty when cancelled or not there.
QString AskBackground()
{
    const QString File = Dialogs().OpenFileName(QStringLiteral("Choose Background-JPEG of the new map"), DM->FPrgPath,
        QStringLiteral("Background-Image (*.jpg)"));
    return !File.isEmpty() && QFileInfo(File).isFile() ? File : QString();
}

// The map whose layer structure the new map takes; empty when cancelled or
// when it has no layer-group list.
QString AskTemplate()
{
    QString Folder;
    if (!Dialogs().PickFolder(
            QStringLiteral("Selecte Map-Directory as structure-template"), MapFolder(), Folder, false, false, false))
        return {};
    const QString Layers = FindEntryIgnoringCase(Folder, QStringLiteral("layers"));
    if (QFileInfo(FindEntryIgnoringCase(Layers, QStringLiteral("config.xml"))).isFile())
        return Folder;
    Dialogs().ShowMessage(QStringLiteral("Invalid Map-Directory as template!"));
    return {};
}

} // namespace

// The map folder is created only after every question was answered; a
// failure on the way leaves nothing of it behind.
void TForm_Main::Action_CreateNewMapExecute()
{
    const QString NewMap = AskNewMapFolder();
    if (NewMap.isEmpty())
        return;
    const QString Background = AskBackground();
    if (Background.isEmpty())
        return;
    if (QFileInfo(NewMap).isDir()) {
        Dialogs().ShowMessage(QStringLiteral("directory already exists!"));
        return;
    }
    const QString Template = AskTemplate();
    if (Template.isEmpty())
        return;
    const QString Problem = CreateMapFromTemplate(NewMap, Background, Template);
    if (!Problem.isEmpty()) {
        Dialogs().ShowMessage(QStringLiteral("Failed to create new map-directory!\n") + Problem);
        return;
    }
    Dialogs().ShowMessage(QStringLiteral("New map-directory created!"));
    OpenInShell(NewMap + QStringLiteral("/layers"));
    ReadMapList();
    ResetMapDisplay();
}
