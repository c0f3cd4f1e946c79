#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QImageReader;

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

// The size of a picture as shown, or why it cannot be shown (naming the file).
struct TPictureSize
{
    QSize Size;
    QString Error;
    bool Ok() const { return Error.isEmpty(); }
};

// The size of the picture at FileNamePath as shown, from its header alone:
// JPEG and PNG headers are read from the file stream in constant memory,
// other formats through the image reader. Fails when the file cannot be
// opened, its header is damaged, or the picture is too large for the
// machine's memory.
TPictureSize PictureSize(const QString &FileNamePath, TPictureKind Kind);

// Decodes FileNamePath after checking its header as PictureSize does, so a
// picture too large for memory is refused before decoding. With a valid
// ScaledSize the decoder scales while decoding (JPEG in the DCT domain), to
// that size as shown.
TPicture ReadPicture(const QString &FileNamePath, TPictureKind Kind, QSize ScaledSize = QSize());

// Sets Reader up for a map picture read by the caller itself: the
// allocation limit for the machine's memory and no automatic turn.
void PreparePictureReader(QImageReader &Reader);
