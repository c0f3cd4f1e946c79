#pragma once

#include "tileslots.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

// How a bitmap is drawn onto another: copied pixel by pixel, or mixed by the
// program's blend rule (blend.h).
enum class TDrawMode { dmOpaque, dmBlend };

// The program's picture: 32-bit ARGB with straight (not premultiplied) alpha,
// pixels as in QImage::Format_ARGB32. Fully transparent is all four bytes 0.
// Every drawing operation is clipped to the bitmap and, unless it says
// otherwise, mixes its colour into the pixels by the blend rule.
//
// A bitmap made transparent (by its size or by Clear()) is tiled: it keeps
// only the tiles of TileSize x TileSize pixels that something was drawn
// into, so that a mostly transparent layer of a large map costs little more
// than what it shows. An assigned picture, or one cleared to a colour, is
// held whole, as one tile of the bitmap's size. Copies share their tiles
// until either is drawn on; drawing then copies only the tiles it touches.
class TBitmap32
{
public:
    // Measured with the overlays of large maps (thin trails, symbols and
    // labels): smaller tiles hold less of their transparent surroundings,
    // larger ones cost less bookkeeping per pixel.
    static constexpr int TileSize = 32;

    TBitmap32() = default;
    TBitmap32(int Width, int Height);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }
    QRect BoundsRect() const { return QRect(0, 0, FWidth, FHeight); }

    // New size; every pixel becomes fully transparent, and no tile is kept.
    void SetSize(int Width, int Height);
    // Every pixel := Color, replacing what was there; transparent lets go
    // of every tile, another colour holds the picture whole.
    void Clear(QRgb Color = 0);

    // Takes Image's size and pixels, converted to straight ARGB32, as one
    // picture. Image's pixels are shared where no conversion is needed, and
    // converted in place where nobody else holds them (an opaque RGB32
    // picture handed over with std::move, say).
    void Assign(QImage Image);

    // The pixels as one picture: a whole one shares its pixels, a tiled one
    // is put together (a transparent picture where no tile is kept).
    QImage Image() const;
    // The pixels of Area (inside the bitmap) as one picture, at (0, 0).
    QImage Copy(const QRect &Area) const;
    // The picture a bitmap held whole keeps, with what it carries besides
    // its pixels (resolution, texts, colour space); null for a tiled one.
    // Unlike Image() it shares nothing, so it may be read while other
    // threads draw on the bitmap's rows.
    const QImage &WholePicture() const;

    // The pixels of row Y from column X on, up to the end of their tile:
    // Count is set to their number. Null when the tile is kept by nobody,
    // its pixels all transparent. (X, Y) must lie inside the bitmap.
    const QRgb *ConstRun(int X, int Y, int &Count) const;
    // The same pixels to draw on: the tile is made (transparent) when none
    // is kept and copied first when another bitmap shares it. Runs of
    // different tiles may be drawn on by different threads at once, once
    // PrepareForThreads has been called on the calling thread.
    QRgb *Run(int X, int Y, int &Count);
    // Out[i] := the pixel of row Y at column Columns[i], i < Count, for
    // columns in ascending order; 0 for a column outside the bitmap. Y
    // must lie inside the bitmap.
    void GatherRow(int Y, const int *Columns, int Count, QRgb *Out) const;
    // A picture held whole stops sharing its pixels, so that runs of it
    // can be taken on several threads.
    void PrepareForThreads();

    // Tiled (transparent where nothing was drawn) rather than held whole.
    bool Tiled() const { return !FWhole; }
    // The tiles that hold pixels, and their bytes (shared ones counted).
    int StoredTileCount() const;
    qint64 StoredBytes() const;
    // The areas of those tiles, row by row, in this bitmap's pixels: outside
    // them every pixel is transparent. One area, the whole bitmap, for a
    // picture held whole. Costs what the tiles cost, not the bitmap's size.
    std::vector<QRect> StoredTileAreas() const;

    // The pixel at (X, Y); 0 (transparent) outside the bitmap.
    QRgb Pixel(int X, int Y) const;
    // Replaces the pixel at (X, Y); nothing outside the bitmap.
    void SetPixel(int X, int Y, QRgb Color);
    // Blends Color into the pixel at (X, Y) with its alpha times Coverage / 255.
    void BlendPixelAt(int X, int Y, QRgb Color, int Coverage = 255);

    // Fills X1 <= x < X2, Y1 <= y < Y2.
    void FillRect(int X1, int Y1, int X2, int Y2, QRgb Color);
    // A line one pixel wide from (X1, Y1) to (X2, Y2), both end points included.
    void Line(int X1, int Y1, int X2, int Y2, QRgb Color);

    // Draws Source with its top-left corner at (X, Y): copied when Source's
    // draw mode is opaque, blended (by each pixel's alpha times MasterAlpha)
    // when it is blend.
    void Draw(int X, int Y, const TBitmap32 &Source, int MasterAlpha = 255);
    // The same, for the rows First <= y < Last of this bitmap only; rows
    // of different tiles may be drawn by different threads at once.
    void DrawRows(int X, int Y, const TBitmap32 &Source, int MasterAlpha, int First, int Last);

    // Draws Count pixels as one row from (X, Y) on, which must lie inside
    // the bitmap: copied or blended (by each pixel's alpha times
    // MasterAlpha) as Mode says. Tiles are made only for pixels that show.
    void DrawPixels(int X, int Y, const QRgb *Pixels, int Count, TDrawMode Mode, int MasterAlpha = 255);
    // Count pixels of row Y from X on become transparent.
    void ClearPixels(int X, int Y, int Count);

    // The font of the text operations; 8 points of the default face at start.
    QFont Font;
    // Width and height in pixels of Text in Font.
    QSize TextExtent(const QString &Text) const;
    // Anti-aliased Text in Color with the top-left corner of its box at (X, Y).
    void RenderText(int X, int Y, const QString &Text, QRgb Color);

    TDrawMode DrawMode = TDrawMode::dmOpaque;

private:
    void HoldWhole(QImage Image);
    int TileIndex(int X, int Y) const { return (Y / FTileHeight) * FColumns + X / FTileWidth; }
    QImage NewTile(int Index) const;
    void DrawRow(int Row, int X, int Y, const TBitmap32 &Source, int MasterAlpha, int Left, int Count);

    int FWidth = 0;
    int FHeight = 0;
    int FTileWidth = TileSize;
    int FTileHeight = TileSize;
    int FColumns = 0;
    bool FWhole = false;
    TTileSlots FTiles; // row by row; a slot without a tile is transparent
};

// Hands over a bitmap when it is first needed, waiting for it where it is
// still being read (on a worker thread, say); what reading it threw, it
// throws.
using TBitmapSource = std::function<TBitmap32()>;
