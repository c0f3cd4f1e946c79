#include "picturereader.h"

#include <QImageReader>

TPicture ReadPicture(const QString &FileNamePath, TPictureKind Kind, QSize ScaledSize)
{
    QImageReader Reader(FileNamePath);
    Reader.setDecideFormatFromContent(true);
    Reader.setAutoTransform(Kind == TPictureKind::Photo);
    if (ScaledSize.isValid())
        Reader.setScaledSize(ScaledSize);
    TPicture Picture;
    Picture.Image = Reader.read();
    if (Picture.Image.isNull())
        Picture.Error = QStringLiteral("Cannot read the picture \"%1\": %2").arg(FileNamePath, Reader.errorString());
    return Picture;
}
