#include "frame_mainimage32.h"
#include "image32.h"

#include "model/bitmaplayer.h"
#include "panel/hooks.h"

#include <memory>

// The cross-hair marks one map position on the live map and on the split
// view: a red line five pixels wide with a white middle, across the whole
// map in both directions.

namespace {

constexpr QRgb CrosshairRed = qRgba(255, 0, 0, 200);
constexpr QRgb OpaqueWhite = 0xffffffff;
// Half the red line's width beside its middle.
constexpr int HalfWidth = 2;

} // namespace

// The button removes a cross-hair that is shown, or else has the next left
// click on the map choose where one goes.
void TFrame_MainImage32::SpeedButton_DrawCrosshairClick()
{
    const bool Shown = FCrosshairShown;
    ClearCrosshair();
    if (!Shown && DoStartChoosePGPosition)
        DoStartChoosePGPosition(nullptr, TXYSpotType::xyspt_Crosshair, QString(), nullptr, nullptr);
}

// Whether one is shown is kept in FCrosshairShown: the pixel (1, 1) that
// marks it is set first, and lines within three pixels of the top or left
// edge paint over it. The split view gets a copy of the layer, which shares
// its tiles.
void TFrame_MainImage32::DrawCrosshair(int X, int Y)
{
    if (!FCoordLayer)
        return;
    TBitmap32 &Layer = FCoordLayer->Bitmap();
    Layer.SetPixel(1, 1, OpaqueWhite);
    Layer.FillRect(X - HalfWidth, 0, X + HalfWidth + 1, Layer.Height(), CrosshairRed);
    Layer.FillRect(0, Y - HalfWidth, Layer.Width(), Y + HalfWidth + 1, CrosshairRed);
    Layer.Line(X, 0, X, Layer.Height(), OpaqueWhite);
    Layer.Line(0, Y, Layer.Width(), Y, OpaqueWhite);
    FCoordLayer->Changed();
    FCrosshairShown = true;
    auto Copy = std::make_unique<TBitmapLayer>();
    Copy->Bitmap() = Layer;
    Copy->Changed();
    FImage32_SplitView->Layers().Clear();
    FImage32_SplitView->Layers().Add(std::move(Copy));
}

void TFrame_MainImage32::ClearCrosshair()
{
    FCrosshairShown = false;
    FImage32_SplitView->Layers().Clear();
    if (!FCoordLayer)
        return;
    FCoordLayer->Bitmap().Clear();
    FCoordLayer->Changed();
}
