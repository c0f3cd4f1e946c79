#pragma once

#include <QRgb>

class TBitmap32;

// Row Y of the composed map Map, as the writers read it: Map.Width() pixels
// 0xAARRGGBB, valid while Map's pixels stay where they are. The one place
// where the command-line tool reads a bitmap's pixels row by row.
const QRgb *ComposedRow(const TBitmap32 &Map, int Y);
