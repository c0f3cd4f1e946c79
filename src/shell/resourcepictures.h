#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QLabel;

// The program's built-in pictures. Each lives in the program resources as a
// drawing of its own size, stored under the name other windows ask for
// ("IMG_BG", "MAPPNG", "COMPN", ...).

// Makes the program resources reachable; the first call does the work, so
// any caller may make it.
void InitKivoResources();

// The names of every built-in picture, in the order of their table.
QStringList ResourcePictureNames();

// The built-in picture Name at its own size in QImage::Format_ARGB32
// (transparent where the drawing leaves it so); a null image for a name that
// is not built in.
QImage ResourcePicture(const QString &Name);

// Shows the built-in picture PNGName in the picture control Image.
void SetResPNGtoImage(QLabel *Image, const QString &PNGName);
