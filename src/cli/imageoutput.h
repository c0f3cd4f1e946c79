#pragma once

#include <QByteArray>
#include <QString>

class TBitmap32;

// Writes the composed map Map to File in Format ("png", lossless, or
// "jpeg", quality 80) through the write service, so that a failed write leaves an
// existing file as it was. The file holds what the map view shows: the
// colour of every pixel, fully opaque (the alpha that blending leaves on the
// background is not shown by the view). Throws ECliFailure
// (ExitOutputNotWritten) with the writer's message when the file cannot be
// written.
void SaveComposedMap(const TBitmap32 &Map, const QString &File, const QByteArray &Format);
