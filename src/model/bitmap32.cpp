/*
 * Stores a 32-bit picture either as a grid of tiles created on first write, or as one whole image
 * treated as a single tile. SetSize sets up the first form and HoldWhole the second. Pixel access
 * goes through ConstRun for reading and Run for writing, which give the stretch of a row inside
 * one tile; callers loop and advance by its length. A tile that is not kept reads as a null run
 * and means transparent pixels. Because Run creates such a tile, the drawing methods first check
 * that there is something to write.
 */
#include "bitmap32.h"

#include "blend.h"
#include "coverage.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// The part of Bounds covered by Left <= x < Right, Top <= y < Bottom,
// computed in 64 bits: positions far outside the map (up to the ends of the
// 32-bit range, plus an extent) clip without overflow.
QRect ClippedArea(const QRect &Bounds, qint64 Left, qint64 Top, qint64 Right, qint64 Bottom)
{
    Left = std::max<qint64>(Left, Bounds.left());
    Top = std::max<qint64>(Top, Bounds.top());
    // QRect's right() is the last column inside, so one is added to get an exclusive end: a map
    // 100 wide has right() 99 and ends at 100.
    Right = std::min<qint64>(Right, qint64(Bounds.right()) + 1);
    Bottom = std::min<qint64>(Bottom, qint64(Bounds.bottom()) + 1);
    if (Left >= Right || Top >= Bottom)
        return {};
    return QRect(int(Left), int(Top), int(Right - Left), int(Bottom - Top));
}

} // namespace

TBitmap32::TBitmap32(int Width, int Height)
{
    SetSize(Width, Height);
}

// Drops all pixels and returns to the tiled form, even when the size stays the same. If either
// side is not positive, both become 0.
void TBitmap32::SetSize(int Width, int Height)
{
    const bool Sized = Width > 0 && Height > 0;
    FWidth = Sized ? Width : 0;
    FHeight = Sized ? Height : 0;
    FTileWidth = TileSize;
    FTileHeight = TileSize;
    // Rounds up, so a width of TileSize + 1 gives two columns.
    FColumns = (FWidth + TileSize - 1) / TileSize;
    FWhole = false;
    FTiles.Reset(size_t(FColumns) * size_t((FHeight + TileSize - 1) / TileSize));
}

void TBitmap32::Clear(QRgb Color)
{
    // A transparent map needs no pixels at all: dropping the tiles is enough. Any other colour is
    // held as one filled picture.
    if (Color == 0 || Empty()) {
        SetSize(FWidth, FHeight);
        return;
    }
    QImage Filled(FWidth, FHeight, QImage::Format_ARGB32);
    Filled.fill(Color);
    HoldWhole(std::move(Filled));
}

void TBitmap32::Assign(QImage Image)
{
    QImage Converted = std::move(Image).convertToFormat(QImage::Format_ARGB32);
    if (Converted.isNull())
        SetSize(0, 0);
    else
        HoldWhole(std::move(Converted));
}

// A picture that nobody else holds is made writable here, where Qt may
// still copy it (one made on read-only memory); runs then draw on it
// directly.
void TBitmap32::HoldWhole(QImage Image)
{
    if (Image.isDetached())
        Image.bits();
    FWidth = Image.width();
    FHeight = Image.height();
    // With a tile as large as the picture, X % FTileWidth is X itself and a run reaches the end of
    // the row, so the tile arithmetic works unchanged for both forms.
    FTileWidth = FWidth;
    FTileHeight = FHeight;
    FColumns = 1;
    FWhole = true;
    FTiles.Reset(1);
    FTiles.Put(0, std::move(Image));
}

QImage TBitmap32::Image() const
{
    // QImage shares its pixels, so nothing is copied here; the next Run finds the tile shared and
    // detaches it, which leaves the returned picture as it was.
    if (FWhole)
        return *FTiles.Tile(0);
    return Empty() ? QImage() : Copy(BoundsRect());
}

const QImage &TBitmap32::WholePicture() const
{
    static const QImage None;
    return FWhole ? *FTiles.Tile(0) : None;
}

QImage TBitmap32::Copy(const QRect &Area) const
{
    if (FWhole)
        return FTiles.Tile(0)->copy(Area);
    // Area has to lie inside the map on this path. A new QImage holds undefined pixels, so the
    // fill is what makes the skipped, missing tiles come out transparent.
    QImage Result(Area.size(), QImage::Format_ARGB32);
    Result.fill(0);
    for (int Y = 0; Y < Area.height(); ++Y) {
        QRgb *To = reinterpret_cast<QRgb *>(Result.scanLine(Y));
        for (int X = 0; X < Area.width();) {
            int Count = 0;
            const QRgb *From = ConstRun(Area.left() + X, Area.top() + Y, Count);
            Count = std::min(Count, Area.width() - X);
            if (From)
                std::copy(From, From + Count, To + X);
            X += Count;
        }
    }
    return Result;
}

const QRgb *TBitmap32::ConstRun(int X, int Y, int &Count) const
{
    const QImage *Tile = FTiles.Tile(size_t(TileIndex(X, Y)));
    const int Left = X % FTileWidth;
    // The run ends at the tile's edge or the map's, whichever is nearer: with tiles 64 wide and a
    // map 100 wide, X = 70 gives Left = 6 and min(58, 30) = 30. Count is set before the null
    // return so that callers can step over a missing tile.
    Count = std::min(FTileWidth - Left, FWidth - X);
    if (!Tile)
        return nullptr;
    return reinterpret_cast<const QRgb *>(Tile->constScanLine(Y % FTileHeight)) + Left;
}

// Calling this counts as a write: it creates a missing tile and detaches a shared one, even if the
// caller then changes nothing.
QRgb *TBitmap32::Run(int X, int Y, int &Count)
{
    const int Index = TileIndex(X, Y);
    QImage *Kept = FTiles.Tile(size_t(Index));
    QImage &Tile = Kept ? *Kept : FTiles.Put(size_t(Index), NewTile(Index));
    if (!Tile.isDetached())
        Tile.detach();
    const int Left = X % FTileWidth;
    // NewTile already cuts the tile at the map's edge, so its own width gives the same length as
    // ConstRun.
    Count = Tile.width() - Left;
    // A detached tile is this bitmap's alone: writing through the constant
    // row leaves Qt's bookkeeping alone, which other threads may read.
    return reinterpret_cast<QRgb *>(const_cast<uchar *>(Tile.constScanLine(Y % FTileHeight))) + Left;
}

// Columns may come in any order and lie outside the map, where they give 0, but Y must be a row of
// the map. The last run is kept, so neighbouring columns in one tile need a single lookup; the
// empty range at the start forces the first.
void TBitmap32::GatherRow(int Y, const int *Columns, int Count, QRgb *Out) const
{
    const QRgb *Run = nullptr;
    int RunStart = 0, RunEnd = 0;
    for (int I = 0; I < Count; ++I) {
        const int X = Columns[I];
        if (X < 0 || X >= FWidth) {
            Out[I] = 0;
            continue;
        }
        if (X < RunStart || X >= RunEnd) {
            RunStart = X - X % FTileWidth;
            int RunCount = 0;
            Run = ConstRun(RunStart, Y, RunCount);
            RunEnd = RunStart + RunCount;
        }
        Out[I] = Run ? Run[X - RunStart] : 0;
    }
}

// All rows of a whole picture lie in one tile, so threads writing different rows would each meet
// the shared image in Run and detach it at the same time. Doing it beforehand avoids that.
void TBitmap32::PrepareForThreads()
{
    if (FWhole && !FTiles.Tile(0)->isDetached())
        FTiles.Tile(0)->detach();
}

QImage TBitmap32::NewTile(int Index) const
{
    const int Left = (Index % FColumns) * FTileWidth;
    const int Top = (Index / FColumns) * FTileHeight;
    // Tiles in the last column and row are cut to the map: with 64-wide tiles and a width of 100,
    // the second is 36 wide.
    QImage Tile(std::min(FTileWidth, FWidth - Left), std::min(FTileHeight, FHeight - Top), QImage::Format_ARGB32);
    Tile.fill(0);
    return Tile;
}

int TBitmap32::StoredTileCount() const
{
    return int(FTiles.Kept().size());
}

qint64 TBitmap32::StoredBytes() const
{
    qint64 Bytes = 0;
    for (const size_t Index : FTiles.Kept())
        Bytes += FTiles.Tile(Index)->sizeInBytes();
    return Bytes;
}

std::vector<QRect> TBitmap32::StoredTileAreas() const
{
    std::vector<QRect> Areas;
    for (const size_t Index : FTiles.Kept()) {
        const QImage *Tile = FTiles.Tile(Index);
        const QPoint Corner(int(Index % size_t(FColumns)) * FTileWidth, int(Index / size_t(FColumns)) * FTileHeight);
        Areas.emplace_back(Corner, Tile->size());
    }
    return Areas;
}

QRgb TBitmap32::Pixel(int X, int Y) const
{
    if (!BoundsRect().contains(X, Y))
        return 0;
    int Count = 0;
    const QRgb *At = ConstRun(X, Y, Count);
    return At ? *At : 0;
}

void TBitmap32::SetPixel(int X, int Y, QRgb Color)
{
    // Writing transparent over transparent would only create a tile for nothing.
    if (!BoundsRect().contains(X, Y) || (Color == 0 && Pixel(X, Y) == 0))
        return;
    int Count = 0;
    *Run(X, Y, Count) = Color;
}

void TBitmap32::BlendPixelAt(int X, int Y, QRgb Color, int Coverage)
{
    const uint32_t Fa = MulAlpha(qAlpha(Color), uint32_t(Coverage));
    // Leaving before Run keeps a blend without effect from creating a tile.
    if (!BoundsRect().contains(X, Y) || Fa == 0)
        return;
    int Count = 0;
    QRgb &Dest = *Run(X, Y, Count);
    Dest = BlendPixel(Color, Dest, Fa);
}

void TBitmap32::FillRect(int X1, int Y1, int X2, int Y2, QRgb Color)
{
    // X2 and Y2 are exclusive: 2 to 5 fills columns 2, 3 and 4. Corners in reverse order give an
    // empty area.
    const QRect Area = ClippedArea(BoundsRect(), X1, Y1, X2, Y2);
    const uint32_t Fa = qAlpha(Color);
    if (Area.isEmpty() || Fa == 0)
        return;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right();) {
            int Count = 0;
            QRgb *Row = Run(X, Y, Count);
            Count = std::min(Count, Area.right() + 1 - X);
            for (int I = 0; I < Count; ++I)
                Row[I] = BlendPixel(Color, Row[I], Fa);
            X += Count;
        }
}

void TBitmap32::Line(int X1, int Y1, int X2, int Y2, QRgb Color)
{
    // Skips the walk when the line's box misses the map; otherwise the whole line is walked and
    // BlendPixelAt drops the pixels outside.
    if (ClippedArea(BoundsRect(), std::min(X1, X2), std::min(Y1, Y2), qint64(std::max(X1, X2)) + 1,
            qint64(std::max(Y1, Y2)) + 1)
            .isEmpty())
        return;
    // Bresenham in 64 bits: every pixel of the line once, end points included.
    qint64 X = X1, Y = Y1;
    const qint64 DX = std::abs(qint64(X2) - X1);
    const qint64 DY = -std::abs(qint64(Y2) - Y1);
    const int SX = X1 < X2 ? 1 : -1;
    const int SY = Y1 < Y2 ? 1 : -1;
    qint64 Error = DX + DY;
    for (;;) {
        BlendPixelAt(int(X), int(Y), Color);
        if (X == X2 && Y == Y2)
            return;
        // Both tests use the error from before either step, so one turn can move diagonally. From
        // (0, 0) to (3, 1), DX = 3, DY = -1 and Error starts at 2: Twice is 4, 2 and 6, which
        // gives (0, 0), (1, 0), (2, 1), (3, 1).
        const qint64 Twice = 2 * Error;
        if (Twice >= DY) {
            Error += DY;
            X += SX;
        }
        if (Twice <= DX) {
            Error += DX;
            Y += SY;
        }
    }
}

void TBitmap32::Draw(int X, int Y, const TBitmap32 &Source, int MasterAlpha)
{
    DrawRows(X, Y, Source, MasterAlpha, 0, FHeight);
}

// Draws only the rows from First up to but not including Last. X and Y still place the whole
// source, so separate bands that cover all rows add up to the same picture as one Draw.
void TBitmap32::DrawRows(int X, int Y, const TBitmap32 &Source, int MasterAlpha, int First, int Last)
{
    const QRect Area = ClippedArea(BoundsRect(), X, std::max<qint64>(Y, First), qint64(X) + Source.Width(),
        std::min<qint64>(qint64(Y) + Source.Height(), Last));
    if (Area.isEmpty() || MasterAlpha <= 0)
        return;
    for (int Row = Area.top(); Row <= Area.bottom(); ++Row)
        DrawRow(Row, X, Y, Source, std::min(MasterAlpha, 255), Area.left(), Area.width());
}

// Row Row of this bitmap from column Left on, Count pixels, by the source's
// tiles: transparent ones cost nothing when blended.
void TBitmap32::DrawRow(int Row, int X, int Y, const TBitmap32 &Source, int MasterAlpha, int Left, int Count)
{
    for (int Column = Left, End = Left + Count; Column < End;) {
        int SourceCount = 0;
        // Runs follow the source's tiles here; DrawPixels and ClearPixels split them again at this
        // bitmap's tiles. In opaque mode a missing source tile still has to erase what lies below.
        const QRgb *From = Source.ConstRun(Column - X, Row - Y, SourceCount);
        const int N = std::min(SourceCount, End - Column);
        if (From)
            DrawPixels(Column, Row, From, N, Source.DrawMode, MasterAlpha);
        else if (Source.DrawMode == TDrawMode::dmOpaque)
            ClearPixels(Column, Row, N);
        Column += N;
    }
}

void TBitmap32::DrawPixels(int X, int Y, const QRgb *Pixels, int Count, TDrawMode Mode, int MasterAlpha)
{
    for (int End = X + Count; X < End;) {
        int N = 0;
        const bool Kept = ConstRun(X, Y, N) != nullptr;
        N = std::min(N, End - X);
        // The pixels are scanned only where no tile is kept: if all are 0, the result stays
        // transparent and no tile is made. The opaque copy does not use MasterAlpha.
        if (Kept || std::any_of(Pixels, Pixels + N, [](QRgb Pixel) { return Pixel != 0; })) {
            int RunCount = 0;
            QRgb *To = Run(X, Y, RunCount);
            if (Mode == TDrawMode::dmOpaque)
                std::copy(Pixels, Pixels + N, To);
            else
                BlendRow(To, Pixels, N, uint32_t(std::clamp(MasterAlpha, 0, 255)));
        }
        X += N;
        Pixels += N;
    }
}

void TBitmap32::ClearPixels(int X, int Y, int Count)
{
    for (int End = X + Count; X < End;) {
        int N = 0;
        // A missing tile is transparent already, so only kept ones are written; they stay stored
        // even when they end up all 0.
        const bool Kept = ConstRun(X, Y, N) != nullptr;
        N = std::min(N, End - X);
        int RunCount = 0;
        if (Kept)
            std::fill_n(Run(X, Y, RunCount), N, 0u);
        X += N;
    }
}

QSize TBitmap32::TextExtent(const QString &Text) const
{
    const QFontMetrics Metrics(Font);
    return QSize(Metrics.horizontalAdvance(Text), Metrics.height());
}

void TBitmap32::RenderText(int X, int Y, const QString &Text, QRgb Color)
{
    const QSize Extent = TextExtent(Text);
    // The mask covers only the visible part of the text, so text far outside the map costs no
    // drawing.
    TCoverageMask Mask(ClippedArea(BoundsRect(), X, Y, qint64(X) + Extent.width(), qint64(Y) + Extent.height()));
    if (Mask.IsEmpty())
        return;
    QPainter Painter(&Mask.Image());
    // Drawing uses map coordinates; the shift brings them onto the mask's own pixels, also where
    // the text is cut at the left or top.
    Painter.translate(-Mask.Origin());
    Painter.setFont(Font);
    Painter.setPen(Qt::white);
    Painter.drawText(QRect(QPoint(X, Y), Extent), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
    // The painter has to finish with the mask's image before BlendSolid uses it; the white text
    // serves as coverage, and Color comes in only there.
    Painter.end();
    Mask.BlendSolid(*this, Color);
}
