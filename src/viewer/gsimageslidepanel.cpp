/*
 * Connects the scroll box, the buttons and the progress bar to the strip. Scrolling and resizing
 * reach the strip through TellVisiblePart, which makes it drop and request thumbnails; progress
 * comes back through ShowProgress, and a finished fill through PicturesShown. A changed viewport
 * width goes through FitStripWidth and lays out all items again. Clicks on the picture control are
 * turned into an item index before they reach DoOpenPictureViewer.
 */
#include "gsimageslidepanel.h"

#include "gsimageslideimage.h"
#include "model/dialogseam.h"
#include "model/openinshell.h"
#include "model/xyspot.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// The strip's constructor takes FImage_Smalls, so that member must stay declared before
// FGSImageSlide: members are initialised in declaration order.
TGSImageSlidePanel::TGSImageSlidePanel(QWidget *Parent)
    : QWidget(Parent)
    , FImage_Smalls(new TGSImageSlideImage(this))
    , FGSImageSlide(FImage_Smalls, TAusrichtung::vertical)
{
    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(CreateTopBar());
    FProgressBar_Thumbnails = new QProgressBar(this);
    FProgressBar_Thumbnails->setObjectName(QStringLiteral("ProgressBar_Thumbnails"));
    FProgressBar_Thumbnails->hide();
    Layout->addWidget(FProgressBar_Thumbnails);
    CreateScrollBox();
    Layout->addWidget(FScrollBox_Smalls, 1);
    FImage_Smalls->OnMouseDown = [this](Qt::MouseButton Button, int X, int Y) { Image_SmallsMouseDown(Button, X, Y); };
    FGSImageSlide.DoOnShowPicturesInImageSlide = [this] { PicturesShown(); };
    FGSImageSlide.OnThumbnailProgress = [this](int Done, int Total) { ShowProgress(Done, Total); };
}

QWidget *TGSImageSlidePanel::CreateTopBar()
{
    FPanel_PicGroupTop = new QWidget(this);
    FPanel_PicGroupTop->setObjectName(QStringLiteral("Panel_PicGroupTop"));
    auto *Layout = new QHBoxLayout(FPanel_PicGroupTop);
    Layout->setContentsMargins(2, 2, 2, 2);
    FSpeedButton_OpenFolderPG = new QToolButton(FPanel_PicGroupTop);
    FSpeedButton_OpenFolderPG->setObjectName(QStringLiteral("SpeedButton_OpenFolderPG"));
    FSpeedButton_OpenFolderPG->setText(QStringLiteral("Open Picture Folder"));
    FSpeedButton_Refresh = new QToolButton(FPanel_PicGroupTop);
    FSpeedButton_Refresh->setObjectName(QStringLiteral("SpeedButton_Refresh"));
    FSpeedButton_Refresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    for (QToolButton *Button : { FSpeedButton_OpenFolderPG, FSpeedButton_Refresh }) {
        Button->hide();
        Layout->addWidget(Button);
    }
    Layout->addStretch(1);
    connect(FSpeedButton_OpenFolderPG, &QToolButton::clicked, this, &TGSImageSlidePanel::SpeedButton_OpenFolderPGClick);
    connect(FSpeedButton_Refresh, &QToolButton::clicked, this, &TGSImageSlidePanel::SpeedButton_RefreshClick);
    return FPanel_PicGroupTop;
}

// The vertical scroll bar is always there, so that the strip's width does
// not change when the thumbnails outgrow the box.
void TGSImageSlidePanel::CreateScrollBox()
{
    FScrollBox_Smalls = new QScrollArea(this);
    FScrollBox_Smalls->setObjectName(QStringLiteral("ScrollBox_Smalls"));
    FScrollBox_Smalls->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FScrollBox_Smalls->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The strip sizes its control itself through SetPictureSize; a resizable widget would be
    // stretched to the viewport by the scroll area.
    FScrollBox_Smalls->setWidgetResizable(false);
    FImage_Smalls->setObjectName(QStringLiteral("Image_Smalls"));
    FScrollBox_Smalls->setWidget(FImage_Smalls);
    // The viewport is watched rather than the panel, because its size is what remains for the
    // strip beside the scroll bar.
    FScrollBox_Smalls->viewport()->installEventFilter(this);
    connect(
        FScrollBox_Smalls->verticalScrollBar(), &QScrollBar::valueChanged, this, &TGSImageSlidePanel::TellVisiblePart);
    TellVisiblePart();
}

void TGSImageSlidePanel::Reset()
{
    FSpeedButton_OpenFolderPG->hide();
    FSpeedButton_Refresh->hide();
    FGSImageSlide.Reset();
}

void TGSImageSlidePanel::WatchPictureGroup(const TPictureGroup &APictureGroup)
{
    // Only an existing directory becomes the picture path; the pictures are shown either way.
    if (QDir(APictureGroup.FileOrDirNamePath()).exists())
        FGSImageSlide.SetPicturePath(APictureGroup.FileOrDirNamePath());
    ShowPicturesInImageSlide(&FGSImageSlide, APictureGroup.PicList(), APictureGroup.FileOrDirNamePath());
}

void TGSImageSlidePanel::SpeedButton_OpenFolderPGClick()
{
    if (!FGSImageSlide.PicturePath().isEmpty())
        OpenInShell(FGSImageSlide.PicturePath());
}

void TGSImageSlidePanel::SpeedButton_RefreshClick()
{
    // DrawItems reads each file's size and time again, so a picture changed on disk no longer
    // matches its cached thumbnail.
    FGSImageSlide.DrawItems();
}

void TGSImageSlidePanel::Image_SmallsMouseDown(Qt::MouseButton Button, int X, int Y)
{
    // The index counts in the same order as ImgURLs, so both can go to the viewer together; -1
    // means that no thumbnail lies at the point.
    const int Index = FGSImageSlide.GetGSImageSlideItemIndex(X, Y);
    if (Index == -1)
        Dialogs().ShowMessage(QStringLiteral("Bild nicht gefunden!"));
    else if (Button == Qt::LeftButton && DoOpenPictureViewer)
        DoOpenPictureViewer(FGSImageSlide.ImgURLs(), Index);
}

bool TGSImageSlidePanel::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FScrollBox_Smalls->viewport() && Event->type() == QEvent::Resize) {
        // The new height goes first, so that a redraw by FitStripWidth already requests thumbnails
        // for the part now visible.
        TellVisiblePart();
        FitStripWidth();
    }
    return QWidget::eventFilter(Watched, Event);
}

void TGSImageSlidePanel::PicturesShown()
{
    FPanel_PicGroupTop->setToolTip(FGSImageSlide.Title());
    FSpeedButton_OpenFolderPG->show();
    FSpeedButton_Refresh->show();
    if (DoOnShowPicturesInImageSlide)
        DoOnShowPicturesInImageSlide();
}

void TGSImageSlidePanel::ShowProgress(int Done, int Total)
{
    // The range comes before the value, as QProgressBar ignores a value outside it: going from 5
    // to 12 thumbnails, a value of 8 would be lost if set first.
    FProgressBar_Thumbnails->setRange(0, Total);
    FProgressBar_Thumbnails->setValue(Done);
    // With nothing to make, 0 < 0 hides the bar, which would otherwise show a busy state for the
    // range 0 to 0.
    FProgressBar_Thumbnails->setVisible(Done < Total);
}

// The strip keeps the thumbnails near the part the scroll box shows.
void TGSImageSlidePanel::TellVisiblePart()
{
    FGSImageSlide.SetVisiblePart(
        FScrollBox_Smalls->verticalScrollBar()->value(), FScrollBox_Smalls->viewport()->height());
}

// The strip fills the scroll box's width; a new width draws it again.
void TGSImageSlidePanel::FitStripWidth()
{
    const int Width = FScrollBox_Smalls->viewport()->width();
    // A change of height alone needs no new layout.
    if (Width == FImage_Smalls->width())
        return;
    FImage_Smalls->SetPictureSize(QSize(Width, FImage_Smalls->height()));
    if (FGSImageSlide.Count() > 0)
        FGSImageSlide.DrawItems();
}
