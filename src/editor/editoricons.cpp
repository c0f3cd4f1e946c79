/*
 * Paints each toolbar picture with vector calls on a transparent square pixmap. EditorIcon sets up
 * the pixmap and an anti-aliasing painter, and DrawIcon hands that painter to the routine for the
 * requested picture or draws simple shapes itself. The routines change pen, brush, font and even
 * the transformation without restoring them, which works because every icon gets a painter of its
 * own.
 */
#include "editoricons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace {

// The shapes below use literal coordinates for a square of 48, so changing this number alone would
// crop or misplace them instead of scaling them.
constexpr int IconSize = 48;
const QColor Ink(40, 40, 60);
const QColor Accent(40, 110, 200);
const QColor Good(30, 150, 60);
const QColor Bad(200, 50, 40);

QPen InkPen(const QColor &Color = Ink, qreal Width = 3)
{
    return QPen(Color, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A round arrow, its head at the top.
void DrawReload(QPainter &P)
{
    P.setPen(InkPen(Accent, 4));
    P.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // arc runs from 40 to 300 degrees, leaving a gap on the right, and the arrow head sits at its
    // 40 degree end.
    P.drawArc(QRectF(10, 12, 28, 28), 40 * 16, 260 * 16);
    P.setPen(Qt::NoPen);
    P.setBrush(Accent);
    P.drawPolygon(QPolygonF({ QPointF(28, 4), QPointF(40, 14), QPointF(26, 20) }));
}

// A sheet with a corner folded and a short label.
void Sheet(QPainter &P, const QString &Label, const QColor &Color)
{
    P.setPen(InkPen(Ink, 2));
    P.setBrush(Qt::white);
    P.drawPolygon(QPolygonF({ QPointF(10, 4), QPointF(30, 4), QPointF(40, 14), QPointF(40, 44), QPointF(10, 44) }));
    P.drawPolyline(QPolygonF({ QPointF(30, 4), QPointF(30, 14), QPointF(40, 14) }));
    P.setPen(Qt::NoPen);
    P.setBrush(Color);
    // The label band starts at x = 6, four pixels left of the sheet's edge, and is painted after
    // the sheet so that it covers the outline there.
    P.drawRect(QRectF(6, 24, 30, 14));
    QFont Font = P.font();
    // A size in pixels keeps the label fitting its band whatever the screen's resolution in dots
    // per inch.
    Font.setPixelSize(11);
    Font.setBold(true);
    P.setFont(Font);
    P.setPen(Qt::white);
    P.drawText(QRectF(6, 24, 30, 14), Qt::AlignCenter, Label);
}

// Draws with the pen the caller has set, so the text colour must be chosen before the call.
void Letter(QPainter &P, const QString &Text, int PixelSize)
{
    QFont Font = P.font();
    Font.setPixelSize(PixelSize);
    Font.setBold(true);
    P.setFont(Font);
    P.drawText(QRectF(0, 0, IconSize, IconSize), Qt::AlignCenter, Text);
}

void DrawCommit(QPainter &P)
{
    P.setPen(InkPen(Good, 7));
    P.drawPolyline(QPolygonF({ QPointF(9, 25), QPointF(20, 36), QPointF(40, 12) }));
}

// A hook-shaped arrow to the left; Mirrored to the right.
void DrawUndo(QPainter &P, bool Mirrored)
{
    if (Mirrored) {
        // The two steps together map x to 48 - x, so the arrow's tip at 10 lands at 38. In the
        // opposite order the shift would be mirrored too and the drawing would fall outside the
        // picture.
        P.translate(IconSize, 0);
        P.scale(-1, 1);
    }
    P.setPen(InkPen(Accent, 4));
    // Starts at the bottom and runs counter-clockwise over the right half to the top, (26, 14),
    // where the straight line takes over.
    P.drawArc(QRectF(12, 14, 28, 26), 270 * 16, 180 * 16);
    P.drawLine(QPointF(26, 14), QPointF(12, 14));
    P.drawPolyline(QPolygonF({ QPointF(18, 7), QPointF(10, 14), QPointF(18, 21) }));
}

void DrawRubber(QPainter &P)
{
    // Moving the origin to the centre first makes the rotation turn about the middle of the
    // picture. The two parts together span -18 to 18 around it.
    P.translate(24, 24);
    P.rotate(-35);
    P.setPen(InkPen(Ink, 2));
    P.setBrush(QColor(240, 130, 150));
    P.drawRoundedRect(QRectF(-18, -9, 24, 18), 3, 3);
    P.setBrush(Qt::white);
    P.drawRoundedRect(QRectF(6, -9, 12, 18), 3, 3);
}

void DrawBrush(QPainter &P)
{
    P.setPen(InkPen(QColor(150, 100, 50), 5));
    P.drawLine(QPointF(40, 6), QPointF(22, 26));
    P.setPen(Qt::NoPen);
    P.setBrush(Accent);
    // Two curves form a closed drop from (22, 22) to (6, 42) and back. It is painted after the
    // handle and covers the handle's lower end.
    QPainterPath Tip(QPointF(22, 22));
    Tip.cubicTo(QPointF(30, 30), QPointF(18, 44), QPointF(6, 42));
    Tip.cubicTo(QPointF(12, 36), QPointF(10, 28), QPointF(22, 22));
    P.drawPath(Tip);
}

void DrawNumber(QPainter &P)
{
    P.setPen(Qt::NoPen);
    P.setBrush(Bad);
    P.drawEllipse(QRectF(6, 6, 36, 36));
    P.setPen(Qt::white);
    Letter(P, QStringLiteral("1"), 24);
}

void DrawObject(QPainter &P)
{
    QPolygonF Star;
    for (int I = 0; I < 10; ++I) {
        // Even corners lie on the outer radius and odd ones on the inner, 36 degrees apart. The
        // -90 puts corner 0 straight up at (24, 6); corner 5 is the notch at the bottom, (24, 33).
        const qreal Radius = I % 2 ? 8 : 19;
        const qreal Angle = (I * 36 - 90) * M_PI / 180;
        Star << QPointF(24 + Radius * std::cos(Angle), 25 + Radius * std::sin(Angle));
    }
    P.setPen(InkPen(Ink, 2));
    P.setBrush(QColor(250, 200, 40));
    P.drawPolygon(Star);
}

void DrawClipboard(QPainter &P)
{
    // Painted from back to front: board, paper, clip, then the picture on the paper.
    P.setPen(InkPen(Ink, 2));
    P.setBrush(QColor(200, 160, 110));
    P.drawRoundedRect(QRectF(8, 6, 32, 38), 3, 3);
    P.setBrush(Qt::white);
    P.drawRect(QRectF(13, 12, 22, 27));
    P.setBrush(Ink);
    P.drawRect(QRectF(18, 3, 12, 6));
    P.setPen(Qt::NoPen);
    P.setBrush(Accent);
    P.drawPolygon(QPolygonF({ QPointF(15, 36), QPointF(22, 24), QPointF(27, 31), QPointF(30, 27), QPointF(34, 36) }));
}

void DrawClearAll(QPainter &P)
{
    P.setPen(InkPen(Ink, 2));
    P.setBrush(Qt::white);
    P.drawRect(QRectF(8, 8, 32, 32));
    P.setPen(InkPen(Bad, 5));
    P.drawLine(QPointF(14, 14), QPointF(34, 34));
    P.drawLine(QPointF(34, 14), QPointF(14, 34));
}

void DrawFullView(QPainter &P)
{
    P.setPen(InkPen(Ink, 3));
    P.setBrush(Qt::NoBrush);
    P.drawRect(QRectF(8, 10, 32, 28));
    P.setPen(InkPen(Accent, 3));
    for (const QPointF &Corner : { QPointF(14, 16), QPointF(34, 16), QPointF(34, 32), QPointF(14, 32) }) {
        // Points away from the centre on both axes: the corner (14, 16) gets (-4, -4) and its
        // stroke ends at (10, 12), still inside the frame.
        const QPointF Out((Corner.x() < 24 ? -4 : 4), (Corner.y() < 24 ? -4 : 4));
        P.drawLine(Corner, Corner + Out);
    }
}

void DrawIcon(QPainter &P, TEditorIcon Which)
{
    // There is no default branch, so compilers that check enum switches can point out an icon
    // added without a drawing.
    switch (Which) {
    case TEditorIcon::Commit:
        return DrawCommit(P);
    case TEditorIcon::Reload:
        return DrawReload(P);
    case TEditorIcon::Undo:
        return DrawUndo(P, false);
    case TEditorIcon::Redo:
        return DrawUndo(P, true);
    case TEditorIcon::Rubber:
        return DrawRubber(P);
    case TEditorIcon::Brush:
        return DrawBrush(P);
    case TEditorIcon::Line:
        P.setPen(InkPen(Accent, 5));
        P.drawLine(QPointF(8, 40), QPointF(40, 8));
        return;
    case TEditorIcon::Circle:
        P.setPen(InkPen(Accent, 4));
        P.drawEllipse(QRectF(7, 9, 34, 30));
        return;
    case TEditorIcon::Rectangle:
        P.setPen(InkPen(Accent, 4));
        P.drawRoundedRect(QRectF(7, 11, 34, 26), 3, 3);
        return;
    case TEditorIcon::Object:
        return DrawObject(P);
    case TEditorIcon::Text:
        P.setPen(Ink);
        return Letter(P, QStringLiteral("Ab"), 24);
    case TEditorIcon::Number:
        return DrawNumber(P);
    case TEditorIcon::InsertPNG:
        return Sheet(P, QStringLiteral("PNG"), Good);
    case TEditorIcon::PasteJPEG:
        return Sheet(P, QStringLiteral("JPG"), Accent);
    case TEditorIcon::PasteClipboard:
        return DrawClipboard(P);
    case TEditorIcon::ClearAll:
        return DrawClearAll(P);
    case TEditorIcon::FullView:
        return DrawFullView(P);
    }
}

} // namespace

QIcon EditorIcon(TEditorIcon Which)
{
    QPixmap Picture(IconSize, IconSize);
    // A new pixmap's contents are undefined, so it has to be filled before anything is drawn.
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    DrawIcon(Painter, Which);
    // The painter must let go of the pixmap before the icon takes a copy of it.
    Painter.end();
    return QIcon(Picture);
}
