#include "bitmapio.h"

#include "bitmap32.h"
#include "kivoerror.h"
#include "picturereader.h"
#include "writeservice.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

bool LoadJPEGToBitmap(TBitmap32 *Bitmap, const QString &FileName)
{
    if (!Bitmap || !QFileInfo(FileName).isFile())
        return false;
    TPicture Picture = ReadPicture(FileName, TPictureKind::MapPicture);
    if (!Picture.Ok())
        throw EKivoError(Picture.Error);
    // Converted in place where the pixels allow, so that a large background
    // is not held twice while it is handed over.
    Picture.Image.convertTo(QImage::Format_RGB32);
    Picture.Image.convertTo(QImage::Format_ARGB32);
    Bitmap->Assign(Picture.Image);
    return true;
}

bool LoadPNGToBitmap(TBitmap32 *Bitmap, const QString &FileName)
{
    if (!Bitmap)
        return false;
    QImageReader Reader(FileName, "png");
    PreparePictureReader(Reader);
    const QImage Image = Reader.read();
    if (Image.isNull())
        return false;
    Bitmap->Assign(Image);
    return true;
}

TWriteResult SavePNGFromBitmap(const TBitmap32 &Bitmap, const QString &FileName)
{
    if (Bitmap.Empty())
        return TWriteResult::Failure(FileName, QStringLiteral("the picture is empty"));
    return WriteFileAtomically(FileName, [&Bitmap](QIODevice &Device) {
        QImageWriter Writer(&Device, "png");
        return Writer.write(Bitmap.Image()) ? QString() : Writer.errorString();
    });
}

std::unique_ptr<TBitmap32> ScaleBitmapToFit(const TBitmap32 &Bitmap, QPoint MaxSize)
{
    auto Result = std::make_unique<TBitmap32>();
    Result->DrawMode = TDrawMode::dmBlend;
    if (Bitmap.Empty())
        return Result;
    const float F = std::min(float(MaxSize.x()) / float(Bitmap.Width()), float(MaxSize.y()) / float(Bitmap.Height()));
    const int W = int(std::ceil(float(Bitmap.Width()) * F));
    const int H = int(std::ceil(float(Bitmap.Height()) * F));
    if (W <= 0 || H <= 0)
        return Result;
    Result->Assign(Bitmap.Image().scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return Result;
}
