#pragma once

#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "model/mapdocument.h"

#include <memory>

// A map loaded as the program loads it: the map document (map record and
// layer-group management of its "layers" folder) and the global map layer
// group of its "MainLayerGroup" folder, which the document knows. Owns
// both; the global group goes before the document, whose management holds
// the error list that loading writes to.
class TLoadedMap
{
public:
    // Throws ECliFailure (ExitMapNotLoaded) when the folder or its "layers"
    // folder does not exist, EKivoError when the background cannot be read.
    explicit TLoadedMap(const QString &MapFolderPath);

    const TMapDocument &Document() const { return *FDocument; }
    const TMap &Map() const { return FDocument->Map(); }
    TLayerGroupMgmt &Mgmt() const { return FDocument->Mgmt(); }
    TLayerGroup &GlobalGroup() const { return *FGlobalGroup; }

    // The group whose folder is named Dir: the global group for
    // "MainLayerGroup", else the first of that name in chain order.
    // Throws ECliFailure (ExitSelectionRefused) when there is none.
    TLayerGroup &FindLayerGroup(const QString &Dir) const;

private:
    std::unique_ptr<TMapDocument> FDocument;
    std::unique_ptr<TLayerGroup> FGlobalGroup;
};
