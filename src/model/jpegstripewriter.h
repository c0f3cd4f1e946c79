#pragma once

#include <QRgb>
#include <QString>

#include <memory>

class QIODevice;
class QImage;

// A baseline JPEG of a picture whose rows are handed over a few at a time,
// from the top down, encoded on worker threads in stripes of StripeRows
// rows while the rows below are still being drawn. Each stripe is one
// restart interval of the file: encoded on its own, it holds exactly the
// blocks that one encoder of the whole picture would have written there, so
// the stripes are joined in order with a restart marker between them. The
// settings and the header are TJpegBandWriter's (jpegbandwriter.h) with the
// restart interval added: any reader decodes the same pixels from both
// files. Every row is copied when handed over, so the caller may reuse it;
// a handing over waits while a worker's count of stripes (and two more)
// are still encoded, so that little more than that is held besides the
// encoded bytes.
class TJpegStripeWriter
{
public:
    // Stripes of two rows of 16 x 16 blocks: 8188 blocks at most at a
    // JPEG's largest width, within the 65535 of a restart interval; a
    // stripe of a 16000 pixels wide map holds 2 MB.
    static constexpr int StripeRows = 32;

    // Begins the file of a picture of Picture's size, resolution, texts and
    // colour space; its pixels come with WriteRows.
    TJpegStripeWriter(const QImage &Picture, int Quality);
    // Waits for the stripes still being encoded.
    ~TJpegStripeWriter();

    TJpegStripeWriter(const TJpegStripeWriter &) = delete;
    TJpegStripeWriter &operator=(const TJpegStripeWriter &) = delete;

    // Takes the picture's next Count rows, each its width of 32-bit pixels
    // 0xAARRGGBB whose alpha is ignored.
    void WriteRows(const QRgb *const *Rows, int Count);
    // Once every row is handed over, waits for the stripes and writes the
    // file to Device: empty when all of it was written, else why not.
    QString Finish(QIODevice &Device);

private:
    struct TState;
    std::unique_ptr<TState> F;
};
