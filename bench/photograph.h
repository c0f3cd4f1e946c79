#pragma once

#include <QColor>
#include <QImage>

// How a generated photograph looks: a vertical gradient under soft colour
// blobs, with fine grain, so that its JPEG has the detail of a real photo.
struct TPhotoStyle
{
    QColor Top;
    QColor Bottom;
    int Blobs;
    int MinRadius;
    int RadiusRange;
    int BlobAlpha;
    int Grain; // each channel moves by up to half of it, either way
    quint32 Seed;
};

QImage Photograph(int Width, int Height, const TPhotoStyle &Style);
