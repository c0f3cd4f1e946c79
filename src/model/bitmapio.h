#pragma once

#include <QFuture>
#include <QPoint>
#include <QString>

#include "writeservice.h"

#include <memory>

#include "bitmap32.h"

// Loading, saving and fitting the program's bitmaps. Pictures are converted
// to the bitmap's straight ARGB32 right after decoding.

// Decodes the JPEG FileName into Bitmap (its size, fully opaque), as stored.
// False when Bitmap is null or the file does not exist; throws EKivoError
// naming the file and the problem when it cannot be decoded or would not fit
// in memory.
bool LoadJPEGToBitmap(TBitmap32 *Bitmap, const QString &FileName);

// A bitmap being read on a worker thread.
struct TBitmapReading
{
    // Hands the bitmap over once, waiting for it if need be.
    TBitmapSource Take;
    // Finished once the bitmap is read (or could not be), when Take no
    // longer waits.
    QFuture<void> Read;
};

// Begins to decode the JPEG FileName on a worker thread, as
// LoadJPEGToBitmap does; the bitmap is empty when the file does not exist.
TBitmapReading ReadJPEGOnWorker(const QString &FileName);

// Reads the PNG FileName with its alpha channel into Bitmap; false on any
// error, and for a picture whose header PictureSize refuses.
bool LoadPNGToBitmap(TBitmap32 *Bitmap, const QString &FileName);

// Writes Bitmap as a PNG layer (pngwriter.h: 8-bit RGBA, deflated on
// several threads) through the write service, so that a failed write leaves
// an existing file as it was. An empty bitmap is refused.
TWriteResult SavePNGFromBitmap(const TBitmap32 &Bitmap, const QString &FileName);

// Writes Bitmap, seen upright, as a JPEG of quality 80 through the write
// service, with the metadata (TPhotoMetadata) of the picture file
// MetadataSource in its header: the date, the camera and the position stay,
// while the orientation, the pixel size and the EXIF thumbnail follow the
// new pixels. MetadataSource is read before FileName is written, so it may
// be the file being overwritten; empty for none. Metadata that cannot be
// read or put in is left out without stopping the write; MetadataProblem,
// when given, tells what was left out (empty when nothing was). An empty
// bitmap is refused.
TWriteResult SaveJPEGFromBitmap(const TBitmap32 &Bitmap, const QString &FileName, const QString &MetadataSource,
    QString *MetadataProblem = nullptr);

// A new bitmap holding Bitmap scaled by the largest factor f (single
// precision) at which it fits MaxSize: ceil(width * f) by ceil(height * f),
// transparent where the source is, drawn in blend mode. Small bitmaps are
// enlarged too. An empty bitmap gives an empty one.
std::unique_ptr<TBitmap32> ScaleBitmapToFit(const TBitmap32 &Bitmap, QPoint MaxSize);
