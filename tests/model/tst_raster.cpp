/*
 * Runs the drawing functions on small bitmaps and pixel rows and compares the result with values
 * worked out by hand or by a second route. That route is BlendPixel for BlendRow, FillRect for
 * FillPath, and a larger bitmap that cuts nothing off for the clipping tests. Hex and
 * FirstDifference turn pixels into text so that a failed comparison can be read, while Alphas and
 * its row and column forms reduce a line of pixels to coverage marks. Strokes are tested as filled
 * shapes: StrokeOutline yields a path, and FillPath draws it.
 */
#include "model/bitmap32.h"
#include "model/blend.h"
#include "model/rasterpath.h"
#include "model/resample.h"

#include <QPainterPathStroker>
#include <QRandomGenerator>
#include <QtTest>

// Filling paths with colours, gradients and patterns; stroke outlines;
// stretching and transforming bitmaps; and the fast row blend, pixel by pixel.
class TestRaster : public QObject
{
    Q_OBJECT

private slots:
    void BlendRowMatchesBlendPixel_data();
    void BlendRowMatchesBlendPixel();

    void FilledRectangleEqualsFillRect_data();
    void FilledRectangleEqualsFillRect();
    void EdgeCoverageIsPartialAndInsideBounds();
    void OverlapFillsOnceByNonZeroRule();
    void FillIsClippedToTheBitmap();
    void GradientColor_data();
    void GradientColor();
    void GradientFillUsesPixelCentres();
    void PatternTilesFromBitmapOrigin();

    void StrokeWidthAndFlatEnds_data();
    void StrokeWidthAndFlatEnds();
    void ClosedStrokeIncludesClosingSegment();
    void DashesInPixels_data();
    void DashesInPixels();
    void BevelJoinHasNoMiterSpike();

    void StretchNearest_data();
    void StretchNearest();
    void StretchNearestBlocks();
    void StretchBilinear_data();
    void StretchBilinear();
    void StretchMasterOpacityAndDrawMode();
    void StretchIsClipped();

    void TransformCopiesExactly_data();
    void TransformCopiesExactly();
    void ProjectiveLeavesOutsideTransparent();
    void SingularTransformGivesTransparent();
};

namespace {

// Eight digits in the order AARRGGBB, padded with zeros, so that QCOMPARE prints a readable
// colour: qRgba(0, 0, 255, 255) becomes "ff0000ff".
QString Hex(QRgb Value)
{
    return QStringLiteral("%1").arg(Value, 8, 16, QLatin1Char('0'));
}

// "" when both bitmaps are equal, else where and how they first differ.
QString FirstDifference(const TBitmap32 &A, const TBitmap32 &B)
{
    // Checked first because the loops take their limits from A alone and read B at the same
    // places.
    if (A.Image().size() != B.Image().size())
        return QStringLiteral("sizes differ");
    for (int Y = 0; Y < A.Height(); ++Y)
        for (int X = 0; X < A.Width(); ++X)
            if (A.Pixel(X, Y) != B.Pixel(X, Y))
                return QStringLiteral("(%1, %2): %3 vs %4").arg(X).arg(Y).arg(Hex(A.Pixel(X, Y)), Hex(B.Pixel(X, Y)));
    return {};
}

// Alpha along a row or a column: "#" opaque, "+" partial, "." transparent.
QString Alphas(const TBitmap32 &Bitmap, QPoint From, QPoint Step, int Count)
{
    QString Text;
    for (int I = 0; I < Count; ++I) {
        const int Alpha = qAlpha(Bitmap.Pixel(From.x() + I * Step.x(), From.y() + I * Step.y()));
        // Any alpha from 1 to 254 becomes "+", so these strings show where coverage is partial but
        // not how large it is.
        Text += Alpha == 255 ? QLatin1Char('#') : Alpha ? QLatin1Char('+') : QLatin1Char('.');
    }
    return Text;
}

QString RowAlphas(const TBitmap32 &Bitmap, int Y)
{
    return Alphas(Bitmap, QPoint(0, Y), QPoint(1, 0), Bitmap.Width());
}

QString ColumnAlphas(const TBitmap32 &Bitmap, int X)
{
    return Alphas(Bitmap, QPoint(X, 0), QPoint(0, 1), Bitmap.Height());
}

// A bitmap whose every pixel differs, some of them semi-transparent.
TBitmap32 Varied(int Width, int Height)
{
    TBitmap32 Bitmap(Width, Height);
    // Alpha takes the values 255, 195 and 135, by the remainder of X * Y divided by 3: (1, 1) gets
    // 195 and (1, 2) gets 135. Row 0 and column 0 are opaque throughout.
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Bitmap.SetPixel(X, Y, qRgba(X * 37 % 256, Y * 53 % 256, (X + Y) * 29 % 256, 255 - (X * Y) % 3 * 60));
    return Bitmap;
}

// One row of pixels with the given red values, opaque.
TBitmap32 RedRow(const QList<int> &Reds)
{
    TBitmap32 Bitmap(int(Reds.size()), 1);
    for (int X = 0; X < Reds.size(); ++X)
        Bitmap.SetPixel(X, 0, qRgba(Reds[X], 0, 0, 255));
    return Bitmap;
}

QPainterPath RectPath(const QRectF &Rect)
{
    QPainterPath Path;
    Path.addRect(Rect);
    return Path;
}

// Counts by alpha alone; colour bytes under zero alpha do not make a pixel inked.
int InkedPixels(const TBitmap32 &Bitmap)
{
    int Count = 0;
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
        for (int X = 0; X < Bitmap.Width(); ++X)
            Count += qAlpha(Bitmap.Pixel(X, Y)) != 0;
    return Count;
}

} // namespace

void TestRaster::BlendRowMatchesBlendPixel_data()
{
    QTest::addColumn<int>("Count");
    QTest::addColumn<uint>("Master");
    QTest::newRow("shorter than a block") << 5 << 255u;
    QTest::newRow("blocks and a tail") << 203 << 255u;
    QTest::newRow("many chunks, master opacity") << 4003 << 77u;
    QTest::newRow("master 0 changes nothing") << 64 << 0u;
}

void TestRaster::BlendRowMatchesBlendPixel()
{
    QFETCH(int, Count);
    QFETCH(uint, Master);
    QRandomGenerator Random(7);
    QList<QRgb> Source(Count), Dest(Count);
    for (int I = 0; I < Count; ++I) {
        // Runs of transparent pixels (some with colour bytes set) between
        // opaque and semi-transparent ones.
        const QRgb Color = Random.generate();
        // Pixels go in groups of 13, and every third group is transparent: 0 to 12, 39 to 51 and
        // so on. In the other groups each index divisible by 5 is opaque, such as 15, and the rest
        // keep a random alpha.
        Source[I] = (I / 13) % 3 == 0 ? Color & 0x00FFFFFF : (I % 5 == 0 ? Color | 0xFF000000 : Color);
        Dest[I] = Random.generate();
    }
    // The expected row is worked out from a copy, because BlendRow overwrites Dest. The reference
    // scales each source alpha by Master and blends one pixel at a time.
    QList<QRgb> Expected = Dest;
    for (int I = 0; I < Count; ++I)
        Expected[I] = BlendPixel(Source[I], Dest[I], MulAlpha(qAlpha(Source[I]), Master));
    BlendRow(Dest.data(), Source.data(), Count, Master);
    for (int I = 0; I < Count; ++I)
        QVERIFY2(Dest[I] == Expected[I],
            qPrintable(QStringLiteral("pixel %1: %2 vs %3").arg(I).arg(Hex(Dest[I]), Hex(Expected[I]))));
}

void TestRaster::FilledRectangleEqualsFillRect_data()
{
    QTest::addColumn<QRect>("Rect");
    QTest::addColumn<QRgb>("Color");
    QTest::newRow("opaque") << QRect(2, 3, 9, 5) << qRgba(200, 10, 60, 255);
    QTest::newRow("semi-transparent") << QRect(0, 0, 4, 12) << qRgba(20, 210, 90, 100);
}

void TestRaster::FilledRectangleEqualsFillRect()
{
    QFETCH(QRect, Rect);
    QFETCH(QRgb, Color);
    TBitmap32 Expected = Varied(16, 12);
    // Both start from the same varied background, so the semi-transparent colour is blended over
    // many different pixels, not only over empty ones.
    TBitmap32 Filled = Expected;
    // FillRect takes its right and bottom limits as exclusive, while QRect::right() is the last
    // column inside. QRect(2, 3, 9, 5) ends at column 10 and row 7, so 11 and 8 are passed.
    Expected.FillRect(Rect.left(), Rect.top(), Rect.right() + 1, Rect.bottom() + 1, Color);
    FillPath(Filled, RectPath(Rect), Color);
    QCOMPARE(FirstDifference(Filled, Expected), QString());
}

void TestRaster::EdgeCoverageIsPartialAndInsideBounds()
{
    TBitmap32 Bitmap(20, 20);
    QPainterPath Circle;
    Circle.addEllipse(QPointF(9.3, 10.1), 6.2, 5.4);
    FillPath(Bitmap, Circle, qRgba(0, 0, 255, 255));
    // The ellipse spans x from 3.1 to 15.5 and y from 4.7 to 15.5. Rounded outwards this gives
    // columns 3 to 15 and rows 4 to 15, the only ones that may hold ink.
    const QRect Bounds = Circle.boundingRect().toAlignedRect();
    int Partial = 0;
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
        for (int X = 0; X < Bitmap.Width(); ++X) {
            const int Alpha = qAlpha(Bitmap.Pixel(X, Y));
            QVERIFY(Alpha == 0 || Bounds.contains(X, Y));
            Partial += Alpha > 0 && Alpha < 255;
        }
    // A fill without antialiasing would give no partial pixels at all and still stay inside the
    // bounds.
    QVERIFY(Partial > 10);
    QCOMPARE(Hex(Bitmap.Pixel(9, 10)), Hex(qRgba(0, 0, 255, 255)));

    TBitmap32 Half(6, 1);
    // The rectangle runs from x = 1 to 4.5: pixels 1 to 3 are covered fully and pixel 4 by half,
    // about 128 of 255. The tolerance of 2 allows for rounding in the coverage.
    FillPath(Half, RectPath(QRectF(1, 0, 3.5, 1)), qRgba(255, 255, 255, 255));
    QCOMPARE(RowAlphas(Half, 0), QStringLiteral(".###+."));
    QVERIFY(qAbs(qAlpha(Half.Pixel(4, 0)) - 128) <= 2);
}

void TestRaster::OverlapFillsOnceByNonZeroRule()
{
    // Two overlapping squares in one path, the path marked even-odd: the
    // overlap would be a hole by that rule, and blended twice if the
    // squares were filled one after another.
    QPainterPath Path;
    Path.addRect(QRectF(0, 0, 6, 6));
    Path.addRect(QRectF(3, 3, 6, 6));
    Path.setFillRule(Qt::OddEvenFill);
    TBitmap32 Bitmap(10, 10);
    FillPath(Bitmap, Path, qRgba(255, 0, 0, 128));
    // Blending over an empty pixel scales alpha as well as colour: 255 * 128 / 255 = 128 for red
    // and 128 * 128 / 255 = 64 for alpha. The overlap must equal the singly covered pixel checked
    // next.
    QCOMPARE(Hex(Bitmap.Pixel(4, 4)), Hex(qRgba(128, 0, 0, 64)));
    QCOMPARE(Hex(Bitmap.Pixel(1, 1)), Hex(qRgba(128, 0, 0, 64)));
    // This pixel lies in the bounding box of the path but in neither square.
    QCOMPARE(Bitmap.Pixel(8, 1), QRgb(0));
}

void TestRaster::FillIsClippedToTheBitmap()
{
    QPainterPath Circle;
    Circle.addEllipse(QPointF(4, 4), 9, 7);
    TBitmap32 Whole(30, 30);
    // The ellipse spans x from -5 to 13 and y from -3 to 11, so the small bitmap cuts it at the
    // left, top and right. Moved by 10 it fits whole into 30 x 30, and the copy from (10, 10)
    // shows what the clipped fill must give.
    FillPath(Whole, Circle.translated(10, 10), qRgba(10, 200, 30, 255));
    TBitmap32 Clipped(12, 12);
    FillPath(Clipped, Circle, qRgba(10, 200, 30, 255));
    TBitmap32 Expected(12, 12);
    Expected.Assign(Whole.Image().copy(10, 10, 12, 12));
    QCOMPARE(FirstDifference(Clipped, Expected), QString());
    // A path wholly outside the bitmap must leave the earlier fill untouched.
    FillPath(Clipped, Circle.translated(-100, 0), 0xFFFFFFFF);
    QCOMPARE(FirstDifference(Clipped, Expected), QString());
}

void TestRaster::GradientColor_data()
{
    // From (0, 0, 0, 255) at Start to (255, 100, 10, 55) at End.
    QTest::addColumn<QPointF>("Start");
    QTest::addColumn<QPointF>("End");
    QTest::addColumn<QPointF>("Point");
    QTest::addColumn<QRgb>("Color");
    const QPointF A(10, 0), B(20, 0);
    QTest::newRow("start") << A << B << QPointF(10, 0) << qRgba(0, 0, 0, 255);
    QTest::newRow("end") << A << B << QPointF(20, 0) << qRgba(255, 100, 10, 55);
    // Red is 255 / 2 = 127.5 and becomes 128; alpha runs down from 255 to 55 and is 155 halfway.
    QTest::newRow("midpoint rounds half up") << A << B << QPointF(15, 0) << qRgba(128, 50, 5, 155);
    QTest::newRow("constant across the line") << A << B << QPointF(15, -40) << qRgba(128, 50, 5, 155);
    // Projected onto the line, this point lies at -1.3 of its length. The position is held between
    // 0 and 1, so the start colour applies unchanged.
    QTest::newRow("before the start") << A << B << QPointF(-3, 7) << qRgba(0, 0, 0, 255);
    QTest::newRow("beyond the end") << A << B << QPointF(99, 0) << qRgba(255, 100, 10, 55);
    // The position is the point's projection on the line: (4 * 8 + 0 * 8) / (8 * 8 + 8 * 8) =
    // 0.25. Red 63.75 gives 64 and blue 2.5 gives 3.
    QTest::newRow("diagonal, a quarter along")
        << QPointF(0, 0) << QPointF(8, 8) << QPointF(4, 0) << qRgba(64, 25, 3, 205);
    // A line of no length has no direction to project on; the start colour is expected instead of
    // a division by zero.
    QTest::newRow("ends coincide") << A << A << QPointF(15, 0) << qRgba(0, 0, 0, 255);
}

void TestRaster::GradientColor()
{
    QFETCH(QPointF, Start);
    QFETCH(QPointF, End);
    QFETCH(QPointF, Point);
    QFETCH(QRgb, Color);
    const TLinearGradient Gradient { Start, End, qRgba(0, 0, 0, 255), qRgba(255, 100, 10, 55) };
    QCOMPARE(Hex(Gradient.ColorAt(Point)), Hex(Color));
}

void TestRaster::GradientFillUsesPixelCentres()
{
    // A vertical ramp over 11 rows: the centres of the first and last rows
    // get the end colours, the middle row the mean.
    TBitmap32 Bitmap(3, 11);
    // The centre of row Y is at Y + 0.5, so its position on the ramp is Y / 10. Row 1 is at 0.1:
    // red 0.1 * 200 = 20 and green 255 - 0.1 * 200 = 235.
    const TLinearGradient Gradient { QPointF(0, 0.5), QPointF(0, 10.5), qRgba(0, 255, 0, 255), qRgba(200, 55, 0, 255) };
    FillPath(Bitmap, RectPath(QRectF(0, 0, 3, 11)), Gradient);
    QCOMPARE(Hex(Bitmap.Pixel(1, 0)), Hex(qRgba(0, 255, 0, 255)));
    QCOMPARE(Hex(Bitmap.Pixel(1, 5)), Hex(qRgba(100, 155, 0, 255)));
    QCOMPARE(Hex(Bitmap.Pixel(2, 10)), Hex(qRgba(200, 55, 0, 255)));
    QCOMPARE(Hex(Bitmap.Pixel(0, 1)), Hex(qRgba(20, 235, 0, 255)));
}

void TestRaster::PatternTilesFromBitmapOrigin()
{
    TBitmap32 Pattern(2, 2);
    Pattern.SetPixel(0, 0, qRgba(255, 0, 0, 255));
    Pattern.SetPixel(1, 0, qRgba(0, 255, 0, 255));
    Pattern.SetPixel(0, 1, qRgba(0, 0, 255, 128));
    Pattern.SetPixel(1, 1, qRgba(255, 255, 255, 0));
    TBitmap32 Bitmap(6, 5);
    Bitmap.Clear(qRgba(0, 0, 0, 255));
    // Target pixel (X, Y) takes pattern pixel (X % 2, Y % 2), wherever the rectangle starts. So
    // (1, 1) falls on the transparent pattern pixel and stays black; tiling from the rectangle's
    // corner would make it red.
    FillPath(Bitmap, RectPath(QRectF(1, 1, 4, 3)), Pattern);
    const QRgb Black = qRgba(0, 0, 0, 255);
    // Half-transparent blue over opaque black: blue is 128, and alpha is 128 * 128 / 255 + 255 *
    // 127 / 255 = 191.
    const QRgb HalfBlue = qRgba(0, 0, 128, 191);
    const QList<QList<QRgb>> Expected = {
        { Black, Black, Black, Black, Black, Black },
        { Black, Black, HalfBlue, Black, HalfBlue, Black },
        { Black, qRgba(0, 255, 0, 255), qRgba(255, 0, 0, 255), qRgba(0, 255, 0, 255), qRgba(255, 0, 0, 255), Black },
        { Black, Black, HalfBlue, Black, HalfBlue, Black },
        { Black, Black, Black, Black, Black, Black },
    };
    for (int Y = 0; Y < 5; ++Y)
        for (int X = 0; X < 6; ++X)
            QCOMPARE(Hex(Bitmap.Pixel(X, Y)), Hex(Expected[Y][X]));
    // A pattern without pixels must draw nothing; there is no pattern size to take a remainder by.
    FillPath(Bitmap, RectPath(QRectF(0, 0, 6, 5)), TBitmap32());
    QCOMPARE(Hex(Bitmap.Pixel(0, 0)), Hex(Black));
}

void TestRaster::StrokeWidthAndFlatEnds_data()
{
    QTest::addColumn<qreal>("Width");
    QTest::addColumn<qreal>("LineY");
    QTest::addColumn<QString>("Column");
    QTest::newRow("even width on pixel edges") << 6.0 << 10.0 << QStringLiteral(".......######.......");
    // The stroke covers y from 7.5 to 12.5, so rows 7 and 12 are half covered and rows 8 to 11
    // fully.
    QTest::newRow("odd width, half-covered edges") << 5.0 << 10.0 << QStringLiteral(".......+####+.......");
    QTest::newRow("odd width on a pixel centre") << 7.0 << 10.5 << QStringLiteral(".......#######......");
}

void TestRaster::StrokeWidthAndFlatEnds()
{
    QFETCH(qreal, Width);
    QFETCH(qreal, LineY);
    QFETCH(QString, Column);
    TBitmap32 Bitmap(20, 20);
    FillPath(Bitmap, StrokeOutline(QPolygonF { { 3, LineY }, { 17, LineY } }, false, Width), qRgba(0, 0, 0, 255));
    QCOMPARE(ColumnAlphas(Bitmap, 10), Column);
    // Columns 3 and 16 are the first and last under the line from x = 3 to 17. Full coverage
    // there, with nothing in columns 2 and 17, shows that the ends are flat; a round or square cap
    // would reach half the width further.
    QCOMPARE(ColumnAlphas(Bitmap, 3), Column);
    QCOMPARE(ColumnAlphas(Bitmap, 16), Column);
    QCOMPARE(ColumnAlphas(Bitmap, 2), QString(20, QLatin1Char('.')));
    QCOMPARE(ColumnAlphas(Bitmap, 17), QString(20, QLatin1Char('.')));
    // A stroke of zero width gives an empty path, not a hairline.
    QVERIFY(StrokeOutline(QPolygonF { { 3, LineY }, { 17, LineY } }, false, 0).isEmpty());
}

void TestRaster::ClosedStrokeIncludesClosingSegment()
{
    const QPolygonF Square { { 4, 4 }, { 16, 4 }, { 16, 16 }, { 4, 16 } };
    TBitmap32 Open(20, 20);
    FillPath(Open, StrokeOutline(Square, false, 2), qRgba(0, 0, 0, 255));
    TBitmap32 Closed(20, 20);
    FillPath(Closed, StrokeOutline(Square, true, 2), qRgba(0, 0, 0, 255));
    // Row 6 lies below the top side's stroke, so ink near x = 4 can come only from the closing
    // segment, which the open outline lacks.
    QCOMPARE(Alphas(Open, QPoint(3, 6), QPoint(1, 0), 3), QStringLiteral("..."));
    // The closing segment runs along x = 4 and is 2 wide, so it covers 3 to 5, which is pixels 3
    // and 4.
    QCOMPARE(Alphas(Closed, QPoint(2, 6), QPoint(1, 0), 4), QStringLiteral(".##."));
    QCOMPARE(Alphas(Closed, QPoint(15, 6), QPoint(1, 0), 2), QStringLiteral("##"));
}

void TestRaster::DashesInPixels_data()
{
    QTest::addColumn<qreal>("Width");
    QTest::addColumn<QList<qreal>>("Dashes");
    QTest::addColumn<QString>("Row");
    // This row and the next differ in width alone and expect the same picture. Qt's own stroker
    // measures dashes in pen widths, so lengths given in pixels must be converted.
    QTest::newRow("5 on, 5 off, thin") << 2.0 << QList<qreal> { 5, 5 }
                                       << QStringLiteral("#####.....#####.....#####.....");
    QTest::newRow("same lengths, thick") << 6.0 << QList<qreal> { 5, 5 }
                                         << QStringLiteral("#####.....#####.....#####.....");
    QTest::newRow("odd list used twice") << 4.0 << QList<qreal> { 3 }
                                         << QStringLiteral("###...###...###...###...###...");
    // Used twice, the list means 4 on, 2 off, 1 on, 4 off, 2 on, 1 off. That is a period of 14
    // pixels, so the 30 pixels hold two periods and the first two pixels of a third.
    QTest::newRow("odd list of three") << 4.0 << QList<qreal> { 4, 2, 1 }
                                       << QStringLiteral("####..#....##.####..#....##.##");
}

void TestRaster::DashesInPixels()
{
    QFETCH(qreal, Width);
    QFETCH(QList<qreal>, Dashes);
    QFETCH(QString, Row);
    TBitmap32 Bitmap(30, 10);
    FillPath(Bitmap, StrokeOutline(QPolygonF { { 0, 5 }, { 30, 5 } }, false, Width, Dashes), qRgba(0, 0, 0, 255));
    QCOMPARE(RowAlphas(Bitmap, 5), Row);
}

void TestRaster::BevelJoinHasNoMiterSpike()
{
    // A sharp vertex at (30, 10), stroked 10 wide: a miter would reach 9
    // pixels above the vertex, the bevel cuts the corner 2.8 above it.
    const QPolygonF Vee { { 10, 40 }, { 30, 10 }, { 50, 40 } };
    TBitmap32 Bitmap(60, 50);
    FillPath(Bitmap, StrokeOutline(Vee, false, 10), qRgba(0, 0, 0, 255));
    // The bevel's top is near y = 10 - 2.8 = 7.2, so rows 0 to 6 stay empty, row 7 is covered in
    // part and row 8 fully under the vertex.
    for (int Y = 0; Y < 7; ++Y)
        QCOMPARE(RowAlphas(Bitmap, Y), QString(60, QLatin1Char('.')));
    QCOMPARE(Alphas(Bitmap, QPoint(29, 7), QPoint(1, 0), 3), QStringLiteral("+++"));
    QCOMPARE(qAlpha(Bitmap.Pixel(30, 8)), 255);

    // A control with Qt's own miter join: its spike does rise above y = 3 for the same shape, so
    // the empty rows above are a real proof that no miter was drawn.
    QPainterPath Path;
    Path.addPolygon(Vee);
    QPainterPathStroker Miter;
    Miter.setWidth(10);
    Miter.setJoinStyle(Qt::MiterJoin);
    QVERIFY(Miter.createStroke(Path).boundingRect().top() < 3);
}

void TestRaster::StretchNearest_data()
{
    QTest::addColumn<QList<int>>("Source");
    QTest::addColumn<int>("Width");
    QTest::addColumn<QList<int>>("Result");
    QTest::newRow("2 to 4 doubles") << QList<int> { 10, 20 } << 4 << QList<int> { 10, 10, 20, 20 };
    QTest::newRow("1 to 3 repeats") << QList<int> { 7 } << 3 << QList<int> { 7, 7, 7 };
    // The centre of target pixel X falls at (X + 0.5) * 3 / 2 in the source: 0.75 lies in pixel 0
    // and 2.25 in pixel 2, so the middle pixel is skipped.
    QTest::newRow("3 to 2 takes the pixels under the centres")
        << QList<int> { 10, 20, 30 } << 2 << QList<int> { 10, 30 };
    // The centres fall at 0.67, 2.0 and 3.33. The middle one lies exactly on the border between
    // pixels 1 and 2 and takes the right one, 30.
    QTest::newRow("4 to 3") << QList<int> { 10, 20, 30, 40 } << 3 << QList<int> { 10, 30, 40 };
}

void TestRaster::StretchNearest()
{
    QFETCH(QList<int>, Source);
    QFETCH(int, Width);
    QFETCH(QList<int>, Result);
    TBitmap32 Target(Width, 1);
    StretchDraw(Target, QRect(0, 0, Width, 1), RedRow(Source), TSampling::smNearest);
    for (int X = 0; X < Width; ++X)
        QCOMPARE(Hex(Target.Pixel(X, 0)), Hex(qRgba(Result[X], 0, 0, 255)));
}

void TestRaster::StretchNearestBlocks()
{
    const TBitmap32 Source = Varied(2, 2);
    TBitmap32 Target(6, 6);
    StretchDraw(Target, QRect(1, 1, 4, 4), Source, TSampling::smNearest);
    for (int Y = 0; Y < 6; ++Y)
        for (int X = 0; X < 6; ++X) {
            const bool Inside = X >= 1 && X < 5 && Y >= 1 && Y < 5;
            // Each source pixel fills a block of 2 x 2: target (4, 2) takes source (1, 0). The
            // source pixel (1, 1) has alpha 195 and must arrive unchanged, as no blending was
            // asked for.
            const QRgb Expected = Inside ? Source.Pixel((X - 1) / 2, (Y - 1) / 2) : 0;
            QCOMPARE(Hex(Target.Pixel(X, Y)), Hex(Expected));
        }
}

void TestRaster::StretchBilinear_data()
{
    QTest::addColumn<QRgb>("Left");
    QTest::addColumn<QRgb>("Right");
    QTest::addColumn<QRgb>("Middle");
    QTest::newRow("mean of two opaque pixels")
        << qRgba(0, 100, 200, 255) << qRgba(200, 50, 0, 255) << qRgba(100, 75, 100, 255);
    // Averaging the colour bytes alone would darken red to 128. The empty pixel has no weight, so
    // only alpha is halved, 127.5 giving 128.
    QTest::newRow("transparent neighbour keeps the colour")
        << qRgba(255, 0, 0, 255) << QRgb(0) << qRgba(255, 0, 0, 128);
    // Alpha is (192 + 64) / 2 = 128. Red has 192 of the 256 alpha units, 255 * 192 / 256 = 191,
    // and blue the other 64, which gives 64.
    QTest::newRow("colours weighted by alpha")
        << qRgba(255, 0, 0, 192) << qRgba(0, 0, 255, 64) << qRgba(191, 0, 64, 128);
}

void TestRaster::StretchBilinear()
{
    // Two pixels stretched to three: the middle centre falls halfway
    // between the source centres, the outer ones on the edge pixels.
    QFETCH(QRgb, Left);
    QFETCH(QRgb, Right);
    QFETCH(QRgb, Middle);
    TBitmap32 Source(2, 1);
    Source.SetPixel(0, 0, Left);
    Source.SetPixel(1, 0, Right);
    TBitmap32 Target(3, 1);
    StretchDraw(Target, Target.BoundsRect(), Source, TSampling::smBilinear);
    QCOMPARE(Hex(Target.Pixel(1, 0)), Hex(Middle));
    QCOMPARE(Hex(Target.Pixel(0, 0)), Hex(Left));
    QCOMPARE(Hex(Target.Pixel(2, 0)), Hex(Right));
}

void TestRaster::StretchMasterOpacityAndDrawMode()
{
    TBitmap32 Source(1, 1);
    Source.Clear(qRgba(200, 100, 0, 255));
    TBitmap32 Target(2, 2);
    Target.Clear(qRgba(0, 0, 200, 255));
    Source.DrawMode = TDrawMode::dmBlend;
    // Opacity 128 makes the opaque source half-transparent: red 200 * 128 / 255 = 100, green 50,
    // and blue keeps 200 * 127 / 255, rounded to 100.
    StretchDraw(Target, QRect(0, 0, 2, 1), Source, TSampling::smNearest, 128);
    QCOMPARE(Hex(Target.Pixel(1, 0)), Hex(qRgba(100, 50, 100, 255)));
    // Opacity 0 must leave the pixels of the previous draw as they are.
    StretchDraw(Target, QRect(0, 0, 2, 1), Source, TSampling::smNearest, 0);
    QCOMPARE(Hex(Target.Pixel(1, 0)), Hex(qRgba(100, 50, 100, 255)));

    Source.Clear(qRgba(10, 20, 30, 40));
    // In this mode the source replaces the target, alpha included, and the opacity of 128 has no
    // effect.
    Source.DrawMode = TDrawMode::dmOpaque;
    StretchDraw(Target, QRect(0, 1, 2, 1), Source, TSampling::smBilinear, 128);
    QCOMPARE(Hex(Target.Pixel(1, 1)), Hex(qRgba(10, 20, 30, 40)));
}

void TestRaster::StretchIsClipped()
{
    const TBitmap32 Source = Varied(5, 4);
    for (const TSampling Sampling : { TSampling::smNearest, TSampling::smBilinear }) {
        TBitmap32 Whole(40, 40);
        StretchDraw(Whole, QRect(0, 0, 13, 11), Source, Sampling);
        TBitmap32 Clipped(8, 7);
        // Five columns and four rows lie outside, which leaves 8 x 7 pixels, the lower right part
        // of the whole picture. Sampling positions must follow from the full 13 x 11 rectangle;
        // computed from the visible part they would shift the picture.
        StretchDraw(Clipped, QRect(-5, -4, 13, 11), Source, Sampling);
        TBitmap32 Expected(8, 7);
        Expected.Assign(Whole.Image().copy(5, 4, 8, 7));
        QCOMPARE(FirstDifference(Clipped, Expected), QString());
    }
}

void TestRaster::TransformCopiesExactly_data()
{
    QTest::addColumn<QTransform>("Transform");
    QTest::addColumn<QPoint>("Shift");
    QTest::newRow("identity") << QTransform() << QPoint(0, 0);
    QTest::newRow("integer translation") << QTransform::fromTranslate(3, -2) << QPoint(3, -2);
}

void TestRaster::TransformCopiesExactly()
{
    QFETCH(QTransform, Transform);
    QFETCH(QPoint, Shift);
    const TBitmap32 Source = Varied(9, 7);
    const TBitmap32 Result = TransformBitmap(Source, Transform, QSize(9, 7));
    // With the shift (3, -2), result (0, 0) is compared with source (-3, 2). The loop therefore
    // reads outside the source, and both sides must agree there as well.
    for (int Y = 0; Y < 7; ++Y)
        for (int X = 0; X < 9; ++X)
            QCOMPARE(Hex(Result.Pixel(X, Y)), Hex(Source.Pixel(X - Shift.x(), Y - Shift.y())));
}

void TestRaster::ProjectiveLeavesOutsideTransparent()
{
    // The source's corners go to a trapezoid narrower at the top, as a
    // plane seen at a slant.
    TBitmap32 Source(40, 30);
    Source.Clear(qRgba(30, 60, 90, 255));
    QTransform Perspective;
    // quadToQuad returns false when no such mapping exists, and then the transform could not be
    // used.
    QVERIFY(QTransform::quadToQuad(QPolygonF { { 0, 0 }, { 40, 0 }, { 40, 30 }, { 0, 30 } },
        QPolygonF { { 10, 6 }, { 30, 6 }, { 40, 24 }, { 0, 24 } }, Perspective));
    // Makes sure the test exercises the division by the homogeneous coordinate, which an affine
    // transform does not need.
    QVERIFY(!Perspective.isAffine());
    const TBitmap32 Result = TransformBitmap(Source, Perspective, QSize(40, 30));
    // The trapezoid covers y from 6 to 24, so rows 2 and 27 lie outside it. In row 8 its left edge
    // is still near x = 9, and pixels 0 to 4 stay empty.
    QCOMPARE(RowAlphas(Result, 2), QString(40, QLatin1Char('.')));
    QCOMPARE(RowAlphas(Result, 27), QString(40, QLatin1Char('.')));
    QCOMPARE(Alphas(Result, QPoint(0, 8), QPoint(1, 0), 5), QStringLiteral("....."));
    QCOMPARE(Hex(Result.Pixel(20, 15)), Hex(qRgba(30, 60, 90, 255)));
    // Near the bottom the left edge has moved out to about x = 0.8, so this pixel is inside,
    // although the same column is empty in row 8.
    QCOMPARE(Hex(Result.Pixel(2, 22)), Hex(qRgba(30, 60, 90, 255)));

    // The same map with a negative homogeneous scale is the same picture.
    const QTransform Negated(-Perspective.m11(), -Perspective.m12(), -Perspective.m13(), -Perspective.m21(),
        -Perspective.m22(), -Perspective.m23(), -Perspective.m31(), -Perspective.m32(), -Perspective.m33());
    // Negating all nine elements changes the sign of the divisor and of both dividends, so each
    // point stays where it was. Code that takes a negative divisor for a point out of view would
    // give an empty picture.
    QCOMPARE(FirstDifference(TransformBitmap(Source, Negated, QSize(40, 30)), Result), QString());
}

void TestRaster::SingularTransformGivesTransparent()
{
    // A horizontal scale of 0 presses the whole source onto one column and has no inverse. The
    // result must still have the requested size, with nothing drawn in it.
    const TBitmap32 Result = TransformBitmap(Varied(5, 5), QTransform::fromScale(0, 1), QSize(5, 5));
    QCOMPARE(Result.Width(), 5);
    QCOMPARE(InkedPixels(Result), 0);
}

QTEST_MAIN(TestRaster)
#include "tst_raster.moc"
