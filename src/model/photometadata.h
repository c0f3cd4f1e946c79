#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

// The metadata of a photo (EXIF, IPTC, XMP and its colour profile), taken
// from its file to go into a new JPEG of the photo, so that the date, the
// camera and the position outlive a re-encode. Damaged metadata never stops
// the photo: what cannot be read or put in is left out, and the problem
// tells what.
class TPhotoMetadata
{
public:
    // The metadata of the picture file FileNamePath, read at once (so that
    // the file may be overwritten afterwards); none for an empty path.
    static TPhotoMetadata Read(const QString &FileNamePath);

    // Nothing to carry over.
    bool Empty() const;
    // What reading left out, in words; empty when everything was read.
    const QString &Problem() const { return FProblem; }

    // Jpeg, a complete JPEG file of Picture seen upright, with this metadata
    // in its header. What described the old pixels follows the new ones: the
    // orientation becomes normal (1), the pixel size is Picture's, an EXIF
    // thumbnail is made anew from Picture, and the colour profile is put in
    // only when Jpeg carries none. Jpeg unchanged when there is nothing to
    // put in, or when it cannot be put in; Problem then tells why, unless
    // it tells of an earlier problem already.
    QByteArray WrittenInto(const QByteArray &Jpeg, const QImage &Picture, QString &Problem) const;

private:
    struct TData;
    std::shared_ptr<const TData> F;
    QString FProblem;
};
