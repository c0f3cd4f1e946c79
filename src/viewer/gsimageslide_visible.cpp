// Keeping the thumbnails in and near the visible part of the strip, and
// decoding them again when they come near it.

#include "gsimageslide.h"

#include "model/dialogseam.h"

#include <QMetaObject>

#include <algorithm>

namespace {

int StartAlong(TAusrichtung Ausrichtung, const TGSImageSlideItem &Item)
{
    return Ausrichtung == TAusrichtung::vertical ? Item.PosTop : Item.PosLeft;
}

int EndAlong(TAusrichtung Ausrichtung, const TGSImageSlideItem &Item)
{
    return Ausrichtung == TAusrichtung::vertical ? Item.PosBottom : Item.PosRight;
}

} // namespace

void TGSImageSlide::SetVisiblePart(int From, int Length)
{
    FVisibleFrom = From;
    FVisibleLength = std::max(Length, 0);
    FollowVisiblePart();
}

// The items reaching into From to To - 1 along the strip; the items follow
// each other, so both ends are found by bisection.
TGSImageSlide::TItemRange TGSImageSlide::ItemsAlong(qint64 From, qint64 To) const
{
    const auto Begin = FGSImageSlideItems.begin();
    const auto First = std::partition_point(
        Begin, FGSImageSlideItems.end(), [&](const auto &Item) { return EndAlong(FAusrichtung, *Item) <= From; });
    const auto Last = std::partition_point(
        First, FGSImageSlideItems.end(), [&](const auto &Item) { return StartAlong(FAusrichtung, *Item) < To; });
    return { int(First - Begin), int(Last - Begin) };
}

TGSImageSlide::TItemRange TGSImageSlide::VisibleItems() const
{
    if (FVisibleLength < 0)
        return { 0, Count() };
    return ItemsAlong(FVisibleFrom, qint64(FVisibleFrom) + FVisibleLength);
}

// The visible part and one visible length on either side of it.
TGSImageSlide::TItemRange TGSImageSlide::KeptItems() const
{
    if (FVisibleLength < 0)
        return { 0, Count() };
    return ItemsAlong(qint64(FVisibleFrom) - FVisibleLength, qint64(FVisibleFrom) + 2 * qint64(FVisibleLength));
}

// Drops the thumbnails far from the visible part and asks the decoder for
// the missing ones near it, the visible ones first.
void TGSImageSlide::FollowVisiblePart()
{
    const TItemRange Kept = KeptItems();
    KeepThumbnailsOf(Kept);
    const QList<TThumbnailRequest> Requests = MissingThumbnails(Kept, VisibleItems());
    FAwaited.clear();
    for (const TThumbnailRequest &Request : Requests)
        FAwaited.insert(Request.Index);
    FRequested = int(Requests.size());
    ReportProgress();
    FDecoder.Request(Requests);
}

void TGSImageSlide::KeepThumbnailsOf(TItemRange Kept)
{
    QSet<QString> Paths;
    for (int Index = Kept.First; Index < Kept.Last; ++Index)
        Paths.insert(FGSImageSlideItems[Index]->ImgURL);
    FCache.KeepThumbnailsOf(Paths);
}

// The visible items, then those after them, then those before them from
// the nearest on.
QList<TThumbnailRequest> TGSImageSlide::MissingThumbnails(TItemRange Kept, TItemRange Visible) const
{
    QList<TThumbnailRequest> Requests;
    for (int Index = Visible.First; Index < Visible.Last; ++Index)
        AddMissing(Index, Requests);
    for (int Index = Visible.Last; Index < Kept.Last; ++Index)
        AddMissing(Index, Requests);
    for (int Index = Visible.First - 1; Index >= Kept.First; --Index)
        AddMissing(Index, Requests);
    return Requests;
}

void TGSImageSlide::AddMissing(int Index, QList<TThumbnailRequest> &Requests) const
{
    const TGSImageSlideItem &Item = *FGSImageSlideItems[Index];
    if (Item.ThumbnailSize.isEmpty() || FFailed.contains(Index)
        || !FCache.Thumbnail(Item.File, Item.ThumbnailSize).isNull())
        return;
    Requests.append({ Index, Item.ImgURL, Item.ThumbnailSize });
}

// A thumbnail is kept only while it is still wanted: it did not leave the
// kept part while it was decoded, and its item still shows that file at
// that size.
bool TGSImageSlide::Wanted(const TThumbnailRequest &Request) const
{
    const TItemRange Kept = KeptItems();
    if (Request.Index < Kept.First || Request.Index >= Kept.Last)
        return false;
    const TGSImageSlideItem &Item = *FGSImageSlideItems[Request.Index];
    return Item.ImgURL == Request.Path && Item.ThumbnailSize == Request.Size;
}

void TGSImageSlide::ThumbnailDecoded(const TThumbnailRequest &Request, const TThumbnailResult &Result)
{
    FAwaited.remove(Request.Index);
    if (!Result.Image.isNull() && Wanted(Request)) {
        const TGSImageSlideItem &Item = *FGSImageSlideItems[Request.Index];
        FCache.StoreThumbnail(Item.File, Result.Image);
        UpdateItem(Item);
    }
    ReportProgress();
    if (Result.Error.isEmpty())
        return;
    FFailed.insert(Request.Index);
    // Shown once the strip's state is complete: the box runs its own loop.
    QMetaObject::invokeMethod(
        &FDecoder, [Error = Result.Error] { Dialogs().ShowError(Error); }, Qt::QueuedConnection);
}

void TGSImageSlide::ReportProgress()
{
    if (OnThumbnailProgress)
        OnThumbnailProgress(FRequested - int(FAwaited.size()), FRequested);
}
