#include "undostep.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int Cell = TBitmap32::TileSize;

// The cells of Image's grid that meet Areas, each once, row by row.
std::vector<QRect> CellsMeeting(const TBitmap32 &Image, const std::vector<QRect> &Areas)
{
    const int Columns = (Image.Width() + Cell - 1) / Cell;
    std::vector<qint64> Indexes;
    for (const QRect &Area : Areas) {
        const QRect Inside = Area.intersected(Image.BoundsRect());
        if (Inside.isEmpty())
            continue;
        for (int Row = Inside.top() / Cell; Row <= Inside.bottom() / Cell; ++Row)
            for (int Column = Inside.left() / Cell; Column <= Inside.right() / Cell; ++Column)
                Indexes.push_back(qint64(Row) * Columns + Column);
    }
    std::sort(Indexes.begin(), Indexes.end());
    Indexes.erase(std::unique(Indexes.begin(), Indexes.end()), Indexes.end());
    std::vector<QRect> Cells;
    Cells.reserve(Indexes.size());
    for (const qint64 Index : Indexes)
        Cells.push_back(QRect(int(Index % Columns) * Cell, int(Index / Columns) * Cell, Cell, Cell)
                            .intersected(Image.BoundsRect()));
    return Cells;
}

// The pixels of row Y of Area: a cell never spans two tiles, so one run
// covers it; null where no tile is kept.
const QRgb *CellRow(const TBitmap32 &Image, const QRect &Area, int Y)
{
    int Count = 0;
    return Image.ConstRun(Area.left(), Y, Count);
}

bool Transparent(const QRgb *Row, int Count)
{
    return !Row || std::all_of(Row, Row + Count, [](QRgb Pixel) { return Pixel == 0; });
}

// Image's pixels in Area; null when all of them are transparent.
QImage CellPixels(const TBitmap32 &Image, const QRect &Area)
{
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        if (!Transparent(CellRow(Image, Area, Y), Area.width()))
            return Image.Copy(Area);
    return QImage();
}

bool SameRow(const QRgb *A, const QRgb *B, int Count)
{
    if (A == B)
        return true;
    if (!A || !B)
        return Transparent(A ? A : B, Count);
    return std::memcmp(A, B, size_t(Count) * sizeof(QRgb)) == 0;
}

const QRgb *PixelsRow(const QImage &Pixels, int Row)
{
    return Pixels.isNull() ? nullptr : reinterpret_cast<const QRgb *>(Pixels.constScanLine(Row));
}

// Whether Image shows Pixels (null: all transparent) in Area.
bool Shows(const TBitmap32 &Image, const QRect &Area, const QImage &Pixels)
{
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        if (!SameRow(CellRow(Image, Area, Y), PixelsRow(Pixels, Y - Area.top()), Area.width()))
            return false;
    return true;
}

// Whether A and B have the same pixels in Area. Equal first rows point
// into one buffer only where the two share the tile (or the whole picture),
// and two tiles that are not kept are transparent throughout.
bool SameCell(const TBitmap32 &A, const TBitmap32 &B, const QRect &Area)
{
    if (CellRow(A, Area, Area.top()) == CellRow(B, Area, Area.top()))
        return true;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        if (!SameRow(CellRow(A, Area, Y), CellRow(B, Area, Y), Area.width()))
            return false;
    return true;
}

void Put(TBitmap32 &Image, const QRect &Area, const QImage &Pixels)
{
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y) {
        if (Pixels.isNull())
            Image.ClearPixels(Area.left(), Y, Area.width());
        else
            Image.DrawPixels(Area.left(), Y, PixelsRow(Pixels, Y - Area.top()), Area.width(), TDrawMode::dmOpaque);
    }
}

} // namespace

TUndoStep TUndoStep::Before(const TBitmap32 &Image, const std::vector<QRect> &Areas)
{
    TUndoStep Step;
    for (const QRect &Area : CellsMeeting(Image, Areas))
        Step.FCells.push_back({ Area, CellPixels(Image, Area) });
    return Step;
}

TUndoStep TUndoStep::Between(const TBitmap32 &Image, const TBitmap32 &Replacement, const std::vector<QRect> &Areas)
{
    TUndoStep Step;
    for (const QRect &Area : CellsMeeting(Image, Areas))
        if (!SameCell(Image, Replacement, Area))
            Step.FCells.push_back({ Area, CellPixels(Image, Area) });
    return Step;
}

void TUndoStep::DropUnchanged(const TBitmap32 &Image)
{
    std::erase_if(FCells, [&Image](const TCell &Kept) { return Shows(Image, Kept.Area, Kept.Pixels); });
}

qint64 TUndoStep::Bytes() const
{
    qint64 Bytes = qint64(FCells.capacity() * sizeof(TCell));
    for (const TCell &Kept : FCells)
        Bytes += Kept.Pixels.sizeInBytes();
    return Bytes;
}

QRect TUndoStep::Bounds() const
{
    QRect Bounds;
    for (const TCell &Kept : FCells)
        Bounds |= Kept.Area;
    return Bounds;
}

void TUndoStep::Swap(TBitmap32 &Image)
{
    for (TCell &Kept : FCells) {
        QImage Shown = CellPixels(Image, Kept.Area);
        Put(Image, Kept.Area, Kept.Pixels);
        Kept.Pixels = std::move(Shown);
    }
}
