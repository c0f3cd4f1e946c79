#pragma once

#include "bitmap32.h"

#include <QSize>

#include <functional>
#include <set>

class TBitmap32;
class TGSMainlayer;
class TLayerGroupBase;
class TMapDocument;

// What a group's base layer shows of its selected main layer over its PNG
// layers (groupdecoder.h), in this order: the embedded graphics and,
// WithBoxes, the picture-group and quick-spot markers. Draws onto Layer
// without clearing it. Runs on the user-interface thread only, as the
// embedded graphics may report to the error list and show a message box.
void DrawMarkersAndGraphics(TBitmap32 &Layer, const TGSMainlayer &Mainlayer, bool WithBoxes);

// A quick-watch overlay as the map view shows it above a group's base layer:
// its bitmap (of the map's size, blending) and its opacity.
struct TComposedOverlay
{
    const TBitmap32 *Bitmap = nullptr; // none shown
    int MasterAlpha = 255;
};

// How the composed map is drawn: the map view's settings that change it.
struct TComposeOptions
{
    bool WithBoxes = true; // "Draw Without Boxes" not set
    bool WithDescriptions = false; // "Show Describe-Layer" ticked
    // Groups whose base layer is hidden (the frame's visibility button);
    // their descriptions stay, as they lie on the describe layer.
    std::set<const TLayerGroupBase *> HiddenGroups;
    // The layer a group's base layer already is, as the map view holds it
    // (its PNG layers with the markers and graphics of these options drawn
    // on, of the map's size, blending), or null when it is to be read: a
    // held layer is blended on as it is, without a copy.
    std::function<const TBitmap32 *(const TLayerGroupBase &Group)> HeldLayer;
    // The quick-watch overlay the view shows above a group's base layer, as
    // it holds it; blended on as it is, without a copy. None when not given.
    std::function<TComposedOverlay(const TLayerGroupBase &Group)> Overlay;
    // Called after each group with the number of groups done and their total.
    std::function<void(int Done, int Count)> Progress;
};

// Told, on the calling thread, of the rows Top <= y < Bottom of the composed
// map Map once they are final: band after band, from the top row down to the
// bottom one, while the bands below are still being composed. The rows stay
// as they are until the composition returns.
using TComposedBands = std::function<void(const TBitmap32 &Map, int Top, int Bottom)>;

// The composed map as the map view shows it, one map pixel per bitmap pixel,
// on a bitmap of Size. Background gives the background, of Size, when the
// composition first needs it, after the PNG layers have begun to be read,
// so that it may be decoded meanwhile; what it throws ends the composition.
// Over it lie
// the base layers of the document's groups in their stacking order
// (mapdocument.h), each drawn on its own transparent layer of Size (or held
// already, see HeldLayer) and blended on; a group without a selected main layer adds nothing. The
// describe layer (the quick-spot labels of every group with a selected main
// layer, in the same order) lies on top when asked for. A quick-watch
// overlay that Options.Overlay names lies directly above its group's base
// layer, whether that one shows or not; without Overlay (kivo-cli) there
// is none. The last layers (the held ones and overlays above the last layer
// read, the last group's and the describe layer) are blended on in bands on
// worker threads, and Bands, when given, is told of each band as soon as it
// is done, so that the map can be written while it is being finished.
// Throws EKivoError when a PNG layer cannot be read.
TBitmap32 ComposeMap(QSize Size, const TBitmapSource &Background, const TMapDocument &Document,
    const TComposeOptions &Options, const TComposedBands &Bands = {});
