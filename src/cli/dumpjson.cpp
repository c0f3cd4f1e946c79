/*
 * Turns a loaded map into one JSON object by walking the model from the outside in: map, groups,
 * their main layers, and the lists inside each main layer. Every helper builds and returns its own
 * value, so none depends on another having run before. The lists keep the model's index order, and
 * an empty one becomes an empty array rather than a missing key. The result shows the state at the
 * time of the call, so clicks have to be applied beforehand.
 */
#include "dumpjson.h"

#include "loadedmap.h"

#include "model/loaderrorlist.h"

#include <QFileInfo>
#include <QJsonArray>

namespace {

// Each condition is written as its full string, not split into its parts.
QJsonArray ConditionsJson(const TGSMainlayer &Mainlayer)
{
    QJsonArray Conditions;
    for (int I = 0; I < Mainlayer.ConditionCount(); ++I)
        Conditions.append(Mainlayer.GetCondition(I)->ConditionStringFull());
    return Conditions;
}

QJsonArray PNGLayersJson(const TGSMainlayer &Mainlayer)
{
    QJsonArray Layers;
    for (int I = 0; I < Mainlayer.LayerImgCount(); ++I) {
        const TLayerImg *Img = Mainlayer.GetLayerImg(I);
        // Only the file name is kept: "maps/a/b.png" gives "b.png", so the dump does not change
        // with the folder the map lies in.
        Layers.append(QJsonObject { { QStringLiteral("caption"), Img->Caption },
            { QStringLiteral("file"), QFileInfo(Img->PNGImageFileNamePath).fileName() } });
    }
    return Layers;
}

QJsonArray PictureGroupsJson(const TGSMainlayer &Mainlayer)
{
    QJsonArray Groups;
    for (int I = 0; I < Mainlayer.PictureGroupCount(); ++I) {
        const TPictureGroup *Group = Mainlayer.GetPictureGroup(I);
        // The pictures of a group are only counted, not listed.
        Groups.append(
            QJsonObject { { QStringLiteral("caption"), Group->Caption() }, { QStringLiteral("x"), Group->PosX() },
                { QStringLiteral("y"), Group->PosY() }, { QStringLiteral("pics"), Group->PicCount() } });
    }
    return Groups;
}

QJsonArray QuickSpotsJson(const TGSMainlayer &Mainlayer)
{
    QJsonArray Spots;
    for (int I = 0; I < Mainlayer.QuickSpotPictureCount(); ++I) {
        const TQuickSpotPicture *Spot = Mainlayer.GetQuickSpotPicture(I);
        // A spot without a picture is listed as well and told apart by "nopicture".
        Spots.append(
            QJsonObject { { QStringLiteral("caption"), Spot->Caption() }, { QStringLiteral("x"), Spot->PosX() },
                { QStringLiteral("y"), Spot->PosY() }, { QStringLiteral("nopicture"), Spot->NoPicture() } });
    }
    return Spots;
}

QJsonArray EmbGraphsJson(const TGSMainlayer &Mainlayer)
{
    QJsonArray Names;
    for (int I = 0; I < Mainlayer.EmbGraphsCount(); ++I)
        Names.append(Mainlayer.GetEmbGraph(I));
    return Names;
}

// QJsonObject keeps its keys sorted, so the order of the pairs here does not show in the output.
// "layerpictures" is a count, while "note" is a boolean telling whether a note path is set,
// without opening the file.
QJsonObject MainlayerJson(const TGSMainlayer &Mainlayer)
{
    return { { QStringLiteral("dir"), Mainlayer.LayerDirName() }, { QStringLiteral("caption"), Mainlayer.Caption() },
        { QStringLiteral("visible"), Mainlayer.Visible() }, { QStringLiteral("conditions"), ConditionsJson(Mainlayer) },
        { QStringLiteral("pnglayers"), PNGLayersJson(Mainlayer) },
        { QStringLiteral("picturegroups"), PictureGroupsJson(Mainlayer) },
        { QStringLiteral("quickspots"), QuickSpotsJson(Mainlayer) },
        { QStringLiteral("embgraphs"), EmbGraphsJson(Mainlayer) },
        { QStringLiteral("layerpictures"), Mainlayer.LayerPictureCount() },
        { QStringLiteral("note"), !Mainlayer.RTFNoticeFileNamePath().isEmpty() },
        { QStringLiteral("mainlayerpic"), Mainlayer.MainlayerPictureRelPathFileName() } };
}

QJsonArray MainlayersJson(TLayerGroupBase &Group)
{
    QJsonArray Mainlayers;
    // The count is read once before the loop, so building the entries must not add or remove main
    // layers.
    const int Count = Group.MainlayersCount();
    for (int I = 0; I < Count; ++I)
        Mainlayers.append(MainlayerJson(*Group.GetMainlayers(I)));
    return Mainlayers;
}

// With nothing selected the value is an explicit null, so the key "selected" is present in every
// group. Otherwise it is the folder name, which matches the "dir" of a main layer.
QJsonValue SelectedJson(const TLayerGroupBase &Group)
{
    const TGSMainlayer *Selected = Group.SelectedMainlayer();
    return Selected ? QJsonValue(Selected->LayerDirName()) : QJsonValue(QJsonValue::Null);
}

// Serves the global group as well as the ordinary ones, so both have the same keys, and a key
// added here appears in both places.
QJsonObject GroupJson(TLayerGroupBase &Group)
{
    return { { QStringLiteral("dir"), Group.LayerGroupDirName }, { QStringLiteral("caption"), Group.Caption },
        { QStringLiteral("draworder"), Group.DrawOrderNumber() }, { QStringLiteral("linked"), Group.Linked },
        { QStringLiteral("visibledef"), Group.VisibleDef() },
        { QStringLiteral("used4conditionstring"), Group.Used4ConditionStr() },
        { QStringLiteral("grpwidth"), Group.GrpWidth() }, { QStringLiteral("selectalldraw"), Group.SelectAllDraw() },
        { QStringLiteral("pngdirectedit"), Group.PNGDirectEdit }, { QStringLiteral("freemode"), Group.FreeMode() },
        { QStringLiteral("dirprefix"), Group.DirPrefix }, { QStringLiteral("selected"), SelectedJson(Group) },
        { QStringLiteral("mainlayers"), MainlayersJson(Group) } };
}

QJsonObject MapJson(const TMap &Map)
{
    const TRect &Rect = Map.BGRect();
    // The rectangle is written as its edges, not as a size: left 10, top 20, right 110, bottom 70
    // reads [10,20,110,70].
    return { { QStringLiteral("name"), Map.MapName() },
        { QStringLiteral("bgrect"), QJsonArray { Rect.Left, Rect.Top, Rect.Right, Rect.Bottom } } };
}

// Follows the index order of the group list; the drawing order is told by "visualorder" and each
// group's "draworder".
QJsonArray GroupsJson(const TLayerGroupMgmt &Mgmt)
{
    QJsonArray Groups;
    for (int I = 0; I < Mgmt.LayerGroupCount(); ++I)
        Groups.append(GroupJson(*Mgmt.GetLayerGroup(I)));
    return Groups;
}

// Gives folder names only, which a reader can look up by "dir" for the full group.
QJsonArray VisualOrderJson(const TLayerGroupMgmt &Mgmt)
{
    QJsonArray Dirs;
    for (int I = 0; I < Mgmt.LayerGroupVisualSortedCount(); ++I)
        Dirs.append(Mgmt.GetLayerGroupVisualSorted(I)->LayerGroupDirName);
    return Dirs;
}

QJsonArray DirectionsJson(const TLayerGroupMgmt &Mgmt)
{
    QJsonArray Directions;
    // These indexes count from 1, so element 0 of the array holds direction 1 and element 3 holds
    // direction 4.
    for (int Idx = 1; Idx <= 4; ++Idx)
        Directions.append(Mgmt.GetDirection_ClickCoordXY(Idx));
    return Directions;
}

} // namespace

// Most values come from Loaded, but "errors" is read from the list behind LoadErrorList() and
// "messages" from the caller. The two stay separate: load errors are not repeated among the
// messages by this code, nor the other way round.
QJsonObject DumpJson(const TLoadedMap &Loaded, const QStringList &Messages)
{
    const TLayerGroupMgmt &Mgmt = Loaded.Mgmt();
    return { { QStringLiteral("map"), MapJson(Loaded.Map()) }, { QStringLiteral("groups"), GroupsJson(Mgmt) },
        { QStringLiteral("visualorder"), VisualOrderJson(Mgmt) },
        { QStringLiteral("global"), GroupJson(Loaded.GlobalGroup()) },
        { QStringLiteral("actualcondition"), Mgmt.FActualLayerCondition.ConditionStringFull() },
        { QStringLiteral("directions"), DirectionsJson(Mgmt) },
        { QStringLiteral("errors"), QJsonArray::fromStringList(*LoadErrorList()) },
        { QStringLiteral("messages"), QJsonArray::fromStringList(Messages) } };
}
