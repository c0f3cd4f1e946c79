#include "map.h"

#include "fileaccess.h"
#include "fileutils.h"
#include "kivoerror.h"

#include <QFileInfo>
#include <QImageReader>

QSize PictureSizeFromHeader(const QString &FileNamePath)
{
    QImageReader Reader(FileNamePath);
    Reader.setDecideFormatFromContent(true);
    const QSize Size = Reader.size();
    if (!Size.isValid() || Size.isEmpty())
        throw EKivoError(QStringLiteral("Cannot read the picture \"%1\": %2").arg(FileNamePath, Reader.errorString()));
    return Size;
}

TMap::TMap(const QString &MapFolderPath)
    : FMapFolderPath(MapFolderPath)
    , FMapName(LastPathComponent(MapFolderPath))
    , FBackgroundImageFileNamePath(EntryPath(QStringLiteral("background.jpg")))
    , FRTFNoticeFileNamePath(EntryPath(QStringLiteral("notice.rtf")))
    , FPicturePath(EntryPath(QStringLiteral("pictures")))
{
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
