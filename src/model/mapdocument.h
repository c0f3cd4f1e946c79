#pragma once

#include "map.h"

#include <memory>
#include <vector>

class TLayerGroup;
class TLayerGroupBase;
class TLayerGroupMgmt;

// The loaded map: its map record, the layer-group management of its
// "layers" folder and the map's global layer group, which it knows but does
// not own. The main window, the map view and kivo-cli all reach the loaded
// map's groups through it.
//
// The stacking order of what the map shows, lowest first:
//   1. the background picture;
//   2. the groups of the management in drawing (visual) order, each with
//      its quick-watch overlay right above it when it has one;
//   3. the global layer group;
//   4. the map view's cross-hair layer;
//   5. the describe layer: the quick-spot labels of every group, in the
//      order of 2 and 3.
// GroupsInStackOrder gives the groups of 2 and 3; the map view lays its
// layers and kivo-cli composes its picture from it.
class TMapDocument
{
public:
    // Reads the groups of the map's "layers" folder, which must exist, as
    // TLayerGroupMgmt does; its load problems go to the "ErrorLog" dialog.
    explicit TMapDocument(const TMap &Map);
    ~TMapDocument();

    TMapDocument(const TMapDocument &) = delete;
    TMapDocument &operator=(const TMapDocument &) = delete;

    const TMap &Map() const { return FMap; }
    TLayerGroupMgmt &Mgmt() const { return *FMgmt; }
    // The "layers" folder of the map.
    QString LayersPath() const;

    // The global layer group; null until its owner made it known. In the
    // program the map view owns it (it outlives a failed load of the next
    // map), in kivo-cli the loaded map does. It must outlive the document or
    // be replaced before it goes.
    TLayerGroupBase *GlobalGroup() const { return FGlobalGroup; }
    void SetGlobalGroup(TLayerGroupBase *GlobalGroup) { FGlobalGroup = GlobalGroup; }

    // The groups whose layers lie on the background, lowest first: the
    // management's groups in visual order, then the global group when known.
    std::vector<TLayerGroupBase *> GroupsInStackOrder() const;

private:
    TMap FMap;
    std::unique_ptr<TLayerGroupMgmt> FMgmt;
    TLayerGroupBase *FGlobalGroup = nullptr;
};

// The folder name of the global layer group inside the map folder.
QString GlobalGroupDirName();

// A new global layer group of Map: the main layers of its "MainLayerGroup"
// folder, captioned "Global Map Layer", not linked into the chain.
std::unique_ptr<TLayerGroup> CreateGlobalMapLayerGroup(const TMap &Map);
