/*
 * Builds a map's layer-group management from its paths and bounds, and joins the management's
 * groups and the separately held global group into one list.
 */
#include "mapdocument.h"

#include "layergroup.h"
#include "layergroupmgmt.h"

// The management is built from FMap, not from Map, so FMap must stay declared before FMgmt in the
// class.
TMapDocument::TMapDocument(const TMap &Map)
    : FMap(Map)
    , FMgmt(std::make_unique<TLayerGroupMgmt>(LayersPath(), FMap.BGRect(), FMap.BackgroundImageFileNamePath()))
{ }

TMapDocument::~TMapDocument() = default;

QString TMapDocument::LayersPath() const
{
    return FMap.LayersPath();
}

std::vector<TLayerGroupBase *> TMapDocument::GroupsInStackOrder() const
{
    std::vector<TLayerGroupBase *> Groups;
    for (int I = 0; I < FMgmt->LayerGroupVisualSortedCount(); ++I)
        Groups.push_back(FMgmt->GetLayerGroupVisualSorted(I));
    // The global group goes last because later entries lie higher.
    if (FGlobalGroup)
        Groups.push_back(FGlobalGroup);
    return Groups;
}

QString GlobalGroupDirName()
{
    return QStringLiteral("MainLayerGroup");
}

std::unique_ptr<TLayerGroup> CreateGlobalMapLayerGroup(const TMap &Map)
{
    auto Group = std::make_unique<TLayerGroup>(Map.MainLayerGroupPath(), Map.BGRect(), false);
    Group->Caption = QStringLiteral("Global Map Layer");
    return Group;
}
