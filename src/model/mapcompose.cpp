#include "mapcompose.h"

#include "bitmap32.h"
#include "groupdecoder.h"
#include "gsmainlayer.h"
#include "layergroup.h"
#include "mapdocument.h"

#include <QFutureSynchronizer>
#include <QtConcurrent>

#include <algorithm>
#include <vector>

namespace {

// The rows that the last layers are blended onto in one go, before the band
// is handed over: few enough that the first band is ready at once, and
// whole tiles, so that no two bands draw on the same tile.
constexpr int BandRows = 2 * TBitmap32::TileSize;

// A cleared layer of Size that blends when drawn.
TBitmap32 TransparentLayer(QSize Size)
{
    TBitmap32 Layer(Size.width(), Size.height());
    Layer.DrawMode = TDrawMode::dmBlend;
    return Layer;
}

// Draws every one of Drawings band by band on worker threads and hands each
// band to Bands, in order, as soon as it is drawn, while the bands below are
// still drawn.
void DrawAndHandOver(const TBitmap32 &Map, const std::vector<TRowDrawing> &Drawings, const TComposedBands &Bands)
{
    QFutureSynchronizer<void> Running; // waits for every band, should Bands throw
    for (int Top = 0; Top < Map.Height(); Top += BandRows) {
        const int Bottom = std::min(Top + BandRows, Map.Height());
        Running.addFuture(QtConcurrent::run([&Drawings, Top, Bottom] {
            for (const TRowDrawing &Drawing : Drawings)
                Drawing.DrawRows(Top, std::min(Bottom, Drawing.Rows()));
        }));
    }
    QList<QFuture<void>> Drawn = Running.futures();
    for (qsizetype Band = 0; Band < Drawn.size(); ++Band) {
        Drawn[Band].waitForFinished();
        if (Bands)
            Bands(Map, int(Band) * BandRows, std::min(int(Band + 1) * BandRows, Map.Height()));
    }
}

// Lays the groups' layers onto the map one after the other and collects
// their descriptions on the describe layer. The map's background is taken
// when the first layer is blended, so that it is decoded while the first
// layers are read.
class TComposer
{
public:
    TComposer(QSize Size, const TBitmapSource &Background, const TComposeOptions &Options)
        : FBackground(Background)
        , FOptions(Options)
    {
        if (Options.WithDescriptions)
            FDescriptions = TransparentLayer(Size);
    }

    // Layer, when given, is the group's base layer: Read when its PNG
    // layers were read onto it, and the markers and graphics are still to be
    // drawn on it, else held as it is. It is blended at once unless it is
    // the last one, which Finish blends.
    void AddGroup(const TGSMainlayer &Mainlayer, const TBitmap32 *Layer, TBitmap32 *Read, bool Last)
    {
        if (Read) {
            DrawMarkersAndGraphics(*Read, Mainlayer, FOptions.WithBoxes);
            Read->DrawMode = TDrawMode::dmBlend;
        }
        if (Layer && !Last)
            DrawInBands(Map(), *Layer);
        if (FOptions.WithDescriptions)
            Mainlayer.DrawToLayer_DescribeStuff(FDescriptions);
    }

    // Blends a quick-watch overlay on at once.
    void AddOverlay(const TComposedOverlay &Overlay) { DrawInBands(Map(), *Overlay.Bitmap, Overlay.MasterAlpha); }

    // The composed map: the last group's layer LastLayer and its overlay
    // LastOverlay, when given, and the descriptions when asked for blended
    // on, band by band, each band handed to Bands once drawn.
    TBitmap32 Finish(const TBitmap32 *LastLayer, const TComposedOverlay &LastOverlay, const TComposedBands &Bands)
    {
        std::vector<TRowDrawing> Drawings;
        if (LastLayer)
            Drawings.emplace_back(Map(), *LastLayer);
        if (LastOverlay.Bitmap)
            Drawings.emplace_back(Map(), *LastOverlay.Bitmap, LastOverlay.MasterAlpha);
        if (FOptions.WithDescriptions)
            Drawings.emplace_back(Map(), FDescriptions);
        DrawAndHandOver(Map(), Drawings, Bands);
        return std::move(FMap);
    }

private:
    TBitmap32 &Map()
    {
        if (!FTaken) {
            FMap = FBackground();
            FTaken = true;
        }
        return FMap;
    }

    const TBitmapSource &FBackground;
    const TComposeOptions &FOptions;
    TBitmap32 FMap;
    bool FTaken = false;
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

// The quick-watch overlays shown, by group; none where Options names none.
std::vector<TComposedOverlay> ShownOverlays(
    const std::vector<TLayerGroupBase *> &Groups, const TComposeOptions &Options)
{
    std::vector<TComposedOverlay> Overlays(Groups.size());
    if (Options.Overlay)
        for (size_t I = 0; I < Groups.size(); ++I)
            Overlays[I] = Options.Overlay(*Groups[I]);
    return Overlays;
}

// The last group that lays something on the map, its base layer or its
// overlay; Drawn.size() when there is none.
size_t LastLaid(const std::vector<const TGSMainlayer *> &Drawn, const std::vector<TComposedOverlay> &Overlays)
{
    for (size_t I = Drawn.size(); I > 0; --I)
        if (Drawn[I - 1] || Overlays[I - 1].Bitmap)
            return I - 1;
    return Drawn.size();
}

// The base layers that are held already, by group, null where one is to be read.
std::vector<const TBitmap32 *> HeldLayers(const std::vector<TLayerGroupBase *> &Groups,
    const std::vector<const TGSMainlayer *> &Drawn, const TComposeOptions &Options)
{
    std::vector<const TBitmap32 *> Held(Groups.size(), nullptr);
    if (Options.HeldLayer)
        for (size_t I = 0; I < Groups.size(); ++I)
            if (Drawn[I])
                Held[I] = Options.HeldLayer(*Groups[I]);
    return Held;
}

// One job for each group whose base layer is drawn and not held, onto its own layer.
std::vector<TGroupDecodeJob> DecodeJobs(const std::vector<const TGSMainlayer *> &Drawn,
    const std::vector<const TBitmap32 *> &Held, std::vector<TBitmap32> &Layers)
{
    std::vector<TGroupDecodeJob> Jobs;
    for (size_t I = 0; I < Drawn.size(); ++I)
        if (Drawn[I] && !Held[I])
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

TBitmap32 ComposeMap(QSize Size, const TBitmapSource &Background, const TMapDocument &Document,
    const TComposeOptions &Options, const TComposedBands &Bands)
{
    const std::vector<TLayerGroupBase *> Groups = Document.GroupsInStackOrder();
    const std::vector<const TGSMainlayer *> Drawn = DrawnMainlayers(Groups, Options);
    const std::vector<TComposedOverlay> Overlays = ShownOverlays(Groups, Options);
    const size_t Last = LastLaid(Drawn, Overlays);
    const std::vector<const TBitmap32 *> Held = HeldLayers(Groups, Drawn, Options);
    std::vector<TBitmap32> Layers(Groups.size()); // sized by the decoder, freed once blended
    TGroupDecoder Decoder(DecodeJobs(Drawn, Held, Layers), Size);
    TComposer Composer(Size, Background, Options);
    const TBitmap32 *LastLayer = nullptr;
    TComposedOverlay LastOverlay;
    for (size_t I = 0; I < Groups.size(); ++I) {
        TBitmap32 *Read = Drawn[I] && !Held[I] ? &Layers[I] : nullptr;
        if (Read)
            Decoder.Next();
        const TBitmap32 *Layer = Held[I] ? Held[I] : Read;
        if (const TGSMainlayer *Mainlayer = Groups[I]->SelectedMainlayer())
            Composer.AddGroup(*Mainlayer, Layer, Read, I == Last);
        if (I == Last) {
            LastLayer = Layer;
            LastOverlay = Overlays[I];
        } else {
            if (Overlays[I].Bitmap)
                Composer.AddOverlay(Overlays[I]);
            Layers[I] = TBitmap32();
        }
        if (Options.Progress)
            Options.Progress(int(I) + 1, int(Groups.size()));
    }
    return Composer.Finish(LastLayer, LastOverlay, Bands);
}
