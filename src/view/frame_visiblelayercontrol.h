#pragma once

#include <QFrame>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;
class TBitmapLayer;
class TGSMainlayer;
class TLayerGroupBase;
class TLayerGroupMgmt;

// The blend-layer control: a tree of layer groups with their main layers,
// from which a main layer other than the one a group shows is laid over the
// map as a semi-transparent quick-watch, with its opacity set on a bar.
//
// In tree mode the tree and "Show Description" are shown; a quick-watch
// replaces them with its control panel until "Clear". With a fixed layer
// (the layer editor's overlay) every quick-watch is drawn into that layer;
// without one (the map view), into the watched group's own overlay layer,
// which then also names the main layer it shows, so that clicks on the map
// find that main layer's spots.
//
// The control keeps plain pointers to the groups, their main layers and the
// layers it draws into; its owner frees it before any of them goes.
class TFrame_VisibleLayerControl : public QFrame
{
    Q_OBJECT

public:
    // The item data role that holds a main-layer node's image: 1 for the
    // main layer its group's layer shows, 0 for the others.
    static constexpr int ImageIndexRole = Qt::UserRole + 1;

    TFrame_VisibleLayerControl(QWidget *AOwner, TBitmapLayer *AFixBitmapLayer);

    // Appends the group with its main layers in the group's order, marks
    // the main layer its layer shows and expands the tree.
    void AddLayerGroup(TLayerGroupBase *ALayerGroup);
    // Every group of Mgmt whose "select all draw" is set, in visual order.
    void AddSelectAllDrawGroups(const TLayerGroupMgmt &Mgmt);
    // Back to tree mode; every overlay is hidden.
    void DoResetControl();
    // While a quick-watch is shown, clears it. Otherwise, for every group,
    // watches the main layer after (Step 1) or before (Step -1) the one the
    // group's layer shows, where there is one; the last group that has one
    // keeps its quick-watch.
    void test(int Step);

    // The layer of the latest quick-watch; null before the first.
    TBitmapLayer *SelectedBitmapLayer() const { return FSelectedBitmapLayer; }
    bool QuickWatchShown() const;

    // The direct action: its button is shown with a quick-watch while the
    // action is set. Pressing it sets the opacity to DoDirectSomethingAlpha,
    // runs the action, then clears the quick-watch.
    std::function<void()> DoDirectSomethingAndClear;
    int DoDirectSomethingAlpha = 255;
    QString DoDirectSomethingButtonText;

    void TreeView_MainLayerClick(QTreeWidgetItem *Node);
    void ScaleBar_TransparencyChange();
    // A preset button of Tag percent.
    void Button_PresetClick(int Tag);
    void Button_ClearClick();
    void Button_DirectSomethingClick();

private:
    void CreateControls();
    QWidget *CreateTopBar(QWidget *Parent);
    QWidget *CreateControlPanel(QWidget *Parent);
    QWidget *CreatePresetButtons(QWidget *Parent);
    // With Mainlayer null: tree mode. Otherwise draws Mainlayer into Layer
    // and shows it as the quick-watch.
    void ShowQuickWatch(TBitmapLayer *Layer, TGSMainlayer *Mainlayer);
    void HideOverlays();
    void DrawQuickWatch(TBitmapLayer &Layer, const TGSMainlayer &Mainlayer) const;

    TBitmapLayer *FFixBitmapLayer = nullptr;
    TBitmapLayer *FSelectedBitmapLayer = nullptr;

    QWidget *Panel_Top = nullptr;
    QCheckBox *CheckBox_ShowDescription = nullptr;
    QTreeWidget *TreeView_MainLayer = nullptr;
    QWidget *Panel_Control = nullptr;
    QLabel *Label_MainLayer = nullptr;
    QSlider *ScaleBar_Transparency = nullptr;
    QPushButton *Button_DirectSomething = nullptr;
};
