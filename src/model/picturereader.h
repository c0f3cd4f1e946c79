#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Reading pictures from disk, the same way wherever the program shows or
// measures them.

// Photos are turned upright by their EXIF orientation; map pictures
// (backgrounds, PNG layers, symbols) are read as stored.
enum class TPictureKind { Photo, MapPicture };

// A decoded picture, or why it could not be decoded (naming the file).
struct TPicture
{
    QImage Image;
    QString Error;
    bool Ok() const { return Error.isEmpty(); }
};

// Decodes FileNamePath. With a valid ScaledSize the decoder scales while
// decoding (JPEG in the DCT domain), to that size as shown.
TPicture ReadPicture(const QString &FileNamePath, TPictureKind Kind, QSize ScaledSize = QSize());
