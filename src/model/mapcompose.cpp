#include "mapcompose.h"

#include "bitmap32.h"
#include "groupdecoder.h"
#include "gsmainlayer.h"
#include "hugepages.h"
#include "layergroup.h"
#include "mapdocument.h"

#include <QColorSpace>
#include <QFutureSynchronizer>
#include <QtConcurrent>

#include <algorithm>
#include <new>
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

// A picture of the size of Source, which is held whole, with what its
// picture carries besides its pixels, which are not set yet.
TBitmap32 Unfilled(const TBitmap32 &Source)
{
    const QImage &From = Source.WholePicture();
    QImage Picture(From.size(), QImage::Format_ARGB32);
    if (Picture.isNull())
        throw std::bad_alloc();
    AdviseHugePages(Picture);
    Picture.setDotsPerMeterX(From.dotsPerMeterX());
    Picture.setDotsPerMeterY(From.dotsPerMeterY());
    Picture.setColorSpace(From.colorSpace());
    for (const QString &Key : From.textKeys())
        Picture.setText(Key, From.text(Key));
    TBitmap32 Map;
    Map.Assign(std::move(Picture));
    Map.DrawMode = Source.DrawMode;
    return Map;
}

// Rows Top <= y < Bottom of Source onto Map, which is held whole, of the same size.
void CopyRows(TBitmap32 &Map, const TBitmap32 &Source, int Top, int Bottom)
{
    for (int Y = Top; Y < Bottom; ++Y)
        for (int X = 0, Count = 0; X < Source.Width(); X += Count) {
            const QRgb *From = Source.ConstRun(X, Y, Count);
            int Room = 0;
            QRgb *To = Map.Run(X, Y, Room);
            if (From)
                std::copy_n(From, Count, To);
            else
                std::fill_n(To, Count, 0);
        }
}

// Draws every one of Drawings band by band on worker threads, over the
// rows of Below first when given, and hands each band to Bands, in order,
// as soon as it is drawn, while the bands below are still drawn.
void DrawAndHandOver(
    TBitmap32 &Map, const TBitmap32 *Below, const std::vector<TRowDrawing> &Drawings, const TComposedBands &Bands)
{
    QFutureSynchronizer<void> Running; // waits for every band, should Bands throw
    for (int Top = 0; Top < Map.Height(); Top += BandRows) {
        const int Bottom = std::min(Top + BandRows, Map.Height());
        Running.addFuture(QtConcurrent::run([&Map, Below, &Drawings, Top, Bottom] {
            if (Below)
                CopyRows(Map, *Below, Top, Bottom);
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
    // drawn on it, else held as it is. A layer read is blended at once,
    // after the layers waiting below it, unless it is the last one; the last
    // one and the layers held wait for Finish, which blends them band by
    // band, as they stay until the composition ends.
    void AddGroup(const TGSMainlayer &Mainlayer, const TBitmap32 *Layer, TBitmap32 *Read, bool Last)
    {
        if (Read) {
            DrawMarkersAndGraphics(*Read, Mainlayer, FOptions.WithBoxes);
            Read->DrawMode = TDrawMode::dmBlend;
        }
        if (Read && !Last) {
            for (const TComposedOverlay &Waiting : FWaiting)
                DrawInBands(Map(), *Waiting.Bitmap, Waiting.MasterAlpha);
            FWaiting.clear();
            DrawInBands(Map(), *Read);
        } else if (Layer) {
            FWaiting.push_back({ Layer, 255 });
        }
        if (FOptions.WithDescriptions)
            Mainlayer.DrawToLayer_DescribeStuff(FDescriptions);
    }

    // A quick-watch overlay, held by the view, waits above what came before.
    void AddOverlay(const TComposedOverlay &Overlay) { FWaiting.push_back(Overlay); }

    // The composed map: the layers waiting and the descriptions when asked
    // for blended on, band by band, each band handed to Bands once drawn.
    TBitmap32 Finish(const TComposedBands &Bands)
    {
        const TBitmap32 Below = TakeMapForBands();
        std::vector<TRowDrawing> Drawings;
        for (const TComposedOverlay &Waiting : FWaiting)
            Drawings.emplace_back(Map(), *Waiting.Bitmap, Waiting.MasterAlpha);
        if (FOptions.WithDescriptions)
            Drawings.emplace_back(Map(), FDescriptions);
        DrawAndHandOver(FMap, Below.Empty() ? nullptr : &Below, Drawings, Bands);
        return std::move(FMap);
    }

private:
    // When no layer was blended yet and the background is shared (the map
    // view holds it), the map is a new picture and the background is
    // returned, so that the bands copy its rows first, rather than this
    // thread copying it whole; else the map is taken as it is, and nothing
    // is returned.
    TBitmap32 TakeMapForBands()
    {
        if (FTaken)
            return TBitmap32();
        FTaken = true;
        TBitmap32 Background = FBackground();
        if (Background.Tiled() || Background.WholePicture().isDetached()) {
            FMap = std::move(Background);
            return TBitmap32();
        }
        FMap = Unfilled(Background);
        return Background;
    }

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
    std::vector<TComposedOverlay> FWaiting; // layers and overlays, in stack order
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
    for (size_t I = 0; I < Groups.size(); ++I) {
        TBitmap32 *Read = Drawn[I] && !Held[I] ? &Layers[I] : nullptr;
        if (Read)
            Decoder.Next();
        const TBitmap32 *Layer = Held[I] ? Held[I] : Read;
        if (const TGSMainlayer *Mainlayer = Groups[I]->SelectedMainlayer())
            Composer.AddGroup(*Mainlayer, Layer, Read, I == Last);
        if (Overlays[I].Bitmap)
            Composer.AddOverlay(Overlays[I]);
        if (I != Last)
            Layers[I] = TBitmap32();
        if (Options.Progress)
            Options.Progress(int(I) + 1, int(Groups.size()));
    }
    return Composer.Finish(Bands);
}
