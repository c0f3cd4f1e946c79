/*
 * Fills a thumbnail strip with generated JPEGs and offers helpers to compare its pixels and item
 * positions. Show() and ScrollTo() wait for the thumbnails, so a test may look at the image
 * straight afterwards.
 */
#include "imageslidefixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <cstdlib>

// Slide receives the address of Image, which is declared before it and so is built earlier and
// destroyed later.
TImageSlideFixture::TImageSlideFixture(int Width, TAusrichtung Ausrichtung, int Height)
    : Slide(&Image, Ausrichtung)
{
    Image.SetPictureSize(QSize(Width, Height));
}

QString TImageSlideFixture::Picture(const QString &Name, int Width, int Height, QColor Colour) const
{
    return Sandbox.WriteJpeg(Name, Width, Height, Colour);
}

QStringList TImageSlideFixture::LongGroup(int Count) const
{
    QStringList Paths;
    for (int Index = 0; Index < Count; ++Index) {
        // The strip sorts names in descending order, so numbers count down: three pictures become
        // p0002, p0001, p0000. Four digits keep text and number order equal up to 10000 pictures.
        const QString Name = QStringLiteral("p%1.jpg").arg(Count - 1 - Index, 4, 10, QLatin1Char('0'));
        Paths.append(Picture(Name, 40, 30, StripColour(Index)));
    }
    return Paths;
}

void TImageSlideFixture::ScrollTo(int From, int Length)
{
    Slide.SetVisiblePart(From, Length);
    Slide.WaitForThumbnails();
}

void TImageSlideFixture::Show(const QStringList &Paths)
{
    ShowPicturesInImageSlide(&Slide, Paths, Sandbox.Path());
    Slide.WaitForThumbnails();
}

QColor StripColour(int Index)
{
    // Hues step by 47 degrees and wrap, index 8 giving 16; none repeats within 360 pictures.
    return QColor::fromHsv(Index * 47 % 360, 255, 255);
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
    // JPEG readers stop at the end marker, so the zeros leave the picture unchanged.
    Bytes.append(QByteArray(Length - Bytes.size(), '\0'));
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Length)
        qFatal("cannot write %s", qPrintable(Path));
}
