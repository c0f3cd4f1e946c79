/*
 * Builds the frame's whole widget tree and then wires it up. CreateControls makes a stack of two
 * pages and fills the main page through nested helpers: the map area with its bars on the left,
 * the right column with its tabs on the right. Each helper stores the widgets it makes in members
 * and returns its outer widget, which the caller puts into a layout or splitter. ConnectControls
 * ties signals and event filters to those members, so it has to run after CreateControls.
 */
#include "frame_choosepgposition.h"
#include "frame_mainimage32.h"
#include "image32.h"

#include "panel/framewidgets.h"
#include "viewer/gsimageslidepanel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

// Used twice, for the first width of Panel_Right and for its share in the splitter; the two must
// agree.
constexpr int RightColumnWidth = 212;
// In pixels: the width of the columns beside the map, the least height of the bars above and below
// it, and part of the bottom bar's right margin.
constexpr int CompassSize = 40;
constexpr int BarMargin = 2;

// The constructor installs the layout on Bar, which then owns it, so a bar can be given to this
// helper only once.
QHBoxLayout *BarLayout(QWidget *Bar)
{
    auto *Layout = new QHBoxLayout(Bar);
    Layout->setContentsMargins(BarMargin, BarMargin, BarMargin, BarMargin);
    return Layout;
}

} // namespace

// PageControl_Main is made first because both pages take it as their parent, and
// TabSheet_PerspectiveView has to exist before CreatePerspectivePage puts a layout on it. The main
// view is added first, and a QStackedWidget shows the first page it gets.
void TFrame_MainImage32::CreateControls()
{
    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    PageControl_Main = Named(new QStackedWidget(this), "PageControl_Main");
    TabSheet_MainView = CreateMainView();
    TabSheet_PerspectiveView = Named(new QWidget(PageControl_Main), "TabSheet_PerspectiveView");
    TabSheet_PerspectiveView->setWindowTitle(QStringLiteral("Perspective View"));
    CreatePerspectivePage();
    PageControl_Main->addWidget(TabSheet_MainView);
    PageControl_Main->addWidget(TabSheet_PerspectiveView);
    Layout->addWidget(PageControl_Main);
}

// Stretch factors 1 and 0 give width gained by the window to the map and leave the right column as
// it is. The sizes 1000 and 212 are only relative: the splitter spreads any surplus or shortage
// over both by their proportion.
QWidget *TFrame_MainImage32::CreateMainView()
{
    auto *Page = Named(new QWidget(PageControl_Main), "TabSheet_MainView");
    Page->setWindowTitle(QStringLiteral("Main-View"));
    auto *Layout = new QHBoxLayout(Page);
    Layout->setContentsMargins(0, 0, 0, 0);
    Splitter_BilderRight = Named(new QSplitter(Qt::Horizontal, Page), "Splitter_BilderRight");
    Splitter_BilderRight->addWidget(CreateMapArea());
    Splitter_BilderRight->addWidget(CreateRightColumn());
    Splitter_BilderRight->setStretchFactor(0, 1);
    Splitter_BilderRight->setStretchFactor(1, 0);
    Splitter_BilderRight->setSizes({ 1000, RightColumnWidth });
    Layout->addWidget(Splitter_BilderRight);
    return Page;
}

QWidget *TFrame_MainImage32::CreateRightColumn()
{
    Panel_Right = Named(new QWidget(this), "Panel_Right");
    Panel_Right->resize(RightColumnWidth, Panel_Right->height());
    auto *Layout = new QVBoxLayout(Panel_Right);
    Layout->setContentsMargins(0, 0, 0, 0);
    Panel_MapLayer = Named(new QPushButton(QStringLiteral("Draw-Editor"), Panel_Right), "Panel_MapLayer");
    Panel_MapLayer->setStyleSheet(QStringLiteral("background: yellow;"));
    PageControl_Right = Named(new QTabWidget(Panel_Right), "PageControl_Right");
    TabSheet_LayerControll = Named(new QWidget(PageControl_Right), "TabSheet_LayerControll");
    // Left empty here, but it must exist: CreateLayerControl and FreeLayerControl reach it through
    // layout() when they add and remove the blend-layer control.
    new QVBoxLayout(TabSheet_LayerControll);
    TabSheet_LayerControll->layout()->setContentsMargins(0, 0, 0, 0);
    TabSheet_SpotPics = Named(new QWidget(PageControl_Right), "TabSheet_SpotPics");
    // Needs TabSheet_SpotPics, on which it puts its layout and the strip.
    CreateImageSlide();
    TabSheet_Global = Named(new QWidget(PageControl_Right), "TabSheet_Global");
    new QVBoxLayout(TabSheet_Global);
    PageControl_Right->addTab(TabSheet_LayerControll, QStringLiteral("LayerControll"));
    PageControl_Right->addTab(TabSheet_SpotPics, QStringLiteral("Spot-Pics"));
    PageControl_Right->addTab(TabSheet_Global, QStringLiteral("Global"));
    Layout->addWidget(Panel_MapLayer);
    Layout->addWidget(PageControl_Right, 1);
    return Panel_Right;
}

// The thumbnail strip of "Spot-Pics": filled from a picture group, it comes
// to the front; a thumbnail opens the viewer on every picture of the strip.
void TFrame_MainImage32::CreateImageSlide()
{
    auto *Layout = new QVBoxLayout(TabSheet_SpotPics);
    Layout->setContentsMargins(0, 0, 0, 0);
    FImageSlidePanel = Named(new TGSImageSlidePanel(TabSheet_SpotPics), "ImageSlidePanel");
    Layout->addWidget(FImageSlidePanel);
    FImageSlidePanel->DoOnShowPicturesInImageSlide = [this] { PageControl_Right->setCurrentWidget(TabSheet_SpotPics); };
    // The folder is set on the slide before the file list is shown in it, so the list is never
    // shown with the folder of an earlier call.
    FLayerPicturesBinding.Bind([this](const QStringList &Files, const QString &PictureFolder, const QString &Title) {
        TGSImageSlide &Slide = FImageSlidePanel->GSImageSlide();
        Slide.SetPicturePath(PictureFolder);
        ShowPicturesInImageSlide(&Slide, Files, Title);
    });
    FImageSlidePanel->DoOpenPictureViewer
        = [this](const QStringList &Files, int Index) { ShowStripPictures(Files, Index); };
    // WatchPictureGroup calls this when a left click hits a picture group. It captures the panel's
    // pointer by value, so it may be called only while the panel lives.
    FDoFillPictureStrip = [Panel = FImageSlidePanel](TPictureGroup &Group) { Panel->WatchPictureGroup(Group); };
}

// The map, its compass columns and the split view form one row between the top bar and the two
// lower bars. That row alone has a stretch factor, so it takes the height the bars don't need.
QWidget *TFrame_MainImage32::CreateMapArea()
{
    auto *Area = Named(new QWidget(this), "Panel_MapArea");
    Panel_MapArea = Area;
    auto *Layout = new QVBoxLayout(Area);
    Layout->setContentsMargins(0, 0, 0, 0);
    ScrollBox_MainImage = Named(new QScrollArea(Area), "ScrollBox_MainImage");
    ScrollBox_MainImage->setBackgroundRole(QPalette::Dark);
    ScrollBox_MainImage->setStyleSheet(QStringLiteral("QScrollArea { background: grey; }"));
    // A map smaller than the view lies in its middle.
    ScrollBox_MainImage->setAlignment(Qt::AlignCenter);
    FImage32_Main = Named(new TImage32(ScrollBox_MainImage), "Image32_Main");
    // The scroll area takes ownership of the map control. It isn't set to resize its widget, so
    // the control keeps the size the zoom gives it and scrolls when it is larger than the view.
    ScrollBox_MainImage->setWidget(FImage32_Main);
    auto *MapRow = new QHBoxLayout;
    MapRow->setSpacing(0);
    Panel_CompW = CreateCompassColumn("Panel_CompW");
    Image_Comp_W = CreateCompassImage(Panel_CompW, "Image_Comp_W", 4);
    Panel_CompE = CreateCompassColumn("Panel_CompE");
    Image_Comp_E = CreateCompassImage(Panel_CompE, "Image_Comp_E", 2);
    Splitter_SplitView = Named(new QSplitter(Qt::Horizontal, Area), "Splitter_SplitView");
    // Dragging the handle can't squeeze the live map or the split view away; the split view
    // disappears only when its panel is hidden.
    Splitter_SplitView->setChildrenCollapsible(false);
    Splitter_SplitView->addWidget(ScrollBox_MainImage);
    // CreateSplitView returns its panel hidden, so the live map has the whole splitter until a
    // snapshot or the SplitView button shows it.
    Splitter_SplitView->addWidget(CreateSplitView());
    Splitter_SplitView->setStretchFactor(0, 1);
    MapRow->addWidget(Panel_CompW);
    MapRow->addWidget(Splitter_SplitView, 1);
    MapRow->addWidget(Panel_CompE);
    Layout->addWidget(CreateTopBar());
    Layout->addLayout(MapRow, 1);
    Layout->addWidget(CreateBottomBar());
    Layout->addWidget(CreateZoomBar());
    return Area;
}

QWidget *TFrame_MainImage32::CreateTopBar()
{
    auto *Bar = Named(new QWidget(this), "Panel_MapTop");
    Panel_MapTop = Bar;
    // Image_Comp_N gets no place in the layout, so the layout wouldn't keep room for it; the
    // minimum height does.
    Bar->setMinimumHeight(CompassSize);
    Image_Comp_N = CreateCompassImage(Bar, "Image_Comp_N", 1);
    auto *Layout = BarLayout(Bar);
    CheckBox_DescribeLayer = Named(new QCheckBox(QStringLiteral("Show Describe-Layer"), Bar), "CheckBox_DescribeLayer");
    CheckBox_DescribeLayer->setChecked(true);
    Layout->addWidget(CheckBox_DescribeLayer);
    Layout->addWidget(CreatePerspectiveButton(Bar));
    // Unlike the perspective button, which connects itself when made, this one is connected later,
    // in ConnectSplitView.
    Layout->addWidget(CreateSnapshotButton(Bar));
    Layout->addStretch(1);
    return Bar;
}

QWidget *TFrame_MainImage32::CreateBottomBar()
{
    auto *Bar = Named(new QWidget(this), "Panel_MapBottom");
    Panel_MapBottom = Bar;
    Image_Comp_S = CreateCompassImage(Bar, "Image_Comp_S", 3);
    // The even margins are replaced just below: the right one becomes 40 + 2 * 2 = 44 pixels.
    auto *Layout = BarLayout(Bar);
    // The south compass moves to the bar's right end while the split view
    // shows; the buttons there keep out of its way.
    Layout->setContentsMargins(BarMargin, BarMargin, CompassSize + 2 * BarMargin, BarMargin);
    Frame_ChoosePGPosition = new TFrame_ChoosePGPosition(Bar);
    // Whichever is taller decides: a position frame 30 pixels high gives 40, one 50 pixels high
    // gives 50 + 2 * 2 = 54.
    Bar->setMinimumHeight(std::max(CompassSize, Frame_ChoosePGPosition->height() + 2 * BarMargin));
    // Same "x-y" form as ShowCoordinates writes; CopyCoordinatesToClipboard copies this text as it
    // stands.
    Label_ActualCoordinate = Named(new QLabel(QStringLiteral("0-0"), Bar), "Label_ActualCoordinate");
    SpeedButton_PressZoom = Named(new QToolButton(Bar), "SpeedButton_PressZoom");
    SpeedButton_PressZoom->setText(QStringLiteral("Zoom-Pos"));
    SpeedButton_PressZoom->setCheckable(true);
    Button_SaveAsJPEG = Named(new QPushButton(QStringLiteral("Save as JPEG"), Bar), "Button_SaveAsJPEG");
    Layout->addWidget(Frame_ChoosePGPosition);
    Layout->addWidget(Label_ActualCoordinate);
    Layout->addWidget(new QLabel(QStringLiteral("Use right-click for moving"), Bar));
    Layout->addWidget(new QLabel(QStringLiteral("Use left-click for select"), Bar));
    Layout->addStretch(1);
    Layout->addWidget(SpeedButton_PressZoom);
    Layout->addWidget(Button_SaveAsJPEG);
    return Bar;
}

QWidget *TFrame_MainImage32::CreateZoomBar()
{
    auto *Bar = Named(new QWidget(this), "Panel_Zoom");
    auto *Layout = BarLayout(Bar);
    ScaleBar = Named(new QSlider(Qt::Horizontal, Bar), "ScaleBar");
    // Zero is the start position and goes with the label's first text, ScaleText(1.0f). The range
    // is uneven, with 100 steps below it and 20 above, and one page step is a sixth of the whole.
    ScaleBar->setRange(-100, 20);
    ScaleBar->setPageStep(20);
    ScaleBar->setValue(0);
    Label_ActualScale = Named(new QLabel(ScaleText(1.0f), Bar), "Label_ActualScale");
    Button_100Percent = Named(new QPushButton(QStringLiteral("100%"), Bar), "Button_100Percent");
    Button_Fit = Named(new QPushButton(QStringLiteral("Fit"), Bar), "Button_Fit");
    Layout->addWidget(new QLabel(QStringLiteral("Scale:"), Bar));
    Layout->addWidget(ScaleBar, 1);
    Layout->addWidget(Label_ActualScale);
    Layout->addWidget(Button_100Percent);
    Layout->addWidget(Button_Fit);
    return Bar;
}

// Runs once, after all controls exist: a second run would make each click act twice.
// ConnectSplitView also relies on the snapshot button made by CreateTopBar.
void TFrame_MainImage32::ConnectControls()
{
    connect(&FBackgroundRead, &QFutureWatcher<void>::finished, this, [this] { FImage32_Main->Layers().Background(); });
    connect(Panel_MapLayer, &QPushButton::clicked, this, &TFrame_MainImage32::Panel_MapLayerClick);
    connect(CheckBox_DescribeLayer, &QCheckBox::clicked, this, &TFrame_MainImage32::CheckBox_DescribeLayerClick);
    // valueChanged also fires when code sets the slider, unlike the clicked signals around it. The
    // setValue in CreateZoomBar comes before this connection and so doesn't reach ScaleBarChange.
    connect(ScaleBar, &QSlider::valueChanged, this, &TFrame_MainImage32::ScaleBarChange);
    connect(Button_SaveAsJPEG, &QPushButton::clicked, this, &TFrame_MainImage32::Button_SaveAsJPEGClick);
    connect(Button_100Percent, &QPushButton::clicked, this, &TFrame_MainImage32::Button_100PercentClick);
    connect(Button_Fit, &QPushButton::clicked, this, &TFrame_MainImage32::Button_FitClick);
    connect(SpeedButton_PressZoom, &QToolButton::clicked, this, &TFrame_MainImage32::SpeedButton_PressZoomClick);
    // The view handles every mouse event of the map control.
    FImage32_Main->setMouseTracking(true);
    // eventFilter hands these events to Image32_MainEvent. Mouse tracking lets moves without a
    // pressed button arrive too, so the coordinates follow the pointer.
    FImage32_Main->installEventFilter(this);
    // For these four eventFilter acts on resizes alone, placing the compass images anew.
    for (QWidget *Bar : { Panel_MapTop, Panel_MapBottom, Panel_CompW, Panel_CompE })
        Bar->installEventFilter(this);
    // Lets eventFilter swallow arrow keys before the scroll box scrolls by itself.
    ScrollBox_MainImage->installEventFilter(this);
    ConnectSplitView();
    CreateDirectionsMenu();
    LoadCompassIcons();
    RegisterChoosingHook();
}

// A narrow column beside the map for a compass image.
QWidget *TFrame_MainImage32::CreateCompassColumn(const char *Name)
{
    // ShowOrHideSplitView subtracts both columns' widths before halving the room: a map area 1080
    // wide gives (1080 - 40 - 40) / 2 = 500 for the split view.
    auto *Column = Named(new QWidget(this), Name);
    Column->setFixedWidth(CompassSize);
    return Column;
}
