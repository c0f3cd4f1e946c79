/*
 * Keeps the strip's list of items and finds the one under a point. Adding and sorting touch only
 * the list, while the rectangles that the hit test reads are set by DrawItems, so a new list is
 * reset, filled, sorted and then drawn. The control paints through a callback into the strip, and
 * decoded thumbnails come back through the decoder's callback.
 */
#include "gsimageslide.h"

#include "gsimageslideimage.h"
#include "model/dialogseam.h"

#include <QFileInfo>

#include <algorithm>

TGSImageSlide::TGSImageSlide(TGSImageSlideImage *AImage, TAusrichtung Ausrichtung)
    : FImage(AImage)
    , FAusrichtung(Ausrichtung)
    , FDecoder([this](const TThumbnailRequest &Request, const TThumbnailResult &Result) {
        ThumbnailDecoded(Request, Result);
    })
{
    FImage->OnPaint = [this](QPainter &Painter, const QRect &Part) { Paint(Painter, Part); };
}

TGSImageSlide::~TGSImageSlide()
{
    // The control outlives the strip, and its callback holds this strip's address.
    FImage->OnPaint = nullptr;
}

void TGSImageSlide::Reset()
{
    FDecoder.Cancel();
    // Failures are kept by item index, so they mean nothing once the list is emptied.
    FFailed.clear();
    FGSImageSlideItems.clear();
    ClearControl();
    FollowVisiblePart();
}

bool TGSImageSlide::AddGSImageSlideItem(const QString &ImgUrl, void *AObject)
{
    const QFileInfo Info(ImgUrl);
    if (!Info.isFile())
        return false;
    auto Item = std::make_unique<TGSImageSlideItem>();
    Item->Filename = Info.fileName();
    Item->ImgURL = ImgUrl;
    Item->AObject = AObject;
    FGSImageSlideItems.push_back(std::move(Item));
    return true;
}

// Names compare by character code, not by number: descending puts IMG_2.jpg before IMG_10.jpg.
// Equal names from different folders keep their previous order in both directions.
void TGSImageSlide::Sort(bool DSC)
{
    std::stable_sort(FGSImageSlideItems.begin(), FGSImageSlideItems.end(), [DSC](const auto &A, const auto &B) {
        const int Order = QString::compare(A->Filename, B->Filename, Qt::CaseSensitive);
        return DSC ? Order > 0 : Order < 0;
    });
}

int TGSImageSlide::GetGSImageSlideItemIndex(int X, int Y) const
{
    for (int Index = 0; Index < Count(); ++Index) {
        const TGSImageSlideItem &Item = *FGSImageSlideItems[Index];
        // Edges count as outside: left 0 and right 100 match X from 1 to 99, and an item not laid
        // out yet, all zeros, matches nothing.
        if (Item.PosLeft < X && X < Item.PosRight && Item.PosTop < Y && Y < Item.PosBottom)
            return Index;
    }
    return -1;
}

TGSImageSlideItem *TGSImageSlide::GetItem(int ItemIndex) const
{
    if (ItemIndex < 0 || ItemIndex >= Count()) {
        Dialogs().ShowMessage(QStringLiteral("Item '%1' ausserhalb Range!").arg(ItemIndex));
        return nullptr;
    }
    // The pointer survives Sort, which moves only the owning pointers, but not Reset, which
    // destroys the items.
    return FGSImageSlideItems[ItemIndex].get();
}

QStringList TGSImageSlide::ImgURLs() const
{
    QStringList Paths;
    for (const auto &Item : FGSImageSlideItems)
        Paths.append(Item->ImgURL);
    return Paths;
}

bool ShowPicturesInImageSlide(TGSImageSlide *ImageSlide, const QStringList &APicturePathNameList, const QString &ATitle)
{
    if (!ImageSlide) {
        Dialogs().ShowMessage(QStringLiteral("Bilder konnte nicht angezeigt werden. ImageSlide existiert nicht!"));
        return false;
    }
    ImageSlide->SetTitle(ATitle);
    ImageSlide->Reset();
    for (const QString &Path : APicturePathNameList)
        ImageSlide->AddGSImageSlideItem(Path);
    ImageSlide->Sort(true);
    ImageSlide->DrawItems();
    if (ImageSlide->DoOnShowPicturesInImageSlide)
        ImageSlide->DoOnShowPicturesInImageSlide();
    return true;
}
