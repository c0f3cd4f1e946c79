#include "bitmap32.h"

TBitmap32::TBitmap32(int Width, int Height)
{
    SetSize(Width, Height);
}

void TBitmap32::SetSize(int Width, int Height)
{
    FImage = Width > 0 && Height > 0 ? QImage(Width, Height, QImage::Format_ARGB32) : QImage();
    Clear();
}

void TBitmap32::Clear(QRgb Color)
{
    if (!FImage.isNull())
        FImage.fill(Color);
}

void TBitmap32::Assign(const QImage &Image)
{
    FImage = Image.convertToFormat(QImage::Format_ARGB32);
}
