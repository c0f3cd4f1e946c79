#pragma once

#include <QByteArray>
#include <QImage>

// The bytes of hand-made picture files, for tests of header reading and
// orientation.

// Image encoded as a JPEG of quality 95.
QByteArray JpegBytes(const QImage &Image);

// A JPEG header segment: the marker, the length, Content.
QByteArray JpegSegment(uchar Marker, const QByteArray &Content);

// Jpeg with Segments inserted right after its start marker.
QByteArray WithSegmentsAfterStart(const QByteArray &Jpeg, const QByteArray &Segments);

// An APP1 segment with an EXIF directory holding only Orientation, in
// Motorola (big-endian) or Intel (little-endian) byte order.
QByteArray ExifOrientationSegment(int Orientation, bool Motorola = true);

// Comment segments of Total bytes or a little more, each of the largest size.
QByteArray CommentSegments(qint64 Total);

// A PNG signature and IHDR chunk (with its checksum) of Width × Height,
// 8-bit RGBA, and nothing after it: enough for any header reader.
QByteArray PngHeaderOnly(quint32 Width, quint32 Height);

// Upright, a picture whose four quadrants have the colours of
// QuadrantColours (top left, top right, bottom left, bottom right) ...
QImage Quadrants(QSize Size);
extern const QRgb QuadrantColours[4];
// ... and the stored pixels that EXIF Orientation turns into Upright.
QImage StoredForOrientation(const QImage &Upright, int Orientation);
