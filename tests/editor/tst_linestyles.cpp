#include "editor/lineobject.h"
#include "editor/linestylesettings.h"
#include "editor/shapeoutlines.h"
#include "editor/styledline.h"

#include "model/bitmap32.h"
#include "model/blend.h"

#include <QtTest>

#include <climits>
#include <cmath>
#include <functional>

// The pixels of the four line styles: the widths of their passes, flat
// ends and bevelled joins, stipple dashes, gradient directions, the arrow
// head and the pattern. Anti-aliased edges are measured by their coverage:
// the alpha (or one colour channel) of a row or column of pixels added up
// gives the width in pixels that a stroke covers there.
class TestLineStyles : public QObject
{
    Q_OBJECT

private slots:
    void PassWidths_data();
    void PassWidths();
    void FlatEnds_data();
    void FlatEnds();
    void BevelledJoin();

    void StippleDashesAndGaps_data();
    void StippleDashesAndGaps();
    void StippleColours_data();
    void StippleColours();

    void GradientAlongTheLine_data();
    void GradientAlongTheLine();
    void GradientSnapsToTheAxes_data();
    void GradientSnapsToTheAxes();
    void CircleGradientRunsUpwards();
    void TransparentEndsKeepTheArrow_data();
    void TransparentEndsKeepTheArrow();

    void ArrowSizes_data();
    void ArrowSizes();
    void HeadDrawnAgainAfterTheOutline();
    void ClosedShapesGetNoArrow_data();
    void ClosedShapesGetNoArrow();
    void ArrowSizeIsClamped();

    void PatternTakesThePicturesPixels();
    void PatternOutline_data();
    void PatternOutline();

    void LineBetweenTwoPoints();
    void SettingsClamped();
};

Q_DECLARE_METATYPE(TLineStyleSettings)

namespace {

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Green = 0xFF00FF00;
constexpr int LayerWidth = 110;
constexpr int LayerHeight = 60;

using TChannel = std::function<int(QRgb)>;
const TChannel AlphaOf = [](QRgb Pixel) { return qAlpha(Pixel); };
const TChannel RedOf = [](QRgb Pixel) { return qRed(Pixel); };
const TChannel BlueOf = [](QRgb Pixel) { return qBlue(Pixel); };

QString Hex(QRgb Value)
{
    return QStringLiteral("%1").arg(Value, 8, 16, QLatin1Char('0'));
}

TLineStyleSettings Style(int Index, int PenSize)
{
    TLineStyleSettings Settings;
    Settings.StyleIndex = Index;
    Settings.PenSize = PenSize;
    return Settings;
}

TLineStyleSettings WithArrow(TLineStyleSettings Settings, int Size)
{
    Settings.Arrow = true;
    Settings.ArrowSize = Size;
    return Settings;
}

// The line drawn into a transparent layer.
TBitmap32 Drawn(const QPolygonF &Points, const TLineStyleSettings &Settings, bool Closed = false,
    const TBitmap32 &Pattern = {}, QRgb C1 = Red, QRgb C2 = Blue)
{
    TBitmap32 Layer(LayerWidth, LayerHeight);
    TLineObject Line;
    Line.SetPoints(Points);
    Line.SetClosed(Closed);
    DrawStyledLine(Layer, Line, Settings, C1, C2, Pattern);
    return Layer;
}

// A channel of Count pixels from From on, added up as fractions of 255.
qreal Coverage(const TBitmap32 &Layer, QPoint From, QPoint Step, int Count, const TChannel &Channel = AlphaOf)
{
    qreal Sum = 0;
    for (int I = 0; I < Count; ++I)
        Sum += Channel(Layer.Pixel(From.x() + I * Step.x(), From.y() + I * Step.y())) / 255.0;
    return Sum;
}

qreal ColumnCoverage(const TBitmap32 &Layer, int X, const TChannel &Channel = AlphaOf)
{
    return Coverage(Layer, QPoint(X, 0), QPoint(0, 1), Layer.Height(), Channel);
}

qreal RowCoverage(const TBitmap32 &Layer, int Y, const TChannel &Channel = AlphaOf)
{
    return Coverage(Layer, QPoint(0, Y), QPoint(1, 0), Layer.Width(), Channel);
}

// The pixels that are neither transparent nor Color.
int OtherPixels(const TBitmap32 &Layer, QRgb Color)
{
    int Count = 0;
    for (int Y = 0; Y < Layer.Height(); ++Y)
        for (int X = 0; X < Layer.Width(); ++X)
            Count += Layer.Pixel(X, Y) != 0 && Layer.Pixel(X, Y) != Color;
    return Count;
}

QString FirstDifference(const TBitmap32 &A, const TBitmap32 &B)
{
    for (int Y = 0; Y < A.Height(); ++Y)
        for (int X = 0; X < A.Width(); ++X)
            if (A.Pixel(X, Y) != B.Pixel(X, Y))
                return QStringLiteral("(%1, %2): %3 vs %4").arg(X).arg(Y).arg(Hex(A.Pixel(X, Y)), Hex(B.Pixel(X, Y)));
    return {};
}

// The pixels of Layer's column X (or row Y) that the stroke covers fully.
QList<QRgb> FullPixels(const TBitmap32 &Layer, QPoint From, QPoint Step, int Count)
{
    QList<QRgb> Pixels;
    for (int I = 0; I < Count; ++I) {
        const QRgb Pixel = Layer.Pixel(From.x() + I * Step.x(), From.y() + I * Step.y());
        if (qAlpha(Pixel) == 255)
            Pixels.append(Pixel);
    }
    return Pixels;
}

// Straight line from (10, 30) to (90, 30): on pixel edges, so that the
// stroke is symmetric about the border between rows 29 and 30.
const QPolygonF Horizontal { { 10, 30 }, { 90, 30 } };
// The same through the centres of row 30.
const QPolygonF CentredHorizontal { { 10, 30.5 }, { 95, 30.5 } };

} // namespace

void TestLineStyles::PassWidths_data()
{
    QTest::addColumn<TLineStyleSettings>("Settings");
    QTest::addColumn<int>("Column");
    QTest::addColumn<TChannel>("Channel");
    QTest::addColumn<qreal>("Width");
    TLineStyleSettings Middle = Style(lsNormal, 20);
    Middle.NormMiddleLine = true;
    QTest::newRow("normal 20") << Style(lsNormal, 20) << 50 << AlphaOf << 20.0;
    QTest::newRow("normal 7, odd") << Style(lsNormal, 7) << 50 << AlphaOf << 7.0;
    QTest::newRow("normal 20, middle line 50 %: 11 in colour 2") << Middle << 50 << BlueOf << 11.0;
    QTest::newRow("normal 20, middle line 50 %: 20 in all") << Middle << 50 << AlphaOf << 20.0;
    Middle.PenSize = 7;
    QTest::newRow("normal 7, middle 50 %: round(3.5) + 1") << Middle << 50 << BlueOf << 5.0;
    Middle.PenSize = 5;
    QTest::newRow("normal 5, middle 50 %: round(2.5) + 1") << Middle << 50 << BlueOf << 3.0;
    Middle.PenSize = 20;
    Middle.NormMidLinePerc = 5;
    QTest::newRow("normal 20, middle 5 %") << Middle << 50 << BlueOf << 2.0;
    Middle.NormMidLinePerc = 100;
    QTest::newRow("normal 20, middle 100 %") << Middle << 50 << BlueOf << 21.0;
    QTest::newRow("gradient 7: half the pen") << Style(lsGradient, 7) << 50 << AlphaOf << 3.0;
    QTest::newRow("gradient 20") << Style(lsGradient, 20) << 50 << AlphaOf << 10.0;
    QTest::newRow("pattern 12") << Style(lsPattern, 12) << 50 << AlphaOf << 12.0 + 3;
    // Dashes of 5 from x = 10: column 17 lies in the first gap.
    TLineStyleSettings Stipple = Style(lsStipple, 7);
    Stipple.StippleOuterLine = true;
    QTest::newRow("stipple 7, outer line (7 div 2) x 3 in colour 2") << Stipple << 17 << BlueOf << 9.0;
    Stipple.PenSize = 8;
    QTest::newRow("stipple 8, outer line 12") << Stipple << 17 << BlueOf << 12.0;
    Stipple = Style(lsStipple, 7);
    Stipple.StippleMiddleLine = true;
    QTest::newRow("stipple 7, middle line 50 % in colour 1") << Stipple << 17 << RedOf << 5.0;
    Stipple.StippleMidLinePerc = 30;
    QTest::newRow("stipple 7, middle line 30 %: round(2.1) + 1") << Stipple << 17 << RedOf << 3.0;
    // Inside a dash: the fill 7 wide, its edges one pixel wide on them.
    QTest::newRow("stipple dash: its fill between its edges") << Style(lsStipple, 7) << 12 << RedOf << 6.0;
    QTest::newRow("stipple dash: its edges") << Style(lsStipple, 7) << 12 << BlueOf << 2.0;
    QTest::newRow("stipple gap") << Style(lsStipple, 7) << 17 << AlphaOf << 0.0;
}

void TestLineStyles::PassWidths()
{
    QFETCH(TLineStyleSettings, Settings);
    QFETCH(int, Column);
    QFETCH(TChannel, Channel);
    QFETCH(qreal, Width);
    TBitmap32 Pattern(1, 1);
    Pattern.SetPixel(0, 0, Green);
    const TBitmap32 Layer = Drawn(Horizontal, Settings, false, Pattern);
    const qreal Measured = ColumnCoverage(Layer, Column, Channel);
    QVERIFY2(std::abs(Measured - Width) < 0.05, qPrintable(QString::number(Measured)));
}

void TestLineStyles::FlatEnds_data()
{
    QTest::addColumn<qreal>("Start");
    QTest::addColumn<qreal>("End");
    QTest::addColumn<int>("StartPixelAlpha");
    QTest::newRow("ends on pixel edges") << 10.0 << 90.0 << 255;
    QTest::newRow("ends on pixel centres") << 10.5 << 89.5 << 128;
}

void TestLineStyles::FlatEnds()
{
    QFETCH(qreal, Start);
    QFETCH(qreal, End);
    QFETCH(int, StartPixelAlpha);
    const TBitmap32 Layer = Drawn({ { Start, 30 }, { End, 30 } }, Style(lsNormal, 10));
    for (const int Row : { 25, 30, 34 }) {
        QVERIFY(std::abs(RowCoverage(Layer, Row) - (End - Start)) < 0.05);
        QCOMPARE(qAlpha(Layer.Pixel(9, Row)), 0);
        QCOMPARE(qAlpha(Layer.Pixel(90, Row)), 0);
        QVERIFY(std::abs(qAlpha(Layer.Pixel(10, Row)) - StartPixelAlpha) <= 2);
    }
    QCOMPARE(qAlpha(Layer.Pixel(50, 24)), 0);
    QCOMPARE(qAlpha(Layer.Pixel(50, 35)), 0);
}

void TestLineStyles::BevelledJoin()
{
    // Right, then down, 10 wide: the outer corner of the turn is the square
    // from (50, 5) to (55, 10). A mitre would fill it, a round join three
    // quarters of it, the bevel cuts it in half along its diagonal.
    const TBitmap32 Layer = Drawn({ { 10, 10 }, { 50, 10 }, { 50, 50 } }, Style(lsNormal, 10));
    qreal Corner = 0;
    for (int Y = 5; Y < 10; ++Y)
        Corner += Coverage(Layer, QPoint(50, Y), QPoint(1, 0), 5);
    QVERIFY2(std::abs(Corner - 12.5) < 0.3, qPrintable(QString::number(Corner)));
    QCOMPARE(qAlpha(Layer.Pixel(54, 5)), 0);
    QCOMPARE(qAlpha(Layer.Pixel(50, 8)), 255);
    QCOMPARE(qAlpha(Layer.Pixel(55, 20)), 0);
    QCOMPARE(qAlpha(Layer.Pixel(54, 20)), 255);
}

void TestLineStyles::StippleDashesAndGaps_data()
{
    QTest::addColumn<int>("Count");
    QTest::newRow("3: the odd list 3, 3, 3 used as six") << 3;
    QTest::newRow("4") << 4;
    QTest::newRow("5") << 5;
    QTest::newRow("7") << 7;
}

void TestLineStyles::StippleDashesAndGaps()
{
    QFETCH(int, Count);
    TLineStyleSettings Settings = Style(lsStipple, 7);
    Settings.StippleCnt = Count;
    const TBitmap32 Layer = Drawn(CentredHorizontal, Settings);
    // Along the centre row, dashes and gaps of Count pixels from x = 10 on;
    // the edge lines cover half a pixel on both sides of a dash's ends.
    for (int Start = 10; Start + Count <= 95; Start += Count) {
        const bool Dash = (Start - 10) / Count % 2 == 0;
        for (int X = Start + 1; X < Start + Count - 1; ++X)
            QVERIFY2(Layer.Pixel(X, 30) == (Dash ? Red : 0), qPrintable(QString::number(X)));
        if (Dash)
            QVERIFY2(qBlue(Layer.Pixel(Start, 30)) >= 127, qPrintable(QString::number(Start)));
    }
}

void TestLineStyles::StippleColours_data()
{
    QTest::addColumn<int>("MiddleColour");
    QTest::addColumn<QRgb>("Middle");
    QTest::addColumn<QRgb>("Outer");
    QTest::newRow("middle line in colour 1, outer line in 2") << 1 << Red << Blue;
    QTest::newRow("middle line in colour 2, outer line in 1") << 2 << Blue << Red;
}

void TestLineStyles::StippleColours()
{
    QFETCH(int, MiddleColour);
    QFETCH(QRgb, Middle);
    QFETCH(QRgb, Outer);
    TLineStyleSettings Settings = Style(lsStipple, 7);
    Settings.StippleOuterLine = true;
    Settings.StippleMiddleLine = true;
    Settings.StippleMiddleLineColor = MiddleColour;
    const TBitmap32 Layer = Drawn(CentredHorizontal, Settings);
    // Column 17 lies in the first gap: the outer line 9 wide from row 26,
    // the middle line 5 wide from row 28.
    QCOMPARE(Layer.Pixel(17, 30), Middle);
    QCOMPARE(Layer.Pixel(17, 28), Middle);
    QCOMPARE(Layer.Pixel(17, 27), Outer);
    QCOMPARE(Layer.Pixel(17, 26), Outer);
    QCOMPARE(Layer.Pixel(17, 25), QRgb(0));
}

void TestLineStyles::GradientAlongTheLine_data()
{
    QTest::addColumn<QPolygonF>("Points");
    QTest::addColumn<bool>("RightToLeft");
    QTest::newRow("left to right: colour 2 at the left") << QPolygonF { { 10, 30.5 }, { 90, 30.5 } } << false;
    QTest::newRow("right to left: colour 2 at the right") << QPolygonF { { 90, 30.5 }, { 10, 30.5 } } << true;
}

void TestLineStyles::GradientAlongTheLine()
{
    QFETCH(QPolygonF, Points);
    QFETCH(bool, RightToLeft);
    const TBitmap32 Layer = Drawn(Points, Style(lsGradient, 8));
    for (const int X : { 10, 30, 49, 50, 70, 89 }) {
        // From colour 2 (blue) at the start to colour 1 (red) at the end,
        // the stroke spanning x = 10 to 90.
        const qreal Along = (X + 0.5 - 10) / 80;
        const qreal T = RightToLeft ? 1 - Along : Along;
        const QRgb Expected = qRgba(int(std::lround(255 * T)), 0, int(std::lround(255 - 255 * T)), 255);
        QVERIFY2(
            Layer.Pixel(X, 30) == Expected, qPrintable(Hex(Layer.Pixel(X, 30)) + QLatin1Char(' ') + Hex(Expected)));
    }
}

void TestLineStyles::GradientSnapsToTheAxes_data()
{
    QTest::addColumn<qreal>("Degrees");
    QTest::addColumn<bool>("Snapped");
    QTest::newRow("3: horizontal") << 3.0 << true;
    QTest::newRow("5: horizontal") << 5.0 << true;
    QTest::newRow("8: along the line") << 8.0 << false;
    QTest::newRow("-4: horizontal") << -4.0 << true;
    QTest::newRow("176: horizontal, leftwards") << 176.0 << true;
    QTest::newRow("170: along the line") << 170.0 << false;
    QTest::newRow("88: vertical") << 88.0 << true;
    QTest::newRow("-93: vertical, downwards") << -93.0 << true;
    QTest::newRow("80: along the line") << 80.0 << false;
}

void TestLineStyles::GradientSnapsToTheAxes()
{
    QFETCH(qreal, Degrees);
    QFETCH(bool, Snapped);
    const qreal Radians = qDegreesToRadians(Degrees);
    const QPointF Centre(55, 30);
    const QPointF Half(std::cos(Radians) * 25, -std::sin(Radians) * 25);
    const TBitmap32 Layer = Drawn({ Centre - Half, Centre + Half }, Style(lsGradient, 20));
    // Across the line through its middle: one colour when the gradient runs
    // exactly along the axis.
    const bool Horizontal = std::abs(Half.x()) > std::abs(Half.y());
    const QList<QRgb> Across = Horizontal ? FullPixels(Layer, QPoint(55, 0), QPoint(0, 1), LayerHeight)
                                          : FullPixels(Layer, QPoint(0, 30), QPoint(1, 0), LayerWidth);
    QVERIFY(Across.size() >= 6);
    QCOMPARE(std::all_of(Across.cbegin(), Across.cend(), [&Across](QRgb Pixel) { return Pixel == Across.front(); }),
        Snapped);
}

void TestLineStyles::CircleGradientRunsUpwards()
{
    TBitmap32 Layer(LayerWidth, LayerHeight);
    TLineObject Line;
    Line.SetPoints(EllipseOutline({ 20, 6 }, { 80, 54 }));
    Line.SetClosed(true);
    DrawStyledLine(Layer, Line, WithArrow(Style(lsGradient, 8), 14), Red, Blue, {});
    // The band 4 wide, spanning y = 4 to 56: colour 1 (red) on top.
    const QRgb Top = Layer.Pixel(50, 5);
    const QRgb Bottom = Layer.Pixel(50, 54);
    QVERIFY2(qRed(Top) > 240 && qBlue(Top) < 15, qPrintable(Hex(Top)));
    QVERIFY2(qBlue(Bottom) > 240 && qRed(Bottom) < 15, qPrintable(Hex(Bottom)));
    QCOMPARE(Layer.Pixel(19, 30), Layer.Pixel(80, 30));
}

void TestLineStyles::TransparentEndsKeepTheArrow_data()
{
    QTest::addColumn<bool>("FadeStart");
    QTest::addColumn<bool>("FadeEnd");
    QTest::addColumn<int>("AlphaNearStart");
    QTest::addColumn<int>("AlphaNearEnd");
    // Colours of alpha 200, the stroke from x = 10 to the arrow's base at
    // 75; pixels 12 and 72 along it. A pixel of alpha a blended onto
    // transparent keeps a × a / 255.
    QTest::newRow("end transparent") << false << true << 145 << 0;
    QTest::newRow("start transparent") << true << false << 0 << 145;
    QTest::newRow("neither") << false << false << 157 << 157;
}

void TestLineStyles::TransparentEndsKeepTheArrow()
{
    QFETCH(bool, FadeStart);
    QFETCH(bool, FadeEnd);
    QFETCH(int, AlphaNearStart);
    QFETCH(int, AlphaNearEnd);
    TLineStyleSettings Settings = WithArrow(Style(lsGradient, 20), 14);
    Settings.GradientTransStart = FadeStart;
    Settings.GradientTransEnd = FadeEnd;
    const QRgb C1 = qRgba(255, 0, 0, 200);
    const TBitmap32 Layer = Drawn(Horizontal, Settings, false, {}, C1, qRgba(0, 0, 255, 200));
    QVERIFY2(std::abs(qAlpha(Layer.Pixel(12, 30)) - AlphaNearStart) <= 2, qPrintable(Hex(Layer.Pixel(12, 30))));
    QVERIFY2(std::abs(qAlpha(Layer.Pixel(72, 30)) - AlphaNearEnd) <= 2, qPrintable(Hex(Layer.Pixel(72, 30))));
    QCOMPARE(Layer.Pixel(82, 30), BlendPixel(C1, 0, 200));
}

void TestLineStyles::ArrowSizes_data()
{
    QTest::addColumn<int>("Size");
    QTest::addColumn<bool>("Head");
    QTest::addColumn<int>("StrokeEnd");
    QTest::newRow("3: no head, 4 short") << 3 << false << 86;
    QTest::newRow("0: no head, 1 short") << 0 << false << 89;
    QTest::newRow("4: a head") << 4 << true << 85;
    QTest::newRow("14: a head") << 14 << true << 75;
}

void TestLineStyles::ArrowSizes()
{
    QFETCH(int, Size);
    QFETCH(bool, Head);
    QFETCH(int, StrokeEnd);
    // A stroke 30 wide with its edges and ends on pixel edges: without a
    // head every pixel is red or transparent, the head's black outline
    // shades some. Row 16 lies above every head, where the stroke ends at
    // the arrow's base.
    const TBitmap32 Layer = Drawn(Horizontal, WithArrow(Style(lsNormal, 30), Size));
    QCOMPARE(OtherPixels(Layer, Red) > 5, Head);
    const int Row = 16;
    const qreal Covered = RowCoverage(Layer, Row);
    QVERIFY2(std::abs(Covered - (StrokeEnd - 10)) < 0.05, qPrintable(QString::number(Covered)));
    QCOMPARE(Layer.Pixel(StrokeEnd - 1, Row), Red);
    QCOMPARE(Layer.Pixel(StrokeEnd, Row), QRgb(0));
}

void TestLineStyles::HeadDrawnAgainAfterTheOutline()
{
    // The outline pass of the pattern style runs across the arrow's base
    // at x = 75, 3 wide; the head drawn after it covers it again.
    TBitmap32 Pattern(1, 1);
    Pattern.SetPixel(0, 0, Green);
    const TBitmap32 Layer = Drawn(Horizontal, WithArrow(Style(lsPattern, 10), 14), false, Pattern);
    QCOMPARE(Layer.Pixel(76, 30), Red);
    QCOMPARE(Layer.Pixel(76, 24), Red);
    QCOMPARE(Layer.Pixel(50, 25), Blue);
    QCOMPARE(Layer.Pixel(60, 30), Green);
}

void TestLineStyles::ClosedShapesGetNoArrow_data()
{
    QTest::addColumn<QPolygonF>("Outline");
    QTest::addColumn<int>("StyleIndex");
    const QPolygonF Circle = EllipseOutline({ 20, 10 }, { 90, 50 });
    const QPolygonF Rectangle = RoundedRectOutline({ 20, 10 }, { 90, 50 }, 1);
    QTest::newRow("circle, normal") << Circle << int(lsNormal);
    QTest::newRow("circle, stipple") << Circle << int(lsStipple);
    QTest::newRow("circle, gradient") << Circle << int(lsGradient);
    QTest::newRow("rectangle, normal") << Rectangle << int(lsNormal);
    QTest::newRow("rectangle, pattern") << Rectangle << int(lsPattern);
}

void TestLineStyles::ClosedShapesGetNoArrow()
{
    QFETCH(QPolygonF, Outline);
    QFETCH(int, StyleIndex);
    const TLineStyleSettings Settings = Style(StyleIndex, 6);
    TBitmap32 Pattern(1, 1);
    Pattern.SetPixel(0, 0, Green);
    const TBitmap32 Plain = Drawn(Outline, Settings, true, Pattern);
    QVERIFY(RowCoverage(Plain, 10) > 10);
    QCOMPARE(FirstDifference(Drawn(Outline, WithArrow(Settings, 14), true, Pattern), Plain), QString());
}

void TestLineStyles::ArrowSizeIsClamped()
{
    // The tip inside the layer, the base far outside it.
    const QPolygonF Long { { -2000, 30 }, { 60, 30 } };
    const TBitmap32 Largest = Drawn(Long, WithArrow(Style(lsNormal, 6), 1000));
    QCOMPARE(FirstDifference(Drawn(Long, WithArrow(Style(lsNormal, 6), INT_MAX)), Largest), QString());
    QCOMPARE(
        FirstDifference(Drawn(Long, WithArrow(Style(lsNormal, 6), -5)), Drawn(Long, WithArrow(Style(lsNormal, 6), 0))),
        QString());
}

void TestLineStyles::PatternTakesThePicturesPixels()
{
    // Three by two, one pixel half transparent; drawn from the layer's
    // origin whatever the line's position, ignoring the draw colours.
    TBitmap32 Pattern(3, 2);
    const QRgb Pixels[2][3] = { { Red, Green, qRgba(10, 20, 30, 128) }, { Blue, 0xFF808080, 0xFFFFFFFF } };
    for (int Y = 0; Y < 2; ++Y)
        for (int X = 0; X < 3; ++X)
            Pattern.SetPixel(X, Y, Pixels[Y][X]);
    TLineStyleSettings Settings = Style(lsPattern, 20);
    Settings.PatternOutline = false;
    const TBitmap32 Layer = Drawn({ { 0, 30 }, { 110, 30 } }, Settings, false, Pattern, qRgba(1, 2, 3, 40));
    for (int Y = 20; Y < 40; ++Y)
        for (int X = 0; X < LayerWidth; ++X) {
            const QRgb Source = Pixels[Y % 2][X % 3];
            QCOMPARE(Layer.Pixel(X, Y), BlendPixel(Source, 0, qAlpha(Source)));
        }
    QCOMPARE(Layer.Pixel(50, 19), QRgb(0));
    QCOMPARE(Layer.Pixel(50, 40), QRgb(0));
}

void TestLineStyles::PatternOutline_data()
{
    QTest::addColumn<bool>("Outline");
    QTest::addColumn<bool>("WithPicture");
    QTest::newRow("outline") << true << true;
    QTest::newRow("no outline") << false << true;
    QTest::newRow("outline without a picture") << true << false;
    QTest::newRow("nothing") << false << false;
}

void TestLineStyles::PatternOutline()
{
    QFETCH(bool, Outline);
    QFETCH(bool, WithPicture);
    TBitmap32 Pattern;
    if (WithPicture) {
        Pattern.SetSize(1, 1);
        Pattern.SetPixel(0, 0, Green);
    }
    TLineStyleSettings Settings = Style(lsPattern, 20);
    Settings.PatternOutline = Outline;
    const TBitmap32 Layer = Drawn(Horizontal, Settings, false, Pattern);
    const QRgb Inside = WithPicture ? Green : 0;
    // The outline, 3 wide, runs along the band's sides (y = 20 and 40) and
    // across both of its ends (x = 10 and 90).
    QCOMPARE(Layer.Pixel(50, 30), Inside);
    for (const QPoint Edge : { QPoint(50, 20), QPoint(50, 39), QPoint(10, 30), QPoint(89, 30) })
        QCOMPARE(Layer.Pixel(Edge.x(), Edge.y()), Outline ? Blue : Inside);
    QVERIFY(std::abs(qAlpha(Layer.Pixel(50, 18)) - (Outline ? 128 : 0)) <= 1);
}

void TestLineStyles::LineBetweenTwoPoints()
{
    TBitmap32 Layer(LayerWidth, LayerHeight);
    TLineObject Line;
    Line.SetPoints(EllipseOutline({ 20, 10 }, { 90, 50 }));
    Line.SetClosed(true);
    DrawLineBetween(Layer, Line, { 10, 30 }, { 90, 30 }, WithArrow(Style(lsNormal, 10), 14), Red, Blue, {});
    QCOMPARE(Line.Points(), (QPolygonF { { 10, 30 }, { 90, 30 } }));
    QVERIFY(!Line.Closed());
    QVERIFY(Line.HasEndArrow());
    QCOMPARE(FirstDifference(Layer, Drawn(Horizontal, WithArrow(Style(lsNormal, 10), 14))), QString());
}

void TestLineStyles::SettingsClamped()
{
    TLineStyleSettings Wild;
    Wild.PenSize = 0;
    Wild.ArrowSize = INT_MAX;
    Wild.StyleIndex = 9;
    Wild.NormMidLinePerc = 500;
    Wild.StippleCnt = 1;
    Wild.StippleMiddleLineColor = 7;
    Wild.StippleMidLinePerc = -1;
    const TLineStyleSettings Clamped = ClampedLineStyle(Wild);
    QCOMPARE(Clamped.PenSize, 2);
    QCOMPARE(Clamped.ArrowSize, 1000);
    QCOMPARE(Clamped.StyleIndex, int(lsGradient));
    QCOMPARE(Clamped.NormMidLinePerc, 100);
    QCOMPARE(Clamped.StippleCnt, 2);
    QCOMPARE(Clamped.StippleMiddleLineColor, 1);
    QCOMPARE(Clamped.StippleMidLinePerc, 5);
    const TLineStyleSettings Start;
    QCOMPARE(ClampedLineStyle(Start).PenSize, 7);
    QCOMPARE(Start.ArrowSize, 14);
    QCOMPARE(Start.StippleCnt, 5);
    QVERIFY(Start.PatternOutline);
}

QTEST_GUILESS_MAIN(TestLineStyles)
#include "tst_linestyles.moc"
