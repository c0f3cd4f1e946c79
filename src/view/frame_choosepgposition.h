#pragma once

#include "model/freenotice.h"
#include "panel/hooks.h"

#include <QFrame>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class TGSMainlayer;

// The red strip below the map while the user chooses a position on it: the
// kind of spot, whether it is a new or a moved one, and the position under
// the mouse. The map view feeds it the mouse positions (move step) and the
// first left click (select step), which asks for the spot's name where its
// kind has one, builds the spot name "x-y@Name" and hands it to the caller's
// completion callback, with the main layer and spot choosing was started
// for, whatever is selected meanwhile.
//
// The frame keeps non-owning references to that main layer and spot; when
// either is freed (a reload of its lists, another map), choosing ends and
// the callback never runs.
//
// Value is handed through to the callback. For a new quick spot it names
// the file that will be placed (no extension, or empty: a spot without
// picture); for an embedded graphic it is the graphic's name, which becomes
// the front of the marker's name.
class TFrame_ChoosePGPosition : public QFrame
{
    Q_OBJECT

public:
    // Run whenever choosing ends; the map view clears its choosing callbacks.
    using TDoEndChoosing = std::function<void()>;
    // Draws the cross-hair at map position (X, Y).
    using TDoDrawCrosshair = std::function<void(int X, int Y)>;

    explicit TFrame_ChoosePGPosition(QWidget *AOwner);

    // Stores what is being placed and shows the frame.
    void ShowFrame(TGSMainlayer *AMainLayer, TXYSpotType AXYSpotType, TXYSpot *AXYSpot);
    void SetPostSetXYPosition(const QString &Value, TDoPostSetXYPosition PostSetXYPosition);
    void SetDoEndChoosing(TDoEndChoosing DoEndChoosing) { FDoEndChoosing = std::move(DoEndChoosing); }
    void SetDoDrawCrosshair(TDoDrawCrosshair DoDrawCrosshair) { FDoDrawCrosshair = std::move(DoDrawCrosshair); }

    // The mouse is over map position (X, Y).
    void ChooseMove(int X, int Y);
    // The user clicked map position (X, Y): ends choosing and, unless the
    // name prompt was cancelled or its answer refused, runs the completion
    // callback with the spot's name. Nothing while hidden.
    void ChooseSelect(int X, int Y);
    void Button_AbortClick();
    // Ends choosing, if it goes on, and lets go of the main layer, the spot
    // and the callback.
    void StopChoosing();

private:
    void EndChoosing();
    // The name for the spot at Position, or none when it is not to be placed.
    std::optional<QString> PictureGroupName(const QString &Position) const;
    std::optional<QString> QuickSpotName(const QString &Position) const;
    // The folder the spot's name becomes an entry of.
    QString SpotFolder(const char *ListFolder) const;
    bool PlacesQuickSpotWithoutPicture() const;

    TGSMainlayer *FMainLayer = nullptr;
    TXYSpotType FXYSpotType = TXYSpotType::xyspt_Other;
    TXYSpot *FXYSpot = nullptr;
    QString FValue;
    TDoPostSetXYPosition FDoPostSetXYPosition;
    TDoEndChoosing FDoEndChoosing;
    TDoDrawCrosshair FDoDrawCrosshair;
    TFreeWatch FMainLayerWatch;
    TFreeWatch FSpotWatch;

    QLabel *Panel_TopTop = nullptr;
    QLabel *Panel_Top = nullptr;
    QLabel *Label_XY = nullptr;
    QPushButton *Button_Abort = nullptr;
};
