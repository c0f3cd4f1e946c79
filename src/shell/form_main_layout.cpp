/*
 * Builds the main window's widget tree and switches it between normal use and a running draw.
 * CreateControls stacks the top panel over a splitter that holds the layer panel and the bottom
 * area, then adds status bar and menus. The Create functions store the controls in members that
 * the window's other methods use, so they have to run before a map list is read or a map loaded.
 * During a draw, ShowDrawProgress and HideDrawProgress switch the progress bar and some menu
 * commands, while InputAllowedWhileDrawing tells which input may still get through.
 */
#include "form_main.h"

#include "imagelists.h"
#include "mapcombobox.h"
#include "resourcepictures.h"

#include "model/dm.h"
#include "panel/framewidgets.h"
#include "view/frame_mainimage32.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The margins of 2 above and below leave 71 pixels for the row; the two stacked buttons of 34
// pixels take 68 of them.
constexpr int TopPanelHeight = 75;

// With Stretch 0 a panel gets no share of the spare width; the one with Stretch 1 takes what is
// left over.
QLabel *AddStatusPanel(QStatusBar *Bar, int Width, int Stretch)
{
    QLabel *Panel = new QLabel(Bar);
    Panel->setMinimumWidth(Width);
    Bar->addWidget(Panel, Stretch);
    return Panel;
}

} // namespace

void TForm_Main::CreateControls()
{
    QWidget *Central = new QWidget(this);
    QVBoxLayout *Layout = new QVBoxLayout(Central);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(CreateTopPanel());
    Splitter_MainTop = new QSplitter(Qt::Vertical, Central);
    // The layer panel has to be added first: LayerPanelHeight and SetLayerPanelHeight take index 0
    // of the splitter's sizes for it.
    Splitter_MainTop->addWidget(CreateLayerPanel());
    Splitter_MainTop->addWidget(CreateBottomArea());
    // When the window is resized, the bottom area takes the difference. The layer panel keeps its
    // height, which ToggleLayerPanel compares with FLayerPanelExpandedHeight to tell open from
    // folded.
    Splitter_MainTop->setStretchFactor(1, 1);
    // The splitter scales these sizes to the room it really has, so height() is just a rough share
    // for the map area.
    Splitter_MainTop->setSizes({ FLayerPanelExpandedHeight, height() });
    Layout->addWidget(Splitter_MainTop, 1);
    setCentralWidget(Central);
    CreateStatusBar();
    CreateMenus();
}

QWidget *TForm_Main::CreateTopPanel()
{
    // Set before the helpers below run, since they create their widgets as its children.
    Panel_Top = new QWidget(this);
    Panel_Top->setFixedHeight(TopPanelHeight);
    QHBoxLayout *Layout = new QHBoxLayout(Panel_Top);
    Layout->setContentsMargins(4, 2, 4, 2);
    Layout->addWidget(CreateSelectMapPanel());
    Image_Logo = new QLabel(Panel_Top);
    // ShowLogo stretches a logo of whatever proportions to exactly this size.
    Image_Logo->setFixedSize(115, 60);
    Layout->addWidget(Image_Logo);
    Layout->addWidget(CreateNotesPanel(), 1);
    Layout->addWidget(CreateTopButtons());
    return Panel_Top;
}

QWidget *TForm_Main::CreateSelectMapPanel()
{
    QWidget *Panel_SelectMap = new QWidget(Panel_Top);
    QGridLayout *Grid = new QGridLayout(Panel_SelectMap);
    Grid->setContentsMargins(0, 0, 0, 0);
    Image_Map = new QLabel(Panel_SelectMap);
    SetResPNGtoImage(Image_Map, QStringLiteral("MAPPNG"));
    Label_MapsTitle = new QLabel(Panel_SelectMap);
    Label_xMapsFound = new QLabel(Panel_SelectMap);
    ComboBox_MapSelection = new TMapComboBox(Panel_SelectMap);
    ComboBox_MapSelection->setMinimumWidth(220);
    Button_MapLoad = new QPushButton(QStringLiteral("Go"), Panel_SelectMap);
    Grid->addWidget(Image_Map, 0, 0, 2, 1);
    Grid->addWidget(Label_MapsTitle, 0, 1);
    Grid->addWidget(Label_xMapsFound, 0, 2);
    Grid->addWidget(ComboBox_MapSelection, 1, 1);
    Grid->addWidget(Button_MapLoad, 1, 2);
    // Comes last because it connects signals of both the selection box and "Go".
    ConnectMapCombo();
    return Panel_SelectMap;
}

QWidget *TForm_Main::CreateNotesPanel()
{
    QWidget *Panel_MapNotes = new QWidget(Panel_Top);
    QHBoxLayout *Layout = new QHBoxLayout(Panel_MapNotes);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(new QLabel(QStringLiteral("Notes:"), Panel_MapNotes), 0, Qt::AlignTop);
    Memo_MapNotes = new QPlainTextEdit(Panel_MapNotes);
    // Stays disabled until LoadMapNotes has read a map's notes; CloseMapNotes disables it again.
    Memo_MapNotes->setEnabled(false);
    Memo_MapNotes->installEventFilter(this);
    Layout->addWidget(Memo_MapNotes, 1);
    return Panel_MapNotes;
}

QWidget *TForm_Main::CreateTopButtons()
{
    QWidget *Buttons = new QWidget(Panel_Top);
    QVBoxLayout *Layout = new QVBoxLayout(Buttons);
    Layout->setContentsMargins(0, 0, 0, 0);
    SpeedButton_GlobalNotes = new QToolButton(Buttons);
    SpeedButton_GlobalNotes->setIcon(ImageList_32().Picture(6));
    SpeedButton_GlobalNotes->setToolTip(QStringLiteral("Global-Notes"));
    SpeedButton_PrgInfo = new QToolButton(Buttons);
    SpeedButton_PrgInfo->setIcon(ImageList_32().Picture(7));
    for (QToolButton *Button : { SpeedButton_GlobalNotes, SpeedButton_PrgInfo }) {
        Button->setAutoRaise(true);
        Button->setFixedSize(34, 34);
        Button->setIconSize(QSize(28, 28));
        Layout->addWidget(Button);
    }
    connect(SpeedButton_GlobalNotes, &QToolButton::clicked, this, &TForm_Main::SpeedButton_GlobalNotesClick);
    connect(SpeedButton_PrgInfo, &QToolButton::clicked, this, &TForm_Main::SpeedButton_PrgInfoClick);
    return Buttons;
}

QWidget *TForm_Main::CreateBottomArea()
{
    Panel_BottomMain = new QWidget(this);
    Panel_BottomMain->installEventFilter(this);
    QVBoxLayout *Layout = new QVBoxLayout(Panel_BottomMain);
    Layout->setContentsMargins(0, 0, 0, 0);
    FGetStarted = new QLabel(Panel_BottomMain);
    SetResPNGtoImage(FGetStarted, QStringLiteral("GETSTART"));
    // The label is in no layout, so it has to be given its size here.
    FGetStarted->adjustSize();
    FGetStarted->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; the window sees the mouse through this filter.
    FGetStarted->installEventFilter(this);
    Panel_LeftMain = new QWidget(Panel_BottomMain);
    QVBoxLayout *ViewLayout = new QVBoxLayout(Panel_LeftMain);
    ViewLayout->setContentsMargins(0, 0, 0, 0);
    FFrame_MainImage32 = new TFrame_MainImage32(Panel_LeftMain);
    ViewLayout->addWidget(FFrame_MainImage32);
    Layout->addWidget(Panel_LeftMain, 1);
    return Panel_BottomMain;
}

void TForm_Main::CreateStatusBar()
{
    QStatusBar *StatusBar_Main = new QStatusBar(this);
    StatusBarPanels[0] = AddStatusPanel(StatusBar_Main, 170, 0);
    StatusBarPanels[1] = AddStatusPanel(StatusBar_Main, 100, 0);
    StatusBarPanels[2] = AddStatusPanel(StatusBar_Main, 50, 1);
    StatusBarPanels[0]->setText(QStringLiteral("Ver 2.33 - by P.U.L.T.A"));
    // DM must exist by now. ReadMapList replaces this path with the map folder once it finds
    // subfolders there.
    StatusBarPanels[2]->setText(DM->FPrgPath);
    ProgressBar_Draw = new QProgressBar(StatusBar_Main);
    ProgressBar_Draw->setObjectName(QStringLiteral("ProgressBar_Draw"));
    ProgressBar_Draw->setMinimumWidth(280);
    StatusBar_Main->addPermanentWidget(ProgressBar_Draw);
    // Without this the bar would appear together with the window.
    ProgressBar_Draw->hide();
    setStatusBar(StatusBar_Main);
}

// May be called again for each step of a draw, as it sets the whole state anew. HideDrawProgress
// must follow, or the commands stay disabled.
void TForm_Main::ShowDrawProgress(int Done, int Total)
{
    EnableCommandsBesideLoading(false);
    ProgressBar_Draw->setFormat(FFrame_MainImage32->DrawProgressFormat());
    // The range goes first because setValue ignores values outside it. Done 3 of Total 12 fills a
    // quarter; a Total of 0 gives Qt's busy indicator.
    ProgressBar_Draw->setRange(0, Total);
    ProgressBar_Draw->setValue(Done);
    ProgressBar_Draw->show();
}

void TForm_Main::HideDrawProgress()
{
    ProgressBar_Draw->hide();
    EnableCommandsBesideLoading(true);
}

// While a long draw shows its progress, the menus offer only what loads a
// map or changes how groups are drawn next.
void TForm_Main::EnableCommandsBesideLoading(bool Enabled)
{
    // Disabling a menu's own action shuts the whole menu. "Refresh" can stay enabled, because
    // LoadSelectedMap then just notes the request and stops the draw.
    for (QAction *Action : { Action_Help, MenuItem_GlobalPics->menuAction(), MenuItem_MapPics->menuAction() })
        Action->setEnabled(Enabled);
}

// While the map view draws, the user may choose another map: in the map
// selection box with its list, with "Go" or in the menus. The box's own
// menu stays shut, as does everything else.
bool TForm_Main::InputAllowedWhileDrawing(const QWidget &Receiver, const QEvent &Event) const
{
    // Tested before the receiver, since the selection box would pass below. Its "Choose
    // map-folder" clears FMyMapList, while LoadMap still holds a reference to a map in it.
    if (Event.type() == QEvent::ContextMenu)
        return false;
    return LiesWithin(Receiver, *ComboBox_MapSelection) || &Receiver == Button_MapLoad
        || LiesWithin(Receiver, *menuBar());
}
