#pragma once

#include <QString>

class TBitmap32;

// One PNG layer of a layer: a transparent picture of the map's size, stored
// as a PNG file in the layer's folder. Only its path is kept; the pixels are
// read when the layer is drawn.
struct TLayerImg
{
    int NrIndex = 0; // 0-based position in the layer's PNG-layer list
    int Nr = 1; // NrIndex + 1
    QString Caption;
    int DrawOrderNumber = 0; // the owning group's draw order, copied when the group loads
    QString PNGImageFileNamePath;
    bool Visible = true;

    // Replaces Bmp's size and pixels with the PNG file, alpha kept. Throws
    // EKivoError naming the file when it cannot be read or would not fit in
    // memory (picturememory.h).
    void DrawToBmp32(TBitmap32 &Bmp) const;
};
