#include "mapcompose.h"

#include "bitmap32.h"
#include "groupdecoder.h"
#include "gsmainlayer.h"
#include "layergroup.h"
#include "mapdocument.h"

#include <vector>

namespace {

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
        : FMap(Map)
        , FOptions(Options)
    {
        if (Options.WithDescriptions)
            FDescriptions = TransparentLayer(Map);
    }

    // Layer, when given, holds the main layer's PNG layers.
    void AddGroup(const TGSMainlayer &Mainlayer, TBitmap32 *Layer)
    {
        if (Layer) {
            DrawMarkersAndGraphics(*Layer, Mainlayer, FOptions.WithBoxes);
            Layer->DrawMode = TDrawMode::dmBlend;
            FMap.Draw(0, 0, *Layer);
        }
        if (FOptions.WithDescriptions)
            Mainlayer.DrawToLayer_DescribeStuff(FDescriptions);
    }

    void AddDescriptions()
    {
        if (FOptions.WithDescriptions)
            FMap.Draw(0, 0, FDescriptions);
    }

private:
    TBitmap32 &FMap;
    const TComposeOptions &FOptions;
    TBitmap32 FDescriptions;
};

// The selected main layers of the groups whose base layer is drawn, in
// stack order; null for a group without selection or hidden.
std::vector<const TGSMainlayer *> DrawnMainlayers(
    const std::vector<TLayerGroupBase *> &Groups, const TComposeOptions &Options)
{
    std::vector<const TGSMainlayer *> Mainlayers;
    for (const TLayerGroupBase *Group : Groups)
        Mainlayers.push_back(Options.HiddenGroups.contains(Group) ? nullptr : Group->SelectedMainlayer());
    return Mainlayers;
}

// One job for each group whose base layer is drawn, onto its own layer.
std::vector<TGroupDecodeJob> DecodeJobs(const std::vector<const TGSMainlayer *> &Drawn, std::vector<TBitmap32> &Layers)
{
    std::vector<TGroupDecodeJob> Jobs;
    for (size_t I = 0; I < Drawn.size(); ++I)
        if (Drawn[I])
            Jobs.push_back({ Drawn[I], &Layers[I] });
    return Jobs;
}

} // namespace

void DrawMarkersAndGraphics(TBitmap32 &Layer, const TGSMainlayer &Mainlayer, bool WithBoxes)
{
    Mainlayer.DrawToLayer_EmbeddedGraphs(Layer);
    if (!WithBoxes)
        return;
    Mainlayer.DrawToLayer_PicturePoints(Layer);
    Mainlayer.DrawToLayer_QuickSpots(Layer);
}

void ComposeMap(TBitmap32 &Map, const TMapDocument &Document, const TComposeOptions &Options)
{
    const std::vector<TLayerGroupBase *> Groups = Document.GroupsInStackOrder();
    const std::vector<const TGSMainlayer *> Drawn = DrawnMainlayers(Groups, Options);
    std::vector<TBitmap32> Layers(Groups.size()); // sized by the decoder, freed once blended
    TGroupDecoder Decoder(DecodeJobs(Drawn, Layers), QSize(Map.Width(), Map.Height()));
    TComposer Composer(Map, Options);
    for (size_t I = 0; I < Groups.size(); ++I) {
        if (Drawn[I])
            Decoder.Next();
        if (const TGSMainlayer *Mainlayer = Groups[I]->SelectedMainlayer())
            Composer.AddGroup(*Mainlayer, Drawn[I] ? &Layers[I] : nullptr);
        Layers[I] = TBitmap32();
        if (Options.Progress)
            Options.Progress(int(I) + 1, int(Groups.size()));
    }
    Composer.AddDescriptions();
}
