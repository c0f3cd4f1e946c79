#include "imageslidefixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <cstdlib>

TImageSlideFixture::TImageSlideFixture(int Width, TAusrichtung Ausrichtung, int Height)
    : Slide(&Image, Ausrichtung)
{
    Image.SetPictureSize(QSize(Width, Height));
}

QString TImageSlideFixture::Picture(const QString &Name, int Width, int Height, QColor Colour) const
{
    return Sandbox.WriteJpeg(Name, Width, Height, Colour);
}

void TImageSlideFixture::Show(const QStringList &Paths)
{
    ShowPicturesInImageSlide(&Slide, Paths, Sandbox.Path());
    Slide.WaitForThumbnails();
}

QRect ItemRect(const TGSImageSlide &Slide, int Index)
{
    const TGSImageSlideItem *Item = Slide.GetItem(Index);
    return { Item->PosLeft, Item->PosTop, Item->PosRight - Item->PosLeft, Item->PosBottom - Item->PosTop };
}

bool Near(QRgb Pixel, QColor Colour, int Tolerance)
{
    return std::abs(qRed(Pixel) - Colour.red()) <= Tolerance && std::abs(qGreen(Pixel) - Colour.green()) <= Tolerance
        && std::abs(qBlue(Pixel) - Colour.blue()) <= Tolerance;
}

void WritePaddedJpeg(const QString &Path, QColor Colour, qint64 Length)
{
    QImage Image(64, 48, QImage::Format_RGB32);
    Image.fill(Colour);
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "jpeg", 80);
    if (Bytes.size() > Length)
        qFatal("a padded JPEG needs more than %lld bytes", Length);
    Bytes.append(QByteArray(Length - Bytes.size(), '\0'));
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Length)
        qFatal("cannot write %s", qPrintable(Path));
}
