/*
 * Button pictures are rendered from SVG resources at the list's size on each request, without a
 * cache, while the two shared lists are created on first use.
 */
#include "imagelists.h"

#include "resourcepictures.h"

#include "model/picturereader.h"

#include <QFile>

// The pictures live in the program resources as ":/kivo/icons/<size>/<index>.svg".
QPixmap TImageList::Picture(int Index) const
{
    // This comes before the lookup because the path points into those resources.
    InitKivoResources();
    const QString Path = QStringLiteral(":/kivo/icons/%1/%2.svg").arg(FSize).arg(Index);
    if (!QFile::exists(Path))
        return {};
    return QPixmap::fromImage(ReadPicture(Path, TPictureKind::MapPicture, QSize(FSize, FSize)).Image);
}

const TImageList &ImageList_16()
{
    static const TImageList List(16);
    return List;
}

const TImageList &ImageList_32()
{
    static const TImageList List(32);
    return List;
}
