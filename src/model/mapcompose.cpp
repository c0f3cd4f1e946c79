#include "mapcompose.h"

#include "bitmap32.h"
#include "groupdecoder.h"
#include "gsmainlayer.h"
#include "layergroup.h"
#include "mapdocument.h"

#include <vector>

namespace {

// A cleared layer of Size that blends when drawn.
TBitmap32 TransparentLayer(QSize Size)
{
    TBitmap32 Layer(Size.width(), Size.height());
    Layer.DrawMode = TDrawMode::dmBlend;
    return Layer;
}

// Lays the groups' layers onto the map one after the other and collects
// their descriptions on the describe layer.
class TComposer
{
public:
    TComposer(TBitmap32 Map, const TComposeOptions &Options)
        : FMap(std::move(Map))
        , FOptions(Options)
    {
        if (Options.WithDescriptions)
            FDescriptions = TransparentLayer(QSize(FMap.Width(), FMap.Height()));
    }

    // Layer, when given, holds the main layer's PNG layers.
    void AddGroup(const TGSMainlayer &Mainlayer, TBitmap32 *Layer)
    {
        if (Layer) {
            DrawMarkersAndGraphics(*Layer, Mainlayer, FOptions.WithBoxes);
            Layer->DrawMode = TDrawMode::dmBlend;
            DrawInBands(FMap, *Layer);
        }
        if (FOptions.WithDescriptions)
            Mainlayer.DrawToLayer_DescribeStuff(FDescriptions);
    }

    // The composed map, with the descriptions on top when asked for.
    TBitmap32 Finish()
    {
        if (FOptions.WithDescriptions)
            DrawInBands(FMap, FDescriptions);
        return std::move(FMap);
    }

private:
    TBitmap32 FMap;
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

TBitmap32 ComposeMap(
    QSize Size, const TBackgroundSource &Background, const TMapDocument &Document, const TComposeOptions &Options)
{
    const std::vector<TLayerGroupBase *> Groups = Document.GroupsInStackOrder();
    const std::vector<const TGSMainlayer *> Drawn = DrawnMainlayers(Groups, Options);
    std::vector<TBitmap32> Layers(Groups.size()); // sized by the decoder, freed once blended
    TGroupDecoder Decoder(DecodeJobs(Drawn, Layers), Size);
    TComposer Composer(Background(), Options);
    for (size_t I = 0; I < Groups.size(); ++I) {
        if (Drawn[I])
            Decoder.Next();
        if (const TGSMainlayer *Mainlayer = Groups[I]->SelectedMainlayer())
            Composer.AddGroup(*Mainlayer, Drawn[I] ? &Layers[I] : nullptr);
        Layers[I] = TBitmap32();
        if (Options.Progress)
            Options.Progress(int(I) + 1, int(Groups.size()));
    }
    return Composer.Finish();
}
