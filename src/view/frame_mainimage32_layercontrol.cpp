#include "frame_mainimage32.h"
#include "frame_visiblelayercontrol.h"

#include <QLayout>

// The blend-layer control of "LayerControll" lists the groups as the last
// draw left them, so every complete draw makes a new one.
void TFrame_MainImage32::CreateLayerControl()
{
    FreeLayerControl();
    FLayerControl = new TFrame_VisibleLayerControl(TabSheet_LayerControll, nullptr);
    FLayerControl->DoDirectSomethingAndClear = [this] { PasteDirectInSplitView(); };
    FLayerControl->DoDirectSomethingAlpha = 255;
    FLayerControl->DoDirectSomethingButtonText = QStringLiteral("Paste direct in SplitView");
    FLayerControl->DoResetControl();
    FLayerControl->AddSelectAllDrawGroups(*FMgmt);
    TabSheet_LayerControll->layout()->addWidget(FLayerControl);
}

// The control may be what asked for the draw that replaces it, so it is
// freed once the event at hand is done; it is out of sight at once.
void TFrame_MainImage32::FreeLayerControl()
{
    if (!FLayerControl)
        return;
    FLayerControl->hide();
    TabSheet_LayerControll->layout()->removeWidget(FLayerControl);
    FLayerControl->deleteLater();
    FLayerControl = nullptr;
}

void TFrame_MainImage32::BitmapLayerControlUpDown(int Step)
{
    if (FLayerControl)
        FLayerControl->test(Step);
}
