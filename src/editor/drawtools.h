#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>

class TBitmap32;
class TEditSession;
class TLineObject;
struct TLineStyleSettings;

// The drawing tools' work on an edit session's working layer, one call per
// mouse move while the left button is held. Each marks the session pending
// and reports the area it changed; colours are the session's draw colours.

// The brush, or the rubber in rubber mode, at At with the pen size PenSize
// (p). The brush fills a disc of radius p div 2 centred at At with draw
// colour 1, anti-aliased, over what the working layer holds, so that
// overlapping discs add up. The rubber makes every pixel of the filled
// ellipse inscribed in the pixels from At - (p div 2, p div 2) to
// At + (p div 2, p div 2) fully transparent, with a hard edge.
void DrawBrush(TEditSession &Session, QPoint At, int PenSize);

// What the line, circle and rectangle tools draw with: the line style and
// the loaded pattern picture (may be empty).
struct TShapeStyle
{
    const TLineStyleSettings &Settings;
    const TBitmap32 &Pattern;
};

// The line tool: the working layer holds only the styled line from From to
// To, drawn into Line.
void DrawLineShape(TEditSession &Session, TLineObject &Line, QPointF From, QPointF To, const TShapeStyle &Style);

// The circle tool: the working layer holds only the closed ellipse outline
// of the rectangle with the corners From and To, in either order.
void DrawCircleShape(TEditSession &Session, TLineObject &Line, QPointF From, QPointF To, const TShapeStyle &Style);

// The rectangle tool: the working layer is cleared and, only for a drag
// towards the lower right (From above and left of To), holds the closed
// outline of the rectangle rounded by 5 percent.
void DrawRectangleShape(TEditSession &Session, TLineObject &Line, QPointF From, QPointF To, const TShapeStyle &Style);

// The object tool: the working layer holds only Symbol (the symbol
// library's preview), blended, centred on At: its top-left corner at
// At - (width div 2, height div 2).
void DrawObject(TEditSession &Session, const TBitmap32 &Symbol, QPoint At);

// The text tool: the working layer holds only Text, anti-aliased in draw
// colour 1 at 2p points (p the pen size), the top-left corner of its box at
// At. An empty Text draws nothing.
void DrawText(TEditSession &Session, const QString &Text, QPoint At, int PenSize);

// The number tool: the working layer holds only the number stamp of Nr for
// a press at At (see DrawNumberStamp), its disc in draw colour 2 and its
// text in draw colour 1.
void DrawNumber(TEditSession &Session, const QString &Nr, QPoint At, int PenSize);
