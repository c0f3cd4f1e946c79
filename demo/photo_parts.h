// The building blocks of a demo photo, on a 1200 x 800 canvas that the photo
// scales to its real size.
#pragma once

#include "photo.h"
#include "rng.h"

#include <QColor>
#include <QPolygonF>

class QPainter;

namespace demo::photo {

constexpr double kWidth = 1200.0;
constexpr double kHeight = 800.0;

struct Palette
{
    QColor skyTop, skyHorizon, farRange, midRange, groundFar, groundNear, foliage, foliageAccent;
    bool snow = false;
};

Palette paletteFor(Season season);

// A mountain skyline across the canvas by midpoint displacement.
QPolygonF skyline(Rng &rng, double baseY, double amplitude);
void fillBelow(QPainter &p, const QPolygonF &line, const QColor &top, const QColor &bottom);
void conifer(QPainter &p, const QPointF &foot, double height, const Palette &palette);
void treeLine(QPainter &p, Rng &rng, double y, int count, double height, const Palette &palette);
void houseAt(QPainter &p, const QPointF &foot, double width, const Palette &palette, bool tower = false);

// The scene's own foreground, from the horizon down.
void paintForeground(QPainter &p, Rng &rng, Scene scene, double horizon, const Palette &palette);

} // namespace demo::photo
