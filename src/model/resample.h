#pragma once

#include "bitmap32.h"

#include <QRect>
#include <QSize>
#include <QTransform>

// How a resized or transformed bitmap takes its pixels from the source.
// Nearest takes the source pixel under the sampling point. Bilinear mixes
// the four source pixels around it by distance, weighting each colour by its
// alpha so that transparent pixels do not darken the edges of a picture;
// beyond the source's border its edge pixels repeat. Pixel (x, y) spans
// [x, x + 1) x [y, y + 1), so its centre is (x + 0.5, y + 0.5).
enum class TSampling { smNearest, smBilinear };

// Draws Source stretched to fill DestRect (Target coordinates), clipped to
// Target: the centre of each destination pixel maps proportionally into
// Source and is sampled there. Like TBitmap32::Draw, the samples are copied
// when Source's draw mode is opaque and blended by their alpha times
// MasterAlpha when it is blend; a MasterAlpha of 0 or less draws nothing.
void StretchDraw(
    TBitmap32 &Target, const QRect &DestRect, const TBitmap32 &Source, TSampling Sampling, int MasterAlpha = 255);

// A new bitmap of Size, with Source's draw mode, that shows Source through
// Transform (affine or projective, mapping Source coordinates to the new
// bitmap's): each pixel centre is mapped back through the inverse of
// Transform and Source is sampled there, bilinear. Pixels whose centre maps
// outside Source, or to no point at all, stay fully transparent, and so does
// every pixel when Transform cannot be inverted.
TBitmap32 TransformBitmap(const TBitmap32 &Source, const QTransform &Transform, const QSize &Size);
