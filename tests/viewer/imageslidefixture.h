#pragma once

#include "common/sandbox.h"
#include "viewer/gsimageslide.h"
#include "viewer/gsimageslideimage.h"

#include <QColor>
#include <QRect>
#include <QString>

// A vertical strip of a given width on a bare picture control, with its
// pictures written into a sandbox.
class TImageSlideFixture
{
public:
    explicit TImageSlideFixture(int Width, TAusrichtung Ausrichtung = TAusrichtung::vertical, int Height = 0);

    // A JPEG in the sandbox filled with Colour; returns its path.
    QString Picture(const QString &Name, int Width, int Height, QColor Colour = Qt::red) const;
    // Count flat JPEGs of 40 x 30 that the strip shows in the order written,
    // the one at index I in StripColour(I); returns their paths.
    QStringList LongGroup(int Count) const;
    // Fills the strip as the program does and waits for every thumbnail.
    void Show(const QStringList &Paths);
    // Shows Length pixels from From and waits for the thumbnails near them.
    void ScrollTo(int From, int Length);

    TSandbox Sandbox;
    TGSImageSlideImage Image;
    TGSImageSlide Slide;
};

// The colour of LongGroup's picture at strip index Index; neighbours differ
// widely, and none is near the pending colour.
QColor StripColour(int Index);
// Item Index's rectangle in the control, right and bottom exclusive.
QRect ItemRect(const TGSImageSlide &Slide, int Index);
// True when Pixel is within Tolerance of Colour in every channel (JPEG
// changes flat colours a little).
bool Near(QRgb Pixel, QColor Colour, int Tolerance = 24);
// Writes a JPEG of Colour padded after its end marker to exactly Length
// bytes, so that differently coloured pictures have the same file size.
void WritePaddedJpeg(const QString &Path, QColor Colour, qint64 Length);
