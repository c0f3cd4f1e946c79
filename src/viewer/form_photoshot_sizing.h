#pragma once

#include <QPoint>
#include <QSize>

// The size rules of the picture viewer, free of widgets so that they can be
// checked on their own.

// The maxima of the picture area: a value below 100 becomes half of the
// screen's width or height (truncated). X is the width, Y the height.
QPoint PhotoshotMaxima(int MaxWidth, int MaxHeight, QSize ScreenSize);

// The picture area for a picture of size Picture within Max (pixels). A
// portrait picture (narrower than high) takes the smaller of its height and
// the maximum height, a landscape or square one the smaller of its width and
// the maximum width; the other side follows the aspect ratio, rounded to the
// nearest integer with ties to even. Should that side still exceed its own
// maximum, the area is fitted to that maximum instead. An empty picture
// gives an empty area.
QSize PhotoshotPictureArea(QSize Picture, QPoint Max);
