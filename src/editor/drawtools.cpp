/*
 * Draws the tools' marks into the session's working layer and reports the changed area. The brush
 * and the rubber work on what the layer already holds, so a stroke builds up over successive
 * calls. The other tools clear the layer first and draw their shape anew, so earlier positions of
 * a drag leave no trace. Every tool marks the session pending, even when it has drawn nothing.
 */
#include "drawtools.h"

#include "editsession.h"
#include "lineobject.h"
#include "numberstampdrawing.h"
#include "shapeoutlines.h"
#include "styledline.h"

#include "model/rasterpath.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The pixels of the ellipse inscribed in Box (whole pixels, both ends
// included) become transparent: those whose centre lies inside it.
void ClearEllipse(TBitmap32 &Image, const QRect &Box)
{
    // A box from 8 to 12 in both directions has its centre at 10.5 and radii of 2.5. Row 8 gives
    // Dy = -0.8 and a half span of 1.5, so pixels 9 to 11 are cleared. A one-pixel box keeps radii
    // of 0.5, so the divisions hold.
    const qreal CentreX = Box.left() + Box.width() / 2.0;
    const qreal CentreY = Box.top() + Box.height() / 2.0;
    const qreal RadiusX = Box.width() / 2.0;
    const qreal RadiusY = Box.height() / 2.0;
    const QRect Clipped = Box.intersected(Image.BoundsRect());
    for (int Y = Clipped.top(); Y <= Clipped.bottom(); ++Y) {
        const qreal Dy = (Y + 0.5 - CentreY) / RadiusY;
        const qreal Left = Dy * Dy;
        if (Left > 1)
            continue;
        const qreal HalfSpan = RadiusX * std::sqrt(1 - Left);
        const int First = std::max(Clipped.left(), int(std::ceil(CentreX - HalfSpan - 0.5)));
        const int Last = std::min(Clipped.right(), int(std::floor(CentreX + HalfSpan - 0.5)));
        if (Last >= First)
            Image.ClearPixels(First, Y, Last - First + 1);
    }
}

void ReportDrawn(TEditSession &Session, const QRect &Area)
{
    Session.Working().Changed(Area.intersected(Session.Working().Bitmap().BoundsRect()));
}

// Draws over the working layer without clearing it, so callers clear first. Line's points are
// replaced and it is left closed.
void DrawOutline(TEditSession &Session, TLineObject &Line, const QPolygonF &Outline, const TShapeStyle &Style)
{
    Line.SetPoints(Outline);
    Line.SetClosed(true);
    DrawStyledLine(Session.Working().Bitmap(), Line, Style.Settings, Session.GetDrawColor(1), Session.GetDrawColor(2),
        Style.Pattern);
    Session.WorkingDrawn();
}

} // namespace

void DrawBrush(TEditSession &Session, QPoint At, int PenSize)
{
    Session.MarkPending();
    const int Radius = PenSize / 2;
    TBitmap32 &Image = Session.Working().Bitmap();
    // Both ends belong to the box, so its side is 2 * Radius + 1: pen size 4 at x = 10 rubs
    // columns 8 to 12, while the brush's disc spans 8 to 12 as coordinates, which is columns 8 to
    // 11.
    const QRect Box(At - QPoint(Radius, Radius), At + QPoint(Radius, Radius));
    if (Session.RubberMode()) {
        ClearEllipse(Image, Box);
        ReportDrawn(Session, Box);
        return;
    }
    QPainterPath Disc;
    Disc.addEllipse(QPointF(At), Radius, Radius);
    FillPath(Image, Disc, Session.GetDrawColor(1));
    ReportDrawn(Session, Disc.boundingRect().toAlignedRect());
}

void DrawLineShape(TEditSession &Session, TLineObject &Line, QPointF From, QPointF To, const TShapeStyle &Style)
{
    Session.MarkPending();
    Session.ClearWorking();
    DrawLineBetween(Session.Working().Bitmap(), Line, From, To, Style.Settings, Session.GetDrawColor(1),
        Session.GetDrawColor(2), Style.Pattern);
    Session.WorkingDrawn();
}

void DrawCircleShape(TEditSession &Session, TLineObject &Line, QPointF From, QPointF To, const TShapeStyle &Style)
{
    Session.ClearWorking();
    DrawOutline(Session, Line, EllipseOutline(From, To), Style);
    Session.MarkPending();
}

void DrawRectangleShape(TEditSession &Session, TLineObject &Line, QPointF From, QPointF To, const TShapeStyle &Style)
{
    Session.ClearWorking();
    // A drag from (10, 10) to (5, 20) fails the x test: the layer stays cleared, yet the session
    // is still marked pending.
    if (From.x() < To.x() && From.y() < To.y())
        DrawOutline(Session, Line, RoundedRectOutline(From, To, RectangleToolRounding), Style);
    Session.MarkPending();
}

void DrawObject(TEditSession &Session, const TBitmap32 &Symbol, QPoint At)
{
    Session.MarkPending();
    Session.ClearWorking();
    // The draw mode is set on a copy because Symbol belongs to the caller and is const.
    TBitmap32 Blended = Symbol;
    Blended.DrawMode = TDrawMode::dmBlend;
    const QPoint Corner = At - QPoint(Symbol.Width() / 2, Symbol.Height() / 2);
    Session.Working().Bitmap().Draw(Corner.x(), Corner.y(), Blended);
    ReportDrawn(Session, QRect(Corner, QSize(Symbol.Width(), Symbol.Height())));
}

void DrawText(TEditSession &Session, const QString &Text, QPoint At, int PenSize)
{
    Session.ClearWorking();
    TBitmap32 &Image = Session.Working().Bitmap();
    // The size must be set before both calls below, so that the text is rendered and measured in
    // the same font.
    Image.Font.setPointSize(2 * PenSize);
    if (!Text.isEmpty()) {
        Image.RenderText(At.x(), At.y(), Text, Session.GetDrawColor(1));
        ReportDrawn(Session, QRect(At, Image.TextExtent(Text)));
    }
    Session.MarkPending();
}

void DrawNumber(TEditSession &Session, const QString &Nr, QPoint At, int PenSize)
{
    Session.ClearWorking();
    // The stamp is drawn while the argument is evaluated; the area it returns is then clipped and
    // reported.
    ReportDrawn(Session,
        DrawNumberStamp(Session.Working().Bitmap(), At, PenSize, Nr, Session.GetDrawColor(2), Session.GetDrawColor(1)));
    Session.MarkPending();
}
