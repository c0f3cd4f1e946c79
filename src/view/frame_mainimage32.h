#pragma once

#include "model/bitmap32.h"
#include "model/layercache.h"
#include "panel/hookbinder.h"
#include "panel/hooks.h"

#include <QFrame>
#include <QFutureWatcher>
#include <QPoint>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QMenu;
class QMouseEvent;
class QPushButton;
class QScrollArea;
class QSlider;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class TGSImageSlidePanel;
class QToolButton;
class QWheelEvent;
class TBitmapLayer;
class TDrawInputFilter;
class TFrame_ChoosePGPosition;
class TFrame_GSLayer;
class TFrame_PerspectiveView;
class TFrame_VisibleLayerControl;
class TGroupDecoder;
class TImage32;
class TLayerGroup;
class TLayerGroupBase;
class TLayerGroupMgmt;
class TMapDocument;
struct TComposeOptions;

// The map view: the map's background picture with, stacked above it in the
// document's stacking order (mapdocument.h), one transparent layer per layer
// group, the layer of the map's global layer group, the cross-hair layer and
// the describe layer. Build prepares the layers for a loaded map, Draw
// composes them after a change of the selections. A group's layer is drawn
// again only when its selected main layer's change time stamp differs from
// the one it last drew; a main layer it showed before, unchanged since, comes
// back from the layer cache without reading its PNG layers.
//
// The view owns the global layer group and its frame and makes the group
// known to the document; the document given to Build is not owned and must
// outlive the next Build.
class TFrame_MainImage32 : public QFrame
{
    Q_OBJECT

public:
    explicit TFrame_MainImage32(QWidget *AOwner);
    ~TFrame_MainImage32() override;

    // Prepares empty layers for the document's map and gives the document a
    // new global layer group. A Build that fails leaves the view as Unbuild
    // does.
    void Build(TMapDocument &Document);
    // Lets go of the built map while its document still exists: the global
    // group and its frame and every layer above the background. Until the
    // next Build, drawing and the clicks on the map do nothing.
    void Unbuild();
    // Composes every layer, hides the quick-watch overlays and makes a new
    // blend-layer control; does nothing while no map is built, nor when
    // reached from an event handled by a running draw. PNG layers that
    // cannot be read are named in one error box after drawing.
    void Draw();
    // True while Draw draws the layers.
    bool Drawing() const { return FDrawing; }
    // Has a running draw end at its next word of progress, before the
    // compass, the centring and the error box; nothing while none runs. The
    // groups it had not drawn by then are drawn by the next Draw; until
    // then their layers may hold part of their new picture.
    void StopDraw();
    // Returns the side panels to rest; the blend-layer control goes.
    void Reset();
    // The blend-layer control on "LayerControll", made anew by every
    // complete draw; null before one and after Reset.
    TFrame_VisibleLayerControl *LayerControl() const { return FLayerControl; }
    // The keys "+" (Step 1) and "-" (Step -1): the blend-layer control
    // watches the next or previous main layer, or clears its quick-watch.
    void BitmapLayerControlUpDown(int Step);

    // Told while a draw that has lasted longer than the delay (about half a
    // second) waits for PNG layers: Done of Total layer groups drawn. In
    // between, the window handles the events that paint it; user input
    // waits until the draw has ended, unless a draw input gate is set.
    using TDoShowDrawProgress = std::function<void(int Done, int Total)>;
    // Told once a draw that showed its progress has ended.
    using TDoHideDrawProgress = std::function<void()>;
    void SetDoShowDrawProgress(TDoShowDrawProgress Show, TDoHideDrawProgress Hide)
    {
        FDoShowDrawProgress = std::move(Show);
        FDoHideDrawProgress = std::move(Hide);
    }
    void SetDrawProgressDelay(int Milliseconds) { FDrawProgressDelayMs = Milliseconds; }
    // What the progress told counts, as a progress bar's format (%v done of
    // %m): the layer groups of a draw, or those and the rows of an export.
    const QString &DrawProgressFormat() const { return FDrawProgressFormat; }
    // With a gate, the window handles the user input too while a draw shows
    // its progress: an input event for a widget outside this view reaches
    // it when the gate lets it through; input for the view itself never
    // does. Input held back so is dropped. What the gate lets through must
    // not change the map's groups or this view meanwhile.
    using TDrawInputGate = std::function<bool(const QWidget &Receiver, const QEvent &Event)>;
    void SetDrawInputGate(TDrawInputGate Gate) { FDrawInputGate = std::move(Gate); }

    // The "Draw-Editor" panel, shown while a group offers direct editing.
    void SetDrawEditorVisible(bool Visible);
    bool DrawEditorVisible() const;
    bool DrawWithoutBoxes() const { return FDrawWithoutBoxes; }
    void SetDrawWithoutBoxes(bool DrawWithoutBoxes) { FDrawWithoutBoxes = DrawWithoutBoxes; }
    TLayerGroup *GlobalMapLayerGroup() const { return FGlobalMapLayerGroup.get(); }
    // The groups' layers composed last; emptied by Build and Unbuild.
    TLayerCache &LayerCache() { return FLayerCache; }
    // The map control with the layer stack.
    TImage32 *Image32_Main() const { return FImage32_Main; }
    // The describe layer's index in the stack; -1 while no map is built.
    int DescribeLayerIndex() const { return FDescribeLayerIndex; }

    // Text of Label_ActualScale for Scale: percent truncated, then " %".
    static QString ScaleText(float Scale);
    // The magnification at gauge position Position: 10 ^ (Position / 100).
    static float ScaleOfPosition(int Position);
    // The gauge position whose magnification is nearest to Scale.
    static int PositionOfScale(float Scale);

    void Panel_MapLayerClick();
    void Button_SaveAsJPEGClick();
    void CheckBox_DescribeLayerClick();
    // Ticks or unticks "Show Describe-Layer" as a click on it does.
    void ToggleDescribeLayer();
    void ScaleBarChange();
    void Button_100PercentClick();
    // Zooms to Scale keeping the map point at ViewportPoint (a point of the
    // scroll box's viewport, its middle when none) where it is; the gauge
    // moves to its nearest position.
    void ZoomTo(float Scale, std::optional<QPointF> ViewportPoint = std::nullopt);
    // Scrolls the middle of the map to the middle of the view.
    void CentreMap();

    // Mouse and keyboard on the map. Positions are map pixels unless named
    // control points (pixels of the magnified map control).
    using TDoClickOnImagesFreePlace = std::function<void()>;
    using TDoChoosePGPosition = std::function<void(int X, int Y)>;
    // Fills the thumbnail strip with a picture group's pictures.
    using TDoFillPictureStrip = std::function<void(TPictureGroup &PictureGroup)>;

    // Run by a left click that hits no spot, or a quick spot without picture.
    void SetDoClickOnImagesFreePlace(TDoClickOnImagesFreePlace DoClick)
    {
        FDoClickOnImagesFreePlace = std::move(DoClick);
    }
    // Replaces the thumbnail strip as the receiver of picture groups.
    void SetDoFillPictureStrip(TDoFillPictureStrip DoFill) { FDoFillPictureStrip = std::move(DoFill); }
    // The "Spot-Pics" tab's thumbnail strip with its buttons.
    TGSImageSlidePanel *ImageSlidePanel() const { return FImageSlidePanel; }
    // Shows the group's pictures in the thumbnail strip.
    void WatchPictureGroup(TPictureGroup &PictureGroup);
    // The map pixel under a control point: each coordinate divided by the
    // magnification, rounded to the nearest integer, ties to even.
    QPoint MapPosition(QPointF ControlPoint) const;
    // The spot of Kind (picture group or quick spot) whose box holds (X, Y):
    // the global group first, then the groups from the topmost; the last
    // matching spot of a main layer's list. Null when none.
    TXYSpot *FindSpotAt(int X, int Y, TXYSpotType Kind) const;
    // Scrolls by Horz pixels, or by Vert pixels when Horz is 0.
    void CursorKeyScroll(int Vert, int Horz);
    void PlaceCompassImages();
    void LoadCompassIcons();
    // A click on the compass image of Direction (1 north, 2 east, 3 south, 4 west).
    void Image_CompClick(int Direction);
    void MenuItem_SetClickCoordinatesClick();
    void MenuItem_ClearClickCoordinatesClick();
    // Stores a direction's click position; a failed write is shown.
    void StoreDirection(int Direction, const QString &Position);
    void SpeedButton_PressZoomClick();
    // The largest zoom at which the whole map fits the scroll box.
    void Button_FitClick();

    // The split view beside the live map: a snapshot of the composed map at
    // full resolution, shown at the live map's zoom and scrolled with it
    // while linked. Every Build and Draw closes it.
    void PasteDirectInSplitView();
    void Button_GetScreenshotClick();
    void SpeedButton_SplitViewClick();
    void SpeedButton_ScrollBoxLinkedClick();
    // The split view's scroll position := the live map's, its horizontal one
    // shifted by half the difference of the two scroll boxes' widths.
    void Button_PosSyncClick();
    static int PosSyncHorizontal(int LiveBoxWidth, int SplitBoxWidth, int LivePosition);
    bool SplitViewShown() const;
    TImage32 *Image32_SplitView() const { return FImage32_SplitView; }
    // The cross-hair on the live map and the split view: the button removes
    // a present one, or else has the next left click on the map place one.
    void SpeedButton_DrawCrosshairClick();
    void DrawCrosshair(int X, int Y);
    bool CrosshairShown() const { return FCrosshairShown; }
    // The picture viewer on a snapshot of the composed map.
    void SpeedButton_TakeSnapshotClick();

    // Opens a new perspective view of the composed map on the page
    // "Perspective View"; a left click on it runs the free-place callback.
    void SpeedButton_PerspectiveViewClick();
    // Shows "Main-View" and lets go of the perspective view.
    void ClosePerspectiveView();
    // The open perspective view; null when none is open.
    TFrame_PerspectiveView *PerspectiveView() const { return FPerspectiveView; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void CreateControls();
    void CreatePerspectivePage();
    QToolButton *CreatePerspectiveButton(QWidget *Bar);
    void FreePerspectiveView();
    QWidget *CreateMainView();
    QWidget *CreateRightColumn();
    void CreateImageSlide();
    void ShowStripPictures(const QStringList &Files, int Index);
    QWidget *CreateMapArea();
    QWidget *CreateTopBar();
    QWidget *CreateBottomBar();
    QWidget *CreateZoomBar();
    void ConnectControls();

    // The full-size pictures a shown map is allowed: the background and as
    // much again for the tiles of its layers.
    static constexpr int MapPictures = 2;

    void BuildLayers(TMapDocument &Document);
    void RefuseMapBeyondMemory(const TMapDocument &Document) const;
    void LoadBackground();
    void CreateLayers();
    TBitmapLayer *AddLayer(bool Visible = true);
    void CreateGlobalFrame();
    TLayerCacheKey CacheKey(TLayerGroupBase &Group) const;
    void RestoreCachedLayers(const std::vector<TLayerGroupBase *> &Groups);
    void DrawLayers(QStringList &Unreadable);
    void DrawGroup(TLayerGroupBase &Group, TGroupDecoder &Decoder, TBitmap32 &Describe, QStringList &Unreadable);
    void ShowDescribeLayer();
    QSize ExportSize() const;
    TComposeOptions ExportOptions() const;
    void ExportJpeg(const QString &File);
    QString WriteExportedJpeg(const QString &File);
    std::optional<TBitmap32> Snapshot();
    void CreateLayerControl();
    void FreeLayerControl();
    QWidget *CreateSplitView();
    QWidget *CreateSplitViewTopBar();
    QWidget *CreateSplitViewBottomBar();
    QToolButton *CreateSnapshotButton(QWidget *Bar);
    void ConnectSplitView();
    bool TakeSplitViewSnapshot();
    void ShowOrHideSplitView();
    void ReleaseSplitView();
    void PosSyncWhenLinked();
    bool ScrollingLinked() const;
    void SizeSplitViewControl();
    bool Image32_SplitViewEvent(QEvent *Event);
    void Image32_SplitViewMouseMove(QMouseEvent *Event);
    void CopyScrollPositions(QScrollArea *From, QScrollArea *To) const;
    void ClearCrosshair();
    void CentreOnce();
    void ApplyZoom(float Scale, std::optional<QPointF> Anchor);
    QPointF ViewportCentre() const;
    void SizeMapControl();
    QSize MapControlSize(double Scale) const;

    QWidget *CreateCompassColumn(const char *Name);
    QToolButton *CreateCompassImage(QWidget *Bar, const char *Name, int Direction);
    void CreateDirectionsMenu();
    void RegisterChoosingHook();
    void StartChoosePGPosition(TGSMainlayer *Mainlayer, TXYSpotType SpotType, const QString &Value, TXYSpot *Spot,
        TDoPostSetXYPosition PostSetXYPosition);
    bool Image32_MainEvent(QEvent *Event);
    void Image32_MainMouseDown(QMouseEvent *Event);
    void Image32_MainMouseMove(QMouseEvent *Event);
    void Image32_MainMouseUp();
    bool Image32_MainMouseWheel(QWheelEvent *Event);
    void LeftClickAt(int X, int Y);
    void CopyCoordinatesToClipboard();
    void ShowCoordinates(QPoint Pos);
    void ScrollBy(int Horz, int Vert);

    TMapDocument *FDocument = nullptr;
    TLayerGroupMgmt *FMgmt = nullptr; // the document's
    std::unique_ptr<TLayerGroup> FGlobalMapLayerGroup;
    TFrame_GSLayer *FMapFrame_GSLayer = nullptr;
    QPoint FOrgImageSize;
    TBitmapLayer *FCoordLayer = nullptr;
    bool FDrawWithoutBoxes = false;
    TLayerCache FLayerCache;
    // The background being read; when it is, the map is shown with it.
    QFutureWatcher<void> FBackgroundRead;
    int FDescribeLayerIndex = -1;
    bool FCentred = false; // the map has been put in the middle of the view since Build
    float FScale = 1.0f;

    QStackedWidget *PageControl_Main = nullptr;
    QWidget *TabSheet_MainView = nullptr;
    QWidget *TabSheet_PerspectiveView = nullptr;
    QSplitter *Splitter_BilderRight = nullptr;
    QWidget *Panel_Right = nullptr;
    QPushButton *Panel_MapLayer = nullptr;
    QTabWidget *PageControl_Right = nullptr;
    QWidget *TabSheet_LayerControll = nullptr;
    TFrame_VisibleLayerControl *FLayerControl = nullptr;
    QWidget *TabSheet_SpotPics = nullptr;
    QWidget *TabSheet_Global = nullptr;
    QScrollArea *ScrollBox_MainImage = nullptr;
    TImage32 *FImage32_Main = nullptr;
    QCheckBox *CheckBox_DescribeLayer = nullptr;
    QLabel *Label_ActualCoordinate = nullptr;
    QToolButton *SpeedButton_PressZoom = nullptr;
    QPushButton *Button_SaveAsJPEG = nullptr;
    QSlider *ScaleBar = nullptr;
    QLabel *Label_ActualScale = nullptr;
    QPushButton *Button_100Percent = nullptr;

    bool MouseDragging = false;
    QPoint OldMousePos;
    TDoChoosePGPosition DoChoosePGPositionMove;
    TDoChoosePGPosition DoChoosePGPositionSelect;
    TDoClickOnImagesFreePlace FDoClickOnImagesFreePlace;
    TDoFillPictureStrip FDoFillPictureStrip;
    TDoShowDrawProgress FDoShowDrawProgress;
    TDoHideDrawProgress FDoHideDrawProgress;
    int FDrawProgressDelayMs = 500;
    QString FDrawProgressFormat;
    TDrawInputGate FDrawInputGate;
    std::unique_ptr<TDrawInputFilter> FDrawInputFilter;
    bool FDrawing = false;
    bool FDrawStopAsked = false;
    TGSImageSlidePanel *FImageSlidePanel = nullptr;
    // The zoom from before "Zoom-Pos" was pressed.
    float FPressZoomScale = 1.0f;
    // The direction whose compass image opened PopupMenu_Directions.
    int FPopupDirection = 0;
    QWidget *Panel_MapTop = nullptr;
    QWidget *Panel_MapBottom = nullptr;
    QWidget *Panel_CompW = nullptr;
    QWidget *Panel_CompE = nullptr;
    QToolButton *Image_Comp_N = nullptr;
    QToolButton *Image_Comp_E = nullptr;
    QToolButton *Image_Comp_S = nullptr;
    QToolButton *Image_Comp_W = nullptr;
    QMenu *PopupMenu_Directions = nullptr;
    TFrame_ChoosePGPosition *Frame_ChoosePGPosition = nullptr;
    // DoStartChoosePGPosition points at this view until it goes.
    THookBinder<TDoStartChoosePGPosition> FChoosingBinding { DoStartChoosePGPosition };
    THookBinder<TDoShowLayerPictures> FLayerPicturesBinding { DoShowLayerPictures };
    QPushButton *Button_Fit = nullptr;

    QWidget *Panel_MapArea = nullptr;
    QSplitter *Splitter_SplitView = nullptr;
    QWidget *Panel_SplitView = nullptr;
    QToolButton *SpeedButton_SplitView = nullptr;
    QToolButton *SpeedButton_DrawCrosshair = nullptr;
    QScrollArea *ScrollBox_SplitView = nullptr;
    TImage32 *FImage32_SplitView = nullptr;
    QPushButton *Button_GetScreenshot = nullptr;
    QToolButton *SpeedButton_ScrollBoxLinked = nullptr;
    QPushButton *Button_PosSync = nullptr;
    QToolButton *SpeedButton_TakeSnapshot = nullptr;
    // Whether a cross-hair is drawn; its lines may cover the presence mark
    // at (1, 1) of the cross-hair layer.
    bool FCrosshairShown = false;

    QToolButton *SpeedButton_PerspectiveView = nullptr;
    QPushButton *Button_ClosePerspectiveView = nullptr;
    TFrame_PerspectiveView *FPerspectiveView = nullptr; // a child of TabSheet_PerspectiveView
};
