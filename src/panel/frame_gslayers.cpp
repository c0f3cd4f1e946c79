/*
 * Lays out the panel and carries changes between its frames and the layer-group management. The
 * constructor stacks the switch, the scrolling row of frames and the footer, then creates the
 * frames, whose order matches the group indexes. A reported change first updates the management,
 * then the frames from it, and last the main window.
 */
#include "frame_gslayers.h"

#include "frame_gslayer.h"
#include "framewidgets.h"
#include "hooks.h"

#include "model/layergroupmgmt.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>

TFrame_GSLayers::TFrame_GSLayers(
    QWidget *AOwner, TLayerGroupMgmt &Mgmt, THookForLayerFrameChanged HookForLayerFrameChanged)
    : QFrame(AOwner)
    , FMgmt(Mgmt)
    , FHookForLayerFrameChanged(std::move(HookForLayerFrameChanged))
{
    FFrameChangeBinding.Bind(
        [this](TLayerGroupBase *LayerGroup, bool Refresh) { PropagateFrameChange(LayerGroup, Refresh); });
    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(CreateTopStrip());
    ScrollBox_LayerGroups = Named(new QScrollArea(this), "ScrollBox_LayerGroups");
    ScrollBox_LayerGroups->setFrameShape(QFrame::NoFrame);
    ScrollBox_LayerGroups->setWidgetResizable(true);
    // Created without a parent because setWidget hands it to the scroll area, which then owns it.
    FFramesWidget = new QWidget;
    ScrollBox_LayerGroups->setWidget(FFramesWidget);
    Layout->addWidget(ScrollBox_LayerGroups, 1);
    Layout->addWidget(CreateBottomPanel());
    // Must come after the strip and the bottom panel: it ends in ApplyReducedMode, which needs the
    // check box and Panel_Bottom.
    CreateLayerGroupFrames();
}

QWidget *TFrame_GSLayers::CreateTopStrip()
{
    auto *Strip = new QWidget(this);
    Strip->setFixedHeight(19);
    auto *Layout = new QHBoxLayout(Strip);
    Layout->setContentsMargins(4, 0, 6, 0);
    CheckBox_ReducedMode = Named(new QCheckBox(QStringLiteral("Reduced Options"), Strip), "CheckBox_ReducedMode");
    CheckBox_ReducedMode->setChecked(true);
    Layout->addStretch();
    Layout->addWidget(CheckBox_ReducedMode);
    // The clicked signal comes from user clicks and not from setChecked, so the initial state is
    // applied by CreateLayerGroupFrames instead.
    connect(CheckBox_ReducedMode, &QCheckBox::clicked, this, &TFrame_GSLayers::CheckBox_ReducedModeClick);
    return Strip;
}

void TFrame_GSLayers::CreateLayerGroupFrames()
{
    FFrame_GSLayers.clear();
    auto *Layout = new QHBoxLayout(FFramesWidget);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    for (int I = 0; I < FMgmt.LayerGroupCount(); ++I) {
        TLayerGroup *Group = FMgmt.GetLayerGroup(I);
        auto *Frame = new TFrame_GSLayer(FFramesWidget, Group, I > 0);
        // The first frame is narrower by the link strip: for two groups of width 200, frame 0 gets
        // 200 - LinkStripWidth and frame 1 gets 200.
        Frame->setFixedWidth(Group->GrpWidth() - (I > 0 ? 0 : TFrame_GSLayer::LinkStripWidth));
        Layout->addWidget(Frame);
        FFrame_GSLayers.push_back(Frame);
    }
    // Takes the spare width, so the fixed-width frames stay packed at the left.
    Layout->addStretch();
    ApplyReducedMode(CheckBox_ReducedMode->isChecked());
}

void TFrame_GSLayers::ApplyReducedMode(bool Reduced)
{
    for (TFrame_GSLayer *Frame : FFrame_GSLayers) {
        Frame->SetReducedViewMode(Reduced);
        Frame->SetTabVisible();
    }
    Panel_Bottom->setVisible(!Reduced);
}

void TFrame_GSLayers::CheckBox_ReducedModeClick()
{
    ApplyReducedMode(CheckBox_ReducedMode->isChecked());
}

// Finds the group by address, which yields the derived type without a cast; null for a group the
// management does not list.
TLayerGroup *TFrame_GSLayers::ChainedGroup(const TLayerGroupBase *LayerGroup) const
{
    for (int I = 0; I < FMgmt.LayerGroupCount(); ++I)
        if (FMgmt.GetLayerGroup(I) == LayerGroup)
            return FMgmt.GetLayerGroup(I);
    return nullptr;
}

// For example, reloading the quick spots reports its group with Refresh true and cascades from it
// if it is linked, while a moved quick spot reports null and false and only reaches the main
// window.
void TFrame_GSLayers::PropagateFrameChange(TLayerGroupBase *LayerGroup, bool Refresh)
{
    if (Refresh) {
        TLayerGroup *Chained = LayerGroup && !LayerGroup->FreeMode() ? ChainedGroup(LayerGroup) : nullptr;
        if (Chained)
            FMgmt.OnMainlayerSelectionChange(Chained);
        else
            FMgmt.ActualizeActualCondition();
        // The frames are refilled after the management has settled, and FillGroup comes before the
        // lists that depend on the selected main layer.
        for (TFrame_GSLayer *Frame : FFrame_GSLayers) {
            Frame->FillGroup();
            Frame->LoadImgsAndPicsToSelectedMainlayer(true, true, true, true);
        }
        Edit_ConditionStr->setText(FMgmt.FActualLayerCondition.ConditionStringFull());
    }
    // Calling an empty std::function would throw, so a panel without a hook is allowed.
    if (FHookForLayerFrameChanged)
        FHookForLayerFrameChanged();
}
