#include "frame_mainimage32.h"

#include "model/bitmaplayer.h"
#include "model/gsmainlayer.h"
#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "model/mapdocument.h"

#include <vector>

// Which spot a click on the map hits. A spot's hit box is the box it is
// drawn with, centred on its position.

namespace {

bool InBox(const TXYSpot &Spot, int X, int Y, int BoxSize)
{
    const int H = BoxSize / 2;
    return Spot.PosX() >= X - H && Spot.PosX() <= X + H && Spot.PosY() >= Y - H && Spot.PosY() <= Y + H;
}

// The last spot of Kind in Mainlayer's list whose box holds (X, Y).
TXYSpot *SpotOfMainlayer(const TGSMainlayer *Mainlayer, int X, int Y, TXYSpotType Kind)
{
    TXYSpot *Found = nullptr;
    if (!Mainlayer)
        return Found;
    if (Kind == TXYSpotType::xyspt_PictureGroup) {
        for (int I = 0; I < Mainlayer->PictureGroupCount(); ++I)
            if (InBox(*Mainlayer->GetPictureGroup(I), X, Y, PictureGroupMarkerSize))
                Found = Mainlayer->GetPictureGroup(I);
    } else if (Kind == TXYSpotType::xyspt_QuickSpotPicture) {
        for (int I = 0; I < Mainlayer->QuickSpotPictureCount(); ++I)
            if (InBox(*Mainlayer->GetQuickSpotPicture(I), X, Y, QuickSpotMarkerSize))
                Found = Mainlayer->GetQuickSpotPicture(I);
    }
    return Found;
}

// The main layer last drawn into the group's layer, hidden or not; then the
// quick-watch overlay's main layer while that overlay is shown.
TXYSpot *SpotOfGroup(const TLayerGroupBase &Group, int X, int Y, TXYSpotType Kind)
{
    const TVisualLayers &Visual = Group.LayerGroupVisualPresentation.VisualLayers;
    if (!Visual.LayerBase_DrawedMainLayer)
        return nullptr;
    if (TXYSpot *Spot = SpotOfMainlayer(Visual.LayerBase_DrawedMainLayer, X, Y, Kind))
        return Spot;
    if (Visual.LayerOverlayBlend && Visual.LayerOverlayBlend->Visible())
        return SpotOfMainlayer(Visual.LayerOverlayBlend_DrawedMainLayer, X, Y, Kind);
    return nullptr;
}

} // namespace

TXYSpot *TFrame_MainImage32::FindSpotAt(int X, int Y, TXYSpotType Kind) const
{
    if (!FDocument)
        return nullptr;
    const std::vector<TLayerGroupBase *> Groups = FDocument->GroupsInStackOrder();
    for (auto Group = Groups.rbegin(); Group != Groups.rend(); ++Group)
        if (TXYSpot *Spot = SpotOfGroup(**Group, X, Y, Kind))
            return Spot;
    return nullptr;
}
