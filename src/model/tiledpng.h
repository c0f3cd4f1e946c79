#pragma once

#include <QImage>
#include <QString>

#include <atomic>

class TBitmap32;

// How a PNG's pixels go into the bitmap: as stored, or each blended over a
// transparent pixel (the blend rule with B = 0), which is what drawing the
// PNG onto a cleared layer gives.
enum class TPNGPixels { AsStored, OverTransparent };

// Reads the PNG FileNamePath row by row into Bitmap, which becomes tiled
// (bitmap32.h) and keeps only the tiles where pixels show: a mostly
// transparent layer is never held whole. Takes the 8-bit RGB and RGBA
// files that are not interlaced, which is how layers are written; false,
// with Bitmap undefined, for any other file, one too large for memory, or
// one that cannot be read. The caller then reads it the general way, which
// names the problem. Stop, when given and set (by another thread), ends the
// reading at the next row, with false.
bool ReadTiledPNG(
    const QString &FileNamePath, TBitmap32 &Bitmap, TPNGPixels Pixels, const std::atomic<bool> *Stop = nullptr);

// Bitmap := Image's pixels, converted to straight ARGB32 and kept as
// stored, tiled as above.
void AssignTiled(TBitmap32 &Bitmap, const QImage &Image);
