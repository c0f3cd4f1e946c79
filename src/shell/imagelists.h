#pragma once

#include <QPixmap>

// A list of square button pictures (32-bit with transparency) that windows
// take by index. The data module offers two: ImageList_16 and ImageList_32.
class TImageList
{
public:
    explicit TImageList(int Size)
        : FSize(Size)
    { }

    // Width and height of every picture, in pixels.
    int Size() const { return FSize; }

    // Picture Index at the list's size; a null pixmap for an index that
    // holds no picture.
    QPixmap Picture(int Index) const;

private:
    int FSize;
};

// The shared lists of 16 × 16 and 32 × 32 pictures.
const TImageList &ImageList_16();
const TImageList &ImageList_32();
