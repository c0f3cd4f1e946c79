#include "symbols/piclibpreview.h"

#include <QtTest>

// The preview of the symbol library: its size from the size gauge, the turn
// about the centre cut to the symbol's frame, and the turn button's steps.
class TestPicLibPreview : public QObject
{
    Q_OBJECT

private slots:
    void Size_data();
    void Size();
    void TurnsCounterClockwiseInsideItsFrame();
    void UnturnedFullSizeKeepsEveryPixel();
    void TurnedThenScaled();
    void TurnLeft_data();
    void TurnLeft();
};

namespace {

const QRgb Red = qRgba(255, 0, 0, 255);
const QRgb Blue = qRgba(0, 0, 255, 255);

// A 40 by 20 symbol, red on the left half and blue on the right.
TBitmap32 RedBlueSymbol()
{
    TBitmap32 Symbol(40, 20);
    Symbol.FillRect(0, 0, 20, 20, Red);
    Symbol.FillRect(20, 0, 40, 20, Blue);
    return Symbol;
}

QSize SizeOf(const TBitmap32 &Bitmap)
{
    return QSize(Bitmap.Width(), Bitmap.Height());
}

} // namespace

void TestPicLibPreview::Size_data()
{
    QTest::addColumn<QSize>("Symbol");
    QTest::addColumn<int>("Percent");
    QTest::addColumn<QSize>("Preview");

    QTest::newRow("half") << QSize(40, 20) << 50 << QSize(20, 10);
    QTest::newRow("unchanged") << QSize(40, 20) << 100 << QSize(40, 20);
    QTest::newRow("double") << QSize(40, 20) << 200 << QSize(80, 40);
    QTest::newRow("smallest") << QSize(64, 64) << 20 << QSize(13, 13);
    // 2.5 rounds down to the even 2, 3.5 up to the even 4.
    QTest::newRow("half to even, down") << QSize(10, 10) << 25 << QSize(2, 2);
    QTest::newRow("half to even, up") << QSize(14, 14) << 25 << QSize(4, 4);
    // The box is 8 by 2 (7.5 and 2.5 rounded); the height limits the
    // factor to 0.2.
    QTest::newRow("height limits") << QSize(30, 10) << 25 << QSize(6, 2);
    // The box is 2 by 4; the factor 2/3 of the width gives 4.67 for the
    // height, so 4/7 of the height it is, and 3 * 4/7 is rounded up.
    QTest::newRow("rounded up") << QSize(3, 7) << 50 << QSize(2, 4);
    QTest::newRow("box of no pixel") << QSize(1, 1) << 20 << QSize(0, 0);
    QTest::newRow("no symbol") << QSize(0, 0) << 100 << QSize(0, 0);
}

void TestPicLibPreview::Size()
{
    QFETCH(QSize, Symbol);
    QFETCH(int, Percent);
    QFETCH(QSize, Preview);

    QCOMPARE(PreviewSize(Symbol, Percent), Preview);
    TBitmap32 Bitmap(Symbol.width(), Symbol.height());
    Bitmap.Clear(Red);
    const TBitmap32 Rendered = RenderPreview(Bitmap, 0, Percent);
    QCOMPARE(SizeOf(Rendered), Preview);
}

// Turned by 90 degrees the right half (blue) comes up on top. The turned
// picture is 20 wide and 40 high: cut to the 40 by 20 frame, its middle
// stays, and the corners it leaves are transparent.
void TestPicLibPreview::TurnsCounterClockwiseInsideItsFrame()
{
    const TBitmap32 Preview = RenderPreview(RedBlueSymbol(), 90, 100);
    QCOMPARE(SizeOf(Preview), QSize(40, 20));
    QCOMPARE(Preview.Pixel(20, 2), Blue);
    QCOMPARE(Preview.Pixel(20, 17), Red);
    for (const QPoint Uncovered : { QPoint(2, 2), QPoint(9, 17), QPoint(30, 2), QPoint(37, 17) })
        QCOMPARE(qAlpha(Preview.Pixel(Uncovered.x(), Uncovered.y())), 0);

    const TBitmap32 HalfTurn = RenderPreview(RedBlueSymbol(), 180, 100);
    QCOMPARE(HalfTurn.Pixel(5, 10), Blue);
    QCOMPARE(HalfTurn.Pixel(34, 10), Red);
}

void TestPicLibPreview::UnturnedFullSizeKeepsEveryPixel()
{
    TBitmap32 Symbol(7, 5);
    for (int Y = 0; Y < 5; ++Y)
        for (int X = 0; X < 7; ++X)
            Symbol.SetPixel(X, Y, qRgba(30 * X, 50 * Y, 90, 40 * X + 10 * Y + 5));
    const TBitmap32 Preview = RenderPreview(Symbol, 0, 100);
    QCOMPARE(Preview.Image(), Symbol.Image());
}

// The 40 by 20 symbol turned by 90 degrees at half size: 20 by 10, the
// turned picture having been cut to the frame before scaling, so a quarter
// of the width on either side stays transparent.
void TestPicLibPreview::TurnedThenScaled()
{
    const TBitmap32 Preview = RenderPreview(RedBlueSymbol(), 90, 50);
    QCOMPARE(SizeOf(Preview), QSize(20, 10));
    QCOMPARE(qAlpha(Preview.Pixel(2, 5)), 0);
    QCOMPARE(qAlpha(Preview.Pixel(17, 5)), 0);
    QCOMPARE(Preview.Pixel(10, 1), Blue);
    QCOMPARE(Preview.Pixel(10, 8), Red);
}

void TestPicLibPreview::TurnLeft_data()
{
    QTest::addColumn<int>("Position");
    QTest::addColumn<int>("Turned");

    QTest::newRow("0 wraps") << 0 << 315;
    QTest::newRow("90") << 90 << 45;
    QTest::newRow("180") << 180 << 135;
    QTest::newRow("270") << 270 << 225;
    QTest::newRow("315") << 315 << 270;
    QTest::newRow("100") << 100 << 90;
    QTest::newRow("45") << 45 << 0;
    QTest::newRow("2") << 2 << 0;
    QTest::newRow("359") << 359 << 270;
}

void TestPicLibPreview::TurnLeft()
{
    QFETCH(int, Position);
    QFETCH(int, Turned);
    QCOMPARE(TurnLeftPosition(Position), Turned);
}

QTEST_MAIN(TestPicLibPreview)
#include "tst_piclibpreview.moc"
