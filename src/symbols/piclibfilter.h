#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// How the symbol grid matches its search text and where its tiles stand.

// Text with only the letters A to Z lower-cased; every other character,
// accented letters included, is kept as it is.
QString LowerCaseAscii(const QString &Text);

// Whether a caption passes the search: always for an empty search, else when
// the search occurs in the caption, both lower-cased by LowerCaseAscii.
// LowerCaption is the caption already lower-cased.
bool CaptionMatches(const QString &LowerCaption, const QString &LowerSearch);

// The direction in which the grid fills: piclibHorz fills each column from
// top to bottom, then the next column to the right; piclibVert fills each
// row from left to right, then the next row below.
enum TPLAlign { piclibHorz, piclibVert };

// The slots of the grid: tiles of 120 by 100 pixels, one pixel apart, with
// ColRows tiles per row (piclibVert) or per column (piclibHorz).
class TPicLibLayout
{
public:
    static constexpr int TileWidth = 120;
    static constexpr int TileHeight = 100;
    static constexpr int StepX = TileWidth + 1;
    static constexpr int StepY = TileHeight + 1;

    TPicLibLayout(TPLAlign Align, int ColRows);

    TPLAlign Align() const { return FAlign; }
    // The top-left corner of the tile in slot N (0 based).
    QPoint Position(int N) const;
    // The slot whose tile holds Point, -1 between tiles and outside the grid.
    int SlotAt(QPoint Point) const;
    // The size covering the tiles of Count slots.
    QSize Extent(int Count) const;
    // The first and last column and row (in slot units) that touch Area.
    QRect CellsTouching(const QRect &Area) const;
    // The slot of column Column and row Row, -1 where the direction does not
    // place a tile (beyond ColRows).
    int SlotOfCell(int Column, int Row) const;

private:
    TPLAlign FAlign;
    int FColRows;
};
