#pragma once

#include "writeservice.h"

#include "condition.h"
#include "layergroup.h"
#include "rect.h"

#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

// A loaded map: its layer groups, read from the "config.xml" of its
// "layers" folder, in chain order (which drives the visibility conditions)
// and in drawing order; the actual condition built from the selections; the
// click positions of the four compass directions; and the error list of
// loading. The management owns the groups, the actual condition and the
// error list; only one management exists at a time.
class TLayerGroupMgmt
{
public:
    // Reads the groups, runs the selection cascade from the first group and
    // shows the load problems, if any, once in the "ErrorLog" dialog; the
    // message boxes of the load that the user chose to collect
    // (loadmessages.h) are among them.
    TLayerGroupMgmt(
        const QString &LayerGroupsPath, const TRect &DefaultLayerSize, const QString &BackgroundImageFileNamePath);
    ~TLayerGroupMgmt();

    TLayerGroupMgmt(const TLayerGroupMgmt &) = delete;
    TLayerGroupMgmt &operator=(const TLayerGroupMgmt &) = delete;

    const QString &BackgroundImageFileNamePath() const { return FBackgroundImageFileNamePath; }
    const QString &LayerGroupsPath() const { return FLayerGroupsPath; }
    const TRect &DefLayerSize() const { return FDefLayerSize; }
    int LayerGroupCount() const { return int(FLayerGroups.size()); }
    TLayerGroup *GetLayerGroup(int Index) const { return FLayerGroups.at(Index).get(); }
    int LayerGroupVisualSortedCount() const { return int(FLayerGroupsVisualSorted.size()); }
    TLayerGroup *GetLayerGroupVisualSorted(int Index) const { return FLayerGroupsVisualSorted.at(Index); }
    // Coordinate text of compass direction Idx (1 to 4); empty when not set.
    QString GetDirection_ClickCoordXY(int Idx) const;

    // After the selection of LayerGroup (the first group when null) changed:
    // every group after it in the chain recomputes which main layers fit and
    // keeps or replaces its selection; the actual condition then holds the
    // selections as they are now.
    void OnMainlayerSelectionChange(TLayerGroup *LayerGroup);
    // Rebuilds the actual condition from the selections of all groups, in
    // chain order, and every group's DirPrefix.
    void ActualizeActualCondition();
    // Stores the click position of direction Idx (1 to 4) in the "layers"
    // config.xml, then in memory. Does nothing without that file. When the
    // file cannot be read or written, file and memory stay as they were and
    // the result says why.
    TWriteResult SetDirectionCoordXY(int Idx, const QString &Value);

    TVisualLayers VisualLayers; // the map view's describe layer
    TMainLayerCondition FActualLayerCondition;

private:
    int ReadOutLayerGroups();
    void ReadLayerGroupList(const QString &ConfigPath, QString &DirectEditGroup);
    // The folder of the list entry Name, whatever its letter case on disk;
    // none for a missing folder (silently) and, with an error-list line, for
    // a name that is not a plain folder name or a folder that may not be read.
    std::optional<QString> LayerGroupFolder(const QString &Name, const QString &ConfigPath) const;
    void AddLayerGroup(const QDomElement &Entry, const QString &Folder);
    void LinkAndSortLayerGroups(const QString &DirectEditGroup);
    void UpdateFollowingGroups(TLayerGroup *LayerGroup);

    QString FBackgroundImageFileNamePath;
    QString FLayerGroupsPath;
    std::vector<std::unique_ptr<TLayerGroup>> FLayerGroups;
    std::vector<TLayerGroup *> FLayerGroupsVisualSorted;
    TRect FDefLayerSize;
    std::array<QString, 4> FDirections_ClickCoordXY;
    QStringList FLoadErrorList;
};
