/*
 * Draws number stamps into small in-memory bitmaps and judges them by their pixels. Probes at
 * chosen offsets from the centre pin down the disc, a reference rendering pins down the text, and
 * a bounding box of all non-transparent pixels is held against the rectangle that DrawNumberStamp
 * returns. Passing an empty text or a transparent disc colour isolates one half of the stamp, so
 * that each half can be checked without the other covering it.
 */
#include "editor/numberstampdrawing.h"

#include "model/bitmap32.h"

#include <QtTest>

#include <cmath>

// The pixels of the number stamp: its disc up and to the left of the
// pointer, the text's box at the disc's top-left, the text above the disc,
// and the area reported as drawn.
class TestNumberStampDrawing : public QObject
{
    Q_OBJECT

private slots:
    void DiscCentreAndRadius_data();
    void DiscCentreAndRadius();
    void TextCorner_data();
    void TextCorner();
    void TextLiesAboveTheDisc();
    void ReportedAreaHoldsTheStamp_data();
    void ReportedAreaHoldsTheStamp();
};

namespace {

const QSize LayerSize(200, 160);
const QRgb Blue = qRgba(0, 0, 255, 255);
const QRgb Red = qRgba(255, 0, 0, 255);
const QRgb Nothing = 0;

// Along each axis from the centre (cx, cy), pixel cx + k covers cx + k to
// cx + k + 1: pixels -R + 1 ... R - 2 lie wholly inside a disc of the
// whole radius R, -R and R - 1 on its edge, -R - 1 and R outside.
enum class TCover { Whole, Edge, None };

// Sorts a pixel by its colour: exactly Blue is full cover, alpha 0 is untouched, and whatever lies
// between counts as the smoothed rim. This holds only for a disc drawn in Blue without text, since
// a red text pixel would be taken for an edge.
TCover CoverAt(const TBitmap32 &Layer, QPoint Pixel)
{
    const QRgb Colour = Layer.Pixel(Pixel.x(), Pixel.y());
    if (Colour == Blue)
        return TCover::Whole;
    if (qAlpha(Colour) == 0)
        return TCover::None;
    return TCover::Edge;
}

QString Describe(TCover Cover)
{
    return Cover == TCover::Whole ? QStringLiteral("whole")
        : Cover == TCover::Edge   ? QStringLiteral("edge")
                                  : QStringLiteral("none");
}

QRect InkBox(const TBitmap32 &Layer)
{
    // A default QRect is null, and uniting it with a pixel gives just that pixel, so the box needs
    // no special start. A blank layer returns it still empty.
    QRect Box;
    for (int Y = 0; Y < Layer.Height(); ++Y)
        for (int X = 0; X < Layer.Width(); ++X)
            if (qAlpha(Layer.Pixel(X, Y)) != 0)
                Box |= QRect(X, Y, 1, 1);
    return Box;
}

} // namespace

void TestNumberStampDrawing::DiscCentreAndRadius_data()
{
    QTest::addColumn<int>("PenSize");
    QTest::addColumn<QPoint>("At");
    QTest::addColumn<QPoint>("Centre");
    QTest::addColumn<int>("Radius");
    // The centre is At minus half the pen size in whole numbers, the radius twice the pen size:
    // pen 10 gives 100 - 5 = 95 and 20, pen 7 gives 60 - 3 = 57, 50 - 3 = 47 and 14.
    QTest::newRow("pen 10") << 10 << QPoint(100, 100) << QPoint(95, 95) << 20;
    QTest::newRow("odd pen 7 drops the half") << 7 << QPoint(60, 50) << QPoint(57, 47) << 14;
    QTest::newRow("smallest pen") << 2 << QPoint(10, 10) << QPoint(9, 9) << 4;
    // This disc is larger than the layer: 105 + 100 passes the width of 200 and 85 - 100 lies
    // above the top. Probes outside are skipped, which leaves the left rim and the centre.
    QTest::newRow("largest pen") << 50 << QPoint(130, 110) << QPoint(105, 85) << 100;
}

void TestNumberStampDrawing::DiscCentreAndRadius()
{
    QFETCH(int, PenSize);
    QFETCH(QPoint, At);
    QFETCH(QPoint, Centre);
    QFETCH(int, Radius);

    TBitmap32 Layer(LayerSize.width(), LayerSize.height());
    // The empty text keeps red out of the probed pixels, the centre above all.
    DrawNumberStamp(Layer, At, PenSize, QString(), Blue, Red);
    const struct
    {
        int Offset;
        TCover Cover;
    } Expected[] = { { -Radius - 1, TCover::None }, { -Radius, TCover::Edge }, { -Radius + 1, TCover::Whole },
        { 0, TCover::Whole }, { Radius - 2, TCover::Whole }, { Radius - 1, TCover::Edge }, { Radius, TCover::None } };
    // For pen 10, centre 95 and radius 20, the probes on each axis are 74 none, 75 edge, 76, 95
    // and 113 whole, 114 edge and 115 none.
    for (const auto &[Offset, Cover] : Expected)
        for (const QPoint Pixel : { Centre + QPoint(Offset, 0), Centre + QPoint(0, Offset) })
            if (Layer.BoundsRect().contains(Pixel))
                QVERIFY2(CoverAt(Layer, Pixel) == Cover,
                    qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                   .arg(Pixel.x())
                                   .arg(Pixel.y())
                                   .arg(Describe(CoverAt(Layer, Pixel)), Describe(Cover))));
}

void TestNumberStampDrawing::TextCorner_data()
{
    QTest::addColumn<QString>("Text");
    QTest::addColumn<int>("PenSize");
    QTest::addColumn<QPoint>("At");
    QTest::addColumn<QPoint>("Corner");
    // The corner is At minus twice the pen size, without the half pen that the centre takes off:
    // 100 - 20 = 80 for pen 10, 60 - 14 = 46 and 50 - 14 = 36 for pen 7. The number of characters
    // does not move it.
    QTest::newRow("one digit, pen 10") << " 7 " << 10 << QPoint(100, 100) << QPoint(80, 80);
    QTest::newRow("two digits, pen 10") << "12" << 10 << QPoint(100, 100) << QPoint(80, 80);
    QTest::newRow("prefixed, pen 7") << "B7" << 7 << QPoint(60, 50) << QPoint(46, 36);
    QTest::newRow("three digits, pen 20") << "100" << 20 << QPoint(90, 80) << QPoint(50, 40);
}

// With a transparent disc the stamp is the text alone, exactly as the
// layer renders it at the corner in 2p points.
void TestNumberStampDrawing::TextCorner()
{
    QFETCH(QString, Text);
    QFETCH(int, PenSize);
    QFETCH(QPoint, At);
    QFETCH(QPoint, Corner);

    TBitmap32 Layer(LayerSize.width(), LayerSize.height());
    const QString Face = Layer.Font.family();
    DrawNumberStamp(Layer, At, PenSize, Text, Nothing, Red);
    // The call leaves its point size behind in the layer's font but must not change the family.
    QCOMPARE(Layer.Font.pointSize(), 2 * PenSize);
    QCOMPARE(Layer.Font.family(), Face);

    TBitmap32 Expected(LayerSize.width(), LayerSize.height());
    Expected.Font.setPointSize(2 * PenSize);
    Expected.RenderText(Corner.x(), Corner.y(), Text, Red);
    // Without ink in the reference, two blank layers would match and the comparisons below would
    // prove nothing.
    QVERIFY(!InkBox(Expected).isEmpty());
    QCOMPARE(InkBox(Layer), InkBox(Expected));
    QVERIFY(Layer.Image() == Expected.Image());
}

// Finds the pixels that the text alone paints in full red and requires the same red where a blue
// disc is drawn too. A disc painted after the text would turn them blue.
void TestNumberStampDrawing::TextLiesAboveTheDisc()
{
    const int PenSize = 10;
    const QPoint At(100, 100);
    const QPoint Centre(95, 95);
    TBitmap32 Layer(LayerSize.width(), LayerSize.height());
    DrawNumberStamp(Layer, At, PenSize, QStringLiteral(" 7 "), Blue, Red);

    TBitmap32 TextAlone(LayerSize.width(), LayerSize.height());
    DrawNumberStamp(TextAlone, At, PenSize, QStringLiteral(" 7 "), Nothing, Red);
    int Solid = 0;
    for (int Y = 0; Y < LayerSize.height(); ++Y)
        for (int X = 0; X < LayerSize.width(); ++X) {
            const QPoint Apart = QPoint(X, Y) - Centre;
            // Adding 0.5 measures from the pixel's middle. The limit of 2 * 10 - 1 = 19 stays
            // inside the radius of 20, where the disc is solid.
            if (TextAlone.Pixel(X, Y) == Red && std::hypot(Apart.x() + 0.5, Apart.y() + 0.5) < 2 * PenSize - 1) {
                QCOMPARE(Layer.Pixel(X, Y), Red);
                ++Solid;
            }
        }
    // At least one pixel must have been compared, or the loop would pass without testing anything.
    QVERIFY(Solid > 0);
}

void TestNumberStampDrawing::ReportedAreaHoldsTheStamp_data()
{
    QTest::addColumn<QPoint>("At");
    QTest::addColumn<int>("PenSize");
    QTest::newRow("inside") << QPoint(100, 80) << 10;
    QTest::newRow("at the top-left corner") << QPoint(3, 2) << 30;
    QTest::newRow("at the bottom-right corner") << QPoint(199, 159) << 30;
    QTest::newRow("off the layer") << QPoint(-200, -200) << 10;
}

void TestNumberStampDrawing::ReportedAreaHoldsTheStamp()
{
    QFETCH(QPoint, At);
    QFETCH(int, PenSize);

    TBitmap32 Layer(LayerSize.width(), LayerSize.height());
    const QRect Area = DrawNumberStamp(Layer, At, PenSize, QStringLiteral("88"), Blue, Red);
    // The reported area has to be clipped to the layer. QRect::contains() is false for a null
    // rectangle, so an empty area is accepted separately.
    QVERIFY(Layer.BoundsRect().contains(Area) || Area.isEmpty());
    const QRect Ink = InkBox(Layer);
    QVERIFY(Area.contains(Ink) || Ink.isEmpty());
    // A negative At.x() marks the one row whose stamp misses the layer: its disc ends near -205 +
    // 20 = -185. A new row with a negative x that still touches the layer would break this
    // shortcut.
    QCOMPARE(Ink.isEmpty(), At.x() < 0);
}

QTEST_MAIN(TestNumberStampDrawing)
#include "tst_numberstampdrawing.moc"
