#pragma once

#include "model/composedjpeg.h"

#include <QString>

class TBitmap32;

// The writers of the composed map. Both write through the write service,
// so that a failed write leaves an existing file as it was, and both throw
// ECliFailure (ExitOutputNotWritten) with the writer's message when the
// file cannot be written. The file holds what the map view shows: the
// colour of every pixel, fully opaque (the alpha that blending leaves on the
// background is not shown by the view).

// Writes the composed map Map to File as PNG.
void SaveComposedPng(const TBitmap32 &Map, const QString &File);

// Writes the map that Compose composes to File as JPEG quality 80, the bytes
// of QImageWriter's, encoded band by band while the bands below are still
// being composed. What Compose throws leaves an existing file as it was.
void WriteComposedJpeg(const QString &File, const TBandComposition &Compose);
