#pragma once

#include "thumbnailcache.h"
#include "thumbnaildecoder.h"
#include "thumbnaillayout.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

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
// the rectangles (and the hit test) are final at once; the pictures are then
// decoded at the reduced size on worker threads and painted as they arrive.
// Thumbnails of unchanged files (same path, size and modification time) are
// kept and reused by the next DrawItems. The strip owns its items; the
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
    // Blocks until every thumbnail of the last DrawItems is painted.
    void WaitForThumbnails();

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
    // Told how many thumbnails of the last DrawItems are painted.
    TOnThumbnailProgress OnThumbnailProgress;

private:
    void ClearControl();
    QStringList LayOutItems();
    void LayOutItem(TGSImageSlideItem &Item, QSize Control, QStringList &Errors);
    void GrowControl();
    void PaintItems();
    void PaintItem(const TGSImageSlideItem &Item, const QImage &Thumbnail);
    void ThumbnailDecoded(int Index, const TThumbnailResult &Result);
    void ReportProgress();

    TGSImageSlideImage *FImage;
    TAusrichtung FAusrichtung;
    int FEndOfSlideImage = 0;
    std::vector<std::unique_ptr<TGSImageSlideItem>> FGSImageSlideItems;
    QString FTitle;
    QString FPicturePath;

    TThumbnailCache FCache;
    std::vector<TGSImageSlideItem *> FDecoding; // the items of the decoder's list, by its index
    int FDecoded = 0;
    TThumbnailDecoder FDecoder;
};

// Fills ImageSlide: sets its title, empties it, adds every existing file of
// APicturePathNameList in order, sorts descending by file name, draws, then
// runs its DoOnShowPicturesInImageSlide. Without a strip it shows "Bilder
// konnte nicht angezeigt werden. ImageSlide existiert nicht!" and returns
// false.
bool ShowPicturesInImageSlide(
    TGSImageSlide *ImageSlide, const QStringList &APicturePathNameList, const QString &ATitle);
