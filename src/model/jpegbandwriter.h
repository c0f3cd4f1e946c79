#pragma once

#include <QRgb>
#include <QString>

#include <memory>

class QIODevice;
class QImage;

// A baseline JPEG of a picture whose rows are handed over a few at a time,
// from the top down, so that it can be encoded while the rows below are
// still being drawn, without a copy of the picture. libjpeg encodes it as
// Qt's JPEG writer does with its default settings, so the bytes are those of
// QImageWriter at the same quality (Qt using the same libjpeg): colour in
// 4:2:0 YCbCr with the standard Huffman tables, and in the header the
// picture's resolution, its texts (one comment "Key: Value" each) and its
// colour profile. The bytes go to Device as they are encoded; the first
// write that fails stops the encoding, and Finish tells why.
class TJpegBandWriter
{
public:
    // Begins the file of a picture of Picture's size, resolution, texts and
    // colour space; its pixels come with WriteRows.
    TJpegBandWriter(QIODevice &Device, const QImage &Picture, int Quality);
    ~TJpegBandWriter();

    TJpegBandWriter(const TJpegBandWriter &) = delete;
    TJpegBandWriter &operator=(const TJpegBandWriter &) = delete;

    // Encodes the picture's next Count rows, each its width of 32-bit
    // pixels 0xAARRGGBB whose alpha is ignored.
    void WriteRows(const QRgb *const *Rows, int Count);
    // Ends the file once every row is written: empty when all of it was
    // written, else why not.
    QString Finish();

private:
    struct TState;
    std::unique_ptr<TState> F;
};

// Picture encoded whole in memory as TJpegBandWriter encodes it, its alpha
// ignored, for callers that put more into the bytes before they are
// written (through the write service). Empty with Error set when it could
// not be encoded.
QByteArray EncodeJpeg(const QImage &Picture, int Quality, QString &Error);
