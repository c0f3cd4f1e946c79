/*
 * Sets up and takes down the map view and handles the simple controls beside the map. The input
 * filter is created before the controls and kept as long as the view, and it acts only while a
 * draw runs. The describe-layer box reaches its layer through an index that is negative without a
 * map, and then no layer is touched.
 */
#include "frame_mainimage32.h"
#include "drawprogress.h"
#include "frame_choosepgposition.h"
#include "image32.h"

#include "model/dialogseam.h"
#include "model/layergroup.h"
#include "panel/frame_gslayer.h"
#include "panel/hooks.h"
#include "viewer/form_photoshot.h"
#include "viewer/gsimageslidepanel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

TFrame_MainImage32::TFrame_MainImage32(QWidget *AOwner)
    : QFrame(AOwner)
    , FDrawInputFilter(std::make_unique<TDrawInputFilter>(*this, FDrawInputGate))
{
    CreateControls();
    ConnectControls();
    SizeMapControl();
}

TFrame_MainImage32::~TFrame_MainImage32()
{
    // The frame and choosing refer to the global group, so they go first.
    Frame_ChoosePGPosition->StopChoosing();
    // Left to Qt, this child would be deleted only in the base class destructor, after the member
    // holding the global group is gone.
    delete FMapFrame_GSLayer;
}

void TFrame_MainImage32::Reset()
{
    FImageSlidePanel->Reset();
    PageControl_Right->setCurrentWidget(TabSheet_LayerControll);
    FreeLayerControl();
    PageControl_Main->setCurrentWidget(TabSheet_MainView);
}

void TFrame_MainImage32::ShowStripPictures(const QStringList &Files, int Index)
{
    auto *Viewer = new TForm_Photoshot(window(), Files, Index);
    Viewer->SetProportional(false);
    Viewer->ShowNonBlocking();
}

void TFrame_MainImage32::SetDrawEditorVisible(bool Visible)
{
    Panel_MapLayer->setVisible(Visible);
}

bool TFrame_MainImage32::DrawEditorVisible() const
{
    // Also true while the panel's window or page is not on screen.
    return !Panel_MapLayer->isHidden();
}

void TFrame_MainImage32::Panel_MapLayerClick()
{
    if (DoDirectEdit)
        DoDirectEdit();
    else
        Dialogs().ShowMessage(QStringLiteral("Es wurde in config.xml keine Layergroup als pngdirectedit angegeben!"));
}

void TFrame_MainImage32::CheckBox_DescribeLayerClick()
{
    if (FDescribeLayerIndex < 0)
        return;
    FImage32_Main->Layers().Layer(FDescribeLayerIndex)->SetVisible(CheckBox_DescribeLayer->isChecked());
    FImage32_Main->RepaintDirty();
}

void TFrame_MainImage32::ToggleDescribeLayer()
{
    // Unlike setChecked, click also emits the clicked signal.
    CheckBox_DescribeLayer->click();
}
