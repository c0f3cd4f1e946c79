#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>

// How a bitmap is drawn onto another: copied pixel by pixel, or mixed by the
// program's blend rule (blend.h).
enum class TDrawMode { dmOpaque, dmBlend };

// The program's picture: 32-bit ARGB with straight (not premultiplied) alpha,
// stored as QImage::Format_ARGB32. Fully transparent is all four bytes 0.
// Every drawing operation is clipped to the bitmap and, unless it says
// otherwise, mixes its colour into the pixels by the blend rule.
class TBitmap32
{
public:
    TBitmap32() = default;
    TBitmap32(int Width, int Height);

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    bool Empty() const { return FImage.isNull(); }
    QRect BoundsRect() const { return FImage.rect(); }

    // New size; every pixel becomes fully transparent.
    void SetSize(int Width, int Height);
    // Every pixel := Color, replacing what was there.
    void Clear(QRgb Color = 0);

    // Takes Image's size and pixels, converted to straight ARGB32.
    void Assign(const QImage &Image);

    const QImage &Image() const { return FImage; }
    QImage &Image() { return FImage; }

    // The pixel at (X, Y); 0 (transparent) outside the bitmap.
    QRgb Pixel(int X, int Y) const;
    // Replaces the pixel at (X, Y); nothing outside the bitmap.
    void SetPixel(int X, int Y, QRgb Color);
    // Blends Color into the pixel at (X, Y) with its alpha times Coverage / 255.
    void BlendPixelAt(int X, int Y, QRgb Color, int Coverage = 255);

    // Fills X1 <= x < X2, Y1 <= y < Y2.
    void FillRect(int X1, int Y1, int X2, int Y2, QRgb Color);
    // A line one pixel wide from (X1, Y1) to (X2, Y2), both end points included.
    void Line(int X1, int Y1, int X2, int Y2, QRgb Color);

    // Draws Source with its top-left corner at (X, Y): copied when Source's
    // draw mode is opaque, blended (by each pixel's alpha times MasterAlpha)
    // when it is blend.
    void Draw(int X, int Y, const TBitmap32 &Source, int MasterAlpha = 255);

    // The font of the text operations; 8 points of the default face at start.
    QFont Font;
    // Width and height in pixels of Text in Font.
    QSize TextExtent(const QString &Text) const;
    // Anti-aliased Text in Color with the top-left corner of its box at (X, Y).
    void RenderText(int X, int Y, const QString &Text, QRgb Color);

    TDrawMode DrawMode = TDrawMode::dmOpaque;

private:
    QImage FImage;
};
