#include "drawprogress.h"
#include "frame_mainimage32.h"
#include "image32.h"

#include "model/bitmaplayer.h"
#include "model/dialogseam.h"
#include "model/groupdecoder.h"
#include "model/kivoerror.h"
#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "model/mapcompose.h"
#include "model/mapdocument.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QStackedWidget>

#include <vector>

namespace {

// Repainting stays off while the layers are drawn and comes back, with one
// repaint of what changed, also when drawing a group fails.
class TRepaintSuspension
{
public:
    explicit TRepaintSuspension(TImage32 &Image)
        : FImage(Image)
    {
        FImage.setUpdatesEnabled(false);
    }
    ~TRepaintSuspension()
    {
        FImage.setUpdatesEnabled(true);
        FImage.RepaintDirty();
    }

    TRepaintSuspension(const TRepaintSuspension &) = delete;
    TRepaintSuspension &operator=(const TRepaintSuspension &) = delete;

private:
    TImage32 &FImage;
};

TVisualLayers &Visual(TLayerGroupBase &Group)
{
    return Group.LayerGroupVisualPresentation.VisualLayers;
}

// True when the group has a selected main layer that its layer does not
// show as it is now: another main layer, or the same one changed since.
bool NeedsRedraw(const TLayerGroupBase &Group)
{
    return Group.SelectedMainlayer() && !BaseLayerShowsSelection(Group);
}

// The PNG layers to read for this redraw, in stack order.
std::vector<TGroupDecodeJob> RedrawJobs(const std::vector<TLayerGroupBase *> &Groups)
{
    std::vector<TGroupDecodeJob> Jobs;
    for (TLayerGroupBase *Group : Groups)
        if (NeedsRedraw(*Group))
            Jobs.push_back({ Group->SelectedMainlayer(), &Visual(*Group).LayerBase->Bitmap() });
    return Jobs;
}

// The describe layer's bitmap, cleared and reported as changed, ready for
// this redraw's descriptions.
TBitmap32 &ClearedDescribeLayer(TBitmapLayer &Layer)
{
    Layer.Bitmap().Clear();
    Layer.Changed();
    return Layer.Bitmap();
}

} // namespace

// The groups that need it are drawn again; when there are several (the
// first redraw after Build draws them all), their PNG layers are read
// ahead on worker threads while the groups before them are finished here.
// Waiting for them, a long draw shows its progress.
void TFrame_MainImage32::Draw()
{
    if (!FDocument || !FGlobalMapLayerGroup || FDrawing)
        return;
    PageControl_Main->setCurrentWidget(TabSheet_MainView);
    QStringList Unreadable;
    try {
        DrawLayers(Unreadable);
    } catch (const TDrawStopped &) {
        return;
    }
    PlaceCompassImages();
    ReleaseSplitView();
    CentreOnce();
    if (!Unreadable.isEmpty())
        Dialogs().ShowError(Unreadable.join(QLatin1Char('\n')));
}

void TFrame_MainImage32::StopDraw()
{
    if (FDrawing)
        FDrawStopAsked = true;
}

// A draw stopped at a word of progress throws TDrawStopped once the
// decoder has waited for the readings still running.
void TFrame_MainImage32::DrawLayers(QStringList &Unreadable)
{
    const TDrawingScope Scope(FDrawing, FDrawStopAsked);
    FDrawProgressFormat = QStringLiteral("Drawing the map: %v of %m layer groups");
    TDrawProgress Progress(
        FDoShowDrawProgress, FDoHideDrawProgress, FDrawProgressDelayMs, FDrawInputGate, FDrawStopAsked);
    const TRepaintSuspension Suspension(*FImage32_Main);
    Reset();
    TBitmap32 &Describe = ClearedDescribeLayer(*FMgmt->VisualLayers.LayerBase);
    const std::vector<TLayerGroupBase *> Groups = FDocument->GroupsInStackOrder();
    RestoreCachedLayers(Groups);
    TGroupDecoder Decoder(RedrawJobs(Groups), QSize(FOrgImageSize.x(), FOrgImageSize.y()));
    Decoder.SetOnProgress([&Progress](int Done, int Total) { Progress.Tell(Done, Total); });
    for (TLayerGroupBase *Group : Groups)
        DrawGroup(*Group, Decoder, Describe, Unreadable);
    ShowDescribeLayer();
    CreateLayerControl();
    // The map comes out complete: the background, read while the layers
    // were, is taken now, waiting for it if it is not read yet.
    FImage32_Main->Layers().Background();
}

TLayerCacheKey TFrame_MainImage32::CacheKey(TLayerGroupBase &Group) const
{
    const TGSMainlayer *Selected = Group.SelectedMainlayer();
    return { &Group, Selected, Selected->ChangeTimeStamp(), FDrawWithoutBoxes };
}

// A group that switched back to a main layer it showed, unchanged since and
// drawn with the same boxes, takes the kept layer and needs no redraw. All
// are taken before any group is drawn, because keeping a drawn layer may
// let go of kept ones.
void TFrame_MainImage32::RestoreCachedLayers(const std::vector<TLayerGroupBase *> &Groups)
{
    for (TLayerGroupBase *Group : Groups) {
        const TBitmap32 *Cached = NeedsRedraw(*Group) ? FLayerCache.Find(CacheKey(*Group)) : nullptr;
        if (!Cached)
            continue;
        TVisualLayers &Layers = Visual(*Group);
        Layers.LayerBase->Bitmap() = *Cached;
        Layers.LayerBase->Changed();
        Layers.LayerBase_DrawedMainLayer = Group->SelectedMainlayer();
        Layers.LayerBase_ChangeTimeStamp_Drawed = Group->SelectedMainlayer()->ChangeTimeStamp();
    }
}

// The group's layer is drawn again only when its selected main layer or
// that layer's change time stamp differs from what it shows; the
// descriptions go onto Describe at every redraw. A PNG layer that cannot be
// read is named in Unreadable: the group shows the PNG layers before it and
// its markers, and counts as drawn, so that the error is told once, not at
// every redraw, and the other groups are drawn all the same. The layer shows while the
// group has a selected main layer and its frame's visibility button does
// not hide it; the quick-watch overlay is hidden. The layer is touched only
// after Decoder has finished with it. A layer drawn whole goes into the
// layer cache; one with an unreadable PNG layer does not, so that showing it
// again reads the file again. The group is marked as drawn only once Decoder
// has drawn its layer, so that a draw stopped meanwhile leaves it to the next.
void TFrame_MainImage32::DrawGroup(
    TLayerGroupBase &Group, TGroupDecoder &Decoder, TBitmap32 &Describe, QStringList &Unreadable)
{
    TVisualLayers &Layers = Visual(Group);
    TGSMainlayer *Selected = Group.SelectedMainlayer();
    if (NeedsRedraw(Group)) {
        const qsizetype UnreadableBefore = Unreadable.size();
        try {
            Decoder.Next();
        } catch (const EKivoError &Error) {
            Unreadable << Error.Message();
        }
        Layers.LayerBase_DrawedMainLayer = Selected;
        DrawMarkersAndGraphics(Layers.LayerBase->Bitmap(), *Selected, !FDrawWithoutBoxes);
        Layers.LayerBase->Changed();
        Layers.LayerBase_ChangeTimeStamp_Drawed = Selected->ChangeTimeStamp();
        if (Unreadable.size() == UnreadableBefore)
            FLayerCache.Store(CacheKey(Group), Layers.LayerBase->Bitmap());
    }
    Layers.LayerBase->SetVisible(Selected && !Layers.HiddenByFrame);
    if (Layers.LayerOverlayBlend)
        Layers.LayerOverlayBlend->SetVisible(false);
    if (Selected)
        Layers.LayerBase_DrawedMainLayer->DrawToLayer_DescribeStuff(Describe);
}

void TFrame_MainImage32::ShowDescribeLayer()
{
    FMgmt->VisualLayers.LayerBase->SetVisible(CheckBox_DescribeLayer->isChecked());
}

// A map load puts the middle of the map in view, once the view is shown:
// at the end of Build, or at the first redraw after it.
void TFrame_MainImage32::CentreOnce()
{
    if (FCentred || !ScrollBox_MainImage->isVisible())
        return;
    CentreMap();
    FCentred = true;
}
