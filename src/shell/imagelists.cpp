#include "imagelists.h"

#include "resourcepictures.h"

#include <QFile>
#include <QImageReader>

// The pictures live in the program resources as ":/kivo/icons/<size>/<index>.svg".
QPixmap TImageList::Picture(int Index) const
{
    InitKivoResources();
    const QString Path = QStringLiteral(":/kivo/icons/%1/%2.svg").arg(FSize).arg(Index);
    if (!QFile::exists(Path))
        return {};
    QImageReader Reader(Path);
    Reader.setScaledSize(QSize(FSize, FSize));
    return QPixmap::fromImage(Reader.read());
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
