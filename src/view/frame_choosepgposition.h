#pragma once

#include "panel/hooks.h"

#include <QFrame>

#include <functional>

class QLabel;
class QPushButton;
class TGSMainlayer;

// The red strip below the map while the user chooses a position on it: the
// kind of spot, whether it is a new or a moved one, and the position under
// the mouse. The map view feeds it the mouse positions (move step) and the
// first left click (select step), which builds the spot name "x-y" and hands
// it to the caller's completion callback. The frame keeps non-owning
// references to the main layer and the spot it was started with.
class TFrame_ChoosePGPosition : public QFrame
{
    Q_OBJECT

public:
    // Run whenever choosing ends; the map view clears its choosing callbacks.
    using TDoEndChoosing = std::function<void()>;

    explicit TFrame_ChoosePGPosition(QWidget *AOwner);

    // Stores what is being placed and shows the frame.
    void ShowFrame(TGSMainlayer *AMainLayer, TXYSpotType AXYSpotType, TXYSpot *AXYSpot);
    // Value is handed through to PostSetXYPosition unchanged.
    void SetPostSetXYPosition(const QString &Value, TDoPostSetXYPosition PostSetXYPosition);
    void SetDoEndChoosing(TDoEndChoosing DoEndChoosing) { FDoEndChoosing = std::move(DoEndChoosing); }

    // The mouse is over map position (X, Y).
    void ChooseMove(int X, int Y);
    // The user clicked map position (X, Y): ends choosing and runs the
    // completion callback with the position's name. Nothing while hidden.
    void ChooseSelect(int X, int Y);
    void Button_AbortClick();

private:
    void EndChoosing();

    TGSMainlayer *FMainLayer = nullptr;
    TXYSpotType FXYSpotType = TXYSpotType::xyspt_Other;
    TXYSpot *FXYSpot = nullptr;
    QString FValue;
    TDoPostSetXYPosition FDoPostSetXYPosition;
    TDoEndChoosing FDoEndChoosing;

    QLabel *Panel_TopTop = nullptr;
    QLabel *Panel_Top = nullptr;
    QLabel *Label_XY = nullptr;
    QPushButton *Button_Abort = nullptr;
};
