/*
 * Builds the frame that shows one layer group: a link strip at the left, a title bar with two
 * toggle buttons, and a tabbed page area below it. The constructor creates the widgets, then
 * copies the group's state into them, and connects the click handlers last. The toggle buttons
 * hold their own state, from which the Show functions pick the icons, so these have to run again
 * after a state changes.
 */
#include "frame_gslayer.h"

#include "framepictures.h"
#include "framewidgets.h"
#include "hooks.h"
#include "radiolist.h"

#include "model/layergroup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Tabs drawn as small buttons of 35 by 20 pixels.
const QString TabButtonStyle
    = QStringLiteral("QTabBar::tab { height: 18px; width: 33px; margin: 1px; padding: 0px; border: 1px solid #a9a3cc;"
                     " border-radius: 3px; background: #efedf8; }"
                     "QTabBar::tab:hover { background: #e0dcf3; }"
                     "QTabBar::tab:selected { background: #c8c0ea; border-color: #6e5aaa; }");

} // namespace

// LayerGroup must not be null, as it is used at once. The order matters: CreateControls makes the
// widgets that the later lines fill, and ConnectControls comes last so that setting the initial
// state cannot reach the click handlers through its connections.
TFrame_GSLayer::TFrame_GSLayer(QWidget *AOwner, TLayerGroupBase *LayerGroup, bool LinkedVisible)
    : QFrame(AOwner)
    , FLayerGroup(LayerGroup)
{
    CreateControls();
    Label_LayerGroupCaption->setText(FLayerGroup->Caption);
    Panel_LayerGroup->setToolTip(QString::number(FLayerGroup->MainlayersCount()) + QStringLiteral(" Mainlayer(s)"));
    // The flag is read here once; setting it on the group later does not bind the action through
    // this code.
    if (FLayerGroup->PNGDirectEdit)
        FDirectEditBinding.Bind([this] { EditPNGDirect(); });
    // The frame writes to the group here: the group's Linked flag and the strip's visibility start
    // from the same value.
    FLayerGroup->Linked = LinkedVisible;
    Panel_Left->setVisible(LinkedVisible);
    FillGroup();
    FDoProceedLayerChange = true;
    // The button works in reverse: pressed means hidden. With VisibleDef() true it starts
    // unpressed, and ShowStatePictures then asks for VisiblePicture(true).
    SpeedButton_Visible->setChecked(!FLayerGroup->VisibleDef());
    ShowLinkPicture();
    ShowStatePictures();
    ConnectControls();
}

bool TFrame_GSLayer::VisiblePressed() const
{
    return SpeedButton_Visible->isChecked();
}

void TFrame_GSLayer::CreateControls()
{
    setFrameShape(QFrame::StyledPanel);
    auto *Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(CreateLeftStrip());
    // Created without a parent; addLayout below hands it to the frame's layout, which then owns
    // it.
    auto *Right = new QVBoxLayout;
    Right->setSpacing(0);
    Right->addWidget(CreateTitleBar());
    // The stretch factor gives the pages the spare height, while the title bar keeps its fixed 22
    // pixels.
    Right->addWidget(CreatePages(), 1);
    Layout->addLayout(Right, 1);
}

QWidget *TFrame_GSLayer::CreatePages()
{
    PageControl_Main = Named(new QTabWidget(this), "PageControl_Main");
    PageControl_Main->setDocumentMode(true);
    PageControl_Main->setIconSize(QSize(14, 14));
    // The sizes in the style leave out the border: 33 + 1 + 1 gives 35 pixels of width and 18 + 1
    // + 1 gives 20 of height, with the margin outside that. The 14-pixel icons fit within the 18.
    PageControl_Main->setStyleSheet(TabButtonStyle);
    AddTab(CreateSelectionTab(), style()->standardIcon(QStyle::SP_FileDialogListView),
        QStringLiteral("main-layers of the mainlayer-group"));
    AddTab(
        CreatePNGTab(), style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("png-file layers of a main-layer"));
    AddTab(
        CreatePicsTab(), style()->standardIcon(QStyle::SP_DirIcon), QStringLiteral("Picture-Groups of a main-layer"));
    AddTab(CreateQuickSpotTab(), style()->standardIcon(QStyle::SP_DialogApplyButton),
        QStringLiteral("quick-spot-pictures of a main-layer"));
    AddTab(CreateEmbeddedTab(), style()->standardIcon(QStyle::SP_FileDialogContentsView), QString());
    return PageControl_Main;
}

QWidget *TFrame_GSLayer::CreateLeftStrip()
{
    Panel_Left = Named(new QWidget(this), "Panel_Left");
    Panel_Left->setFixedWidth(LinkStripWidth);
    auto *Layout = new QVBoxLayout(Panel_Left);
    Layout->setContentsMargins(0, 0, 0, 0);
    Image_Chain = Named(new QToolButton(Panel_Left), "Image_Chain");
    Image_Chain->setAutoRaise(true);
    Image_Chain->setFixedSize(32, 32);
    Image_Chain->setIconSize(QSize(32, 32));
    Layout->addWidget(Image_Chain, 0, Qt::AlignCenter);
    return Panel_Left;
}

QWidget *TFrame_GSLayer::CreateTitleBar()
{
    Panel_LayerGroup = Named(new QFrame(this), "Panel_LayerGroup");
    Panel_LayerGroup->setFixedHeight(22);
    Panel_LayerGroup->setAutoFillBackground(true);
    Panel_LayerGroup->setBackgroundRole(QPalette::Highlight);
    const QString Hint = QStringLiteral("Show/ not show all mainlayers");
    // Both toggle buttons start with an empty icon; ShowStatePictures supplies the real ones once
    // the states are known.
    SpeedButton_FreeMode = Named(CreateSpeedButton(Panel_LayerGroup, QIcon(), Hint, true), "SpeedButton_FreeMode");
    SpeedButton_FreeMode->setChecked(true);
    SpeedButton_Visible = Named(CreateSpeedButton(Panel_LayerGroup, QIcon(), Hint, true), "SpeedButton_Visible");
    auto *Layout = new QHBoxLayout(Panel_LayerGroup);
    Layout->setContentsMargins(1, 1, 1, 1);
    Layout->addWidget(SpeedButton_FreeMode);
    // The caption is created as a child of Panel_LayerGroup, so the panel must exist before this
    // call.
    Layout->addWidget(CreateTitleCaption(), 1);
    Layout->addWidget(SpeedButton_Visible);
    PopupMenu_LayerGroup = new QMenu(this);
    AttachContextMenu(Panel_LayerGroup, PopupMenu_LayerGroup);
    return Panel_LayerGroup;
}

QWidget *TFrame_GSLayer::CreateTitleCaption()
{
    Label_LayerGroupCaption = new QLabel(Panel_LayerGroup);
    Label_LayerGroupCaption->setAlignment(Qt::AlignCenter);
    Label_LayerGroupCaption->setForegroundRole(QPalette::HighlightedText);
    // font() gives the label's font for copying, so the bold copy has to be set back to take
    // effect.
    QFont Bold = Label_LayerGroupCaption->font();
    Bold.setBold(true);
    Label_LayerGroupCaption->setFont(Bold);
    return Label_LayerGroupCaption;
}

void TFrame_GSLayer::AttachContextMenu(QWidget *Widget, QMenu *Menu)
{
    // With this policy the widget emits a signal for a context menu request. The position comes in
    // the widget's own coordinates, while popup() needs global ones.
    Widget->setContextMenuPolicy(Qt::CustomContextMenu);
    // Menu is the connection's context object, so the connection ends when either the widget or
    // the menu is destroyed and the lambda is not called with a dangling pointer.
    connect(Widget, &QWidget::customContextMenuRequested, Menu,
        [Widget, Menu](const QPoint &Pos) { Menu->popup(Widget->mapToGlobal(Pos)); });
}

void TFrame_GSLayer::ShowLinkPicture()
{
    // The link state is kept in FChainTag because this button is not made checkable; any value
    // other than 1 gives the unlinked argument, false.
    Image_Chain->setIcon(ChainPicture(FChainTag == 1));
}

// Needed after each change of a button made in code too, since setChecked() does not emit the
// clicked signal.
void TFrame_GSLayer::ShowStatePictures()
{
    SpeedButton_FreeMode->setIcon(FreeModePicture(SpeedButton_FreeMode->isChecked()));
    SpeedButton_Visible->setIcon(VisiblePicture(!SpeedButton_Visible->isChecked()));
}

void TFrame_GSLayer::ConnectControls()
{
    // The list and the buttons must all have been created by now, because connect() needs an
    // existing sender.
    connect(RadioGroup_MainLayers, &TRadioList::Click, this, &TFrame_GSLayer::RadioGroup_MainLayersClick);
    connect(Image_Chain, &QToolButton::clicked, this, &TFrame_GSLayer::Image_ChainClick);
    connect(SpeedButton_FreeMode, &QToolButton::clicked, this, &TFrame_GSLayer::SpeedButton_FreeModeClick);
    connect(SpeedButton_Visible, &QToolButton::clicked, this, &TFrame_GSLayer::SpeedButton_VisibleClick);
    connect(SpeedButton_Note, &QToolButton::clicked, this, &TFrame_GSLayer::SpeedButton_NoteClick);
}
