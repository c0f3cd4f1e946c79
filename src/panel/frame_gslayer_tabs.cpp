/*
 * Builds the tab pages of a layer-group frame: main layers, PNG layers, picture groups, quick
 * spots and embedded graphics. Each page is a column without margins, with a coloured header above
 * a list; the main-layer page adds a notice on top. A creator first makes the context menu, then
 * the command object that works on it, and stores the widgets in the frame's members, which the
 * command objects read through their reference to the frame. Pages are only returned here; AddTab
 * is what puts one into the tab control.
 */
#include "frame_gslayer.h"
#include "frame_gslayer_embmenu.h"
#include "frame_gslayer_mainlayermenu.h"
#include "frame_gslayer_picsmenu.h"
#include "frame_gslayer_pngmenu.h"
#include "frame_gslayer_quickspotmenu.h"

#include "dragdroplistbox.h"
#include "framewidgets.h"
#include "radiolist.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Neither style names a selector, so Qt applies the colours to the child widgets too: the label
// inside the main-layer header gets them from its panel.
const QString HeaderStyle = QStringLiteral("background-color: #a6caf0; color: black;");
const QString PleaseChooseStyle = QStringLiteral("background-color: red; color: yellow; font-weight: bold;");

// The constructor installs the layout on Page, so Page must not have one yet, and Page owns it
// from then on.
QVBoxLayout *PageLayout(QWidget *Page)
{
    auto *Layout = new QVBoxLayout(Page);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    return Layout;
}

} // namespace

// The tab gets an empty text and shows just its icon, so Hint is the one place where the user can
// read its name.
void TFrame_GSLayer::AddTab(QWidget *Page, const QIcon &Icon, const QString &Hint)
{
    const int Index = PageControl_Main->addTab(Page, Icon, QString());
    PageControl_Main->setTabToolTip(Index, Hint);
}

// The frame is a first parent only; the layout the list is added to later moves it onto its page.
QListWidget *TFrame_GSLayer::CreateList(QMenu *Menu)
{
    auto *List = new QListWidget(this);
    PrepareList(List, Menu);
    return List;
}

// Apart from CreateList, because the quick-spot list is a TDragDropListBox and still needs the
// same frame and menu setup.
void TFrame_GSLayer::PrepareList(QListWidget *List, QMenu *Menu)
{
    List->setFrameShape(QFrame::NoFrame);
    AttachContextMenu(List, Menu);
}

// List may also be a container around the real list, as on the PNG tab. It takes all height the
// header leaves, and the layout makes Page its parent.
QWidget *TFrame_GSLayer::CreateListTab(const QString &Header, QWidget *List)
{
    auto *Page = new QWidget(this);
    QVBoxLayout *Layout = PageLayout(Page);
    Layout->addWidget(CreateStrip(Page, Header, HeaderStyle));
    Layout->addWidget(List, 1);
    return Page;
}

QWidget *TFrame_GSLayer::CreateSelectionTab()
{
    TabSheet_Selection = new QWidget(this);
    QVBoxLayout *Layout = PageLayout(TabSheet_Selection);
    Panel_PleaseChoose = Named(
        CreateStrip(TabSheet_Selection, QStringLiteral("Please Choose..."), PleaseChooseStyle), "Panel_PleaseChoose");
    Layout->addWidget(Panel_PleaseChoose);
    // TabSheet_Selection must be set by now, since the header's widgets are created as its
    // children.
    Layout->addWidget(CreateMainlayerHeader());
    RadioGroup_MainLayers = Named(new TRadioList(TabSheet_Selection), "RadioGroup_MainLayers");
    // The child selectors limit the background to widgets exactly two levels below the radio list.
    RadioGroup_MainLayers->setStyleSheet(QStringLiteral("TRadioList > QWidget > QWidget { background: #d4d4dc; }"));
    PopupMenu_Mainlayer = new QMenu(this);
    new TMainlayerMenu(*this);
    AttachContextMenu(RadioGroup_MainLayers, PopupMenu_Mainlayer);
    Layout->addWidget(RadioGroup_MainLayers, 1);
    return TabSheet_Selection;
}

QWidget *TFrame_GSLayer::CreateMainlayerHeader()
{
    Panel_LayerCaptAuswahl = Named(new QFrame(TabSheet_Selection), "Panel_LayerCaptAuswahl");
    Panel_LayerCaptAuswahl->setFixedHeight(20);
    Panel_LayerCaptAuswahl->setStyleSheet(HeaderStyle);
    SpeedButton_Note = Named(
        CreateSpeedButton(Panel_LayerCaptAuswahl, style()->standardIcon(QStyle::SP_FileDialogInfoView), QString()),
        "SpeedButton_Note");
    // A hidden widget takes no room in the layout, so the caption is centred over the full width
    // until the button is shown.
    SpeedButton_Note->hide();
    auto *Caption = new QLabel(QStringLiteral("Main-Layer"), Panel_LayerCaptAuswahl);
    Caption->setAlignment(Qt::AlignCenter);
    auto *Layout = new QHBoxLayout(Panel_LayerCaptAuswahl);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(SpeedButton_Note);
    Layout->addWidget(Caption, 1);
    return Panel_LayerCaptAuswahl;
}

QWidget *TFrame_GSLayer::CreatePNGTab()
{
    TabSheet_PNGLayers = CreateListTab(QStringLiteral("PNG-File-Layer"), CreatePNGListBody());
    // Index 0 is the header and index 1 the list body, so the strip lands between them. The cast
    // holds because CreateListTab gives its page a QVBoxLayout.
    static_cast<QVBoxLayout *>(TabSheet_PNGLayers->layout())->insertWidget(1, CreateNewPNGStrip());
    // Comes last because this object also serves the tab's buttons, which the two calls above
    // create along with the menu.
    new TPNGLayerMenu(*this);
    return TabSheet_PNGLayers;
}

QWidget *TFrame_GSLayer::CreatePNGListBody()
{
    PopupMenu_PNGLayer = new QMenu(this);
    ListBox_LayerImgs = Named(CreateList(PopupMenu_PNGLayer), "ListBox_LayerImgs");
    auto *Body = new QWidget(this);
    auto *Grid = new QGridLayout(Body);
    Grid->setContentsMargins(0, 0, 0, 0);
    Grid->setSpacing(1);
    // The list spans rows 0 to 3 of column 0, beside the buttons in rows 0 to 2 of column 1. The
    // empty row 3 takes the spare height, which keeps the buttons together at the top; the note in
    // row 4 runs below both columns.
    Grid->addWidget(ListBox_LayerImgs, 0, 0, 4, 1);
    SpeedButton_Up = Named(
        CreateSpeedButton(Body, style()->standardIcon(QStyle::SP_ArrowUp), QStringLiteral("Move the PNG layer up")),
        "SpeedButton_Up");
    SpeedButton_Down = Named(
        CreateSpeedButton(Body, style()->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("Move the PNG layer down")),
        "SpeedButton_Down");
    SpeedButton_LayerOrderSave = Named(CreateSpeedButton(Body, style()->standardIcon(QStyle::SP_DialogSaveButton),
                                           QStringLiteral("Rebuild PNG-files config")),
        "SpeedButton_LayerOrderSave");
    SpeedButton_LayerOrderSave->hide();
    Grid->addWidget(SpeedButton_Up, 0, 1);
    Grid->addWidget(SpeedButton_Down, 1, 1);
    Grid->addWidget(SpeedButton_LayerOrderSave, 2, 1);
    Grid->setRowStretch(3, 1);
    Grid->addWidget(CreateNoteLabel(Body, QStringLiteral("Order is from top to down")), 4, 0, 1, 2);
    return Body;
}

QWidget *TFrame_GSLayer::CreateNewPNGStrip()
{
    Panel_NewPNGFirst = Named(new QWidget(this), "Panel_NewPNGFirst");
    QVBoxLayout *Layout = PageLayout(Panel_NewPNGFirst);
    // Replaces the zero margins PageLayout has set, so the button keeps 4 pixels of distance on
    // each side.
    Layout->setContentsMargins(4, 4, 4, 4);
    Button_NewPNGLayerEdit
        = Named(new QPushButton(QStringLiteral("New PNG-Layer *Edit*"), Panel_NewPNGFirst), "Button_NewPNGLayerEdit");
    Button_NewPNGLayerEdit->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Layout->addWidget(Button_NewPNGLayerEdit);
    return Panel_NewPNGFirst;
}

QWidget *TFrame_GSLayer::CreatePicsTab()
{
    PopupMenu_Pics = new QMenu(this);
    new TPictureGroupMenu(*this);
    ListBox_Pics = Named(CreateList(PopupMenu_Pics), "ListBox_Pics");
    TabSheet_Pics = CreateListTab(QStringLiteral("Picture-Groups"), ListBox_Pics);
    return TabSheet_Pics;
}

QWidget *TFrame_GSLayer::CreateQuickSpotTab()
{
    PopupMenu_QuickSpot = new QMenu(this);
    // The constructor connects to PopupMenu_QuickSpot, so the menu must exist first. The list may
    // follow later, as it is read only when the menu opens or a command runs.
    new TQuickSpotMenu(*this);
    FQuickSpotPicsListBox = Named(new TDragDropListBox(this, FLayerGroup), "FQuickSpotPicsListBox");
    PrepareList(FQuickSpotPicsListBox, PopupMenu_QuickSpot);
    // A dropped file is not added to the list here: QuickSpotFileDropped keeps it waiting until
    // its position on the map is chosen.
    FQuickSpotPicsListBox->SetQSPFileDropped(
        [this](const QString &FileNamePath) { QuickSpotFileDropped(FileNamePath); });
    // Sorting breaks any link between a row and the order of loading, so a quick spot must be
    // taken from its item's data, never from the row number.
    FQuickSpotPicsListBox->setSortingEnabled(true);
    TabSheet_QuickSpotPics = CreateListTab(QStringLiteral("Quick-Spot-Pictures"), FQuickSpotPicsListBox);
    TabSheet_QuickSpotPics->layout()->addWidget(
        CreateNoteLabel(TabSheet_QuickSpotPics, QStringLiteral("You can also drop a jpeg-file")));
    return TabSheet_QuickSpotPics;
}

QWidget *TFrame_GSLayer::CreateEmbeddedTab()
{
    PopupMenu_EmbeddedGraph = new QMenu(this);
    new TEmbeddedGraphicMenu(*this);
    ListBox_EmbeddedGraph = Named(CreateList(PopupMenu_EmbeddedGraph), "ListBox_EmbeddedGraph");
    TabSheet_EmbeddedGraphics = CreateListTab(QStringLiteral("Embedded Graphics"), ListBox_EmbeddedGraph);
    return TabSheet_EmbeddedGraphics;
}
