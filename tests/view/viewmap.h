#pragma once

#include "common/mapfixture.h"
#include "common/maploading.h"
#include "common/scripteddialogs.h"

#include <QRgb>
#include <QSize>

#include <memory>

class TFrame_MainImage32;
class TLayerGroup;
class TGSMainlayer;
class TLayerGroupBase;
class TLayerGroupMgmt;
class TMap;

// A map in a sandbox, read by a management and built into a map view.
// Lowest first, each with one opaque PNG layer at the top-left corner:
//   Base (draworder 1): Plain, red 40 x 40; Other, yellow 40 x 40
//   Top (draworder 2, selectalldraw): Spots, blue 20 x 20
//   the global group: Frame, white 5 x 5
// over a grey background of 80 x 60.
class TViewMap
{
public:
    static constexpr QRgb Red = 0xffff0000;
    static constexpr QRgb Yellow = 0xffffff00;
    static constexpr QRgb Blue = 0xff0000ff;
    static constexpr QRgb White = 0xffffffff;

    explicit TViewMap(QSize BackgroundSize = QSize(80, 60));

    // Reads the map, builds the view and selects Plain and Spots.
    void Load();
    TLayerGroup *Group(const QString &Dir) const;
    // The group's selected main layer gets a time stamp other than its present one.
    void RenewTimeStamp(const QString &Dir) const;

    TSandbox Sandbox;
    TMapFixture Fixture;
    TScriptedDialogs Dialogs;
    TMapLoading Loading;
    const TMap *Map = nullptr;
    TLayerGroupMgmt *Mgmt = nullptr;
    TFrame_MainImage32 *&View = Loading.View;

private:
    void WriteMainlayer(const QString &GroupPath, const QString &Dir, int Size, QRgb Colour) const;
};

// The main layer of Group stored in folder Dir, or null.
TGSMainlayer *FindMainlayer(TLayerGroupBase *Group, const QString &Dir);
