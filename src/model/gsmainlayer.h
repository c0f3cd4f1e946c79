#pragma once

#include "bitmap32.h"
#include "condition.h"
#include "gslayer.h"

#include <vector>

// The sides of the square boxes drawn around picture groups and quick spots;
// a click inside such a box selects its spot.
constexpr int PictureGroupMarkerSize = 20;
constexpr int QuickSpotMarkerSize = 10;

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

    // Drawing onto a bitmap of the map's size, where map coordinates are
    // pixel positions; nothing is cleared first and everything is clipped.
    // The PNG layers in list order, each blended at (0, 0) unscaled, so that
    // later ones lie on top. Throws EKivoError naming the file when a PNG
    // layer cannot be read.
    void DrawToLayer_PNG(TBitmap32 &ABitmap) const;
    // The embedded graphics of the program folder's "embgraph", each centred
    // on its marker's position; the marker first in case-insensitive,
    // locale-aware order lies on top. Markers whose graphic is missing or
    // unreadable are skipped silently, those with bad coordinates add
    // "<marker>: Fehlerhafte Koordinaten" to the error list. Nothing without
    // a data module.
    void DrawToLayer_EmbeddedGraphs(TBitmap32 &ABitmap) const;
    // A 20-pixel yellow square with a red border on every picture group.
    void DrawToLayer_PicturePoints(TBitmap32 &ABitmap) const;
    // A 10-pixel magenta square with a white outline and cross on every
    // quick spot that has a picture.
    void DrawToLayer_QuickSpots(TBitmap32 &ABitmap) const;
    // The caption of every quick spot, green on a black box above and to the
    // right of the spot, with a white line down to it. Sets ABitmap's font to
    // the label font.
    void DrawToLayer_DescribeStuff(TBitmap32 &ABitmap) const;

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
