#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

class TBitmap32;

// An 8-bit coverage mask over a rectangle of a bitmap. Qt rasterises the
// geometry of a shape or a text into it (with QPainter on Format_Alpha8,
// anti-aliased); the program then mixes colour times coverage into the
// bitmap by its own blend rule, touching only the mask's rectangle.
class TCoverageMask
{
public:
    // A mask of zero coverage over Area (in bitmap coordinates).
    explicit TCoverageMask(const QRect &Area);

    bool IsEmpty() const { return FArea.isEmpty(); }
    // The bitmap position of the mask's top-left pixel.
    QPoint Origin() const { return FArea.topLeft(); }
    // The mask itself, for a QPainter translated by -Origin().
    QImage &Image() { return FImage; }

    // Blends Color into Target with its alpha times each pixel's coverage.
    void BlendSolid(TBitmap32 &Target, QRgb Color) const;

private:
    QRect FArea;
    QImage FImage;
};
