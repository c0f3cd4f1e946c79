#include "mapcompose.h"

#include "bitmap32.h"
#include "gsmainlayer.h"
#include "layergroup.h"
#include "layergroupmgmt.h"

#include <vector>

namespace {

// The groups whose layers lie on the background, lowest first.
std::vector<const TLayerGroupBase *> GroupsInStackOrder(const TLayerGroupMgmt &Mgmt,
                                                        const TLayerGroupBase &GlobalGroup)
{
    std::vector<const TLayerGroupBase *> Groups;
    for (int I = 0; I < Mgmt.LayerGroupVisualSortedCount(); ++I)
        Groups.push_back(Mgmt.GetLayerGroupVisualSorted(I));
    Groups.push_back(&GlobalGroup);
    return Groups;
}

// A cleared layer of Map's size that blends when drawn.
TBitmap32 TransparentLayer(const TBitmap32 &Map)
{
    TBitmap32 Layer(Map.Width(), Map.Height());
    Layer.DrawMode = TDrawMode::dmBlend;
    return Layer;
}

// Lays the groups' layers onto the map one after the other and collects
// their descriptions on the describe layer.
class TComposer
{
public:
    TComposer(TBitmap32 &Map, const TComposeOptions &Options)
        : FMap(Map), FOptions(Options), FLayer(TransparentLayer(Map))
    {
        if (Options.WithDescriptions)
            FDescriptions = TransparentLayer(Map);
    }

    void AddGroup(const TLayerGroupBase &Group)
    {
        const TGSMainlayer *Mainlayer = Group.SelectedMainlayer();
        if (!Mainlayer)
            return;
        if (!FOptions.HiddenGroups.contains(&Group)) {
            FLayer.Clear();
            DrawGroupBaseLayer(FLayer, *Mainlayer, FOptions.WithBoxes);
            FMap.Draw(0, 0, FLayer);
        }
        if (FOptions.WithDescriptions)
            Mainlayer->DrawToLayer_DescribeStuff(FDescriptions);
    }

    void AddDescriptions()
    {
        if (FOptions.WithDescriptions)
            FMap.Draw(0, 0, FDescriptions);
    }

private:
    TBitmap32 &FMap;
    const TComposeOptions &FOptions;
    TBitmap32 FLayer;
    TBitmap32 FDescriptions;
};

} // namespace

void DrawGroupBaseLayer(TBitmap32 &Layer, const TGSMainlayer &Mainlayer, bool WithBoxes)
{
    Mainlayer.DrawToLayer_PNG(Layer);
    Mainlayer.DrawToLayer_EmbeddedGraphs(Layer);
    if (!WithBoxes)
        return;
    Mainlayer.DrawToLayer_PicturePoints(Layer);
    Mainlayer.DrawToLayer_QuickSpots(Layer);
}

void ComposeMap(TBitmap32 &Map, const TLayerGroupMgmt &Mgmt, const TLayerGroupBase &GlobalGroup,
                const TComposeOptions &Options)
{
    const std::vector<const TLayerGroupBase *> Groups = GroupsInStackOrder(Mgmt, GlobalGroup);
    TComposer Composer(Map, Options);
    for (size_t I = 0; I < Groups.size(); ++I) {
        Composer.AddGroup(*Groups[I]);
        if (Options.Progress)
            Options.Progress(int(I) + 1, int(Groups.size()));
    }
    Composer.AddDescriptions();
}
