#pragma once

#include "model/xyspot.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class TFrame_GSLayer;
class TGSMainlayer;
class TLayerGroupBase;
struct TLayerImg;

// The process-wide hooks through which the layer-group frames reach the
// main window and the map view. One instance each; every hook is empty until
// its owner binds it, through a THookBinder (hookbinder.h) that clears it
// again when the owner goes, and a caller checks it before calling.

// A frame reports a change of its group (or of none); Refresh asks the panel
// to re-evaluate the chain and refill every frame.
using THookFrameChange = std::function<void(TLayerGroupBase *LayerGroup, bool Refresh)>;
extern THookFrameChange FrameChangeHook;

// The map view's "Draw-Editor" panel edits the direct-edit group's PNG layer.
using TDoDirectEdit = std::function<void()>;
extern TDoDirectEdit DoDirectEdit;

using TDoWatchPictureGroup = std::function<void(TPictureGroup *PictureGroup)>;
extern TDoWatchPictureGroup DoWatchPictureGroup;

using TDoShowQuickSpotPicture = std::function<void(TQuickSpotPicture *QuickSpot)>;
extern TDoShowQuickSpotPicture DoShowQuickSpotPicture;

// Called with the main layer after the layer editor was closed with OK.
using TDoPostLayerEdit = std::function<void(TGSMainlayer *Mainlayer)>;
// Opens the layer editor on LayerImg, or on a new PNG layer when null.
using TDoEditPNGLayer = std::function<void(TLayerGroupBase *LayerGroup, TGSMainlayer *Mainlayer, TLayerImg *LayerImg,
    TDoPostLayerEdit PostLayerEdit, TFrame_GSLayer *Frame)>;
extern TDoEditPNGLayer DoEditPNGLayer;

// Called once the user has chosen a position: FileOrDirName is the spot name
// built from position and name; Spot is the spot being moved, or null.
using TDoPostSetXYPosition
    = std::function<void(TGSMainlayer *Mainlayer, const QString &FileOrDirName, TXYSpot *Spot, const QString &Value)>;
// Lets the user choose a position on the map for a spot of SpotType.
using TDoStartChoosePGPosition = std::function<void(TGSMainlayer *Mainlayer, TXYSpotType SpotType, const QString &Value,
    TXYSpot *Spot, TDoPostSetXYPosition PostSetXYPosition)>;
extern TDoStartChoosePGPosition DoStartChoosePGPosition;

// Shows Files in the map view's thumbnail strip, with Title above them and
// PictureFolder as the strip's picture folder.
using TDoShowLayerPictures
    = std::function<void(const QStringList &Files, const QString &PictureFolder, const QString &Title)>;
extern TDoShowLayerPictures DoShowLayerPictures;

// Opens the notes editor on a main layer's note file.
using TDoShowNotes = std::function<void(const QString &NoteFileNamePath)>;
extern TDoShowNotes DoShowNotes;

// The built-in picture Name ("LINKPNG", "UNLINKPNG"); the shell binds it to
// its program resources. A null image, or an empty hook, leaves the frame to
// draw its own picture.
using THookResourcePicture = std::function<QImage(const QString &Name)>;
extern THookResourcePicture ResourcePictureHook;
