#include "loadedmap.h"

#include "clifailure.h"

#include "model/fileaccess.h"
#include "model/textutils.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The map folder as an absolute path without "." steps or trailing "/",
// as the catalogue's folder listing gives it to the program.
QString ExistingMapFolder(const QString &MapFolderPath)
{
    const QFileInfo Folder(MapFolderPath);
    if (!Folder.isDir())
        throw ECliFailure(
            ExitMapNotLoaded, QStringLiteral("map folder %1 does not exist").arg(QuotedStr(MapFolderPath)));
    return QDir::cleanPath(Folder.absoluteFilePath());
}

// The program refuses a map without a readable "layers" with the same message.
const TMap &WithLayersFolder(const TMap &Map)
{
    const QString Layers = Map.LayersPath();
    const QString Problem = ReadProblemText(Layers, TEntryKind::Folder,
        QStringLiteral("Verzeichnis ") + QuotedStr(Layers) + QStringLiteral(" existiert nicht!"));
    if (!Problem.isEmpty())
        throw ECliFailure(ExitMapNotLoaded, Problem);
    return Map;
}

} // namespace

TLoadedMap::TLoadedMap(const QString &MapFolderPath)
    : FDocument(std::make_unique<TMapDocument>(WithLayersFolder(TMap(ExistingMapFolder(MapFolderPath)))))
    , FGlobalGroup(CreateGlobalMapLayerGroup(FDocument->Map()))
{
    FDocument->SetGlobalGroup(FGlobalGroup.get());
}

TLayerGroup &TLoadedMap::FindLayerGroup(const QString &Dir) const
{
    if (Dir == GlobalGroupDirName())
        return *FGlobalGroup;
    const TLayerGroupMgmt &Mgmt = FDocument->Mgmt();
    for (int I = 0; I < Mgmt.LayerGroupCount(); ++I)
        if (Mgmt.GetLayerGroup(I)->LayerGroupDirName == Dir)
            return *Mgmt.GetLayerGroup(I);
    throw ECliFailure(ExitSelectionRefused, QStringLiteral("no layer group %1").arg(QuotedStr(Dir)));
}
