#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// EXIF orientation: how the stored pixels must be turned and mirrored to be
// seen upright. 1 is upright; 5..8 swap width and height.

// The orientation in the payload of a JPEG APP1 segment (starting with
// "Exif\0\0"); 1 when the payload holds none or a broken one.
int ExifOrientation(const QByteArray &App1Payload);

// Stored, seen after turning it by Orientation.
QSize OrientedSize(QSize Stored, int Orientation);

// Stored pixels turned and mirrored by Orientation, losslessly.
QImage OrientedImage(const QImage &Stored, int Orientation);
