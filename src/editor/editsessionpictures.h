#pragma once

#include "model/bitmap32.h"

#include <QSize>
#include <QString>

class QMimeData;

// Reading the pictures the editor takes in. Each header is read before any
// pixel is decoded: a picture of the wrong size, of no pixels or too large
// for the machine's memory is refused with a message and never decoded.

// The editor's own messages.
QString PNGSizeMismatchMessage(); // "Grösse der PNG-Datei stimmt nicht überein!"
QString ConversionErrorMessage(); // "Conversion error!"
QString NotPictureFormatMessage(); // "Not picture format!"

// A picture read for the editor, in blend mode, or the message that tells
// why there is none. Both are empty when there was nothing to read.
struct TEditorPicture
{
    TBitmap32 Bitmap;
    QString Message;
};

// The PNG for "Insert an PNG-Layer (same size)", kept tiled. A missing file
// gives neither picture nor message, one of another size than Size the
// size mismatch message.
TEditorPicture ReadPNGForInsert(const QString &FileName, QSize Size);

// The JPEG for "Insert an JPEG-Image", opaque, as stored; nothing, and no
// message, for a missing file.
TEditorPicture ReadJPEGForPaste(const QString &FileName);

// The picture on the clipboard, Data: taken from the encoded formats the
// picture reader knows (PNG first), header first, else from a picture the
// program itself put there; "Not picture format!" when there is none.
TEditorPicture PictureFromMimeData(const QMimeData &Data);
