#pragma once

#include "gsmainlayer.h"
#include "rect.h"

#include <QString>

#include <memory>
#include <vector>

class TBitmapLayer;

// The bitmap layers through which the map view shows a group (or the
// describe layer of a map). The map view fills and uses them; not owned here.
struct TVisualLayers
{
    TBitmapLayer *LayerBase = nullptr;
    TGSMainlayer *LayerBase_DrawedMainLayer = nullptr;
    QString LayerBase_ChangeTimeStamp_Drawed;
    TBitmapLayer *LayerOverlayBlend = nullptr;
    TGSMainlayer *LayerOverlayBlend_DrawedMainLayer = nullptr;
    // The group's frame hides LayerBase (its visibility button is pressed);
    // the map view keeps the layer hidden through every redraw.
    bool HiddenByFrame = false;
};

class TLayerGroupBase;

// A group's presentation in the map view, created empty with the group.
struct TLayerGroupVisualPresentation
{
    TLayerGroupBase *FOwnerGSLayerGroup = nullptr;
    TVisualLayers VisualLayers;
    bool Changed = false;
};

// A layer group: a folder whose sub-folders are main layers, of which the
// user selects one. The group owns its main layers and its presentation;
// SelectedMainlayer points into the group's own list.
class TLayerGroupBase
{
public:
    TLayerGroupBase(const QString &LayerGroupPath, const TRect &DefaultLayerSize, bool isLinked);
    virtual ~TLayerGroupBase();

    TLayerGroupBase(const TLayerGroupBase &) = delete;
    TLayerGroupBase &operator=(const TLayerGroupBase &) = delete;

    // Frees the main layers and loads them again from the sub-folders.
    // The selection and the presentation's drawn main layers are cleared;
    // visibility is left to the caller's cascade.
    void Reload();

    TGSMainlayer *SelectedMainlayer() const { return FSelectedMainlayer; }
    void SetSelectedMainlayer(TGSMainlayer *Mainlayer) { FSelectedMainlayer = Mainlayer; }
    const QString &LayerGroupDir() const { return FLayerGroupDir; }
    // Sorts the main layers by caption (character codes, case-sensitive;
    // equal captions keep their listing order) and returns their number.
    int MainlayersCount();
    // Main layer Index of the list as last sorted by MainlayersCount.
    TGSMainlayer *GetMainlayers(int Index) const { return FGSMainlayers.at(Index).get(); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Visible) { FVisible = Visible; }
    const TRect &DefLayerSize() const { return FDefLayerSize; }
    int DrawOrderNumber() const { return FDrawOrderNumber; }
    // Also copies Number into every PNG layer of every main layer.
    void SetDrawOrderNumber(int Number);
    bool Used4ConditionStr() const { return FUsed4ConditionStr; }
    void SetUsed4ConditionStr(bool Used) { FUsed4ConditionStr = Used; }
    bool FreeMode() const { return FFreeMode; }
    void SetFreeMode(bool FreeMode) { FFreeMode = FreeMode; }
    bool SelectAllDraw() const { return FSelectAllDraw; }
    void SetSelectAllDraw(bool SelectAllDraw) { FSelectAllDraw = SelectAllDraw; }
    int GrpWidth() const { return FGrpWidth; }
    void SetGrpWidth(int Width) { FGrpWidth = Width; }
    bool VisibleDef() const { return FVisibleDef; }
    void SetVisibleDef(bool VisibleDef) { FVisibleDef = VisibleDef; }

    QString Caption;
    QString LayerGroupDirName;
    bool Linked = false;
    QString DirPrefix;
    TLayerGroupVisualPresentation LayerGroupVisualPresentation;
    bool PNGDirectEdit = false;

private:
    void ReadGroupCaption();

    TGSMainlayer *FSelectedMainlayer = nullptr;
    QString FLayerGroupDir;
    std::vector<std::unique_ptr<TGSMainlayer>> FGSMainlayers;
    bool FVisible = true;
    TRect FDefLayerSize;
    int FDrawOrderNumber = 0;
    bool FUsed4ConditionStr = false;
    bool FFreeMode = false;
    bool FSelectAllDraw = false;
    int FGrpWidth = 240;
    bool FVisibleDef = false;
};

// A group of a map's chain, linked to its neighbours in chain order.
class TLayerGroup : public TLayerGroupBase
{
public:
    using TLayerGroupBase::TLayerGroupBase;

    TLayerGroup *FPrevLayerGroup = nullptr;
    TLayerGroup *FNextLayerGroup = nullptr;
};

// The main layers a group's frame offers for selection: those the cascade
// made visible, or all of them in free mode; sorted by caption followed by
// folder name, compared by character code.
std::vector<TGSMainlayer *> OfferedMainlayers(TLayerGroupBase &Group);

// True when the group's base layer shows its selected main layer as that is
// now: drawn from the same one, unchanged since. False without a selection.
bool BaseLayerShowsSelection(const TLayerGroupBase &Group);
