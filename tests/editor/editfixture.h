#pragma once

#include "editor/editsession.h"

#include <QRect>
#include <QRgb>
#include <QSize>

// Bitmaps and strokes for the edit session's tests.

// A bitmap of Size held whole, every pixel Color.
TBitmap32 Filled(QSize Size, QRgb Color);

// One tool action as a tool does it: a press, Color filled into Area of
// the working layer (by the blend rule), pending, and the release.
void Stroke(TEditSession &Session, const QRect &Area, QRgb Color);

// The same with the rubber: the press, then every pixel of Area of the
// working layer made transparent.
void Erase(TEditSession &Session, const QRect &Area);
