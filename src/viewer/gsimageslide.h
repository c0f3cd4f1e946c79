#pragma once

#include "thumbnailcache.h"
#include "thumbnaildecoder.h"
#include "thumbnaillayout.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TGSImageSlideImage;

// One thumbnail of the strip. The rectangle is in the control's pixels,
// right and bottom exclusive, and is set by DrawItems.
struct TGSImageSlideItem
{
    QString Filename; // the file name part of ImgURL
    QString ImgURL; // the full path of the JPEG
    int PosTop = 0;
    int PosBottom = 0;
    int PosLeft = 0;
    int PosRight = 0;
    void *AObject = nullptr; // carried for the caller, not owned

    // The version of the file that DrawItems laid out, and the size of the
    // thumbnail it asked for.
    TThumbnailFile File;
    QSize ThumbnailSize;
};

// The thumbnail strip: a list of JPEG pictures laid out as scaled thumbnails,
// one after the other, on a picture control, with the file name on each and a
// white separator between them; it tells which thumbnail lies under a point.
//
// DrawItems lays every thumbnail out at once from the pictures' headers, so
// the rectangles (and the hit test) are final at once and cover the whole
// list. Only the thumbnails in and near the visible part (one visible length
// before it and one after it) are decoded, at the reduced size on worker
// threads, and kept; the control draws the others as the pending colour with
// their names, and a thumbnail that scrolls near the visible part is decoded
// again. Memory thus follows the visible part, not the number of pictures.
// Kept thumbnails of unchanged files (same path, size and modification
// time) are reused by the next DrawItems. The strip owns its items; the
// control is not owned and must outlive the strip.
class TGSImageSlide
{
public:
    using TDoOnShowPicturesInImageSlide = std::function<void()>;
    using TOnThumbnailProgress = std::function<void(int Done, int Total)>;

    TGSImageSlide(TGSImageSlideImage *AImage, TAusrichtung Ausrichtung);
    ~TGSImageSlide();

    TGSImageSlide(const TGSImageSlide &) = delete;
    TGSImageSlide &operator=(const TGSImageSlide &) = delete;

    // Empties the list and clears the control.
    void Reset();
    // Appends an item for ImgUrl when the file exists; false otherwise.
    bool AddGSImageSlideItem(const QString &ImgUrl, void *AObject = nullptr);
    // Sorts by Filename, character code by character code (case sensitive).
    void Sort(bool DSC);
    // Lays out and draws every item (reads the files anew; the control's
    // width or height may have changed). A picture that cannot be read keeps
    // an empty rectangle and its error is shown; the others are drawn.
    void DrawItems();
    // Blocks until every thumbnail asked for is decoded and shown.
    void WaitForThumbnails();
    // Tells the strip which part of it is on screen: Length pixels from From
    // along the strip. Until told, the strip counts all of it as visible.
    void SetVisiblePart(int From, int Length);
    // How many decoded thumbnails the strip keeps.
    int KeptThumbnails() const { return FCache.ThumbnailCount(); }

    // The first item whose rectangle strictly contains (X, Y), or -1.
    int GetGSImageSlideItemIndex(int X, int Y) const;
    // The item, or null after showing "Item 'Index' ausserhalb Range!".
    TGSImageSlideItem *GetItem(int ItemIndex) const;
    int Count() const { return int(FGSImageSlideItems.size()); }
    // The full paths of all items, in strip order.
    QStringList ImgURLs() const;

    TAusrichtung Ausrichtung() const { return FAusrichtung; }
    const QString &Title() const { return FTitle; }
    void SetTitle(const QString &Title) { FTitle = Title; }
    const QString &PicturePath() const { return FPicturePath; }
    void SetPicturePath(const QString &PicturePath) { FPicturePath = PicturePath; }

    // Run by ShowPicturesInImageSlide after the strip was filled.
    TDoOnShowPicturesInImageSlide DoOnShowPicturesInImageSlide;
    // Told how many of the thumbnails last asked for are shown.
    TOnThumbnailProgress OnThumbnailProgress;

private:
    // Items First to Last - 1.
    struct TItemRange
    {
        int First = 0;
        int Last = 0;
    };

    void ClearControl();
    QStringList LayOutItems();
    void LayOutItem(TGSImageSlideItem &Item, QSize Control, QStringList &Errors);
    void GrowControl();
    void Paint(QPainter &Painter, const QRect &Part) const;
    void PaintItem(QPainter &Painter, const TGSImageSlideItem &Item) const;
    void UpdateItem(const TGSImageSlideItem &Item);

    TItemRange ItemsAlong(qint64 From, qint64 To) const;
    TItemRange VisibleItems() const;
    TItemRange KeptItems() const;
    void FollowVisiblePart();
    void KeepThumbnailsOf(TItemRange Kept);
    QList<TThumbnailRequest> MissingThumbnails(TItemRange Kept, TItemRange Visible) const;
    void AddMissing(int Index, QList<TThumbnailRequest> &Requests) const;
    bool Wanted(const TThumbnailRequest &Request) const;
    void ThumbnailDecoded(const TThumbnailRequest &Request, const TThumbnailResult &Result);
    void ReportProgress();

    TGSImageSlideImage *FImage;
    TAusrichtung FAusrichtung;
    int FEndOfSlideImage = 0;
    std::vector<std::unique_ptr<TGSImageSlideItem>> FGSImageSlideItems;
    QString FTitle;
    QString FPicturePath;

    int FVisibleFrom = 0;
    int FVisibleLength = -1; // -1: never told, all of the strip is visible

    TThumbnailCache FCache;
    QSet<int> FFailed; // items whose decoding failed since the last DrawItems
    QSet<int> FAwaited; // items of the last request not shown yet
    int FRequested = 0; // the number of items of the last request
    TThumbnailDecoder FDecoder;
};

// Fills ImageSlide: sets its title, empties it, adds every existing file of
// APicturePathNameList in order, sorts descending by file name, draws, then
// runs its DoOnShowPicturesInImageSlide. Without a strip it shows "Bilder
// konnte nicht angezeigt werden. ImageSlide existiert nicht!" and returns
// false.
bool ShowPicturesInImageSlide(
    TGSImageSlide *ImageSlide, const QStringList &APicturePathNameList, const QString &ATitle);
