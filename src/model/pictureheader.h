#pragma once

#include <QSize>
#include <QString>

class QIODevice;

// What the first bytes of a JPEG or PNG file say about the picture, read
// from the file stream itself in constant memory: segments that do not
// describe the picture (comments, thumbnails, colour profiles) are skipped,
// never held.
struct TPictureHeader
{
    enum class TFormat { Unknown, JPEG, PNG };

    TFormat Format = TFormat::Unknown;
    QSize Size; // as stored, before any orientation
    int Orientation = 1; // EXIF orientation 1..8 (JPEG only); 1 is upright
    QString Problem; // why a JPEG or PNG header is unusable; empty when it is fine
    bool NoPixels = false; // the header gives a width or a height of 0 (a Problem too)
};

// Reads the header at the current position of Device. Format stays Unknown
// (and Problem empty) for a file that is neither JPEG nor PNG. Of a PNG on
// a device of known size, the length of every chunk is checked too: one
// that runs past the end of the file is a Problem.
TPictureHeader ReadPictureHeader(QIODevice &Device);
