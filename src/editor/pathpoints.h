#pragma once

#include <QList>
#include <QPoint>
#include <QRgb>
#include <QString>

class TBitmap32;
class TBitmapLayer;
class TEditSession;
class TLineObject;
struct TShapeStyle;

// One point of the path mode.
struct TPathPoint
{
    QPoint APoint;
};

// The path mode's points in the order of the window's list: the newest
// first. They are numbered from the oldest, which is 1.
class TPathPoints
{
public:
    // P goes to the top of the list.
    void AddPathPoint(QPoint P) { FPoints.prepend({ P }); }
    void Remove(int Index) { FPoints.removeAt(Index); }
    void Clear() { FPoints.clear(); }
    int Count() const { return int(FPoints.size()); }
    bool Empty() const { return FPoints.isEmpty(); }
    // The point at Index of the list, 0 the top.
    const TPathPoint &At(int Index) const { return FPoints.at(Index); }
    int Nr(int Index) const { return Count() - Index; }
    // The list's text of the item at Index: the third point at (120, 45)
    // reads "3 (120 / 45)".
    QString ItemText(int Index) const;

private:
    QList<TPathPoint> FPoints;
};

// The path markers onto Layer, which is cleared first and shown only while
// there are points: a 1-pixel polyline in Color, not anti-aliased, from the
// newest point to the oldest; then for each point, newest first, an opaque
// black disc of radius 2 FontSize (FS) and its number in bold at 2 FS
// points in Color, the top-left corner of the text at
// (X - FS - (L - 1) (FS div 2), Y - (FS div 4) 7) for a number of L digits.
// The label is laid over the layer by its coverage: rendered black on
// white, every pixel darker than the grey 248 blends Color with the alpha
// 255 minus its grey.
void RedrawPathLayer(TBitmapLayer &Layer, const TPathPoints &Points, int FontSize, QRgb Color);

// "Draw path with line": in number order, a styled line of its own from
// each point to the next, all of them kept in the working layer, which
// becomes pending.
void DrawPathWithLine(TEditSession &Session, TLineObject &Line, const TPathPoints &Points, const TShapeStyle &Style);
