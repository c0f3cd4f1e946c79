#pragma once

#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "model/map.h"

#include <memory>

// A map loaded as the program loads it: the map record, the layer-group
// management of its "layers" folder and the global map layer group of its
// "MainLayerGroup" folder. Owns all three; the global group goes before the
// management, which holds the error list that loading writes to.
class TLoadedMap
{
public:
    // Throws ECliFailure (ExitMapNotLoaded) when the folder or its "layers"
    // folder does not exist, EKivoError when the background cannot be read.
    explicit TLoadedMap(const QString &MapFolderPath);

    const TMap &Map() const { return FMap; }
    TLayerGroupMgmt &Mgmt() const { return *FMgmt; }
    TLayerGroup &GlobalGroup() const { return *FGlobalGroup; }

    // The group whose folder is named Dir: the global group for
    // "MainLayerGroup", else the first of that name in chain order.
    // Throws ECliFailure (ExitSelectionRefused) when there is none.
    TLayerGroup &FindLayerGroup(const QString &Dir) const;

private:
    TMap FMap;
    std::unique_ptr<TLayerGroupMgmt> FMgmt;
    std::unique_ptr<TLayerGroup> FGlobalGroup;
};
