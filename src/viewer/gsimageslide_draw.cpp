// Laying out and painting the strip's thumbnails.

#include "gsimageslide.h"

#include "gsimageslideimage.h"
#include "model/dialogseam.h"
#include "thumbnailpaint.h"

#include <QMetaObject>

namespace {

QRect ItemRect(const TGSImageSlideItem &Item)
{
    return { Item.PosLeft, Item.PosTop, Item.PosRight - Item.PosLeft, Item.PosBottom - Item.PosTop };
}

// A stand-in while the thumbnail at its new size is made: the one made
// before at another size, stretched.
QImage Provisional(const QImage &Earlier, QSize Size)
{
    return Earlier.isNull() ? Earlier : Earlier.scaled(Size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

void TGSImageSlide::DrawItems()
{
    FDecoder.Cancel();
    FDecoding.clear();
    ClearControl();
    const QStringList Errors = LayOutItems();
    GrowControl();
    PaintItems();
    for (const QString &Error : Errors)
        Dialogs().ShowError(Error);
}

void TGSImageSlide::WaitForThumbnails()
{
    FDecoder.WaitForFinished();
}

void TGSImageSlide::ClearControl()
{
    FEndOfSlideImage = 0;
    const QSize Size = FImage->size();
    FImage->SetPictureSize(FAusrichtung == TAusrichtung::vertical ? QSize(Size.width(), 0) : QSize(0, Size.height()));
}

QStringList TGSImageSlide::LayOutItems()
{
    const QSize Control = FImage->size();
    QStringList Errors;
    for (const auto &Item : FGSImageSlideItems)
        LayOutItem(*Item, Control, Errors);
    return Errors;
}

void TGSImageSlide::LayOutItem(TGSImageSlideItem &Item, QSize Control, QStringList &Errors)
{
    Item.File = TThumbnailFile::OnDisk(Item.ImgURL);
    QString Error;
    const QSize Source = FCache.SourceSize(Item.File, Error);
    if (Source.isEmpty())
        Errors.append(Error);
    Item.ThumbnailSize
        = Source.isEmpty() ? QSize(0, 0) : ThumbnailSize(FAusrichtung, Source, Control.width(), Control.height());
    const QRect Rect = ThumbnailRect(FAusrichtung, FEndOfSlideImage, Item.ThumbnailSize);
    Item.PosLeft = Rect.left();
    Item.PosTop = Rect.top();
    Item.PosRight = Rect.left() + Rect.width();
    Item.PosBottom = Rect.top() + Rect.height();
    FEndOfSlideImage = EndOfThumbnail(FAusrichtung, Rect);
}

void TGSImageSlide::GrowControl()
{
    const QSize Size = FImage->size();
    if (FAusrichtung == TAusrichtung::vertical && Size.height() < FEndOfSlideImage)
        FImage->SetPictureSize(QSize(Size.width(), FEndOfSlideImage));
    else if (FAusrichtung == TAusrichtung::horizonal && Size.width() < FEndOfSlideImage)
        FImage->SetPictureSize(QSize(FEndOfSlideImage, Size.height()));
}

// Paints what is known now (kept thumbnails, or the pending colour) and asks
// the decoder for every thumbnail not kept.
void TGSImageSlide::PaintItems()
{
    QList<TThumbnailRequest> Requests;
    for (const auto &Item : FGSImageSlideItems) {
        if (Item->ThumbnailSize.isEmpty())
            continue;
        const QImage Kept = FCache.Thumbnail(Item->File, Item->ThumbnailSize);
        if (Kept.isNull()) {
            Requests.append({ Item->ImgURL, Item->ThumbnailSize });
            FDecoding.push_back(Item.get());
        }
        PaintItem(*Item, Kept.isNull() ? Provisional(FCache.AnyThumbnail(Item->File), Item->ThumbnailSize) : Kept);
    }
    FCache.Retain(ImgURLs());
    FDecoded = 0;
    ReportProgress();
    FDecoder.Start(Requests);
}

void TGSImageSlide::PaintItem(const TGSImageSlideItem &Item, const QImage &Thumbnail)
{
    const QRect Rect = ItemRect(Item);
    PaintThumbnail(FImage->Picture(), FAusrichtung, Rect, Thumbnail, Item.Filename, FImage->font());
    FImage->update(Rect | SeparatorRect(FAusrichtung, Rect, FImage->size()));
}

void TGSImageSlide::ThumbnailDecoded(int Index, const TThumbnailResult &Result)
{
    const TGSImageSlideItem &Item = *FDecoding.at(Index);
    ++FDecoded;
    if (!Result.Image.isNull()) {
        FCache.StoreThumbnail(Item.File, Result.Image);
        PaintItem(Item, Result.Image);
    }
    ReportProgress();
    // Shown once the strip's state is complete: the box runs its own loop.
    if (!Result.Error.isEmpty())
        QMetaObject::invokeMethod(
            &FDecoder, [Error = Result.Error] { Dialogs().ShowError(Error); }, Qt::QueuedConnection);
}

void TGSImageSlide::ReportProgress()
{
    if (OnThumbnailProgress)
        OnThumbnailProgress(FDecoded, int(FDecoding.size()));
}
