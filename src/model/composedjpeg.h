#pragma once

#include "mapcompose.h"
#include "writeservice.h"

#include <QSize>
#include <QString>

#include <functional>

// The largest width and height a JPEG file can hold.
constexpr int MaxJpegSide = 65500;

// Why a composed map of Size cannot be saved as JPEG (it is empty, or wider
// or higher than a JPEG can be); empty when it can.
QString JpegSizeProblem(QSize Size);

// Composes the map by handing Bands to ComposeMap, say.
using TBandComposition = std::function<void(const TComposedBands &Bands)>;

// Writes the map that Compose composes to File as JPEG quality 80, the
// pixels of QImageWriter's, encoded in stripes on worker threads while the
// bands below are still being composed (jpegstripewriter.h), through the
// write service: a failed write leaves an
// existing file as it was. The file holds what the map view shows, every
// pixel opaque (the alpha that blending leaves on the background is not
// shown). What Compose throws reaches the caller, the file untouched.
TWriteResult WriteComposedMapJpeg(const QString &File, const TBandComposition &Compose);
