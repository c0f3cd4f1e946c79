#pragma once

#include "model/bitmap32.h"

#include <QFrame>
#include <QPoint>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class TBitmapLayer;
class TFrame_GSLayer;
class TImage32;
class TLayerGroup;
class TLayerGroupBase;
class TLayerGroupMgmt;
class TMap;

// The map view: the map's background picture with, stacked above it, one
// transparent layer per layer group in visual order, the layer of the map's
// global layer group, the cross-hair layer and the describe layer. Build
// prepares the layers for a loaded map, Draw composes them after a change of
// the selections. A group's layer is drawn again only when its selected main
// layer's change time stamp differs from the one it last drew.
//
// The view owns the global layer group and its frame; the management given
// to Build is not owned and must outlive the next Build.
class TFrame_MainImage32 : public QFrame
{
    Q_OBJECT

public:
    explicit TFrame_MainImage32(QWidget *AOwner);
    ~TFrame_MainImage32() override;

    // Prepares empty layers for AMap, whose groups Mgmt has read.
    void Build(const TMap &AMap, TLayerGroupMgmt &Mgmt);
    // Composes every layer; does nothing before the first Build.
    void Draw();
    // Returns the side panels to rest.
    void Reset();

    // The "Draw-Editor" panel, shown while a group offers direct editing.
    void SetDrawEditorVisible(bool Visible);
    bool DrawEditorVisible() const;
    bool DrawWithoutBoxes() const { return FDrawWithoutBoxes; }
    void SetDrawWithoutBoxes(bool DrawWithoutBoxes) { FDrawWithoutBoxes = DrawWithoutBoxes; }
    TLayerGroup *GlobalMapLayerGroup() const { return FGlobalMapLayerGroup.get(); }
    // The map control with the layer stack.
    TImage32 *Image32_Main() const { return FImage32_Main; }
    // The describe layer's index in the stack; -1 while no map is built.
    int DescribeLayerIndex() const { return FDescribeLayerIndex; }

    // Text of Label_ActualScale for Scale: percent truncated, then " %".
    static QString ScaleText(float Scale);
    // The magnification at gauge position Position: 10 ^ (Position / 100).
    static float ScaleOfPosition(int Position);

    void Panel_MapLayerClick();
    void CheckBox_DescribeLayerClick();
    void ScaleBarChange();
    void Button_100PercentClick();

private:
    void CreateControls();
    QWidget *CreateMainView();
    QWidget *CreateRightColumn();
    QWidget *CreateMapArea();
    QWidget *CreateTopBar();
    QWidget *CreateBottomBar();
    QWidget *CreateZoomBar();
    void ConnectControls();

    void CreateGlobalMapLayerGroup(const TMap &AMap);
    void LoadBackground();
    void CreateLayers();
    TBitmapLayer *AddLayer(bool Visible = true);
    void CreateGlobalFrame();
    void DrawGroup(TLayerGroupBase &Group, TBitmap32 &Describe);
    void DrawDescribeLayer(const TBitmap32 &Describe);
    void CentreOnce();
    void SizeMapControl();

    TLayerGroupMgmt *FMgmt = nullptr;
    std::unique_ptr<TLayerGroup> FGlobalMapLayerGroup;
    TFrame_GSLayer *FMapFrame_GSLayer = nullptr;
    QPoint FOrgImageSize;
    TBitmapLayer *FCoordLayer = nullptr;
    bool FDrawWithoutBoxes = false;
    int FDescribeLayerIndex = -1;
    int FCentringMark = 0;
    float FScale = 1.0f;

    QStackedWidget *PageControl_Main = nullptr;
    QWidget *TabSheet_MainView = nullptr;
    QWidget *TabSheet_PerspectiveView = nullptr;
    QSplitter *Splitter_BilderRight = nullptr;
    QWidget *Panel_Right = nullptr;
    QPushButton *Panel_MapLayer = nullptr;
    QTabWidget *PageControl_Right = nullptr;
    QWidget *TabSheet_LayerControll = nullptr;
    QWidget *TabSheet_SpotPics = nullptr;
    QWidget *TabSheet_Global = nullptr;
    QScrollArea *ScrollBox_MainImage = nullptr;
    TImage32 *FImage32_Main = nullptr;
    QCheckBox *CheckBox_DescribeLayer = nullptr;
    QLabel *Label_Coords = nullptr;
    QPushButton *Button_ZoomPos = nullptr;
    QPushButton *Button_SaveAsJPEG = nullptr;
    QSlider *ScaleBar = nullptr;
    QLabel *Label_ActualScale = nullptr;
    QPushButton *Button_100Percent = nullptr;
};
