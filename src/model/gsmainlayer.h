#pragma once

#include "condition.h"
#include "gslayer.h"

// A main layer of a layer group: a stored layer with visibility conditions.
// Several conditions are alternatives; the main layer fits a selection when
// one of them does.
class TGSMainlayer : public TGSLayer
{
public:
    TGSMainlayer(const QString &MainLayerPath, const TRect &DefaultLayerSize);

    int ConditionCount() const { return int(FConditions.size()); }
    TMainLayerCondition *GetCondition(int Index) const { return FConditions.at(Index).get(); }
    const QString &DirName() const { return FDirName; }

    // True when one of the conditions fits ActualLayerCondition; false
    // for a main layer without conditions.
    bool IsFitToSelectionLayers(const TMainLayerCondition &ActualLayerCondition) const;

    bool FLinked = false; // the main layer has at least one condition
    // The main layer's own term: its folder and its group's folder, set by
    // the group that loads it; never counts.
    TConditionPart FConditionPart;

private:
    TGSMainlayer(const QString &MainLayerPath, const TRect &DefaultLayerSize, TLayerConfig &&Config);
    void LoadConditions(TLayerConfig &Config);

    std::vector<std::unique_ptr<TMainLayerCondition>> FConditions;
    QString FDirName;
};
