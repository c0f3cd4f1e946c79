/*
 * Resolves a map folder's fixed paths and takes the background rectangle from the picture's
 * header, so a 800 by 600 picture gives (0, 0, 800, 600).
 */
#include "map.h"

#include "fileaccess.h"
#include "fileutils.h"
#include "kivoerror.h"
#include "picturereader.h"

#include <QFileInfo>

QSize PictureSizeFromHeader(const QString &FileNamePath)
{
    const TPictureSize Size = PictureSize(FileNamePath, TPictureKind::MapPicture);
    if (!Size.Ok())
        throw EKivoError(Size.Error);
    return Size.Size;
}

// EntryPath reads FMapFolderPath, so that member must stay declared before the paths: members are
// initialised in declaration order, whatever the order here.
TMap::TMap(const QString &MapFolderPath)
    : FMapFolderPath(MapFolderPath)
    , FMapName(LastPathComponent(MapFolderPath))
    , FBackgroundImageFileNamePath(EntryPath(QStringLiteral("background.jpg")))
    , FRTFNoticeFileNamePath(EntryPath(QStringLiteral("notice.rtf")))
    , FPicturePath(EntryPath(QStringLiteral("pictures")))
{
    // Checked before the existence test, so that an access problem throws instead of passing for a
    // missing background.
    const QString Problem = ReadProblemText(FBackgroundImageFileNamePath, TEntryKind::File, {});
    if (!Problem.isEmpty())
        throw EKivoError(Problem);
    if (QFileInfo::exists(FBackgroundImageFileNamePath)) {
        const QSize Size = PictureSizeFromHeader(FBackgroundImageFileNamePath);
        FBGRect = TRect { 0, 0, Size.width(), Size.height() };
    }
}

QString TMap::EntryPath(const QString &Name) const
{
    return FindEntryIgnoringCase(FMapFolderPath, Name);
}
