/*
 * Turns a line style into a fixed sequence of stroke passes on one layer. DrawStyledLine clamps
 * the settings, updates the line's end arrow and then runs the helper for the chosen style, which
 * reads the clamped copy only. Later passes paint over earlier ones, so the order of the calls is
 * part of the look. DrawLineBetween replaces the line's points first, and GradientAngle gives the
 * gradient pass its direction.
 */
#include "styledline.h"

#include "lineobject.h"
#include "linestrokes.h"
#include "linestylesettings.h"
#include "roundhalfeven.h"

#include "model/bitmap32.h"

#include <QtMath>

#include <cmath>

namespace {

constexpr qreal PatternOutlineWidth = 3;

// RGB_MASK drops the alpha byte only: 0xFF336699 becomes 0x00336699, so the gradient's end keeps
// its hue.
QRgb Transparent(QRgb Color)
{
    return Color & RGB_MASK;
}

// Dividing by 100.0 keeps the fraction for the rounding: pen 5 at 50 percent gives 2.5, rounded to
// 2, so width 3; pen 7 gives 3.5, rounded to 4, so width 5.
int MiddleLineWidth(int PenSize, int Percentage)
{
    return RoundHalfToEven(PenSize * Percentage / 100.0) + 1;
}

void DrawNormal(TBitmap32 &Layer, const TLineObject &Line, const TLineStyleSettings &S, QRgb C1, QRgb C2)
{
    PlainStroke(Layer, Line, S.PenSize, C1);
    if (S.NormMiddleLine)
        PlainStroke(Layer, Line, MiddleLineWidth(S.PenSize, S.NormMidLinePerc), C2);
}

void DrawStipple(TBitmap32 &Layer, const TLineObject &Line, const TLineStyleSettings &S, QRgb C1, QRgb C2)
{
    // Only the value 2 picks C2; any other value counts as C1, and the outer line gets the
    // opposite colour.
    const QRgb MiddleColor = S.StippleMiddleLineColor == 2 ? C2 : C1;
    const QRgb OtherColor = S.StippleMiddleLineColor == 2 ? C1 : C2;
    // The integer division comes first: pen 5 gives 2 × 3 = 6.
    if (S.StippleOuterLine)
        PlainStroke(Layer, Line, S.PenSize / 2 * 3, OtherColor);
    // The parentheses select the size-and-value constructor: a count of 3 gives 3, 3, 3.
    DashedStroke(Layer, Line, S.PenSize, QList<qreal>(S.StippleCnt, S.StippleCnt), C1, C2);
    if (S.StippleMiddleLine)
        PlainStroke(Layer, Line, MiddleLineWidth(S.PenSize, S.StippleMidLinePerc), MiddleColor);
}

void DrawPattern(
    TBitmap32 &Layer, const TLineObject &Line, const TLineStyleSettings &S, QRgb C2, const TBitmap32 &Pattern)
{
    PatternStroke(Layer, Line, S.PenSize, Pattern);
    if (!S.PatternOutline || !Line.Drawable())
        return;
    // The outline is a line object of its own, so Line keeps its points and its arrow.
    TLineObject Outline;
    Outline.SetPoints(OuterEdge(Line, S.PenSize));
    Outline.SetClosed(true);
    PlainStroke(Layer, Outline, PatternOutlineWidth, C2);
    DrawArrowHead(Layer, Line);
}

void DrawGradient(TBitmap32 &Layer, const TLineObject &Line, const TLineStyleSettings &S, QRgb C1, QRgb C2)
{
    const QRgb Start = S.GradientTransStart ? Transparent(C2) : C2;
    const QRgb End = S.GradientTransEnd ? Transparent(C1) : C1;
    GradientStroke(Layer, Line, S.PenSize / 2, Start, End, GradientAngle(Line));
}

} // namespace

void DrawStyledLine(TBitmap32 &WorkingLayer, TLineObject &Line, const TLineStyleSettings &Settings, QRgb C1, QRgb C2,
    const TBitmap32 &Pattern)
{
    const TLineStyleSettings S = ClampedLineStyle(Settings);
    // Line is the caller's object and may still carry an arrow from an earlier call, so the off
    // case has to clear it.
    if (S.Arrow)
        Line.SetEndArrow(S.ArrowSize, C1);
    else
        Line.ClearEndArrow();
    switch (S.StyleIndex) {
    case lsNormal:
        DrawNormal(WorkingLayer, Line, S, C1, C2);
        break;
    case lsStipple:
        DrawStipple(WorkingLayer, Line, S, C1, C2);
        break;
    case lsPattern:
        DrawPattern(WorkingLayer, Line, S, C2, Pattern);
        break;
    case lsGradient:
        DrawGradient(WorkingLayer, Line, S, C1, C2);
        break;
    }
}

void DrawLineBetween(TBitmap32 &WorkingLayer, TLineObject &Line, const QPointF &A, const QPointF &B,
    const TLineStyleSettings &Settings, QRgb C1, QRgb C2, const TBitmap32 &Pattern)
{
    Line.SetPoints({ A, B });
    Line.SetClosed(false);
    DrawStyledLine(WorkingLayer, Line, Settings, C1, C2, Pattern);
}

int GradientAngle(const TLineObject &Line)
{
    constexpr int Upwards = 90;
    if (Line.Points().size() != 2)
        return Upwards;
    const QPointF From = Line.Points()[0];
    const QPointF To = Line.Points()[1];
    const qreal Dx = std::abs(To.x() - From.x());
    const qreal Dy = std::abs(To.y() - From.y());
    const bool Right = To.x() > From.x();
    const bool Above = To.y() < From.y();
    // This test comes first, so two equal points give -90; the next one keeps Dy = 0 out of the
    // division below.
    if (Dx == 0)
        return Above ? Upwards : -Upwards;
    if (Dy == 0)
        return Right ? 0 : -180;
    // A is the angle away from the vertical. From (0, 0) to (3, 4), right and down, A is 36.87 and
    // the result -(90 - 36.87), rounded to -53; to (-3, -4) it is 36.87 + 90, rounded to 127.
    const qreal A = qRadiansToDegrees(std::atan(Dx / Dy));
    const qreal Angle = Right ? (Above ? 90 - A : -(90 - A)) : (Above ? A + 90 : -(A + 90));
    return RoundHalfToEven(Angle);
}
