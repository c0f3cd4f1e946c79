#pragma once

#include <QRgb>

class TBitmap32;

// Row Y of the composed map Map, which is held whole (the background with
// the layers drawn on it), as the writers read it: Map.Width() pixels
// 0xAARRGGBB, valid while Map's pixels stay where they are; read while
// the rows below are drawn on other threads. The one place
// where the command-line tool reads a bitmap's pixels row by row.
const QRgb *ComposedRow(const TBitmap32 &Map, int Y);
