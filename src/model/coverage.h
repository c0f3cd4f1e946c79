#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>

class QPainterPath;
class TBitmap32;

// A linear colour ramp: StartColor at Start, EndColor at End, every channel
// (alpha included, straight) interpolated linearly along the line from Start
// to End and rounded to the nearest integer; constant across the line and
// beyond its ends. Points are bitmap coordinates, where the centre of pixel
// (x, y) lies at (x + 0.5, y + 0.5). A ramp whose ends coincide is
// StartColor everywhere.
struct TLinearGradient
{
    QPointF Start;
    QPointF End;
    QRgb StartColor = 0;
    QRgb EndColor = 0;

    QRgb ColorAt(const QPointF &Point) const;
};

// An 8-bit coverage mask over a rectangle of a bitmap. Qt rasterises the
// geometry of a shape or a text into it (with QPainter on Format_Alpha8,
// anti-aliased); the program then mixes colour times coverage into the
// bitmap by its own blend rule, touching only the mask's rectangle, which
// must lie inside the bitmap.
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

    // Adds the anti-aliased coverage of Path (bitmap coordinates), filled by
    // the non-zero rule whatever Path's own fill rule says.
    void Rasterise(const QPainterPath &Path);

    // Each blends its colour into Target with the colour's alpha times each
    // pixel's coverage.
    void BlendSolid(TBitmap32 &Target, QRgb Color) const;
    void BlendGradient(TBitmap32 &Target, const TLinearGradient &Gradient) const;
    // Pattern tiled from the bitmap's origin: bitmap pixel (x, y) takes
    // Pattern's pixel (x mod width, y mod height), with that pixel's alpha.
    // An empty pattern draws nothing.
    void BlendPattern(TBitmap32 &Target, const TBitmap32 &Pattern) const;

private:
    QRect FArea;
    QImage FImage;
};
