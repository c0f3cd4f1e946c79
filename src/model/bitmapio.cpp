/*
 * Loads JPEG and PNG files into bitmaps, writes bitmaps back to files and scales them to fit a
 * size. A JPEG that cannot be decoded raises EKivoError; on a worker thread the error travels as
 * text and is thrown again where the bitmap is taken. Both savers refuse an empty bitmap before
 * anything else and end in WriteFileAtomically, whose result they return.
 */
#include "bitmapio.h"

#include "bitmap32.h"
#include "jpegbandwriter.h"
#include "kivoerror.h"
#include "photometadata.h"
#include "picturereader.h"
#include "pngwriter.h"
#include "writeservice.h"

#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>

bool LoadJPEGToBitmap(TBitmap32 *Bitmap, const QString &FileName)
{
    if (!Bitmap || !QFileInfo(FileName).isFile())
        return false;
    TPicture Picture = ReadPicture(FileName, TPictureKind::MapPicture);
    if (!Picture.Ok())
        throw EKivoError(Picture.Error);
    // RGB32 has no alpha, so the bitmap comes out fully opaque whatever the decoder delivered;
    // moving the image in lets Qt convert it in place where it can.
    Bitmap->Assign(std::move(Picture.Image).convertToFormat(QImage::Format_RGB32));
    return true;
}

namespace {

// The bitmap as read on a worker thread, or the error that stopped it.
struct TReadBitmap
{
    TBitmap32 Bitmap;
    QString Error;
};

TReadBitmap ReadJPEG(const QString &FileName)
{
    TReadBitmap Read;
    try {
        // False can only mean a missing file here, as the pointer is never null; Bitmap then stays
        // empty without an Error.
        LoadJPEGToBitmap(&Read.Bitmap, FileName);
    } catch (const EKivoError &Error) {
        Read.Error = Error.Message();
    }
    return Read;
}

} // namespace

TBitmapReading ReadJPEGOnWorker(const QString &FileName)
{
    QFuture<TReadBitmap> Reading = QtConcurrent::run(ReadJPEG, FileName);
    TBitmapSource Take = [Reading]() mutable {
        // takeResult waits for the worker, moves the result out and leaves the future invalid, so
        // Take works only once.
        TReadBitmap Read = Reading.takeResult();
        if (!Read.Error.isEmpty())
            throw EKivoError(Read.Error);
        return std::move(Read.Bitmap);
    };
    return { std::move(Take), QFuture<void>(Reading) };
}

bool LoadPNGToBitmap(TBitmap32 *Bitmap, const QString &FileName)
{
    if (!Bitmap || !PictureSize(FileName, TPictureKind::MapPicture).Ok())
        return false;
    QImageReader Reader(FileName, "png");
    PreparePictureReader(Reader);
    QImage Image = Reader.read();
    if (Image.isNull())
        return false;
    Bitmap->Assign(std::move(Image));
    return true;
}

TWriteResult SavePNGFromBitmap(const TBitmap32 &Bitmap, const QString &FileName)
{
    if (Bitmap.Empty())
        return TWriteResult::Failure(FileName, QStringLiteral("the picture is empty"));
    return WriteFileAtomically(FileName, [&Bitmap](QIODevice &Device) { return WritePNG(Device, Bitmap); });
}

TWriteResult SaveJPEGFromBitmap(
    const TBitmap32 &Bitmap, const QString &FileName, const QString &MetadataSource, QString *MetadataProblem)
{
    constexpr int Quality = 80;
    if (Bitmap.Empty())
        return TWriteResult::Failure(FileName, QStringLiteral("the picture is empty"));
    const TPhotoMetadata Metadata = TPhotoMetadata::Read(MetadataSource);
    QString Problem = Metadata.Problem();
    const QImage Picture = Bitmap.Image();
    QString Error;
    // Encoded into memory, not straight to the device, because the metadata goes into the finished
    // bytes before they are written.
    QByteArray Jpeg = EncodeJpeg(Picture, Quality, Error);
    if (!Error.isEmpty())
        return TWriteResult::Failure(FileName, Error);
    Jpeg = Metadata.WrittenInto(Jpeg, Picture, Problem);
    // Reached only after a successful encoding; the earlier returns leave *MetadataProblem as it
    // was.
    if (MetadataProblem)
        *MetadataProblem = Problem;
    return WriteFileAtomically(FileName, Jpeg);
}

std::unique_ptr<TBitmap32> ScaleBitmapToFit(const TBitmap32 &Bitmap, QPoint MaxSize)
{
    auto Result = std::make_unique<TBitmap32>();
    Result->DrawMode = TDrawMode::dmBlend;
    if (Bitmap.Empty())
        return Result;
    const float F = std::min(float(MaxSize.x()) / float(Bitmap.Width()), float(MaxSize.y()) / float(Bitmap.Height()));
    // Rounding up keeps thin pictures alive: 1000 x 3 into 100 x 100 gives F = 0.1 and 100 x 1,
    // where rounding down would lose the height.
    const int W = int(std::ceil(float(Bitmap.Width()) * F));
    const int H = int(std::ceil(float(Bitmap.Height()) * F));
    if (W <= 0 || H <= 0)
        return Result;
    Result->Assign(Bitmap.Image().scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return Result;
}
