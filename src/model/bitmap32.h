#pragma once

#include <QImage>

// How a bitmap is drawn onto another: copied pixel by pixel, or mixed by the
// program's blend rule.
enum class TDrawMode { dmOpaque, dmBlend };

// The program's picture: 32-bit ARGB with straight (not premultiplied) alpha,
// stored as QImage::Format_ARGB32. Fully transparent is all four bytes 0.
class TBitmap32
{
public:
    TBitmap32() = default;
    TBitmap32(int Width, int Height);

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    bool Empty() const { return FImage.isNull(); }

    // New size; every pixel becomes fully transparent.
    void SetSize(int Width, int Height);
    void Clear(QRgb Color = 0);

    // Takes Image's size and pixels, converted to straight ARGB32.
    void Assign(const QImage &Image);

    const QImage &Image() const { return FImage; }
    QImage &Image() { return FImage; }

    TDrawMode DrawMode = TDrawMode::dmOpaque;

private:
    QImage FImage;
};
