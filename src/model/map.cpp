#include "map.h"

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

TMap::TMap(const QString &MapFolderPath)
    : FMapFolderPath(MapFolderPath)
    , FMapName(LastPathComponent(MapFolderPath))
    , FBackgroundImageFileNamePath(MapFolderPath + QStringLiteral("/background.jpg"))
    , FRTFNoticeFileNamePath(MapFolderPath + QStringLiteral("/notice.rtf"))
    , FPicturePath(MapFolderPath + QStringLiteral("/pictures"))
{
    if (QFileInfo::exists(FBackgroundImageFileNamePath)) {
        const QSize Size = PictureSizeFromHeader(FBackgroundImageFileNamePath);
        FBGRect = TRect { 0, 0, Size.width(), Size.height() };
    }
}
