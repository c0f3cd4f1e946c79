#pragma once

#include "panel/hooks.h"

#include <QString>

class QWidget;
class TBitmapLayerStack;
class TMapDocument;

// "Edit PNG-Layer": LayerImg of Mainlayer (or a new PNG layer when none) in
// the layer editor over the map as Layers shows it without that layer
// (layereditpictures.h), with a blend-layer control for the document's
// "select all draw" groups in the editor's quick-watch panel. On OK a
// changed picture is written over the layer's own file, or through the save
// dialog into the main layer's folder for a new layer or when "Choose
// Filename" is ticked; a write that fails says why and offers the dialog
// again. Then PostLayerEdit runs with the main layer. A map whose pictures
// cannot be composed is refused with the reason, and the editor stays shut.
void EditPNGLayer(QWidget *Owner, const TBitmapLayerStack &Layers, const TMapDocument &Document,
    TGSMainlayer &Mainlayer, TLayerImg *LayerImg, const TDoPostLayerEdit &PostLayerEdit);

// The name proposed for a new PNG layer in Folder: "MainLayer.png", or
// "MainLayer" + n + ".png" for the first n from 1 whose file does not exist.
QString FreeLayerFileName(const QString &Folder);
