/*
 * Turns the user's clicks in one layer-group frame into changes of the group and, where the
 * selection or the drawing order of events depends on it, reports them through FrameChangeHook.
 * Selecting a main layer sets it on the group and then loads its spot pictures. Loading the lists
 * clears FDoProceedLayerChange for its duration, and the radio and link handlers test that flag,
 * so checking an item from code is not taken for a click. Editing a PNG layer ends in
 * PostLayerEdit, which stores the layer list and refills it.
 */
#include "frame_gslayer.h"

#include "frame_gslayer_pngmenu.h"
#include "framepictures.h"
#include "hooks.h"
#include "radiolist.h"

#include "model/bitmaplayer.h"
#include "model/dialogseam.h"
#include "model/editpath.h"
#include "model/layergroup.h"

#include <QToolButton>

void TFrame_GSLayer::RadioGroup_MainLayersClick()
{
    // An index of -1 means that no item is checked, so there is nothing to apply.
    const int Index = RadioGroup_MainLayers->ItemIndex();
    if (!FDoProceedLayerChange || Index < 0)
        return;
    SelectAndLoadSpots(RadioGroup_MainLayers->ItemMainlayer(Index));
    if (FrameChangeHook)
        FrameChangeHook(FLayerGroup, true);
}

void TFrame_GSLayer::SelectAndLoadSpots(TGSMainlayer *Mainlayer)
{
    // Mainlayer must not be null; both callers pass the item of an index they have checked to be 0
    // or more.
    FLayerGroup->SetSelectedMainlayer(Mainlayer);
    Mainlayer->LoadSpotPictures();
}

void TFrame_GSLayer::SetSelectMLUp()
{
    const int Count = RadioGroup_MainLayers->Count();
    if (Count == 0)
        return;
    const int Index = RadioGroup_MainLayers->ItemIndex();
    // With three items, -1 leads to 0, 0 to 1, and 2 back to 0.
    RadioGroup_MainLayers->SetItemIndex(Index < 0 || Index == Count - 1 ? 0 : Index + 1);
}

bool TFrame_GSLayer::GetCheckedMLName(QString &CheckedMLName) const
{
    const int Index = RadioGroup_MainLayers->ItemIndex();
    if (Index < 0)
        return false;
    CheckedMLName = RadioGroup_MainLayers->ItemText(Index);
    return true;
}

void TFrame_GSLayer::Image_ChainClick()
{
    FChainTag = FChainTag == 1 ? 0 : 1;
    if (!FDoProceedLayerChange)
        return;
    ShowLinkPicture();
    FLayerGroup->Linked = FChainTag == 1;
    // Only groups of the map's chain carry the link control.
    auto *Chained = dynamic_cast<TLayerGroup *>(FLayerGroup);
    // The report names the group before this one, because linking changes what this group takes
    // over from it; a group outside the chain reports null.
    if (FrameChangeHook)
        FrameChangeHook(Chained ? Chained->FPrevLayerGroup : nullptr, true);
}

void TFrame_GSLayer::SpeedButton_FreeModeClick()
{
    ShowStatePictures();
    // The button works in reverse: pressed means that free mode is off.
    const bool FreeMode = !SpeedButton_FreeMode->isChecked();
    FLayerGroup->SetFreeMode(FreeMode);
    const int Index = RadioGroup_MainLayers->ItemIndex();
    // Entering free mode applies the checked item again as the group's selection; with nothing
    // checked the selection is left alone.
    if (FreeMode && Index >= 0)
        SelectAndLoadSpots(RadioGroup_MainLayers->ItemMainlayer(Index));
    if (FrameChangeHook)
        FrameChangeHook(FLayerGroup, true);
}

// The map shows or hides the group at once (the map control repaints what
// its layer stack reports); the map view keeps it hidden through its
// redraws while the button is pressed.
void TFrame_GSLayer::SpeedButton_VisibleClick()
{
    ShowStatePictures();
    TVisualLayers &Layers = FLayerGroup->LayerGroupVisualPresentation.VisualLayers;
    // The flag is stored even when there is no LayerBase yet, so the choice is not lost before the
    // group is drawn.
    Layers.HiddenByFrame = SpeedButton_Visible->isChecked();
    if (Layers.LayerBase)
        Layers.LayerBase->SetVisible(!Layers.HiddenByFrame);
}

void TFrame_GSLayer::SpeedButton_NoteClick()
{
    const TGSMainlayer *Mainlayer = FLayerGroup->SelectedMainlayer();
    if (Mainlayer && DoShowNotes)
        DoShowNotes(Mainlayer->RTFNoticeFileNamePath());
}

void TFrame_GSLayer::EditPNGDirect()
{
    TGSMainlayer *Mainlayer = FLayerGroup->SelectedMainlayer();
    if (!Mainlayer) {
        Dialogs().ShowMessage(
            QStringLiteral("Please choose a Layer in the Layergroup ") + FLayerGroup->Caption + QLatin1Char('!'));
        return;
    }
    EditPNGLayer(Mainlayer, Mainlayer->LayerImgCount() > 0 ? Mainlayer->GetLayerImg(0) : nullptr);
}

void TFrame_GSLayer::EditPNGLayer(TGSMainlayer *Mainlayer, TLayerImg *LayerImg)
{
    if (DoEditPNGLayer)
        DoEditPNGLayer(
            FLayerGroup, Mainlayer, LayerImg, [this](TGSMainlayer *Edited) { PostLayerEdit(Edited); }, this);
    else
        Dialogs().ShowMessage(QStringLiteral("The layer editor is not available yet."));
}

// The edited main layer's PNG-layer list is stored again through the edit
// path; a failed write reaches the error box as before.
void TFrame_GSLayer::PostLayerEdit(TGSMainlayer *Mainlayer)
{
    const TReportContentChange Report = [this](TLayerGroupBase *LayerGroup, bool Refresh) {
        LoadImgsAndPicsToSelectedMainlayer(true, false, false, false);
        if (FrameChangeHook)
            FrameChangeHook(LayerGroup, Refresh);
    };
    // Without a main layer there is nothing to store, but the list is still refilled and the hook
    // still called.
    if (!Mainlayer) {
        Report(nullptr, false);
        return;
    }
    const TWriteResult Result
        = CommitContentEdit(*Mainlayer, RebuildPNGLayerList(*Mainlayer), { nullptr, false }, Report);
    ThrowOnFailure(Result);
}
