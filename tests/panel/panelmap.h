#pragma once

#include "common/mapfixture.h"
#include "common/maploading.h"
#include "common/scripteddialogs.h"

#include <memory>

class TFrame_GSLayer;
class TFrame_GSLayers;
class TGSMainlayer;
class TLayerGroupMgmt;

// A map in a sandbox with its management and panel, counting the calls of
// the main window's hook. Build the map through Fixture, then call Load.
// The map's background is 200 x 150.
class TPanelMap
{
public:
    TPanelMap();

    // Reads the map, creates the panel and, with Refresh, lets it refill
    // every frame once, as the main window's first change does.
    void Load(bool Refresh = true);
    TFrame_GSLayer &Frame(int Index) const;
    // The first group's main layer Caption; null when it has none.
    TGSMainlayer *Mainlayer(const QString &Caption) const;

    TSandbox Sandbox;
    TMapFixture Fixture;
    TScriptedDialogs Dialogs;
    TMapLoading Loading;
    TLayerGroupMgmt *Mgmt = nullptr;
    std::unique_ptr<TFrame_GSLayers> &Panel = Loading.Panel;
    int HookCalls = 0;
};

// Three chained groups: the season decides the routes, the route the points.
//   Seasons: Summer, Winter
//   Routes:  Hike (Summer@Seasons), Ski (Winter@Seasons), Walk (always)
//   Points:  Huts (Hike@Routes), Lifts (Ski@Routes), Benches (Walk@Routes)
void WriteChain(const TMapFixture &Fixture);
