/*
 * Lists layer groups and their main layers in a tree and shows a clicked main layer, one its group
 * does not already draw, as a half-transparent overlay. The frame has two states, the tree with
 * its top bar or the control panel for the overlay, and ShowQuickWatch is the one place that
 * switches between them. The overlay is the fixed layer given to the constructor or, without one,
 * the blend layer of the clicked node's group. The slider, the presets and the direct button then
 * act on the layer kept in FSelectedBitmapLayer. The constructor does not pick a state;
 * DoResetControl brings up the tree.
 */
#include "frame_visiblelayercontrol.h"

#include "model/bitmaplayer.h"
#include "model/dialogseam.h"
#include "model/kivoerror.h"
#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "model/mapcompose.h"
#include "panel/framewidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace {

constexpr int NodeDataRole = Qt::UserRole;
// Out of 255, so a watch starts at about 86 % opacity.
constexpr int QuickWatchAlpha = 220;
// Above zero, so that the slider cannot make the watched layer vanish altogether.
constexpr int LowestAlpha = 10;
constexpr std::array<int, 4> PresetTags { 25, 50, 75, 100 };

// The nodes hold plain pointers without owning what they point to, so groups and main layers have
// to outlive their nodes.
void *NodeData(const QTreeWidgetItem &Node)
{
    return Node.data(0, NodeDataRole).value<void *>();
}

// AddLayerGroup stores the address as a TLayerGroupBase pointer, and the cast back from void must
// name that same type; an address stored as a derived class could come out wrong.
TLayerGroupBase *GroupOf(const QTreeWidgetItem &GroupNode)
{
    return static_cast<TLayerGroupBase *>(NodeData(GroupNode));
}

TGSMainlayer *MainlayerOf(const QTreeWidgetItem &MainlayerNode)
{
    return static_cast<TGSMainlayer *>(NodeData(MainlayerNode));
}

// The tree has two levels, so a node with a parent is a main layer's. Null is accepted and gives
// false.
bool IsMainlayerNode(const QTreeWidgetItem *Node)
{
    return Node && Node->parent();
}

// A main layer's node that shows the main layer its group's layer shows.
bool IsDrawnMainlayerNode(const QTreeWidgetItem *Node)
{
    return IsMainlayerNode(Node) && Node->data(0, TFrame_VisibleLayerControl::ImageIndexRole).toInt() == 1;
}

// Image 0, a blank sheet, marks a main layer that may be watched; image 1,
// a filled one, the main layer the group shows.
QIcon NodeImage(int Index)
{
    QPixmap Picture(16, 16);
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(QColor(30, 30, 60), 1.2));
    Painter.setBrush(Index == 1 ? QColor(40, 110, 200) : QColor(Qt::white));
    Painter.drawRect(QRectF(3.5, 1.5, 9, 13));
    // The painter has to let go of the pixmap before the icon takes it.
    Painter.end();
    QIcon Image;
    // The same picture is given for all three modes, as Qt would otherwise derive a tinted one for
    // selected nodes.
    for (const QIcon::Mode Mode : { QIcon::Normal, QIcon::Selected, QIcon::Active })
        Image.addPixmap(Picture, Mode);
    return Image;
}

// Every node, each group's node followed by its main layers' nodes.
std::vector<QTreeWidgetItem *> NodesInTreeOrder(const QTreeWidget &Tree)
{
    // With groups A (a1, a2) and B (b1) the order is A, a1, a2, B, b1, so the neighbour of a
    // group's last main layer is the next group's node.
    std::vector<QTreeWidgetItem *> Nodes;
    for (int G = 0; G < Tree.topLevelItemCount(); ++G) {
        QTreeWidgetItem *GroupNode = Tree.topLevelItem(G);
        Nodes.push_back(GroupNode);
        for (int M = 0; M < GroupNode->childCount(); ++M)
            Nodes.push_back(GroupNode->child(M));
    }
    return Nodes;
}

} // namespace

TFrame_VisibleLayerControl::TFrame_VisibleLayerControl(QWidget *AOwner, TBitmapLayer *AFixBitmapLayer)
    : QFrame(AOwner)
    , FFixBitmapLayer(AFixBitmapLayer)
{
    setObjectName(QStringLiteral("Frame_VisibleLayerControl"));
    CreateControls();
}

void TFrame_VisibleLayerControl::CreateControls()
{
    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    auto *Box = Named(new QGroupBox(QStringLiteral("Blend Layer"), this), "GroupBox_BlendLayer");
    Layout->addWidget(Box);
    auto *BoxLayout = new QVBoxLayout(Box);
    BoxLayout->setContentsMargins(2, 2, 2, 2);
    TreeView_MainLayer = Named(new QTreeWidget(Box), "TreeView_MainLayer");
    TreeView_MainLayer->setHeaderHidden(true);
    TreeView_MainLayer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // This signal comes from mouse clicks, not from setCurrentItem, which is why test calls the
    // handler itself.
    connect(TreeView_MainLayer, &QTreeWidget::itemClicked, this,
        [this](QTreeWidgetItem *Node) { TreeView_MainLayerClick(Node); });
    BoxLayout->addWidget(CreateTopBar(Box));
    BoxLayout->addWidget(TreeView_MainLayer, 1);
    BoxLayout->addWidget(CreateControlPanel(Box), 1);
}

QWidget *TFrame_VisibleLayerControl::CreateTopBar(QWidget *Parent)
{
    Panel_Top = Named(new QWidget(Parent), "Panel_Top");
    auto *Layout = new QHBoxLayout(Panel_Top);
    Layout->setContentsMargins(0, 0, 0, 0);
    // Not connected to anything: DrawQuickWatch reads the box when a watch starts, and the bar is
    // hidden while one is on show.
    CheckBox_ShowDescription
        = Named(new QCheckBox(QStringLiteral("Show Description"), Panel_Top), "CheckBox_ShowDescription");
    Layout->addWidget(CheckBox_ShowDescription);
    return Panel_Top;
}

QWidget *TFrame_VisibleLayerControl::CreateControlPanel(QWidget *Parent)
{
    Panel_Control = Named(new QWidget(Parent), "Panel_Control");
    auto *Layout = new QVBoxLayout(Panel_Control);
    Layout->setContentsMargins(0, 0, 0, 0);
    Label_MainLayer = Named(new QLabel(Panel_Control), "Label_MainLayer");
    Label_MainLayer->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Label_MainLayer->setWordWrap(true);
    ScaleBar_Transparency = Named(new QSlider(Qt::Horizontal, Panel_Control), "ScaleBar_Transparency");
    ScaleBar_Transparency->setRange(LowestAlpha, 255);
    ScaleBar_Transparency->setSingleStep(20);
    ScaleBar_Transparency->setPageStep(20);
    ScaleBar_Transparency->setValue(255);
    connect(ScaleBar_Transparency, &QSlider::valueChanged, this, [this] { ScaleBar_TransparencyChange(); });
    auto *Note = Named(
        new QLabel(QStringLiteral("A Quick-Watch Layer\nis activ! Clear for repaint."), Panel_Control), "Label_Note");
    Note->setStyleSheet(QStringLiteral("color: maroon;"));
    auto *Clear = Named(new QPushButton(QStringLiteral("Clear"), Panel_Control), "Button_Clear");
    connect(Clear, &QPushButton::clicked, this, [this] { Button_ClearClick(); });
    Button_DirectSomething = Named(new QPushButton(Panel_Control), "Button_DirectSomething");
    connect(Button_DirectSomething, &QPushButton::clicked, this, [this] { Button_DirectSomethingClick(); });
    Layout->addWidget(Label_MainLayer);
    Layout->addWidget(ScaleBar_Transparency);
    Layout->addWidget(CreatePresetButtons(Panel_Control));
    Layout->addWidget(Note);
    Layout->addWidget(Clear);
    Layout->addWidget(Button_DirectSomething);
    Layout->addStretch(1);
    return Panel_Control;
}

QWidget *TFrame_VisibleLayerControl::CreatePresetButtons(QWidget *Parent)
{
    auto *Bar = Named(new QWidget(Parent), "Panel_Presets");
    auto *Layout = new QHBoxLayout(Bar);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(2);
    for (const int Tag : PresetTags) {
        auto *Button = new QPushButton(QStringLiteral("%1%").arg(Tag), Bar);
        Button->setObjectName(QStringLiteral("Button_Preset%1").arg(Tag));
        // Four buttons share the narrow column of the map view.
        Button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Tag is captured by value, since the loop variable is gone by the time the button is
        // clicked.
        connect(Button, &QPushButton::clicked, this, [this, Tag] { Button_PresetClick(Tag); });
        Layout->addWidget(Button);
    }
    return Bar;
}

// Appends to what the tree already holds. Which main layer counts as drawn is read while the nodes
// are made; if there is none, all of them get image 0 and may be watched.
void TFrame_VisibleLayerControl::AddLayerGroup(TLayerGroupBase *ALayerGroup)
{
    auto *GroupNode = new QTreeWidgetItem(TreeView_MainLayer, { ALayerGroup->Caption });
    GroupNode->setData(0, NodeDataRole, QVariant::fromValue(static_cast<void *>(ALayerGroup)));
    const TGSMainlayer *Drawn = ALayerGroup->LayerGroupVisualPresentation.VisualLayers.LayerBase_DrawedMainLayer;
    const int Count = ALayerGroup->MainlayersCount();
    for (int I = 0; I < Count; ++I) {
        TGSMainlayer *Mainlayer = ALayerGroup->GetMainlayers(I);
        const int Image = Mainlayer == Drawn ? 1 : 0;
        auto *Node = new QTreeWidgetItem(GroupNode, { Mainlayer->Caption() });
        Node->setData(0, NodeDataRole, QVariant::fromValue(static_cast<void *>(Mainlayer)));
        Node->setData(0, ImageIndexRole, Image);
        Node->setIcon(0, NodeImage(Image));
    }
    TreeView_MainLayer->expandAll();
}

// The groups keep their visual order; those without SelectAllDraw are left out.
void TFrame_VisibleLayerControl::AddSelectAllDrawGroups(const TLayerGroupMgmt &Mgmt)
{
    for (int I = 0; I < Mgmt.LayerGroupVisualSortedCount(); ++I)
        if (TLayerGroup *Group = Mgmt.GetLayerGroupVisualSorted(I); Group->SelectAllDraw())
            AddLayerGroup(Group);
}

void TFrame_VisibleLayerControl::DoResetControl()
{
    ShowQuickWatch(nullptr, nullptr);
}

bool TFrame_VisibleLayerControl::QuickWatchShown() const
{
    // Asks for the panel's own hidden state; isVisible would also be false whenever a parent of
    // the panel is not on screen.
    return !Panel_Control->isHidden();
}

// Ends a watch that is on show; otherwise watches the node after (Step 1) or before (Step -1) a
// drawn main layer. Any other Step finds no neighbour and does nothing.
void TFrame_VisibleLayerControl::test(int Step)
{
    if (QuickWatchShown()) {
        Button_ClearClick();
        return;
    }
    const std::vector<QTreeWidgetItem *> Nodes = NodesInTreeOrder(*TreeView_MainLayer);
    for (std::size_t I = 0; I < Nodes.size(); ++I) {
        if (!IsDrawnMainlayerNode(Nodes[I]))
            continue;
        QTreeWidgetItem *Neighbour = nullptr;
        if (Step == 1 && I + 1 < Nodes.size())
            Neighbour = Nodes[I + 1];
        else if (Step == -1 && I > 0)
            Neighbour = Nodes[I - 1];
        // Null at either end of the list, or a group's node: in A, a1, a2, B with a2 drawn, Step 1
        // meets B and is skipped, while Step -1 watches a1.
        if (!IsMainlayerNode(Neighbour))
            continue;
        TreeView_MainLayer->setCurrentItem(Neighbour);
        // The loop goes on after a hit. With several groups each further watch hides the overlays
        // before it, so the last one remains.
        TreeView_MainLayerClick(Neighbour);
    }
}

// Only a main layer that its group's layer does not show is watched.
void TFrame_VisibleLayerControl::TreeView_MainLayerClick(QTreeWidgetItem *Node)
{
    if (!IsMainlayerNode(Node) || IsDrawnMainlayerNode(Node))
        return;
    TGSMainlayer *Mainlayer = MainlayerOf(*Node);
    // The fixed layer takes precedence; the group's own overlay, and its note of the main layer
    // drawn there, are used only without it.
    TBitmapLayer *Layer = FFixBitmapLayer;
    if (!Layer) {
        TVisualLayers &Visual = GroupOf(*Node->parent())->LayerGroupVisualPresentation.VisualLayers;
        Layer = Visual.LayerOverlayBlend;
        Visual.LayerOverlayBlend_DrawedMainLayer = Mainlayer;
    }
    // A group may have no overlay layer, and then the click changes nothing on screen.
    if (Layer)
        ShowQuickWatch(Layer, Mainlayer);
}

void TFrame_VisibleLayerControl::ScaleBar_TransparencyChange()
{
    // Null until the first watch, when there is nothing to fade yet.
    if (FSelectedBitmapLayer)
        FSelectedBitmapLayer->SetMasterAlpha(ScaleBar_Transparency->value());
}

void TFrame_VisibleLayerControl::Button_PresetClick(int Tag)
{
    // Integer division rounds down: 25, 50, 75 and 100 give 63, 127, 191 and 255.
    ScaleBar_Transparency->setValue(Tag * 255 / 100);
}

void TFrame_VisibleLayerControl::Button_ClearClick()
{
    DoResetControl();
}

void TFrame_VisibleLayerControl::Button_DirectSomethingClick()
{
    // The order matters: the watched layer gets its alpha first, the callback runs while the watch
    // is still on, and only then is it cleared.
    ScaleBar_Transparency->setValue(DoDirectSomethingAlpha);
    if (DoDirectSomethingAndClear)
        DoDirectSomethingAndClear();
    Button_ClearClick();
}

// A null Mainlayer means back to the tree, and Layer is not touched then, so DoResetControl can
// pass null for both. With a main layer, Layer must not be null. Everything is hidden first, so
// each call starts from the same state whichever one was on show.
void TFrame_VisibleLayerControl::ShowQuickWatch(TBitmapLayer *Layer, TGSMainlayer *Mainlayer)
{
    TreeView_MainLayer->hide();
    Panel_Control->hide();
    Panel_Top->hide();
    HideOverlays();
    if (!Mainlayer) {
        TreeView_MainLayer->show();
        Panel_Top->show();
        return;
    }
    Panel_Control->show();
    Button_DirectSomething->setVisible(bool(DoDirectSomethingAndClear));
    Button_DirectSomething->setText(DoDirectSomethingButtonText);
    DrawQuickWatch(*Layer, *Mainlayer);
    // Set before the slider moves, because the slider's handler passes the alpha to this layer;
    // otherwise the layer watched before would get it.
    FSelectedBitmapLayer = Layer;
    ScaleBar_Transparency->setValue(QuickWatchAlpha);
    // Needed besides the slider: a slider that already stands at 220 sends no signal, and the
    // layer would keep its old alpha.
    Layer->SetMasterAlpha(QuickWatchAlpha);
    Label_MainLayer->setText(Mainlayer->Caption());
    // Last, so that the layer appears with its new content and alpha already in place.
    Layer->SetVisible(true);
}

// With a fixed layer there is just that one to hide. Otherwise it goes through the groups in the
// tree and skips those without an overlay; groups not in the tree are not reached.
void TFrame_VisibleLayerControl::HideOverlays()
{
    if (FFixBitmapLayer) {
        FFixBitmapLayer->SetVisible(false);
        return;
    }
    for (int I = 0; I < TreeView_MainLayer->topLevelItemCount(); ++I)
        if (TBitmapLayer *Overlay = GroupOf(*TreeView_MainLayer->topLevelItem(I))
                                        ->LayerGroupVisualPresentation.VisualLayers.LayerOverlayBlend)
            Overlay->SetVisible(false);
}

// The boxes are drawn whatever "Draw Without Boxes" says. A PNG layer that
// cannot be read is told; the rest is drawn all the same.
void TFrame_VisibleLayerControl::DrawQuickWatch(TBitmapLayer &Layer, const TGSMainlayer &Mainlayer) const
{
    TBitmap32 &Bitmap = Layer.Bitmap();
    // The layer is reused from one watch to the next, so the earlier main layer has to be wiped
    // off first.
    Bitmap.Clear();
    try {
        Mainlayer.DrawToLayer_PNG(Bitmap);
    } catch (const EKivoError &Error) {
        Dialogs().ShowError(Error.Message());
    }
    DrawMarkersAndGraphics(Bitmap, Mainlayer, true);
    // Drawn after the markers and graphics, so that the descriptions lie on top of them.
    if (CheckBox_ShowDescription->isChecked())
        Mainlayer.DrawToLayer_DescribeStuff(Bitmap);
    Layer.Changed();
}
