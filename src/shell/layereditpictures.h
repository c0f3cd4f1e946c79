#pragma once

#include "model/bitmap32.h"

#include <QString>

class TBitmapLayerStack;
class TGSMainlayer;
class TMapDocument;
struct TLayerImg;

// The two pictures the layer editor gets for a PNG layer of a main layer,
// or why it cannot open.
struct TLayerEditPictures
{
    // The map as the view shows it without the edited PNG layer.
    TBitmap32 Background;
    // The edited PNG layer's own picture; transparent for a new layer.
    TBitmap32 Target;
    // Why the editor cannot open; empty when it can.
    QString Refusal;

    bool Ok() const { return Refusal.isEmpty(); }
};

// Composes the pictures from what the map view's stack Layers already
// holds: its background with every visible base layer of the document's
// groups blended on in stacking order. The group that shows Mainlayer adds
// Mainlayer's other PNG layers and its embedded graphics in place of its
// base layer. LayerImg (a PNG layer of Mainlayer, or none for a new one)
// becomes the target. Refused when the map's background file is missing or
// could not be read, or when a PNG layer cannot be read. A PNG layer of
// another size lies at the map's top-left corner. Besides the two pictures, nothing of the map's size is made.
TLayerEditPictures ComposeLayerEditPictures(const TBitmapLayerStack &Layers, const TMapDocument &Document,
    const TGSMainlayer &Mainlayer, const TLayerImg *LayerImg);
