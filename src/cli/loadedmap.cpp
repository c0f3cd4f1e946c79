#include "loadedmap.h"

#include "clifailure.h"

#include "model/fileaccess.h"
#include "model/textutils.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString GlobalGroupDir = QStringLiteral("MainLayerGroup");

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
QString ExistingLayersFolder(const TMap &Map)
{
    const QString Layers = Map.LayersPath();
    const QString Problem = ReadProblemText(Layers, TEntryKind::Folder,
        QStringLiteral("Verzeichnis ") + QuotedStr(Layers) + QStringLiteral(" existiert nicht!"));
    if (!Problem.isEmpty())
        throw ECliFailure(ExitMapNotLoaded, Problem);
    return Layers;
}

} // namespace

TLoadedMap::TLoadedMap(const QString &MapFolderPath)
    : FMap(ExistingMapFolder(MapFolderPath))
{
    FMgmt = std::make_unique<TLayerGroupMgmt>(
        ExistingLayersFolder(FMap), FMap.BGRect(), FMap.BackgroundImageFileNamePath());
    FGlobalGroup = std::make_unique<TLayerGroup>(FMap.MainLayerGroupPath(), FMap.BGRect(), false);
    FGlobalGroup->Caption = QStringLiteral("Global Map Layer");
}

TLayerGroup &TLoadedMap::FindLayerGroup(const QString &Dir) const
{
    if (Dir == GlobalGroupDir)
        return *FGlobalGroup;
    for (int I = 0; I < FMgmt->LayerGroupCount(); ++I)
        if (FMgmt->GetLayerGroup(I)->LayerGroupDirName == Dir)
            return *FMgmt->GetLayerGroup(I);
    throw ECliFailure(ExitSelectionRefused, QStringLiteral("no layer group %1").arg(QuotedStr(Dir)));
}
