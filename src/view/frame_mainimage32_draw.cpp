#include "frame_mainimage32.h"
#include "image32.h"

#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "model/mapcompose.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>

void TFrame_MainImage32::Draw()
{
    if (!FMgmt || !FGlobalMapLayerGroup)
        return;
    FImage32_Main->setUpdatesEnabled(false);
    Reset();
    TBitmap32 Describe(FOrgImageSize.x(), FOrgImageSize.y());
    Describe.DrawMode = TDrawMode::dmBlend;
    for (int I = 0; I < FMgmt->LayerGroupVisualSortedCount(); ++I) {
        TLayerGroup *Group = FMgmt->GetLayerGroupVisualSorted(I);
        DrawGroup(*Group, Describe);
        if (TBitmapLayer *Overlay = Group->LayerGroupVisualPresentation.VisualLayers.LayerOverlayBlend)
            Overlay->SetVisible(false);
    }
    DrawGroup(*FGlobalMapLayerGroup, Describe);
    DrawDescribeLayer(Describe);
    FImage32_Main->setUpdatesEnabled(true);
    FImage32_Main->RepaintDirty();
    CentreOnce();
}

// The group's layer is drawn again only when its selected main layer or
// that layer's change time stamp differs from what it shows; the
// descriptions go onto Describe at every redraw.
void TFrame_MainImage32::DrawGroup(TLayerGroupBase &Group, TBitmap32 &Describe)
{
    TVisualLayers &Visual = Group.LayerGroupVisualPresentation.VisualLayers;
    TGSMainlayer *Selected = Group.SelectedMainlayer();
    Visual.LayerBase->SetVisible(Selected != nullptr);
    if (!Selected)
        return;
    if (Visual.LayerBase_DrawedMainLayer != Selected
        || Visual.LayerBase_ChangeTimeStamp_Drawed != Selected->ChangeTimeStamp()) {
        TBitmap32 &Bitmap = Visual.LayerBase->Bitmap();
        Bitmap.Clear(0);
        Visual.LayerBase_DrawedMainLayer = Selected;
        DrawGroupBaseLayer(Bitmap, *Selected, !FDrawWithoutBoxes);
        Visual.LayerBase->Changed();
        Visual.LayerBase_ChangeTimeStamp_Drawed = Selected->ChangeTimeStamp();
    }
    Visual.LayerBase_DrawedMainLayer->DrawToLayer_DescribeStuff(Describe);
}

void TFrame_MainImage32::DrawDescribeLayer(const TBitmap32 &Describe)
{
    TBitmapLayer *Layer = FMgmt->VisualLayers.LayerBase;
    Layer->Bitmap() = Describe;
    Layer->Changed();
    Layer->SetVisible(CheckBox_DescribeLayer->isChecked());
}

// The first redraw after a map load puts the middle of the map in view.
void TFrame_MainImage32::CentreOnce()
{
    if (FCentringMark != 0)
        return;
    ScrollBox_MainImage->horizontalScrollBar()->setValue(FImage32_Main->width() / 2 - ScrollBox_MainImage->width() / 2);
    ScrollBox_MainImage->verticalScrollBar()->setValue(FImage32_Main->height() / 2 - ScrollBox_MainImage->height() / 2);
    FCentringMark = 1;
}
