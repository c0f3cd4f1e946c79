#pragma once

#include "rect.h"

#include <QSize>
#include <QString>

// One map folder of the map catalogue: its name, the paths of its fixed
// files and the size of its background picture. Read-only after creation.
class TMap
{
public:
    // Reads only the header of "background.jpg" (found whatever its letter
    // case) for its size. A missing background is no error (BGRect stays
    // empty); one that may not be read throws EKivoError saying so, one that
    // cannot be decoded throws EKivoError with the decoder's message.
    explicit TMap(const QString &MapFolderPath);

    const QString &MapFolderPath() const { return FMapFolderPath; }
    const QString &MapName() const { return FMapName; }
    const QString &BackgroundImageFileNamePath() const { return FBackgroundImageFileNamePath; }
    // (0, 0, width, height) of the background in pixels; (0, 0, 0, 0) without one.
    const TRect &BGRect() const { return FBGRect; }
    const QString &RTFNoticeFileNamePath() const { return FRTFNoticeFileNamePath; }
    const QString &PicturePath() const { return FPicturePath; }

    // The paths of the map folder's other fixed entries. A copy made on
    // Windows may spell them in another letter case ("Layers", "MapNotes.txt"):
    // each is found whatever its case and keeps its name on disk, and is
    // looked up on every call, so an entry created later is found as well.
    QString LayersPath() const { return EntryPath(QStringLiteral("layers")); }
    QString MainLayerGroupPath() const { return EntryPath(QStringLiteral("MainLayerGroup")); }
    QString MapNotesFileNamePath() const { return EntryPath(QStringLiteral("mapnotes.txt")); }
    QString LogoFileNamePath() const { return EntryPath(QStringLiteral("logo.jpg")); }
    QString GlobalPicsPath() const { return EntryPath(QStringLiteral("globalpics")); }

private:
    QString EntryPath(const QString &Name) const;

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
