/*
 * Copies the group's model into the radio list and the four tab lists, and decides which tabs can
 * be seen. FillGroup rebuilds the radio items, and LoadImgsAndPicsToSelectedMainlayer then looks
 * for the selected main layer among them, so after the group's main layers change FillGroup has to
 * come first. Items keep bare pointers to model objects, so a list must be cleared or refilled
 * once those objects are freed.
 */
#include "frame_gslayer.h"

#include "dragdroplistbox.h"
#include "itemtexts.h"
#include "radiolist.h"

#include "model/layergroup.h"

#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// A list item that carries its model object (not owned) beside its text.
void AddItem(QListWidget *List, const QString &Text, void *ModelObject)
{
    // Passing List to the constructor appends the item and makes the list its owner. The pointer
    // is stored as void *, so it must be read back as void * before it is cast.
    auto *Item = new QListWidgetItem(Text, List);
    Item->setData(Qt::UserRole, QVariant::fromValue(ModelObject));
}

} // namespace

void TFrame_GSLayer::FillGroup()
{
    PageControl_Main->setCurrentWidget(TabSheet_Selection);
    // Painting is off during the rebuild, so the half-filled list is not shown.
    RadioGroup_MainLayers->setUpdatesEnabled(false);
    RadioGroup_MainLayers->Clear();
    for (TGSMainlayer *Mainlayer : OfferedMainlayers(*FLayerGroup))
        RadioGroup_MainLayers->AddItem(MainlayerItemText(*Mainlayer), Mainlayer);
    RadioGroup_MainLayers->setUpdatesEnabled(true);
    // The prompt to choose makes sense only when there is something to choose from.
    Panel_PleaseChoose->setVisible(RadioGroup_MainLayers->Count() > 0);
}

void TFrame_GSLayer::LoadImgsAndPicsToSelectedMainlayer(bool IL, bool PG, bool QP, bool EG)
{
    // While this is false, RadioGroup_MainLayersClick returns early, so the SetItemIndex calls
    // below do not select the main layer again or call FrameChangeHook. It is set to true again at
    // the end.
    FDoProceedLayerChange = false;
    RadioGroup_MainLayers->setToolTip(QString());
    SpeedButton_Note->hide();
    TGSMainlayer *Mainlayer = FLayerGroup->SelectedMainlayer();
    if (RadioGroup_MainLayers->Count() > 0)
        Panel_PleaseChoose->setVisible(!Mainlayer);
    SetTabVisible();
    // Without a selection the lists are not touched; SetTabVisible has already hidden their tabs.
    if (!Mainlayer)
        RadioGroup_MainLayers->SetItemIndex(-1);
    else if (CheckSelectedMainlayer(Mainlayer)) {
        if (IL)
            FillPNGLayers(*Mainlayer);
        if (PG)
            FillPictureGroups(*Mainlayer);
        if (QP)
            FillQuickSpots(*Mainlayer);
        if (EG)
            FillEmbeddedGraphics(*Mainlayer);
    }
    FDoProceedLayerChange = true;
}

bool TFrame_GSLayer::CheckSelectedMainlayer(const TGSMainlayer *Mainlayer)
{
    RadioGroup_MainLayers->setToolTip(Mainlayer->Caption());
    SpeedButton_Note->setVisible(!Mainlayer->RTFNoticeFileNamePath().isEmpty());
    // Items are matched by folder and not by pointer, so it does not matter whether both pointers
    // lead to the same object.
    for (int I = 0; I < RadioGroup_MainLayers->Count(); ++I)
        if (RadioGroup_MainLayers->ItemMainlayer(I)->LayerDir() == Mainlayer->LayerDir()) {
            RadioGroup_MainLayers->SetItemIndex(I);
            return true;
        }
    RadioGroup_MainLayers->SetItemIndex(-1);
    return false;
}

void TFrame_GSLayer::SetTabVisible()
{
    const bool Full = !FReducedViewMode;
    const bool Selected = FLayerGroup->SelectedMainlayer() != nullptr;
    PageControl_Main->tabBar()->setVisible(Full);
    Panel_LayerCaptAuswahl->setVisible(Full);
    // The four list tabs need both the full view and a selection; the selection tab is not in this
    // list and stays reachable.
    for (QWidget *Page : { TabSheet_PNGLayers, TabSheet_Pics, TabSheet_QuickSpotPics, TabSheet_EmbeddedGraphics })
        PageControl_Main->setTabVisible(PageControl_Main->indexOf(Page), Full && Selected);
    // Since every load passes through here, refilling a list also brings the selection tab back to
    // the front.
    PageControl_Main->setCurrentWidget(TabSheet_Selection);
}

void TFrame_GSLayer::SetTabCount(QWidget *Page, int Count)
{
    // A count of 3 gives the text "3"; a count of 0 gives no text, leaving the tab with its icon.
    PageControl_Main->setTabText(PageControl_Main->indexOf(Page), Count > 0 ? QString::number(Count) : QString());
}

void TFrame_GSLayer::FillPNGLayers(const TGSMainlayer &Mainlayer)
{
    ListBox_LayerImgs->clear();
    for (int I = 0; I < Mainlayer.LayerImgCount(); ++I)
        AddItem(ListBox_LayerImgs, Mainlayer.GetLayerImg(I)->Caption, Mainlayer.GetLayerImg(I));
    SetTabCount(TabSheet_PNGLayers, Mainlayer.LayerImgCount());
    Panel_NewPNGFirst->setVisible(Mainlayer.LayerImgCount() == 0);
    // The list now has the model's order again, so there is no changed order left to save.
    SpeedButton_LayerOrderSave->hide();
}

void TFrame_GSLayer::FillPictureGroups(const TGSMainlayer &Mainlayer)
{
    ListBox_Pics->clear();
    for (int I = 0; I < Mainlayer.PictureGroupCount(); ++I)
        AddItem(ListBox_Pics, PictureGroupItemText(*Mainlayer.GetPictureGroup(I)), Mainlayer.GetPictureGroup(I));
    SetTabCount(TabSheet_Pics, ListBox_Pics->count());
}

void TFrame_GSLayer::FillQuickSpots(const TGSMainlayer &Mainlayer)
{
    FQuickSpotPicsListBox->clear();
    // A refill also drops the path of a file that was waiting in the list.
    FQuickSpotPicsListBox->SetNewFileNamePath(QString());
    for (int I = 0; I < Mainlayer.QuickSpotPictureCount(); ++I) {
        TQuickSpotPicture *QuickSpot = Mainlayer.GetQuickSpotPicture(I);
        AddItem(FQuickSpotPicsListBox, QuickSpotItemText(*QuickSpot), QuickSpot);
    }
    SetTabCount(TabSheet_QuickSpotPics, FQuickSpotPicsListBox->count());
}

void TFrame_GSLayer::FillEmbeddedGraphics(const TGSMainlayer &Mainlayer)
{
    ListBox_EmbeddedGraph->clear();
    // These items carry no model object: the text itself is the marker's file name, and the delete
    // command builds the path from it.
    for (int I = 0; I < Mainlayer.EmbGraphsCount(); ++I)
        ListBox_EmbeddedGraph->addItem(Mainlayer.GetEmbGraph(I));
    SetTabCount(TabSheet_EmbeddedGraphics, ListBox_EmbeddedGraph->count());
}
