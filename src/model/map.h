#pragma once

#include "rect.h"

#include <QSize>
#include <QString>

// One map folder of the map catalogue: its name, the paths of its fixed
// files and the size of its background picture. Read-only after creation.
class TMap
{
public:
    // Reads only the header of "background.jpg" for its size. A missing
    // background is no error (BGRect stays empty); one that cannot be read
    // throws EKivoError with the decoder's message.
    explicit TMap(const QString &MapFolderPath);

    const QString &MapFolderPath() const { return FMapFolderPath; }
    const QString &MapName() const { return FMapName; }
    const QString &BackgroundImageFileNamePath() const { return FBackgroundImageFileNamePath; }
    // (0, 0, width, height) of the background in pixels; (0, 0, 0, 0) without one.
    const TRect &BGRect() const { return FBGRect; }
    const QString &RTFNoticeFileNamePath() const { return FRTFNoticeFileNamePath; }
    const QString &PicturePath() const { return FPicturePath; }

private:
    QString FMapFolderPath;
    QString FMapName;
    QString FBackgroundImageFileNamePath;
    TRect FBGRect;
    QString FRTFNoticeFileNamePath;
    QString FPicturePath;
};

// The size of a picture read from its file header, without decoding the
// pixels; the format is decided by content. Throws EKivoError with the
// decoder's message when the header cannot be read.
QSize PictureSizeFromHeader(const QString &FileNamePath);
