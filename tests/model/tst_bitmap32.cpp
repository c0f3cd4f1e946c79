/*
 * Draws on small bitmaps and compares the pixels with values worked out by hand. QTest runs a slot
 * that has a _data partner once per row, with QFETCH picking up the columns by name. Exact colours
 * are compared through Hex, and the shape of what was drawn through Picture, which looks at alpha
 * alone. The slots build their own bitmaps, so no test depends on what an earlier one drew.
 */
#include "model/bitmap32.h"
#include "model/blend.h"

#include <QtTest>

#include <climits>
#include <functional>

// The blend rule and the basic drawing operations, pixel by pixel.
class TestBitmap32 : public QObject
{
    Q_OBJECT

private slots:
    void Blend_data();
    void Blend();
    void BlendRowSkipsTransparentAndUsesMaster();
    void PixelsOutsideAreIgnored();
    void FillRectCoversHalfOpenRange();
    void FillRectIsClipped();
    void Line_data();
    void Line();
    void DrawBlendsOrCopiesAndClips();
    void DrawWithMasterAlpha();
    void TextIsDrawnInsideItsExtent();
    void ExtremePositionsClipWithoutOverflow_data();
    void ExtremePositionsClipWithoutOverflow();
};

// Lets a data column carry a drawing operation: QTest stores and fetches column values through
// Qt's meta-type system.
Q_DECLARE_METATYPE(std::function<void(TBitmap32 &)>)

namespace {

// Pads to eight digits so that alpha always leads, even when it is 0: alpha 64 with channels of
// 128 reads 40808080 in a failure message.
QString Hex(QRgb Value)
{
    return QStringLiteral("%1").arg(Value, 8, 16, QLatin1Char('0'));
}

// The pixels of a small bitmap, row by row, "#" where alpha is set.
QStringList Picture(const TBitmap32 &Bitmap)
{
    QStringList Rows;
    for (int Y = 0; Y < Bitmap.Height(); ++Y) {
        QString Row;
        for (int X = 0; X < Bitmap.Width(); ++X)
            Row += qAlpha(Bitmap.Pixel(X, Y)) ? QLatin1Char('#') : QLatin1Char('.');
        Rows.append(Row);
    }
    return Rows;
}

} // namespace

// In these rows every channel, alpha included, is (Source * Alpha + Dest * (255 - Alpha)) / 255,
// rounded. The Alpha column is the weight and is passed apart from the source's own alpha byte.
void TestBitmap32::Blend_data()
{
    QTest::addColumn<QRgb>("Source");
    QTest::addColumn<QRgb>("Dest");
    QTest::addColumn<uint>("Alpha");
    QTest::addColumn<QRgb>("Result");
    // The source's alpha is weighted by itself: 128 * 128 / 255 = 64.25, hence 64, while the white
    // channels give 255 * 128 / 255 = 128.
    QTest::newRow("128 over transparent gives alpha 64")
        << qRgba(255, 255, 255, 128) << QRgb(0) << 128u << qRgba(128, 128, 128, 64);
    QTest::newRow("255 replaces") << qRgba(10, 20, 30, 255) << qRgba(200, 100, 50, 7) << 255u << qRgba(10, 20, 30, 255);
    QTest::newRow("0 keeps") << qRgba(10, 20, 30, 0) << qRgba(200, 100, 50, 7) << 0u << qRgba(200, 100, 50, 7);
    // Alpha becomes (128 * 128 + 255 * 127) / 255 = 191.25, so 191: an opaque pixel does not stay
    // opaque under a translucent one.
    QTest::newRow("half over opaque lowers alpha too")
        << qRgba(255, 0, 0, 128) << qRgba(0, 0, 255, 255) << 128u << qRgba(128, 0, 127, 191);
    // Red is 1 * 127 / 255 = 0.498 and goes down to 0; in the next row 3 * 128 / 255 = 1.506 goes
    // up to 2.
    QTest::newRow("rounds to nearest") << qRgba(1, 0, 0, 255) << qRgba(0, 0, 0, 0) << 127u << qRgba(0, 0, 0, 127);
    QTest::newRow("rounds up past half") << qRgba(3, 0, 0, 255) << qRgba(0, 0, 0, 0) << 128u << qRgba(2, 0, 0, 128);
}

void TestBitmap32::Blend()
{
    QFETCH(QRgb, Source);
    QFETCH(QRgb, Dest);
    QFETCH(uint, Alpha);
    QFETCH(QRgb, Result);
    QCOMPARE(Hex(BlendPixel(Source, Dest, Alpha)), Hex(Result));
    // Samples the range of a product of two bytes, 0 to 65025. 255 is odd, so X / 255 never falls
    // exactly on a half and the direction in which lround breaks ties cannot matter.
    for (uint32_t X = 0; X <= 255 * 255; X += 97)
        QCOMPARE(Div255Round(X), uint32_t(std::lround(X / 255.0)));
}

void TestBitmap32::BlendRowSkipsTransparentAndUsesMaster()
{
    QRgb Dest[3] = { qRgba(9, 9, 9, 9), qRgba(9, 9, 9, 9), 0 };
    const QRgb Source[3] = { 0, qRgba(255, 255, 255, 255), qRgba(255, 255, 255, 255) };
    // The first source pixel is fully transparent and must leave its destination alone, even at
    // full master alpha.
    BlendRow(Dest, Source, 3, 255);
    QCOMPARE(Hex(Dest[0]), Hex(qRgba(9, 9, 9, 9)));
    QCOMPARE(Hex(Dest[1]), Hex(qRgba(255, 255, 255, 255)));
    // Dest[2] is opaque white since the first call, so half white over white keeps 255. What the
    // master value does to an opaque source shows in Half below, which starts from 0.
    BlendRow(Dest, Source, 3, 128);
    QCOMPARE(Hex(Dest[2]), Hex(qRgba(255, 255, 255, 255)));
    QRgb Half = 0;
    BlendRow(&Half, &Source[1], 1, 128);
    QCOMPARE(Hex(Half), Hex(qRgba(128, 128, 128, 128)));
}

void TestBitmap32::PixelsOutsideAreIgnored()
{
    TBitmap32 Bitmap(2, 2);
    // These three positions lie just past the left, right and bottom edges; the picture below
    // proves that none of them spilled into a neighbouring row.
    Bitmap.SetPixel(-1, 0, 0xFFFFFFFF);
    Bitmap.SetPixel(2, 1, 0xFFFFFFFF);
    Bitmap.BlendPixelAt(0, 2, 0xFFFFFFFF);
    Bitmap.SetPixel(1, 1, 0xFF123456);
    QCOMPARE(Picture(Bitmap), (QStringList { "..", ".#" }));
    QCOMPARE(Bitmap.Pixel(5, 5), QRgb(0));
    QCOMPARE(Bitmap.Pixel(1, 1), QRgb(0xFF123456));
    QCOMPARE(Bitmap.Image().format(), QImage::Format_ARGB32);
}

void TestBitmap32::FillRectCoversHalfOpenRange()
{
    TBitmap32 Bitmap(5, 4);
    Bitmap.FillRect(1, 1, 4, 3, qRgba(255, 0, 0, 255));
    QCOMPARE(Picture(Bitmap), (QStringList { ".....", ".###.", ".###.", "....." }));
    // Left equals right, so this rectangle has no columns and draws nothing, although its bottom
    // lies beyond the bitmap.
    Bitmap.FillRect(2, 2, 2, 9, qRgba(255, 0, 0, 255));
    // A translucent fill blends instead of replacing: over transparent it gives alpha 64, and over
    // the opaque red 255 * 127 / 255 = 127 of the red remains.
    Bitmap.FillRect(0, 0, 5, 4, qRgba(0, 0, 255, 128));
    QCOMPARE(Hex(Bitmap.Pixel(0, 0)), Hex(qRgba(0, 0, 128, 64)));
    QCOMPARE(Hex(Bitmap.Pixel(1, 1)), Hex(qRgba(127, 0, 128, 191)));
}

void TestBitmap32::FillRectIsClipped()
{
    TBitmap32 Bitmap(4, 3);
    Bitmap.FillRect(-10, -10, 2, 2, 0xFFFFFFFF);
    Bitmap.FillRect(3, 2, 100, 100, 0xFFFFFFFF);
    QCOMPARE(Picture(Bitmap), (QStringList { "##..", "##..", "...#" }));
}

void TestBitmap32::Line_data()
{
    QTest::addColumn<QPoint>("From");
    QTest::addColumn<QPoint>("To");
    QTest::addColumn<QStringList>("Rows");
    QTest::newRow("horizontal with both ends")
        << QPoint(1, 1) << QPoint(3, 1) << QStringList { ".....", ".###.", "....." };
    // Unlike FillRect's right and bottom, a line's end point is drawn, so equal ends give one
    // pixel.
    QTest::newRow("single point") << QPoint(2, 2) << QPoint(2, 2) << QStringList { ".....", ".....", "..#.." };
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(2, 2) << QStringList { "#....", ".#...", "..#.." };
    QTest::newRow("backwards and clipped")
        << QPoint(6, 1) << QPoint(-2, 1) << QStringList { ".....", "#####", "....." };
}

void TestBitmap32::Line()
{
    QFETCH(QPoint, From);
    QFETCH(QPoint, To);
    QFETCH(QStringList, Rows);
    TBitmap32 Bitmap(5, 3);
    Bitmap.Line(From.x(), From.y(), To.x(), To.y(), 0xFFFFFFFF);
    QCOMPARE(Picture(Bitmap), Rows);
}

void TestBitmap32::DrawBlendsOrCopiesAndClips()
{
    TBitmap32 Target(4, 4);
    Target.Clear(qRgba(0, 0, 255, 255));
    TBitmap32 Source(2, 2);
    Source.Clear(qRgba(255, 0, 0, 128));
    Source.SetPixel(1, 1, 0);

    Source.DrawMode = TDrawMode::dmBlend;
    // Only the source's pixel (0, 0) lands inside, on the target's last corner.
    Target.Draw(3, 3, Source);
    QCOMPARE(Hex(Target.Pixel(3, 3)), Hex(qRgba(128, 0, 127, 191)));
    // Now only the source's pixel (1, 1) lands inside, on (0, 0). It is transparent, so blending
    // keeps the blue.
    Target.Draw(-1, -1, Source);
    QCOMPARE(Hex(Target.Pixel(0, 0)), Hex(qRgba(0, 0, 255, 255)));

    Source.DrawMode = TDrawMode::dmOpaque;
    // Opaque mode copies the pixels as they are: alpha 128 arrives unblended, and the source's
    // transparent corner wipes the blue at (2, 2).
    Target.Draw(1, 1, Source);
    QCOMPARE(Hex(Target.Pixel(1, 1)), Hex(qRgba(255, 0, 0, 128)));
    QCOMPARE(Target.Pixel(2, 2), QRgb(0));
}

void TestBitmap32::DrawWithMasterAlpha()
{
    TBitmap32 Target(1, 1);
    TBitmap32 Source(1, 1);
    Source.Clear(qRgba(200, 100, 0, 255));
    Source.DrawMode = TDrawMode::dmBlend;
    // Master 128 scales an opaque source over nothing: 200 * 128 / 255 = 100.4 and 100 * 128 / 255
    // = 50.2. Master 0 then changes nothing.
    Target.Draw(0, 0, Source, 128);
    QCOMPARE(Hex(Target.Pixel(0, 0)), Hex(qRgba(100, 50, 0, 128)));
    Target.Draw(0, 0, Source, 0);
    QCOMPARE(Hex(Target.Pixel(0, 0)), Hex(qRgba(100, 50, 0, 128)));
}

void TestBitmap32::TextIsDrawnInsideItsExtent()
{
    TBitmap32 Bitmap(200, 60);
    Bitmap.Font.setPointSize(12);
    const QSize Extent = Bitmap.TextExtent(QStringLiteral("Gate"));
    QVERIFY(Extent.width() > 10 && Extent.height() > 10);
    Bitmap.RenderText(20, 10, QStringLiteral("Gate"), qRgba(0, 255, 0, 255));
    int Inked = 0;
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
        for (int X = 0; X < Bitmap.Width(); ++X) {
            const QRgb P = Bitmap.Pixel(X, Y);
            if (!qAlpha(P))
                continue;
            ++Inked;
            QVERIFY(QRect(20, 10, Extent.width(), Extent.height()).contains(X, Y));
            QCOMPARE(qRed(P), 0);
            // Opaque green on a transparent bitmap takes green and alpha from the same glyph
            // coverage, so smoothed edges must show them equal.
            QCOMPARE(qGreen(P), qAlpha(P));
        }
    QVERIFY(Inked > 20);
    // Only 10 columns and 5 rows are left here, and no check follows: the call just has to return.
    Bitmap.RenderText(190, 55, QStringLiteral("clipped at the edge"), 0xFFFFFFFF);
}

// Each row draws at positions near the ends of the 32-bit range; the test
// build stops at the first signed overflow. Rows 4 pixels wide or high of
// "#" show what reaches the 4-by-4 bitmap.
void TestBitmap32::ExtremePositionsClipWithoutOverflow_data()
{
    using TDrawing = std::function<void(TBitmap32 &)>;
    QTest::addColumn<TDrawing>("Drawing");
    QTest::addColumn<QStringList>("Expected");
    const QStringList Empty { "....", "....", "....", "...." };
    const QStringList Full { "####", "####", "####", "####" };
    // Makes a fresh opaque picture whenever a drawing runs. The temporary pointer keeps it alive
    // until Draw returns.
    const auto Square = [] {
        auto Source = std::make_shared<TBitmap32>(8, 8);
        Source->Clear(0xFFFF0000);
        return Source;
    };
    // The right edge is exclusive, so here the last column, right - 1, would not fit in an int.
    QTest::newRow("fill ending at the lowest x")
        << TDrawing([](TBitmap32 &B) { B.FillRect(INT_MIN, 0, INT_MIN, 4, 0xFF0000FF); }) << Empty;
    QTest::newRow("fill over the whole range")
        << TDrawing([](TBitmap32 &B) { B.FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0xFF0000FF); }) << Full;
    // The horizontal distance, INT_MAX - INT_MIN, does not fit in an int, and the line runs wholly
    // above the bitmap.
    QTest::newRow("line across the whole range outside")
        << TDrawing([](TBitmap32 &B) { B.Line(INT_MIN, -5, INT_MAX, -10, 0xFF0000FF); }) << Empty;
    QTest::newRow("picture at the largest position")
        << TDrawing([Square](TBitmap32 &B) { B.Draw(INT_MAX, INT_MAX, *Square()); }) << Empty;
    // Source rows 4 to 7 fall on the bitmap's rows 0 to 3, so clipping in x alone must keep the
    // picture out.
    QTest::newRow("picture at the largest x, rows reaching the bitmap")
        << TDrawing([Square](TBitmap32 &B) { B.Draw(INT_MAX, -4, *Square()); }) << Empty;
    // The picture spans -6 to 2, exclusive, so its last two columns and rows reach the corner.
    QTest::newRow("picture from the left, reaching in")
        << TDrawing([Square](TBitmap32 &B) { B.Draw(-6, -6, *Square()); })
        << QStringList { "##..", "##..", "....", "...." };
    QTest::newRow("text at the largest position")
        << TDrawing([](TBitmap32 &B) { B.RenderText(INT_MAX - 1, INT_MAX - 1, QStringLiteral("W"), 0xFF00FF00); })
        << Empty;
}

void TestBitmap32::ExtremePositionsClipWithoutOverflow()
{
    using TDrawing = std::function<void(TBitmap32 &)>;
    QFETCH(TDrawing, Drawing);
    QFETCH(QStringList, Expected);
    TBitmap32 Bitmap(4, 4);
    Drawing(Bitmap);
    QCOMPARE(Picture(Bitmap), Expected);
}

// Text drawing needs fonts, and Qt's fonts need the GUI application that the guiless variant would
// not create.
QTEST_MAIN(TestBitmap32)
#include "tst_bitmap32.moc"
