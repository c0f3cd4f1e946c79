// Small pictograms drawn with vector paths on a 64 x 64 design grid: the
// symbol library of the layer editor, the embedded graphics and the markers
// on the demo maps' overlay layers.
#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

namespace demo {

enum class Symbol {
    // nature
    Tree,
    Conifer,
    Peak,
    Flower,
    Rock,
    Spring,
    Sun,
    Waterfall,
    Cave,
    // buildings
    Hut,
    Church,
    Castle,
    House,
    Tower,
    Bridge,
    Mill,
    Bench,
    // signs
    ArrowRight,
    ArrowUp,
    Warning,
    Avalanche,
    Info,
    Parking,
    NoEntry,
    FirstAid,
    // markers
    Camera,
    Flag,
    Star,
    Binoculars,
    Boat,
};

// Draws the symbol scaled to fill `box`.
void drawSymbol(QPainter &p, Symbol symbol, const QRectF &box);

// The symbol alone on a transparent square picture of `size` pixels.
QImage symbolImage(Symbol symbol, int size);

} // namespace demo
