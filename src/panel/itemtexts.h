#pragma once

#include <QString>

#include <vector>

class TGSMainlayer;
class TLayerGroupBase;
class TPictureGroup;
class TQuickSpotPicture;

// The texts and the order of the items that a layer-group frame lists.

// The caption, with "❏" appended when the main layer has layer pictures.
QString MainlayerItemText(const TGSMainlayer &Mainlayer);

// "Caption (x/y) " followed by the number of pictures when there are any.
QString PictureGroupItemText(const TPictureGroup &PictureGroup);

// The trimmed caption and a blank (when not empty), then "(x/y)" or
// "[NOXY!!]" for a position not on the map, then " ▪" without picture file
// or " ⊠" with one.
QString QuickSpotItemText(const TQuickSpotPicture &QuickSpot);
