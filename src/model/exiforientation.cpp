/*
 * Finds the orientation number in an Exif payload and applies such numbers to sizes and images.
 * Payloads without a valid entry yield 1, which changes nothing. OrientedSize and the Turns table
 * must agree that 5 to 8 swap width and height.
 */
#include "exiforientation.h"

#include <QTransform>
#include <QtEndian>

namespace {

constexpr quint16 OrientationTag = 0x0112;
constexpr quint16 ShortType = 3;

// An unsigned number of Bytes bytes at Offset of Tiff in its byte order;
// -1 when it lies outside.
qint64 TiffNumber(const QByteArray &Tiff, qint64 Offset, int Bytes)
{
    // The 64-bit sum cannot overflow for offsets read from 32-bit fields.
    if (Offset < 0 || Offset + Bytes > Tiff.size())
        return -1;
    const uchar *At = reinterpret_cast<const uchar *>(Tiff.constData()) + Offset;
    const bool Motorola = Tiff.startsWith("MM");
    if (Bytes == 2)
        return Motorola ? qFromBigEndian<quint16>(At) : qFromLittleEndian<quint16>(At);
    return Motorola ? qFromBigEndian<quint32>(At) : qFromLittleEndian<quint32>(At);
}

// The orientation entry of the first directory of Tiff; 1 without one.
int OrientationOfTiff(const QByteArray &Tiff)
{
    if ((!Tiff.startsWith("MM") && !Tiff.startsWith("II")) || TiffNumber(Tiff, 2, 2) != 42)
        return 1;
    const qint64 Directory = TiffNumber(Tiff, 4, 4);
    // A directory outside the data gives a count of -1, so the loop is skipped.
    const qint64 Count = TiffNumber(Tiff, Directory, 2);
    for (qint64 I = 0; I < Count; ++I) {
        // Entries of 12 bytes follow a 2-byte count: with the directory at 8, they start at 10, 22
        // and so on.
        const qint64 Entry = Directory + 2 + 12 * I;
        if (TiffNumber(Tiff, Entry, 2) != OrientationTag)
            continue;
        // A short fills the first two bytes of the value field in either byte order.
        const qint64 Value = TiffNumber(Tiff, Entry + 8, 2);
        return TiffNumber(Tiff, Entry + 2, 2) == ShortType && Value >= 1 && Value <= 8 ? int(Value) : 1;
    }
    return 1;
}

struct TTurn
{
    bool MirrorHorizontally;
    bool MirrorVertically;
    int ClockwiseDegrees;
};

// Index: orientation - 1. Mirroring comes first, then the turn.
constexpr TTurn Turns[8] = { { false, false, 0 }, { true, false, 0 }, { false, false, 180 }, { false, true, 0 },
    { false, true, 90 }, { false, false, 90 }, { true, false, 90 }, { false, false, 270 } };

} // namespace

int ExifOrientation(const QByteArray &App1Payload)
{
    // The explicit length keeps the two zero bytes, at which a plain string would end.
    static const QByteArray ExifStart("Exif\0\0", 6);
    if (!App1Payload.startsWith(ExifStart))
        return 1;
    return OrientationOfTiff(App1Payload.mid(ExifStart.size()));
}

QSize OrientedSize(QSize Stored, int Orientation)
{
    return Orientation >= 5 && Orientation <= 8 ? Stored.transposed() : Stored;
}

QImage OrientedImage(const QImage &Stored, int Orientation)
{
    if (Orientation < 2 || Orientation > 8)
        return Stored;
    // Orientation 6 takes Turns[5]: no mirroring, then 90 degrees clockwise. The range check above
    // keeps the index within the table.
    const TTurn &Turn = Turns[Orientation - 1];
    QImage Image = Stored.mirrored(Turn.MirrorHorizontally, Turn.MirrorVertically);
    return Turn.ClockwiseDegrees ? Image.transformed(QTransform().rotate(Turn.ClockwiseDegrees)) : Image;
}
