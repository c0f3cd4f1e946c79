/*
 * Matches captions against the search text and converts between slot numbers, cells and pixels of
 * the grid. Slots count along the filling direction first, and the alignment decides whether that
 * is a row or a column.
 */
#include "piclibfilter.h"

#include <algorithm>

QString LowerCaseAscii(const QString &Text)
{
    QString Lower = Text;
    for (QChar &Char : Lower)
        if (Char >= QLatin1Char('A') && Char <= QLatin1Char('Z'))
            Char = QChar(Char.unicode() + ('a' - 'A'));
    return Lower;
}

bool CaptionMatches(const QString &LowerCaption, const QString &LowerSearch)
{
    return LowerSearch.isEmpty() || LowerCaption.contains(LowerSearch, Qt::CaseSensitive);
}

TPicLibLayout::TPicLibLayout(TPLAlign Align, int ColRows)
    : FAlign(Align)
    , FColRows(std::max(1, ColRows))
{ }

QPoint TPicLibLayout::Position(int N) const
{
    // With piclibHorz and 4 tiles per column, slot 6 gives Along 2 and Across 1, so the tile
    // stands at (121, 202).
    const int Along = N % FColRows;
    const int Across = N / FColRows;
    if (FAlign == piclibVert)
        return QPoint(Along * StepX, Across * StepY);
    return QPoint(Across * StepX, Along * StepY);
}

int TPicLibLayout::SlotOfCell(int Column, int Row) const
{
    if (Column < 0 || Row < 0)
        return -1;
    if (FAlign == piclibVert)
        return Column < FColRows ? Row * FColRows + Column : -1;
    return Row < FColRows ? Column * FColRows + Row : -1;
}

int TPicLibLayout::SlotAt(QPoint Point) const
{
    // The remainder is the offset within a step: at x = 120 it is 120, which is the gap and not a
    // tile.
    if (Point.x() < 0 || Point.y() < 0 || Point.x() % StepX >= TileWidth || Point.y() % StepY >= TileHeight)
        return -1;
    return SlotOfCell(Point.x() / StepX, Point.y() / StepY);
}

QSize TPicLibLayout::Extent(int Count) const
{
    if (Count <= 0)
        return QSize(0, 0);
    const int Along = std::min(Count, FColRows);
    const int Across = (Count + FColRows - 1) / FColRows;
    const int Columns = FAlign == piclibVert ? Along : Across;
    const int Rows = FAlign == piclibVert ? Across : Along;
    // The gap after the last tile is taken off: 7 slots with piclibVert and 3 columns need 3 rows,
    // so 362 by 302 pixels.
    return QSize(Columns * StepX - 1, Rows * StepY - 1);
}

QRect TPicLibLayout::CellsTouching(const QRect &Area) const
{
    return QRect(QPoint(std::max(0, Area.left()) / StepX, std::max(0, Area.top()) / StepY),
        QPoint(std::max(0, Area.right()) / StepX, std::max(0, Area.bottom()) / StepY));
}
