#pragma once

#include "piclibfilter.h"

#include <QWidget>

#include <vector>

class TFrame_PicLibImage;

// The content of the grid's scroll area: paints the shown tiles in their
// slots and passes a click on a tile's picture to that tile. Painting only
// the slots in view keeps a grid of thousands of symbols quick to scroll and
// to filter.
class TPicLibTileArea : public QWidget
{
    Q_OBJECT

public:
    // The height of a tile's name field along its bottom.
    static constexpr int NameHeight = 21;

    explicit TPicLibTileArea(TPLAlign Align, int ColRows, QWidget *Parent = nullptr);

    // The tiles to show, in slot order; sizes the area to hold them.
    void SetShownTiles(std::vector<TFrame_PicLibImage *> Tiles);
    const TPicLibLayout &Layout() const { return FLayout; }
    // The shown tile at Point, or null.
    TFrame_PicLibImage *TileAt(QPoint Point) const;
    // The rectangle of a tile's picture, relative to the tile.
    static QRect PictureRect();

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;

private:
    void PaintTile(QPainter &Painter, const TFrame_PicLibImage &Tile) const;

    TPicLibLayout FLayout;
    std::vector<TFrame_PicLibImage *> FTiles;
};
