/*
 * Paints a grid of picture tiles onto one widget and finds the tile under a click. The layout
 * turns points and areas into slot numbers, and a slot number indexes the vector of tiles.
 * PaintTile, however, draws a tile at its own Pos, which SetShownTiles does not set, so Pos has to
 * match the tile's slot before the tiles are handed over. The tiles are plain pointers that are
 * not deleted here, so a tile must outlive its place in the vector.
 */
#include "piclibtilearea.h"

#include "frame_piclibimage.h"

#include <QMouseEvent>
#include <QPainter>

TPicLibTileArea::TPicLibTileArea(TPLAlign Align, int ColRows, QWidget *Parent)
    : QWidget(Parent)
    , FLayout(Align, ColRows)
{ }

void TPicLibTileArea::SetShownTiles(std::vector<TFrame_PicLibImage *> Tiles)
{
    FTiles = std::move(Tiles);
    resize(FLayout.Extent(static_cast<int>(FTiles.size())));
    update();
}

QRect TPicLibTileArea::PictureRect()
{
    return QRect(0, 0, TPicLibLayout::TileWidth, TPicLibLayout::TileHeight - NameHeight);
}

TFrame_PicLibImage *TPicLibTileArea::TileAt(QPoint Point) const
{
    const int Slot = FLayout.SlotAt(Point);
    // Both ends are checked: with 5 tiles, slots 0 to 4 give a tile, while -1 or 5 gives null.
    return Slot >= 0 && Slot < static_cast<int>(FTiles.size()) ? FTiles[Slot] : nullptr;
}

void TPicLibTileArea::paintEvent(QPaintEvent *Event)
{
    QPainter Painter(this);
    QFont NameFont = font();
    NameFont.setBold(true);
    Painter.setFont(NameFont);
    const QRect Cells = FLayout.CellsTouching(Event->rect());
    for (int Row = Cells.top(); Row <= Cells.bottom(); ++Row)
        for (int Column = Cells.left(); Column <= Cells.right(); ++Column) {
            const int Slot = FLayout.SlotOfCell(Column, Row);
            if (Slot >= 0 && Slot < static_cast<int>(FTiles.size()))
                PaintTile(Painter, *FTiles[Slot]);
        }
}

// The panel, the picture centred at its own size over it, and the read-only
// name field along the bottom.
void TPicLibTileArea::PaintTile(QPainter &Painter, const TFrame_PicLibImage &Tile) const
{
    const QRect TileRect(Tile.Pos, QSize(TPicLibLayout::TileWidth, TPicLibLayout::TileHeight));
    Painter.fillRect(TileRect, Tile.PanelColor());
    const QRect Picture = PictureRect().translated(Tile.Pos);
    if (!Tile.Picture().isNull()) {
        Painter.save();
        // Without the clip, a picture larger than its area would run into the neighbouring tiles.
        // Restoring the painter afterwards lets the name field be drawn.
        Painter.setClipRect(Picture);
        QRect Placed(QPoint(), Tile.Picture().size());
        Placed.moveCenter(Picture.center());
        Painter.drawImage(Placed.topLeft(), Tile.Picture());
        Painter.restore();
    }
    const QRect Name(TileRect.left(), Picture.bottom() + 1, TPicLibLayout::TileWidth, NameHeight);
    Painter.fillRect(Name, palette().color(QPalette::Base));
    Painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the -1.
    Painter.drawRect(Name.adjusted(0, 0, -1, -1));
    Painter.setPen(palette().color(QPalette::Text));
    const QRect Text = Name.adjusted(3, 0, -3, 0);
    Painter.drawText(
        Text, Qt::AlignCenter, Painter.fontMetrics().elidedText(Tile.Edit_Name, Qt::ElideRight, Text.width()));
}

void TPicLibTileArea::mousePressEvent(QMouseEvent *Event)
{
    TFrame_PicLibImage *Tile = Event->button() == Qt::LeftButton ? TileAt(Event->position().toPoint()) : nullptr;
    // A click on the name field finds a tile too, but does nothing.
    if (Tile && PictureRect().translated(Tile->Pos).contains(Event->position().toPoint()))
        Tile->Click();
}
