#pragma once

#include <QByteArray>
#include <QRgb>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

class QImage;

// What the program's JPEG writers share: the settings of Qt's JPEG writer
// for a picture whose rows are 32-bit pixels 0xAARRGGBB (alpha ignored).

// QRgb in memory, the byte order of the machine.
constexpr J_COLOR_SPACE RgbInMemory = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Info set up for a picture of Width x Height at Quality: colour in 4:2:0
// YCbCr, the standard Huffman tables, baseline quantization tables.
void SetUpCompression(jpeg_compress_struct &Info, int Width, int Height, int Quality);

// The resolution as Qt's writer stores it: in dots per inch, or per
// centimetre when that is nearer to the picture's dots per metre.
void SetDensity(jpeg_compress_struct &Info, const QImage &Picture);

// The markers of a picture's header after the tables of the file's start:
// one comment "Key: Value" for each of its texts, in key order (as textKeys
// lists them), then its colour profile, if any. Taken on the calling
// thread, written within libjpeg's error handling.
class TPictureMarkers
{
public:
    explicit TPictureMarkers(const QImage &Picture);

    // Writes them after jpeg_start_compress, before the first row.
    void Write(jpeg_compress_struct &Info) const;

private:
    std::vector<QByteArray> FTexts;
    QByteArray FProfile;
};
