// Laying out and painting the strip's thumbnails.

#include "gsimageslide.h"

#include "gsimageslideimage.h"
#include "model/dialogseam.h"
#include "thumbnailpaint.h"

#include <QPainter>

namespace {

// LayOutItem stores exclusive right and bottom edges, so plain differences give the size.
QRect ItemRect(const TGSImageSlideItem &Item)
{
    return { Item.PosLeft, Item.PosTop, Item.PosRight - Item.PosLeft, Item.PosBottom - Item.PosTop };
}

} // namespace

// The control is cleared before the decoder is cancelled: clearing scrolls
// the view, and what that asks for belongs to the old layout.
void TGSImageSlide::DrawItems()
{
    ClearControl();
    FDecoder.Cancel();
    // Forgetting the failed indexes lets FollowVisiblePart ask for those thumbnails again, so
    // drawing anew is also a retry.
    FFailed.clear();
    const QStringList Errors = LayOutItems();
    GrowControl();
    FCache.Retain(ImgURLs());
    // Needs the positions and thumbnail sizes LayOutItems has just set, since it picks the items
    // to decode by them.
    FollowVisiblePart();
    FImage->update();
    // The boxes come last because each runs its own event loop, in which the strip may already be
    // painted or scrolled.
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
    // Only the length along the strip drops to 0; the other side is kept because LayOutItems
    // measures the thumbnails against it.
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
    // An unreadable picture stays in the list with an empty size, so the indexes of the others
    // hold; PaintItem and AddMissing skip it.
    if (Source.isEmpty())
        Errors.append(Error);
    Item.ThumbnailSize
        = Source.isEmpty() ? QSize(0, 0) : ThumbnailSize(FAusrichtung, Source, Control.width(), Control.height());
    const QRect Rect = ThumbnailRect(FAusrichtung, FEndOfSlideImage, Item.ThumbnailSize);
    Item.PosLeft = Rect.left();
    Item.PosTop = Rect.top();
    // Left plus width, as QRect::right() is one less: left 10 and width 100 give 110, not 109.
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

// Paints the items lying in Part, in list order.
void TGSImageSlide::Paint(QPainter &Painter, const QRect &Part) const
{
    // A painter on a QImage, as Picture uses, does not start with the widget's font.
    Painter.setFont(FImage->font());
    const bool Vertical = FAusrichtung == TAusrichtung::vertical;
    // The end is top plus height because ItemsAlong takes it as exclusive.
    const TItemRange Range = Vertical ? ItemsAlong(Part.top(), Part.top() + Part.height())
                                      : ItemsAlong(Part.left(), Part.left() + Part.width());
    for (int Index = Range.First; Index < Range.Last; ++Index)
        PaintItem(Painter, *FGSImageSlideItems[Index]);
}

// A thumbnail kept at another size (the strip's width changed) stands in,
// stretched, until the one at the new size is made.
void TGSImageSlide::PaintItem(QPainter &Painter, const TGSImageSlideItem &Item) const
{
    if (Item.ThumbnailSize.isEmpty())
        return;
    PaintThumbnail(
        Painter, FAusrichtung, FImage->size(), ItemRect(Item), FCache.AnyThumbnail(Item.File), Item.Filename);
}

void TGSImageSlide::UpdateItem(const TGSImageSlideItem &Item)
{
    const QRect Rect = ItemRect(Item);
    // The united rectangle repaints the separator along with the thumbnail.
    FImage->update(Rect | SeparatorRect(FAusrichtung, Rect, FImage->size()));
}
