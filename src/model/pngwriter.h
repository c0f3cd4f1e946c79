#pragma once

#include <QString>

class QIODevice;
class TBitmap32;

// Writes Bitmap to Device as a PNG of 8-bit RGBA, not interlaced, as layers
// are stored and as the tiled reader (tiledpng.h) reads them fastest. The
// rows are taken from the bitmap's tiles a band at a time, with no copy of
// the whole picture, transparent tiles costing no more than zeros, and the
// bands are deflated on worker threads into one standard zlib stream
// (zlibbands.h). The same pixels give the same bytes on any number of
// threads. Only the pixels are written: no resolution, texts or colour
// profile. Empty when all of it was written, else why not. Bitmap must not
// be empty, nor be drawn on meanwhile.
QString WritePNG(QIODevice &Device, const TBitmap32 &Bitmap);
