#include "picturefiles.h"

#include <QBuffer>
#include <QPainter>
#include <QTransform>
#include <QtEndian>

namespace {

QByteArray BigEndian16(quint16 Value)
{
    QByteArray Bytes(2, '\0');
    qToBigEndian(Value, Bytes.data());
    return Bytes;
}

QByteArray Number(quint32 Value, int Bytes, bool Motorola)
{
    QByteArray Result(Bytes, '\0');
    for (int I = 0; I < Bytes; ++I)
        Result[Motorola ? Bytes - 1 - I : I] = char((Value >> (8 * I)) & 0xFF);
    return Result;
}

quint32 Crc32(const QByteArray &Bytes)
{
    quint32 Crc = 0xFFFFFFFFu;
    for (const char Byte : Bytes) {
        Crc ^= uchar(Byte);
        for (int Bit = 0; Bit < 8; ++Bit)
            Crc = (Crc >> 1) ^ (0xEDB88320u & (0u - (Crc & 1u)));
    }
    return ~Crc;
}

} // namespace

const QRgb QuadrantColours[4] = { qRgb(220, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 220), qRgb(230, 230, 40) };

QByteArray JpegBytes(const QImage &Image)
{
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    if (!Image.save(&Buffer, "jpeg", 95))
        qFatal("cannot encode a JPEG");
    return Bytes;
}

QByteArray JpegSegment(uchar Marker, const QByteArray &Content)
{
    return QByteArray(1, char(0xFF)) + char(Marker) + BigEndian16(quint16(Content.size() + 2)) + Content;
}

QByteArray WithSegmentsAfterStart(const QByteArray &Jpeg, const QByteArray &Segments)
{
    return Jpeg.left(2) + Segments + Jpeg.mid(2);
}

// "Exif\0\0", the TIFF header, one directory of one SHORT entry, no next directory.
QByteArray ExifOrientationSegment(int Orientation, bool Motorola)
{
    QByteArray Tiff = QByteArray(Motorola ? "MM" : "II") + Number(42, 2, Motorola) + Number(8, 4, Motorola);
    Tiff += Number(1, 2, Motorola) + Number(0x0112, 2, Motorola) + Number(3, 2, Motorola) + Number(1, 4, Motorola);
    Tiff += Number(quint32(Orientation), 2, Motorola) + Number(0, 2, Motorola) + Number(0, 4, Motorola);
    return JpegSegment(0xE1, QByteArray("Exif\0\0", 6) + Tiff);
}

QByteArray CommentSegments(qint64 Total)
{
    const QByteArray One = JpegSegment(0xFE, QByteArray(65533, 'c'));
    QByteArray Segments;
    Segments.reserve(Total + One.size());
    while (Segments.size() < Total)
        Segments += One;
    return Segments;
}

QByteArray PngHeaderOnly(quint32 Width, quint32 Height)
{
    const QByteArray Chunk
        = QByteArray("IHDR") + Number(Width, 4, true) + Number(Height, 4, true) + QByteArray("\x08\x06\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Number(13, 4, true) + Chunk + Number(Crc32(Chunk), 4, true);
}

QImage Quadrants(QSize Size)
{
    QImage Image(Size, QImage::Format_RGB32);
    const int HalfWidth = Size.width() / 2;
    const int HalfHeight = Size.height() / 2;
    QPainter Painter(&Image);
    Painter.fillRect(0, 0, HalfWidth, HalfHeight, QColor(QuadrantColours[0]));
    Painter.fillRect(HalfWidth, 0, Size.width() - HalfWidth, HalfHeight, QColor(QuadrantColours[1]));
    Painter.fillRect(0, HalfHeight, HalfWidth, Size.height() - HalfHeight, QColor(QuadrantColours[2]));
    Painter.fillRect(
        HalfWidth, HalfHeight, Size.width() - HalfWidth, Size.height() - HalfHeight, QColor(QuadrantColours[3]));
    return Image;
}

// The inverse of each orientation's turn, spelt out independently of the
// program's own table: 2, 3, 4, 5 and 7 are their own inverses; 6 and 8
// undo each other.
QImage StoredForOrientation(const QImage &Upright, int Orientation)
{
    switch (Orientation) {
    case 2:
        return Upright.mirrored(true, false);
    case 3:
        return Upright.transformed(QTransform().rotate(180));
    case 4:
        return Upright.mirrored(false, true);
    case 5:
        return Upright.transformed(QTransform(0, 1, 1, 0, 0, 0));
    case 6:
        return Upright.transformed(QTransform().rotate(270));
    case 7:
        return Upright.transformed(QTransform(0, -1, -1, 0, 0, 0));
    case 8:
        return Upright.transformed(QTransform().rotate(90));
    default:
        return Upright;
    }
}
