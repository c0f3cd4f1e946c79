#pragma once

#include <QRgb>
#include <QString>

#include <memory>

class QByteArray;
class QImage;

// A baseline JPEG of a picture whose rows are handed over a few at a time,
// from the top down, so that it can be encoded while the rows below are
// still being drawn, without a copy of the picture. libjpeg encodes it as
// Qt's JPEG writer does with its default settings, so the bytes are those of
// QImageWriter at the same quality (Qt using the same libjpeg): colour in
// 4:2:0 YCbCr with the standard Huffman tables, and in the header the
// picture's resolution, its texts (one comment "Key: Value" each) and its
// colour profile. The bytes are appended to Output, in memory, as they are
// encoded; files are written from there through the write service.
class TJpegBandWriter
{
public:
    // Begins the file of a picture of Picture's size, resolution, texts and
    // colour space; its pixels come with WriteRows.
    TJpegBandWriter(QByteArray &Output, const QImage &Picture, int Quality);
    ~TJpegBandWriter();

    TJpegBandWriter(const TJpegBandWriter &) = delete;
    TJpegBandWriter &operator=(const TJpegBandWriter &) = delete;

    // Encodes the picture's next Count rows, each its width of 32-bit
    // pixels 0xAARRGGBB whose alpha is ignored.
    void WriteRows(const QRgb *const *Rows, int Count);
    // Ends the file once every row is written: empty when it is complete,
    // else why not (libjpeg's error, such as rows missing).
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
