/*
 * Shows one symbol picture and answers a click on it. Click starts a timer, and the panel is red
 * for as long as that timer runs; it also asks the area to repaint the tile and passes the picture
 * to the callback. Two ticks later the flash ends with another repaint.
 */
#include "frame_piclibimage.h"

#include "piclibfilter.h"

#include "model/picturereader.h"

#include <QWidget>

TFrame_PicLibImage::TFrame_PicLibImage(QWidget *Area, int PicLibImagesIndex, TDoSelectPic DoSelectPic, bool SaveAsLast)
    : PicLibImagesIndex(PicLibImagesIndex)
    , DoSelectPic(std::move(DoSelectPic))
    , SaveAsLast(SaveAsLast)
    , FArea(Area)
{
    FTimer.setInterval(100);
    connect(&FTimer, &QTimer::timeout, this, &TFrame_PicLibImage::TimerTick);
}

void TFrame_PicLibImage::LoadPNGImage(const QString &PathFileName)
{
    // FPictureLoaded is set after a failed read too, so a bad file is not read again on each
    // search.
    if (FPictureLoaded && PathFileName == FPathFileName)
        return;
    FPathFileName = PathFileName;
    const TPicture Read = ReadPicture(PathFileName, TPictureKind::MapPicture);
    FPicture = Read.Ok() ? Read.Image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : QImage();
    FPictureLoaded = true;
}

void TFrame_PicLibImage::Click()
{
    // A click during a flash resets counter and interval, so the flash lasts about 200 ms from the
    // latest click.
    FCounter = 1;
    FTimer.start();
    Repaint();
    if (DoSelectPic)
        DoSelectPic(FPicture.convertToFormat(QImage::Format_ARGB32), FPathFileName, SaveAsLast);
}

QColor TFrame_PicLibImage::PanelColor() const
{
    return Flashing() ? QColor(Qt::red) : FArea->palette().color(QPalette::Button);
}

// The flash lasts two ticks: the first counts down, the second ends it.
void TFrame_PicLibImage::TimerTick()
{
    if (FCounter == 0) {
        FTimer.stop();
        Repaint();
    }
    --FCounter;
}

void TFrame_PicLibImage::Repaint() const
{
    if (Shown)
        FArea->update(QRect(Pos, QSize(TPicLibLayout::TileWidth, TPicLibLayout::TileHeight)));
}
