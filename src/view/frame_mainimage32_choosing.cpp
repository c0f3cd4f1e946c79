#include "frame_choosepgposition.h"
#include "frame_mainimage32.h"

#include "model/dialogseam.h"
#include "model/typedname.h"

// Choosing a position on the map: the spot-placement frame below the map
// shows what is being placed, and the next left click on the map chooses.

void TFrame_MainImage32::RegisterChoosingHook()
{
    Frame_ChoosePGPosition->SetDoEndChoosing([this] {
        DoChoosePGPositionMove = nullptr;
        DoChoosePGPositionSelect = nullptr;
    });
    Frame_ChoosePGPosition->SetDoDrawCrosshair([this](int X, int Y) { DrawCrosshair(X, Y); });
    FChoosingBinding.Bind([this](TGSMainlayer *Mainlayer, TXYSpotType SpotType, const QString &Value, TXYSpot *Spot,
                              TDoPostSetXYPosition PostSetXYPosition) {
        StartChoosePGPosition(Mainlayer, SpotType, Value, Spot, std::move(PostSetXYPosition));
    });
}

// A new start while choosing replaces what the previous one stored. An
// embedded graphic whose name cannot start a marker's name is refused before
// choosing starts.
void TFrame_MainImage32::StartChoosePGPosition(TGSMainlayer *Mainlayer, TXYSpotType SpotType, const QString &Value,
    TXYSpot *Spot, TDoPostSetXYPosition PostSetXYPosition)
{
    if (SpotType == TXYSpotType::xyspt_EmbeddedGraphics) {
        const QString Refusal = MarkerGraphicRefusal(Value);
        if (!Refusal.isEmpty()) {
            Dialogs().ShowMessage(Refusal);
            return;
        }
    }
    Frame_ChoosePGPosition->ShowFrame(Mainlayer, SpotType, Spot);
    Frame_ChoosePGPosition->SetPostSetXYPosition(Value, std::move(PostSetXYPosition));
    DoChoosePGPositionMove = [this](int X, int Y) { Frame_ChoosePGPosition->ChooseMove(X, Y); };
    DoChoosePGPositionSelect = [this](int X, int Y) { Frame_ChoosePGPosition->ChooseSelect(X, Y); };
}
