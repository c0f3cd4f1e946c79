#pragma once

#include "hookbinder.h"
#include "hooks.h"

#include <QFrame>

#include <functional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QScrollArea;
class QToolButton;
class TFrame_GSLayer;
class TLayerGroup;
class TLayerGroupBase;
class TLayerGroupMgmt;

// The main window's reaction to a change in the panel: redraw the map and
// refresh the status line.
using THookForLayerFrameChanged = std::function<void()>;

// The layer-group panel of a loaded map: one frame per layer group of the
// management, side by side, a "Reduced Options" switch above them and the
// actual condition string below them. Every change a frame reports comes
// through FrameChangeHook to PropagateFrameChange, which lets the management
// re-evaluate the chain, refills every frame and calls the main window.
// The management is not owned and must outlive the panel; the frames are
// child widgets of the panel.
class TFrame_GSLayers : public QFrame
{
    Q_OBJECT

public:
    // Points FrameChangeHook at this panel, until it goes, and creates the
    // frames.
    TFrame_GSLayers(QWidget *AOwner, TLayerGroupMgmt &Mgmt, THookForLayerFrameChanged HookForLayerFrameChanged);

    int FrameCount() const { return int(FFrame_GSLayers.size()); }
    TFrame_GSLayer *Frame(int Index) const { return FFrame_GSLayers.at(Index); }

    // With Refresh: cascades from LayerGroup unless it is null or in free
    // mode, brings the actual condition up to date, refills every frame and
    // shows the condition string. Always calls the main window's hook.
    void PropagateFrameChange(TLayerGroupBase *LayerGroup, bool Refresh);
    // The counting terms of the actual condition that belong to the groups
    // before TriggerLayerGroup, joined by "+"; empty for a group that is not
    // in the management's list.
    QString GetCustomizeConditionString(const TLayerGroupBase &TriggerLayerGroup) const;
    // The texts of the checked main layers of all frames, separated by
    // "   ✪   "; empty when nothing is checked.
    QString GetCheckInfo() const;
    // Moves the check of frame Nr (counted from 1) to its next main layer;
    // nothing when there is no such frame.
    void SetSelectMLUp(int Nr);
    // Shows or hides every group's drawing layer as its frame's visibility
    // button says.
    void SetVisibleIndication();
    // Reduced shows only the main-layer lists; otherwise the frames' tabs and
    // the condition-string footer show too.
    void ApplyReducedMode(bool Reduced);

    void CheckBox_ReducedModeClick();
    void SpeedButton_CopyToClipboardClick();

private:
    QWidget *CreateTopStrip();
    QWidget *CreateBottomPanel();
    void CreateLayerGroupFrames();
    int LayerGroupIndexOfDirName(const QString &LayerGroupDirName) const;
    TLayerGroup *ChainedGroup(const TLayerGroupBase *LayerGroup) const;

    TLayerGroupMgmt &FMgmt;
    THookForLayerFrameChanged FHookForLayerFrameChanged;
    std::vector<TFrame_GSLayer *> FFrame_GSLayers; // owned as child widgets

    QCheckBox *CheckBox_ReducedMode = nullptr;
    QScrollArea *ScrollBox_LayerGroups = nullptr;
    QWidget *FFramesWidget = nullptr;
    QFrame *Panel_Bottom = nullptr;
    QLineEdit *Edit_ConditionStr = nullptr;
    QToolButton *SpeedButton_CopyToClipboard = nullptr;
    THookBinder<THookFrameChange> FFrameChangeBinding { FrameChangeHook };
};
