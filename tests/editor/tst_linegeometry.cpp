/*
 * Checks line geometry on bare coordinates, without drawing a pixel. Most tests come in pairs: a
 * data method fills a table of inputs and expected results, and Qt Test runs the method of the
 * same name without the suffix once for each row, which reads its values with QFETCH. Small
 * helpers build line objects and reduce results to something easy to compare: a text of
 * differences, an area, a list of spans or a distance from a curve. The test class has no data
 * members, so tests depend on neither each other nor their order. Coordinates are screen ones,
 * with y growing downwards.
 */
#include "editor/lineobject.h"
#include "editor/roundhalfeven.h"
#include "editor/shapeoutlines.h"
#include "editor/strokegeometry.h"
#include "editor/styledline.h"

#include <QLineF>
#include <QtTest>

#include <cmath>

// The geometry of the line styles: the line object's points and arrow, the
// outer edge of a stroke, the cutting into dashes, the gradient direction
// and the outlines of circles and rectangles.
class TestLineGeometry : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the slots by name, so a test and its _data partner must be renamed together;
    // otherwise the test loses its table and QFETCH finds no values.
    void SettingPointsDropsRepeats_data();
    void SettingPointsDropsRepeats();
    void ArrowShortensTheStroke_data();
    void ArrowShortensTheStroke();
    void ArrowHeadTriangle();
    void ClosedLineHasNoArrow();

    void OuterEdgeOfOpenLine_data();
    void OuterEdgeOfOpenLine();
    void OuterRingOfClosedLine_data();
    void OuterRingOfClosedLine();

    void DashSpans_data();
    void DashSpans();
    void DashOverAVertexKeepsTheVertex();
    void ClosedLineDashes_data();
    void ClosedLineDashes();

    void GradientAngle_data();
    void GradientAngle();
    void RoundHalfToEven_data();
    void RoundHalfToEven();

    void EllipseOutline_data();
    void EllipseOutline();
    void TinyEllipseIsOnePoint();
    void RoundedRectCorners_data();
    void RoundedRectCorners();
};

namespace {

// An absolute distance in coordinate units. Several expected points come from square roots and
// hypot, so exact equality would be too strict.
constexpr qreal Tolerance = 1e-9;

bool Near(const QPointF &A, const QPointF &B, qreal Within = Tolerance)
{
    return QLineF(A, B).length() <= Within;
}

// Prints six significant digits. Points that differ by less than that, but by more than the
// tolerance, look alike in the failure message.
QString Text(const QPolygonF &Points)
{
    QStringList Parts;
    for (const QPointF &Point : Points)
        Parts << QStringLiteral("(%1, %2)").arg(Point.x(), 0, 'g', 6).arg(Point.y(), 0, 'g', 6);
    return Parts.join(QLatin1Char(' '));
}

// "" when both polygons have the same points within Within, else both.
QString Difference(const QPolygonF &Actual, const QPolygonF &Expected, qreal Within = Tolerance)
{
    // The sizes are compared first, and Same is tested before each index is used, so Expected is
    // not read past its end when the counts differ.
    bool Same = Actual.size() == Expected.size();
    for (qsizetype I = 0; Same && I < Actual.size(); ++I)
        Same = Near(Actual[I], Expected[I], Within);
    return Same ? QString() : Text(Actual) + QStringLiteral("  instead of  ") + Text(Expected);
}

TLineObject Line(const QPolygonF &Points, bool Closed = false)
{
    TLineObject Object;
    Object.SetPoints(Points);
    Object.SetClosed(Closed);
    return Object;
}

// The colour is fixed to opaque red; ArrowHeadTriangle reads the same value back, so change both
// together.
TLineObject ArrowLine(const QPolygonF &Points, int Size)
{
    TLineObject Object = Line(Points);
    Object.SetEndArrow(Size, 0xFFFF0000);
    return Object;
}

// Adds up the cross products of neighbouring points and halves the sum; the remainder wraps the
// last point round to the first. A square of side 10 gives 0 + 100 + 100 + 0 = 200, so 100. The
// sign depends on the direction round the ring, and abs drops it, so both directions of a square
// can expect the same area.
qreal Area(const QPolygonF &Ring)
{
    qreal Sum = 0;
    for (qsizetype I = 0; I < Ring.size(); ++I)
        Sum += Ring[I].x() * Ring[(I + 1) % Ring.size()].y() - Ring[(I + 1) % Ring.size()].x() * Ring[I].y();
    return std::abs(Sum) / 2;
}

// The dashes of a straight line along the x axis as "from-to" spans.
QString Spans(const std::vector<TPolyline> &Dashes)
{
    QStringList Parts;
    // Just the x of the first and last point is printed: y and any points between go unseen, and
    // each dash needs at least one point.
    for (const TPolyline &Dash : Dashes)
        Parts << QStringLiteral("%1-%2").arg(Dash.Points.front().x()).arg(Dash.Points.back().x());
    return Parts.join(QLatin1Char(' '));
}

// The distance of Point from the ellipse filling Rect, to first order.
qreal EllipseDistance(const QPointF &Point, const QRectF &Rect)
{
    // Both half axes are divisors below, so Rect must have a width and a height above zero.
    const qreal A = Rect.width() / 2;
    const qreal B = Rect.height() / 2;
    const qreal X = Point.x() - Rect.center().x();
    const qreal Y = Point.y() - Rect.center().y();
    // Zero on the ellipse, negative inside, positive outside. Dividing by the length of its
    // gradient turns it into a distance: with half axes 100 and 50, a point 101 right of the
    // centre gives 0.0201 / 0.0202, about 0.995 for a true distance of 1. This holds near the
    // curve only; at the centre the gradient is zero and the result infinite, which fails the
    // limits it is checked against.
    const qreal Value = X * X / (A * A) + Y * Y / (B * B) - 1;
    return std::abs(Value) / std::hypot(2 * X / (A * A), 2 * Y / (B * B));
}

} // namespace

void TestLineGeometry::SettingPointsDropsRepeats_data()
{
    QTest::addColumn<QPolygonF>("Given");
    QTest::addColumn<QPolygonF>("Kept");
    QTest::newRow("repeats in a row") << QPolygonF { { 1, 1 }, { 1, 1 }, { 5, 2 }, { 5, 2 }, { 5, 2 }, { 9, 9 } }
                                      << QPolygonF { { 1, 1 }, { 5, 2 }, { 9, 9 } };
    QTest::newRow("a point met again later stays")
        << QPolygonF { { 1, 1 }, { 5, 2 }, { 1, 1 } } << QPolygonF { { 1, 1 }, { 5, 2 }, { 1, 1 } };
    QTest::newRow("a click without a move") << QPolygonF { { 3, 4 }, { 3, 4 } } << QPolygonF { { 3, 4 } };
}

void TestLineGeometry::SettingPointsDropsRepeats()
{
    QFETCH(QPolygonF, Given);
    QFETCH(QPolygonF, Kept);
    const TLineObject Object = Line(Given);
    QCOMPARE(Object.Points(), Kept);
    // The click without a move keeps one point, so it is the row in which the line must not be
    // drawable.
    QCOMPARE(Object.Drawable(), Kept.size() >= 2);
}

void TestLineGeometry::ArrowShortensTheStroke_data()
{
    QTest::addColumn<QPolygonF>("Points");
    QTest::addColumn<int>("Size");
    QTest::addColumn<QPolygonF>("Stroke");
    // The stroke ends Size + 1 before the tip: for 14 at x = 90 - 15 = 75, and for the largest
    // size at 5000 - 1001 = 3999.
    QTest::newRow("two points, size 14: 15 short")
        << QPolygonF { { 10, 20 }, { 90, 20 } } << 14 << QPolygonF { { 10, 20 }, { 75, 20 } };
    QTest::newRow("size 3: 4 short") << QPolygonF { { 10, 20 }, { 90, 20 } } << 3
                                     << QPolygonF { { 10, 20 }, { 86, 20 } };
    QTest::newRow("size 0: 1 short") << QPolygonF { { 20, 10 }, { 20, 50 } } << 0
                                     << QPolygonF { { 20, 10 }, { 20, 49 } };
    // The vertex (50, 0) lies 40 from the tip, beyond the 15 of the arrow, so it stays and just
    // the end moves, from y = 40 to 25.
    QTest::newRow("last segment longer than the arrow")
        << QPolygonF { { 0, 0 }, { 50, 0 }, { 50, 40 } } << 14 << QPolygonF { { 0, 0 }, { 50, 0 }, { 50, 25 } };
    // From the tip (50, 10) the vertex (50, 0) lies 10 along the line, the
    // first point 60: the base lies 15 from the tip towards the first point.
    QTest::newRow("short last segment: vertices near the tip left out")
        << QPolygonF { { 0, 0 }, { 50, 0 }, { 50, 10 } } << 14
        << QPolygonF { { 0, 0 }, QPointF(50, 10) + QPointF(-50, -10) * (15 / std::hypot(50.0, 10.0)) };
    // The first point equals the tip and gives no direction, so the last segment does: from (0, 0)
    // back towards (50, 0). The base lies 101 along it, past the vertex at 50, which is therefore
    // left out.
    QTest::newRow("back at the tip: towards the last segment")
        << QPolygonF { { 0, 0 }, { 50, 0 }, { 0, 0 } } << 100 << QPolygonF { { 0, 0 }, { 101, 0 } };
    QTest::newRow("largest size") << QPolygonF { { 0, 0 }, { 5000, 0 } } << 1000 << QPolygonF { { 0, 0 }, { 3999, 0 } };
}

void TestLineGeometry::ArrowShortensTheStroke()
{
    QFETCH(QPolygonF, Points);
    QFETCH(int, Size);
    QFETCH(QPolygonF, Stroke);
    const TLineObject Object = ArrowLine(Points, Size);
    QVERIFY2(
        Difference(Object.StrokePoints(), Stroke).isEmpty(), qPrintable(Difference(Object.StrokePoints(), Stroke)));
    // The head starts with the tip, which stays at the last given point however far the stroke is
    // shortened.
    QCOMPARE(Object.ArrowHead().front(), Points.back());
    // Without an arrow the same points must come back unshortened.
    QCOMPARE(Line(Points).StrokePoints(), Points);
}

void TestLineGeometry::ArrowHeadTriangle()
{
    const TLineObject Object = ArrowLine({ { 10, 20 }, { 90, 20 } }, 14);
    // Half the base is 14 / sqrt(3), about 8.08, taken from the size itself and not from the 15
    // between tip and base. The order is tip, upper corner, lower corner, and Difference compares
    // point by point in that order.
    const qreal Half = 14 / std::sqrt(3.0);
    const QPolygonF Expected { { 90, 20 }, { 75, 20 - Half }, { 75, 20 + Half } };
    QVERIFY2(Difference(Object.ArrowHead(), Expected).isEmpty(), qPrintable(Difference(Object.ArrowHead(), Expected)));
    QCOMPARE(Object.ArrowColor(), 0xFFFF0000);
}

void TestLineGeometry::ClosedLineHasNoArrow()
{
    TLineObject Object = ArrowLine({ { 10, 10 }, { 50, 10 }, { 50, 50 } }, 14);
    // The arrow is set before closing, so this shows that being closed overrides an arrow already
    // there, and that the stroke then keeps its full length.
    Object.SetClosed(true);
    QVERIFY(!Object.HasEndArrow());
    QVERIFY(Object.ArrowHead().isEmpty());
    QCOMPARE(Object.StrokePoints(), Object.Points());
    // Opened again first: on a closed line the last check would hold even if ClearEndArrow did
    // nothing.
    Object.SetClosed(false);
    Object.ClearEndArrow();
    QVERIFY(!Object.HasEndArrow());
}

void TestLineGeometry::OuterEdgeOfOpenLine_data()
{
    QTest::addColumn<QPolygonF>("Points");
    QTest::addColumn<qreal>("Width");
    QTest::addColumn<QPolygonF>("Edge");
    // Half the width goes to each side: 4 wide about y = 10 gives 8 and 12. The polygon runs along
    // the left side in the line's direction and returns along the right.
    QTest::newRow("straight: left side out, right side back")
        << QPolygonF { { 0, 10 }, { 20, 10 } } << 4.0 << QPolygonF { { 0, 8 }, { 20, 8 }, { 20, 12 }, { 0, 12 } };
    // Rightwards, then down: the left (upper) side is outside the turn and
    // bevelled, the right side is cut where its segments cross.
    QTest::newRow("bevel outside, cut inside")
        << QPolygonF { { 0, 0 }, { 10, 0 }, { 10, 10 } } << 2.0
        << QPolygonF { { 0, -1 }, { 10, -1 }, { 11, 0 }, { 11, 10 }, { 9, 10 }, { 9, 1 }, { 0, 1 } };
    // A vertex without a turn gives one point on each side, neither dropped nor doubled by a
    // bevel.
    QTest::newRow("straight on through a vertex") << QPolygonF { { 0, 0 }, { 5, 0 },
        { 10, 0 } } << 2.0 << QPolygonF { { 0, -1 }, { 5, -1 }, { 10, -1 }, { 10, 1 }, { 5, 1 }, { 0, 1 } };
}

void TestLineGeometry::OuterEdgeOfOpenLine()
{
    QFETCH(QPolygonF, Points);
    QFETCH(qreal, Width);
    QFETCH(QPolygonF, Edge);
    QVERIFY2(Difference(OpenBandBoundary(Points, Width), Edge).isEmpty(),
        qPrintable(Difference(OpenBandBoundary(Points, Width), Edge)));
}

void TestLineGeometry::OuterRingOfClosedLine_data()
{
    QTest::addColumn<QPolygonF>("Points");
    QTest::addColumn<QRectF>("Bounds");
    QTest::addColumn<qreal>("RingArea");
    // The square 10 wide, band 2 wide: 12 x 12 less four bevelled corners.
    QTest::newRow("square, clockwise") << QPolygonF { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }
                                       << QRectF(-1, -1, 12, 12) << 142.0;
    // The direction of the points must not matter: the ring has to lie outside the square either
    // way, not inside it.
    QTest::newRow("square, anticlockwise")
        << QPolygonF { { 0, 0 }, { 0, 10 }, { 10, 10 }, { 10, 0 } } << QRectF(-1, -1, 12, 12) << 142.0;
    QTest::newRow("start repeated at the end")
        << QPolygonF { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 }, { 0, 0 } } << QRectF(-1, -1, 12, 12) << 142.0;
}

void TestLineGeometry::OuterRingOfClosedLine()
{
    QFETCH(QPolygonF, Points);
    QFETCH(QRectF, Bounds);
    QFETCH(qreal, RingArea);
    const QPolygonF Ring = OuterRing(Points, 2);
    QCOMPARE(Ring.boundingRect(), Bounds);
    // Each bevel cuts off a triangle with two sides of 1, half a unit of area: 144 - 4 × 0.5 =
    // 142.
    QCOMPARE(Area(Ring), RingArea);
    // Two points for each of the four bevelled corners. The row that repeats its start expects 8
    // as well, so the repeat must not count as a fifth corner.
    QCOMPARE(Ring.size(), 8);
}

void TestLineGeometry::DashSpans_data()
{
    QTest::addColumn<QList<qreal>>("Lengths");
    QTest::addColumn<qreal>("LineLength");
    QTest::addColumn<QString>("Expected");
    QTest::newRow("5 on, 5 off") << QList<qreal> { 5, 5 } << 30.0 << QStringLiteral("0-5 10-15 20-25");
    QTest::newRow("three 3s as six") << QList<qreal> { 3, 3, 3 } << 20.0 << QStringLiteral("0-3 6-9 12-15 18-20");
    // An odd list swaps dashes and gaps on its second pass: 4 on, 2 off, 1 on, then 4 off, 2 on, 1
    // off. The pattern thus repeats after 14, not 7, and the last dash, from 28 to 32, is cut at
    // 30.
    QTest::newRow("odd list of three, used twice")
        << QList<qreal> { 4, 2, 1 } << 30.0 << QStringLiteral("0-4 6-7 11-13 14-18 20-21 25-27 28-30");
    QTest::newRow("a single length: dash and gap") << QList<qreal> { 4 } << 20.0 << QStringLiteral("0-4 8-12 16-20");
    QTest::newRow("line ends in a gap") << QList<qreal> { 5, 5 } << 13.0 << QStringLiteral("0-5 10-13");
    QTest::newRow("first dash longer than the line") << QList<qreal> { 50, 5 } << 30.0 << QStringLiteral("0-30");
    // Lengths adding up to zero make no progress along the line, so the expected result is one
    // undashed piece.
    QTest::newRow("lengths of nothing: the whole line") << QList<qreal> { 0, 0 } << 30.0 << QStringLiteral("0-30");
}

void TestLineGeometry::DashSpans()
{
    QFETCH(QList<qreal>, Lengths);
    QFETCH(qreal, LineLength);
    QFETCH(QString, Expected);
    QCOMPARE(Spans(Dashes({ { { 0, 0 }, { LineLength, 0 } }, false }, Lengths)), Expected);
}

void TestLineGeometry::DashOverAVertexKeepsTheVertex()
{
    // Lengths are measured along the path: the first dash takes 8 to the vertex and 2 beyond it,
    // the gap runs to y = 7 and the second dash to y = 17. The remaining 3 fall into a gap and add
    // no piece.
    const std::vector<TPolyline> Pieces = Dashes({ { { 0, 0 }, { 8, 0 }, { 8, 20 } }, false }, { 10, 5 });
    QCOMPARE(Pieces.size(), size_t(2));
    QCOMPARE(Pieces[0].Points, (QPolygonF { { 0, 0 }, { 8, 0 }, { 8, 2 } }));
    QCOMPARE(Pieces[1].Points, (QPolygonF { { 8, 7 }, { 8, 17 } }));
    QVERIFY(!Pieces[0].Closed);
}

void TestLineGeometry::ClosedLineDashes_data()
{
    QTest::addColumn<QList<qreal>>("Lengths");
    QTest::addColumn<QList<QPolygonF>>("Expected");
    // The square of the side 10 from (0, 0), 40 round.
    QTest::newRow("ends in a gap") << QList<qreal> { 6, 4 }
                                   << QList<QPolygonF> { { { 0, 0 }, { 6, 0 } }, { { 10, 0 }, { 10, 6 } },
                                          { { 10, 10 }, { 4, 10 } }, { { 0, 10 }, { 0, 4 } } };
    // Dashes start at 0, 11, 22 and 33 along the outline. The last one ends at 40, exactly where
    // the first begins, so the two become one piece through the corner (0, 0), placed first: three
    // pieces, not four.
    QTest::newRow("last dash runs on into the first")
        << QList<qreal> { 7, 4 }
        << QList<QPolygonF> { { { 0, 7 }, { 0, 0 }, { 7, 0 } }, { { 10, 1 }, { 10, 8 } }, { { 8, 10 }, { 1, 10 } } };
}

void TestLineGeometry::ClosedLineDashes()
{
    QFETCH(QList<qreal>, Lengths);
    QFETCH(QList<QPolygonF>, Expected);
    const TPolyline Square { { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, true };
    const std::vector<TPolyline> Pieces = Dashes(Square, Lengths);
    // Must come before the loop: a failed QCOMPARE leaves the method, so Expected is not indexed
    // beyond its size.
    QCOMPARE(Pieces.size(), size_t(Expected.size()));
    for (size_t I = 0; I < Pieces.size(); ++I) {
        QVERIFY2(Difference(Pieces[I].Points, Expected[int(I)], 1e-6).isEmpty(),
            qPrintable(Difference(Pieces[I].Points, Expected[int(I)], 1e-6)));
        QVERIFY(!Pieces[I].Closed);
    }
    // A dash of 50 covers the whole 40 round. The outline must come back still closed with its
    // four points, not as an open path, unlike the cut pieces above.
    const std::vector<TPolyline> Whole = Dashes(Square, { 50, 5 });
    QCOMPARE(Whole.size(), size_t(1));
    QCOMPARE(Whole[0].Points, Square.Points);
    QVERIFY(Whole[0].Closed);
}

void TestLineGeometry::GradientAngle_data()
{
    QTest::addColumn<QPolygonF>("Points");
    QTest::addColumn<int>("Angle");
    QTest::newRow("up and right") << QPolygonF { { 100, 100 }, { 110, 90 } } << 45;
    QTest::newRow("down and left") << QPolygonF { { 100, 100 }, { 90, 110 } } << -135;
    QTest::newRow("up and left") << QPolygonF { { 100, 100 }, { 90, 90 } } << 135;
    QTest::newRow("down and right") << QPolygonF { { 100, 100 }, { 110, 110 } } << -45;
    QTest::newRow("straight up") << QPolygonF { { 100, 100 }, { 100, 80 } } << 90;
    QTest::newRow("straight down") << QPolygonF { { 100, 100 }, { 100, 180 } } << -90;
    QTest::newRow("straight right") << QPolygonF { { 100, 100 }, { 180, 100 } } << 0;
    // Straight left is -180, not 180, although up and left is a positive 135; angles count
    // anticlockwise on the screen from the right.
    QTest::newRow("straight left") << QPolygonF { { 100, 100 }, { 20, 100 } } << -180;
    // atan(10 / 3) is 73.3 degrees: 16.7 rounds to 17.
    QTest::newRow("rounded to whole degrees") << QPolygonF { { 0, 0 }, { 10, -3 } } << 17;
    // Only a line of exactly two points has a direction of its own here; the rows with three
    // points and with one expect 90, upwards.
    QTest::newRow("three points") << QPolygonF { { 0, 0 }, { 10, 0 }, { 20, 5 } } << 90;
    QTest::newRow("one point") << QPolygonF { { 0, 0 } } << 90;
}

void TestLineGeometry::GradientAngle()
{
    QFETCH(QPolygonF, Points);
    QFETCH(int, Angle);
    // The leading :: is needed: inside the class the plain name means the test slot, which hides
    // the global function.
    QCOMPARE(::GradientAngle(Line(Points)), Angle);
}

// The halves are exact in binary, so these rows are true ties; 2.51 and 3.49 show that other
// values go to the nearest whole number.
void TestLineGeometry::RoundHalfToEven_data()
{
    QTest::addColumn<double>("Value");
    QTest::addColumn<int>("Rounded");
    QTest::newRow("3.5 up to 4") << 3.5 << 4;
    QTest::newRow("2.5 down to 2") << 2.5 << 2;
    QTest::newRow("0.5 down to 0") << 0.5 << 0;
    QTest::newRow("-2.5 up to -2") << -2.5 << -2;
    QTest::newRow("-3.5 down to -4") << -3.5 << -4;
    QTest::newRow("2.51 up") << 2.51 << 3;
    QTest::newRow("3.49 down") << 3.49 << 3;
    QTest::newRow("whole") << 7.0 << 7;
}

void TestLineGeometry::RoundHalfToEven()
{
    QFETCH(double, Value);
    QFETCH(int, Rounded);
    QCOMPARE(::RoundHalfToEven(Value), Rounded);
}

void TestLineGeometry::EllipseOutline_data()
{
    QTest::addColumn<QPointF>("A");
    QTest::addColumn<QPointF>("B");
    QTest::newRow("dragged down and right") << QPointF(20, 30) << QPointF(220, 130);
    QTest::newRow("dragged up and left") << QPointF(220, 130) << QPointF(20, 30);
    QTest::newRow("dragged up and right") << QPointF(20, 130) << QPointF(220, 30);
    QTest::newRow("small") << QPointF(5, 5) << QPointF(8, 7);
}

void TestLineGeometry::EllipseOutline()
{
    QFETCH(QPointF, A);
    QFETCH(QPointF, B);
    // Corners given right to left or bottom to top make a rectangle of negative size; normalized
    // swaps them so that right() and the comparisons below hold for each drag direction.
    const QRectF Rect = QRectF(A, B).normalized();
    const QPolygonF Outline = ::EllipseOutline(A, B);
    QCOMPARE(Outline.front(), QPointF(Rect.right(), Rect.center().y()));
    // The outline closes implicitly: its start is not repeated, which is why the loop below wraps
    // the last chord round to the first point.
    QVERIFY(Outline.back() != Outline.front());
    QVERIFY(Outline.size() >= 8);
    // Equal bounds mean that the outline reaches all four sides of the rectangle, not just comes
    // near them.
    QCOMPARE(Outline.boundingRect(), Rect);
    for (qsizetype I = 0; I < Outline.size(); ++I) {
        // Vertices must lie almost on the curve; the middles of the chords get a wider limit
        // below, because a straight chord cuts inside the curve.
        QVERIFY2(EllipseDistance(Outline[I], Rect) < 0.05, qPrintable(Text({ Outline[I] })));
        // The midpoint of each chord stays within the flattening tolerance.
        const QPointF Middle = (Outline[I] + Outline[(I + 1) % Outline.size()]) / 2;
        QVERIFY2(EllipseDistance(Middle, Rect) < 0.12, qPrintable(Text({ Middle })));
    }
    // Up over the top first: anticlockwise on the screen.
    QVERIFY(Outline[1].y() < Outline[0].y());
    QCOMPARE(Outline, ::EllipseOutline(B, A));
}

void TestLineGeometry::TinyEllipseIsOnePoint()
{
    // Half a unit each way collapses to the centre, 10.25. The next case is 0.6 wide with no
    // height and still needs several points, so being flat in one direction is not enough to
    // collapse.
    QCOMPARE(::EllipseOutline({ 10, 10 }, { 10.5, 10.5 }), QPolygonF { QPointF(10.25, 10.25) });
    QVERIFY(::EllipseOutline({ 10, 10 }, { 10.6, 10 }).size() > 1);
}

// Dx and Dy are the corner radii: side × percentage / 200, with the percentage held between 5 and
// 90. The smaller radius is raised to the larger one, but not above 0.45 of its own side. For 100
// by 50 at 5 %, the width gives 2.5 and the height 1.25, raised to 2.5.
void TestLineGeometry::RoundedRectCorners_data()
{
    QTest::addColumn<QPointF>("BottomRight");
    QTest::addColumn<qreal>("Percentage");
    QTest::addColumn<qreal>("Dx");
    QTest::addColumn<qreal>("Dy");
    // All from (0, 0).
    QTest::newRow("1 % is 5 %, the height's radius raised") << QPointF(100, 50) << 1.0 << 2.5 << 2.5;
    QTest::newRow("tall, the width's radius raised") << QPointF(50, 100) << 5.0 << 2.5 << 2.5;
    // The width gives 100 × 90 / 200 = 45. The height's 22.5 would be raised to 45, but the cap
    // 0.45 × 50 brings it back to 22.5.
    QTest::newRow("90 %, raised radius capped at 0.45 height") << QPointF(100, 50) << 90.0 << 45.0 << 22.5;
    QTest::newRow("tall, 90 %, capped at 0.45 width") << QPointF(50, 100) << 90.0 << 22.5 << 45.0;
    QTest::newRow("above 90 % clamped") << QPointF(100, 50) << 300.0 << 45.0 << 22.5;
    QTest::newRow("square, 40 %") << QPointF(60, 60) << 40.0 << 12.0 << 12.0;
}

void TestLineGeometry::RoundedRectCorners()
{
    QFETCH(QPointF, BottomRight);
    QFETCH(qreal, Percentage);
    QFETCH(qreal, Dx);
    QFETCH(qreal, Dy);
    const qreal Right = BottomRight.x();
    const qreal Bottom = BottomRight.y();
    const QPolygonF Outline = RoundedRectOutline({ 0, 0 }, BottomRight, Percentage);
    // The outline starts on the left side above the bottom corner and runs along the bottom, up
    // the right side and back over the top.
    QCOMPARE(Outline.front(), QPointF(0, Bottom - Dy));
    QCOMPARE(Outline.boundingRect(), QRectF(QPointF(0, 0), BottomRight));
    // The ends of the four quarter ellipses, in drawing order.
    const QPolygonF Ends { { Dx, Bottom }, { Right - Dx, Bottom }, { Right, Bottom - Dy }, { Right, Dy },
        { Right - Dx, 0 }, { Dx, 0 }, { 0, Dy } };
    qsizetype From = 0;
    for (const QPointF &End : Ends) {
        // Each search starts at the previous hit, so the ends must appear in this order. A missing
        // point gives -1 and fails the check, as does one found at the same index again.
        const qsizetype At = Outline.indexOf(End, From);
        QVERIFY2(At > From, qPrintable(Text({ End })));
        From = At;
    }
    // The last end, (0, Dy), is also the last point: the left side is the implicit closing edge
    // and the start is not repeated.
    QCOMPARE(From, Outline.size() - 1);
}

// Runs without a GUI application, since the geometry needs none. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestLineGeometry)
#include "tst_linegeometry.moc"
