#include "mapcompose.h"

#include "bitmap32.h"
#include "gsmainlayer.h"
#include "layergroup.h"
#include "kivoerror.h"
#include "layergroupmgmt.h"

#include <QThread>
#include <QtConcurrent>

#include <algorithm>
#include <deque>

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

// The embedded graphics and, WithBoxes, the spot markers of a base layer.
void DrawMarkersAndGraphics(TBitmap32 &Layer, const TGSMainlayer &Mainlayer, bool WithBoxes)
{
    Mainlayer.DrawToLayer_EmbeddedGraphs(Layer);
    if (!WithBoxes)
        return;
    Mainlayer.DrawToLayer_PicturePoints(Layer);
    Mainlayer.DrawToLayer_QuickSpots(Layer);
}

// A cleared layer of Map's size that blends when drawn.
TBitmap32 TransparentLayer(const TBitmap32 &Map)
{
    TBitmap32 Layer(Map.Width(), Map.Height());
    Layer.DrawMode = TDrawMode::dmBlend;
    return Layer;
}

// The PNG layers of one group's selected main layer, read on a worker
// thread, or the error that stopped the reading.
struct TDecodedGroup
{
    std::vector<TBitmap32> Layers;
    QString Error;
};

TDecodedGroup DecodeGroup(const TGSMainlayer *Mainlayer)
{
    if (!Mainlayer)
        return {};
    try {
        return {Mainlayer->DecodePNGLayers(), {}};
    } catch (const EKivoError &Error) {
        return {{}, Error.Message()};
    }
}

// Reads the PNG layers of the groups ahead of their drawing, a few groups at
// a time on worker threads, and hands them out in the groups' order. Reading
// dominates composing; the drawing itself stays on the calling thread in
// the order a sequential run uses, so the pixels are the same.
class TGroupDecoder
{
public:
    explicit TGroupDecoder(std::vector<const TGSMainlayer *> Mainlayers) : FMainlayers(std::move(Mainlayers)) {}
    ~TGroupDecoder()
    {
        for (QFuture<TDecodedGroup> &Future : FPending)
            Future.waitForFinished();
    }

    // The PNG layers of the next group; throws EKivoError when they cannot be read.
    std::vector<TBitmap32> Next()
    {
        while (FLaunched < FMainlayers.size() && FPending.size() < WindowSize())
            FPending.push_back(QtConcurrent::run(DecodeGroup, FMainlayers[FLaunched++]));
        TDecodedGroup Decoded = FPending.front().result();
        FPending.pop_front();
        if (!Decoded.Error.isEmpty())
            throw EKivoError(Decoded.Error);
        return std::move(Decoded.Layers);
    }

private:
    // Enough groups to keep the cores busy, few enough to bound the memory
    // that decoded map-sized layers take.
    static size_t WindowSize() { return size_t(std::clamp(QThread::idealThreadCount(), 2, 4)); }

    std::vector<const TGSMainlayer *> FMainlayers;
    size_t FLaunched = 0;
    std::deque<QFuture<TDecodedGroup>> FPending;
};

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

    void AddGroup(const TGSMainlayer &Mainlayer, const std::vector<TBitmap32> *PNGLayers)
    {
        if (PNGLayers) {
            FLayer.Clear();
            TGSMainlayer::DrawDecodedPNGLayers(FLayer, *PNGLayers);
            DrawMarkersAndGraphics(FLayer, Mainlayer, FOptions.WithBoxes);
            FMap.Draw(0, 0, FLayer);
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
    TBitmap32 FLayer;
    TBitmap32 FDescriptions;
};

// The selected main layers of the groups whose base layer is drawn, in
// stack order; null for a group without selection or hidden.
std::vector<const TGSMainlayer *> DrawnMainlayers(const std::vector<const TLayerGroupBase *> &Groups,
                                                  const TComposeOptions &Options)
{
    std::vector<const TGSMainlayer *> Mainlayers;
    for (const TLayerGroupBase *Group : Groups)
        Mainlayers.push_back(Options.HiddenGroups.contains(Group) ? nullptr : Group->SelectedMainlayer());
    return Mainlayers;
}

} // namespace

void DrawGroupBaseLayer(TBitmap32 &Layer, const TGSMainlayer &Mainlayer, bool WithBoxes)
{
    Mainlayer.DrawToLayer_PNG(Layer);
    DrawMarkersAndGraphics(Layer, Mainlayer, WithBoxes);
}

void ComposeMap(TBitmap32 &Map, const TLayerGroupMgmt &Mgmt, const TLayerGroupBase &GlobalGroup,
                const TComposeOptions &Options)
{
    const std::vector<const TLayerGroupBase *> Groups = GroupsInStackOrder(Mgmt, GlobalGroup);
    const std::vector<const TGSMainlayer *> Drawn = DrawnMainlayers(Groups, Options);
    TGroupDecoder Decoder(Drawn);
    TComposer Composer(Map, Options);
    for (size_t I = 0; I < Groups.size(); ++I) {
        const std::vector<TBitmap32> PNGLayers = Decoder.Next();
        if (const TGSMainlayer *Mainlayer = Groups[I]->SelectedMainlayer())
            Composer.AddGroup(*Mainlayer, Drawn[I] ? &PNGLayers : nullptr);
        if (Options.Progress)
            Options.Progress(int(I) + 1, int(Groups.size()));
    }
    Composer.AddDescriptions();
}
