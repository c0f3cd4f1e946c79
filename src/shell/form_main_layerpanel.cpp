#include "form_main.h"

#include "imagelists.h"

#include "panel/frame_gslayers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

// The layer panel: the info strip across the top (shown only while the panel
// is folded), the close button in a narrow left column and the layer-group
// panel of the loaded map beside it.
QWidget *TForm_Main::CreateLayerPanel()
{
    Panel_Layers = new QWidget(this);
    QVBoxLayout *Layout = new QVBoxLayout(Panel_Layers);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Panel_FrameCheckInfo = new QLabel(Panel_Layers);
    Panel_FrameCheckInfo->setObjectName(QStringLiteral("Panel_FrameCheckInfo"));
    Panel_FrameCheckInfo->setStyleSheet(
        QStringLiteral("QLabel { background: #3050c0; color: white; padding: 1px 4px; }"));
    Panel_FrameCheckInfo->hide();
    Layout->addWidget(Panel_FrameCheckInfo);
    QHBoxLayout *Row = new QHBoxLayout;
    Row->setContentsMargins(0, 0, 0, 0);
    Row->setSpacing(0);
    Row->addWidget(CreateLayerPanelColumn());
    FLayerPanelLayout = new QVBoxLayout;
    FLayerPanelLayout->setContentsMargins(0, 0, 0, 0);
    Row->addLayout(FLayerPanelLayout, 1);
    Layout->addLayout(Row, 1);
    return Panel_Layers;
}

QWidget *TForm_Main::CreateLayerPanelColumn()
{
    QWidget *Column = new QWidget(Panel_Layers);
    Column->setFixedWidth(22);
    QVBoxLayout *Layout = new QVBoxLayout(Column);
    Layout->setContentsMargins(2, 2, 2, 0);
    SpeedButton_PanelLayerUpClose = new QToolButton(Column);
    SpeedButton_PanelLayerUpClose->setObjectName(QStringLiteral("SpeedButton_PanelLayerUpClose"));
    SpeedButton_PanelLayerUpClose->setAutoRaise(true);
    SpeedButton_PanelLayerUpClose->setFixedSize(18, 18);
    SpeedButton_PanelLayerUpClose->setIcon(ImageList_16().Picture(1));
    Layout->addWidget(SpeedButton_PanelLayerUpClose);
    Layout->addStretch(1);
    connect(SpeedButton_PanelLayerUpClose, &QToolButton::clicked, this, &TForm_Main::ToggleLayerPanel);
    return Column;
}

int TForm_Main::LayerPanelHeight() const
{
    return Splitter_MainTop->sizes().constFirst();
}

// The splitter has to know its own new height and the panel's new smallest
// height (the top bar and the group panel may have just been shown or
// hidden) before it shares its height out.
void TForm_Main::SetLayerPanelHeight(int Height)
{
    Panel_Layers->layout()->activate();
    centralWidget()->layout()->activate();
    QList<int> Sizes = Splitter_MainTop->sizes();
    const int Total = Sizes.at(0) + Sizes.at(1);
    Splitter_MainTop->setSizes({ Height, qMax(0, Total - Height) });
}

// Folded, the panel keeps only its close button and the one-line summary of
// the selections; the top bar gives its room to the map as well.
void TForm_Main::SetLayerPanelExpanded(bool Value)
{
    if (ComboBox_MapSelection->currentIndex() < 0)
        return;
    Panel_Top->setVisible(Value);
    Panel_FrameCheckInfo->setVisible(!Value);
    if (FFrame_GSLayers)
        FFrame_GSLayers->setVisible(Value);
    SpeedButton_PanelLayerUpClose->setIcon(ImageList_16().Picture(Value ? 2 : 1));
    SetLayerPanelHeight(Value ? FLayerPanelExpandedHeight : CollapsedLayerPanelHeight());
}

int TForm_Main::CollapsedLayerPanelHeight() const
{
    const int ButtonTop = SpeedButton_PanelLayerUpClose->parentWidget()->layout()->contentsMargins().top();
    return ButtonTop + SpeedButton_PanelLayerUpClose->height() + Panel_FrameCheckInfo->sizeHint().height();
}

void TForm_Main::ToggleLayerPanel()
{
    SetLayerPanelExpanded(LayerPanelHeight() != FLayerPanelExpandedHeight);
}
