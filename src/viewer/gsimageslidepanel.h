#pragma once

#include "gsimageslide.h"

#include <QWidget>

#include <functional>

class QProgressBar;
class QScrollArea;
class QToolButton;
class TGSImageSlideImage;
class TPictureGroup;

// The thumbnail strip with its controls, as the map view places it on its
// "Spot-Pics" tab: a bar with "Open Picture Folder" and the refresh button
// (both hidden until the strip is filled), a progress bar while thumbnails
// are being made, and the vertical strip in a scroll box. The strip follows
// the scroll box's width and is drawn again when that width changes; it
// keeps only the thumbnails near the part the scroll box shows.
//
// A left click on a thumbnail runs DoOpenPictureViewer with the paths of all
// thumbnails in strip order and the index of the one clicked; a click beside
// the thumbnails shows "Bild nicht gefunden!".
class TGSImageSlidePanel : public QWidget
{
public:
    using TDoOpenPictureViewer = std::function<void(const QStringList &Files, int Index)>;

    explicit TGSImageSlidePanel(QWidget *Parent = nullptr);

    TGSImageSlide &GSImageSlide() { return FGSImageSlide; }
    TGSImageSlideImage *Image_Smalls() const { return FImage_Smalls; }
    QWidget *Panel_PicGroupTop() const { return FPanel_PicGroupTop; }
    QToolButton *SpeedButton_OpenFolderPG() const { return FSpeedButton_OpenFolderPG; }
    QToolButton *SpeedButton_Refresh() const { return FSpeedButton_Refresh; }
    QProgressBar *ProgressBar_Thumbnails() const { return FProgressBar_Thumbnails; }

    // Empties the strip and hides the two buttons.
    void Reset();
    // Shows the pictures of APictureGroup; its folder becomes the one "Open
    // Picture Folder" opens while it exists.
    void WatchPictureGroup(const TPictureGroup &APictureGroup);

    void SpeedButton_OpenFolderPGClick();
    void SpeedButton_RefreshClick();
    void Image_SmallsMouseDown(Qt::MouseButton Button, int X, int Y);

    // Run after the strip was filled and its buttons are shown.
    std::function<void()> DoOnShowPicturesInImageSlide;
    TDoOpenPictureViewer DoOpenPictureViewer;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QWidget *CreateTopBar();
    void CreateScrollBox();
    void PicturesShown();
    void ShowProgress(int Done, int Total);
    void TellVisiblePart();
    void FitStripWidth();

    QWidget *FPanel_PicGroupTop = nullptr;
    QToolButton *FSpeedButton_OpenFolderPG = nullptr;
    QToolButton *FSpeedButton_Refresh = nullptr;
    QProgressBar *FProgressBar_Thumbnails = nullptr;
    QScrollArea *FScrollBox_Smalls = nullptr;
    TGSImageSlideImage *FImage_Smalls = nullptr;
    TGSImageSlide FGSImageSlide;
};
