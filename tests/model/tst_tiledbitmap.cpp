#include "model/bitmap32.h"
#include "model/bitmaplayer.h"
#include "model/rasterpath.h"
#include "model/resample.h"

#include "common/pixeldifference.h"

#include <QtTest>

#include <functional>

// A transparent bitmap keeps only the tiles something was drawn into; every
// operation gives the same pixels as on a bitmap held whole, which is how
// bitmaps were stored before tiles, across tile edges and at sizes that are
// no multiple of the tile.
class TestTiledBitmap : public QObject
{
    Q_OBJECT

private slots:
    void SamePixelsAsWhole_data();
    void SamePixelsAsWhole();
    void TilesFollowTheContent();
    void StoredTileAreasAreTheKeptTiles();
    void CopiesShareTilesUntilDrawnOn();
    void LargeStackCostsItsContent();
};

// Draws onto the bitmap; sources are tiled like it, or held whole.
using TOperation = std::function<void(TBitmap32 &, bool Tiled)>;
Q_DECLARE_METATYPE(TOperation)

namespace {

constexpr int Tile = TBitmap32::TileSize;

// A bitmap of Size held whole: one picture, every pixel transparent.
TBitmap32 Whole(QSize Size)
{
    QImage Image(Size, QImage::Format_ARGB32);
    Image.fill(0);
    TBitmap32 Bitmap;
    Bitmap.Assign(Image);
    return Bitmap;
}

// Pixels of every kind: opaque, half transparent, fully transparent with
// colour bytes left (as a PNG may store them), and all zero.
TBitmap32 Varied(QSize Size, bool Tiled, TDrawMode Mode)
{
    TBitmap32 Bitmap = Tiled ? TBitmap32(Size.width(), Size.height()) : Whole(Size);
    Bitmap.DrawMode = Mode;
    for (int Y = 0; Y < Size.height(); ++Y)
        for (int X = 0; X < Size.width(); ++X)
            if ((X + 2 * Y) % 5 != 0)
                Bitmap.SetPixel(X, Y, qRgba(40 * X % 256, 30 * Y % 256, 90, (X * Y * 7) % 256));
    return Bitmap;
}

QPainterPath Circle(QPointF Centre, qreal Radius)
{
    QPainterPath Path;
    Path.addEllipse(Centre, Radius, Radius);
    return Path;
}

} // namespace

void TestTiledBitmap::SamePixelsAsWhole_data()
{
    QTest::addColumn<QSize>("Size");
    QTest::addColumn<TOperation>("Operation");
    const QSize Odd(2 * Tile + 7, Tile + 3);
    const QSize Exact(2 * Tile, 2 * Tile);
    const QRgb Half = qRgba(200, 40, 10, 128);
    QTest::newRow("fill across four tiles") << Odd << TOperation([Half](TBitmap32 &B, bool) {
        B.FillRect(Tile - 3, Tile - 2, Tile + 4, Tile + 3, Half);
        B.FillRect(Tile - 1, 0, 2 * Tile + 7, 2, 0xFF00FF00);
    });
    QTest::newRow("fill past every edge") << Odd << TOperation([Half](TBitmap32 &B, bool) {
        B.FillRect(-10, -10, 1000, 1000, Half);
        B.FillRect(5, 5, 9, 9, 0x80FFFFFF);
    });
    QTest::newRow("lines and single pixels") << Odd << TOperation([](TBitmap32 &B, bool) {
        B.Line(0, 0, 2 * Tile + 6, Tile + 2, 0xFF0000FF);
        B.Line(2 * Tile + 6, 0, 0, Tile + 2, 0x7F00FF00);
        B.SetPixel(Tile, Tile, 0x01020304);
        B.BlendPixelAt(Tile - 1, Tile, 0xFF102030, 100);
        B.SetPixel(Tile + 1, Tile + 1, 0);
    });
    QTest::newRow("anti-aliased shapes across edges") << Odd << TOperation([](TBitmap32 &B, bool) {
        FillPath(B, Circle(QPointF(Tile, Tile / 2.0), Tile * 0.7), qRgba(10, 200, 30, 200));
        FillPath(B, StrokeOutline(QPolygonF({ { 1, 1 }, { 2.0 * Tile + 5, Tile + 1.5 } }), false, 5.5), 0xFF804020);
        FillPath(B, Circle(QPointF(2 * Tile + 7, Tile + 3), 6),
            TLinearGradient { { 0, 0 }, { 2.0 * Tile, 0 }, 0xFF0000FF, 0x00FF0000 });
    });
    QTest::newRow("text across a tile edge") << Odd << TOperation([](TBitmap32 &B, bool) {
        B.RenderText(Tile - 20, Tile - 8, QStringLiteral("Gate 12"), 0xFF101010);
    });
    QTest::newRow("tiled source blended at offsets") << Odd << TOperation([](TBitmap32 &B, bool Tiled) {
        const TBitmap32 Source = Varied(QSize(Tile + 5, Tile - 3), Tiled, TDrawMode::dmBlend);
        B.Draw(-7, -5, Source);
        B.Draw(Tile - 2, 3, Source, 140);
        B.Draw(2 * Tile, Tile, Source);
    });
    QTest::newRow("whole source copied over drawn pixels") << Odd << TOperation([](TBitmap32 &B, bool Tiled) {
        B.FillRect(0, 0, 2 * Tile + 7, Tile + 3, 0xFF336699);
        B.Draw(3, Tile - 9, Varied(QSize(Tile + 9, 12), Tiled, TDrawMode::dmOpaque));
    });
    QTest::newRow("tiled source copied: its empty tiles clear") << Exact << TOperation([](TBitmap32 &B, bool Tiled) {
        B.FillRect(0, 0, 2 * Tile, 2 * Tile, 0xFF336699);
        TBitmap32 Source = Tiled ? TBitmap32(2 * Tile, 2 * Tile) : Whole(QSize(2 * Tile, 2 * Tile));
        Source.FillRect(Tile, Tile, Tile + 3, Tile + 3, 0x80808080);
        B.Draw(0, 0, Source);
    });
    QTest::newRow("stretched and transformed") << Odd << TOperation([](TBitmap32 &B, bool Tiled) {
        const TBitmap32 Source = Varied(QSize(9, 7), Tiled, TDrawMode::dmBlend);
        StretchDraw(B, QRect(Tile - 10, 2, 31, Tile), Source, TSampling::smBilinear);
        B.Draw(0, 0, TransformBitmap(Source, QTransform().rotate(30).scale(4, 4), QSize(Tile + 4, Tile)));
    });
    QTest::newRow("pixels drawn and cleared by rows") << Odd << TOperation([](TBitmap32 &B, bool) {
        const std::vector<QRgb> Row(size_t(2 * Tile + 7), 0xC0405060);
        B.DrawPixels(0, Tile - 1, Row.data(), int(Row.size()), TDrawMode::dmBlend, 200);
        B.DrawPixels(Tile - 4, Tile, Row.data(), 9, TDrawMode::dmOpaque);
        B.ClearPixels(Tile - 2, Tile - 1, 5);
    });
}

// A whole bitmap with whole sources is drawn on row by row, as before tiles;
// a tile's edge, the ragged last tile or an empty tile would give a
// difference away.
void TestTiledBitmap::SamePixelsAsWhole()
{
    QFETCH(QSize, Size);
    QFETCH(TOperation, Operation);
    TBitmap32 Tiled(Size.width(), Size.height());
    TBitmap32 Held = Whole(Size);
    Operation(Tiled, true);
    Operation(Held, false);
    QVERIFY(Tiled.Tiled());
    QVERIFY(!Held.Tiled());
    QCOMPARE(FirstPixelDifference(Held.Image(), Tiled.Image()), QString());
    QCOMPARE(Tiled.Copy(QRect(3, 2, Tile, Tile)), Held.Image().copy(QRect(3, 2, Tile, Tile)));
}

void TestTiledBitmap::TilesFollowTheContent()
{
    TBitmap32 Layer(16000, 12000);
    QCOMPARE(Layer.StoredTileCount(), 0);
    QCOMPARE(Layer.StoredBytes(), 0);
    Layer.FillRect(10 * Tile - 1, 10 * Tile - 1, 10 * Tile + 1, 10 * Tile + 1, 0xFFFF0000);
    QCOMPARE(Layer.StoredTileCount(), 4);
    Layer.FillRect(0, 5, 16000, 6, 0x01000000);
    QCOMPARE(Layer.StoredTileCount(), 4 + (16000 + Tile - 1) / Tile);
    QCOMPARE(Layer.StoredBytes(), qint64(Layer.StoredTileCount()) * Tile * Tile * 4);
    Layer.FillRect(0, 100, 16000, 101, 0x00FFFFFF);
    Layer.SetPixel(500, 500, 0);
    TBitmap32 Transparent(16000, 12000);
    Transparent.DrawMode = TDrawMode::dmBlend;
    Layer.Draw(0, 0, Transparent);
    QCOMPARE(Layer.StoredTileCount(), 4 + (16000 + Tile - 1) / Tile);
    Layer.Clear();
    QCOMPARE(Layer.StoredTileCount(), 0);
    QCOMPARE(Layer.Pixel(10 * Tile, 10 * Tile), QRgb(0));
}

void TestTiledBitmap::StoredTileAreasAreTheKeptTiles()
{
    TBitmap32 Layer(3 * Tile + 4, 2 * Tile + 6);
    QCOMPARE(Layer.StoredTileAreas(), std::vector<QRect>());
    Layer.SetPixel(3 * Tile + 3, 2 * Tile + 5, 0xFF000000);
    Layer.SetPixel(Tile + 8, Tile, 0x80FFFFFF);
    Layer.SetPixel(0, 0, 0x01000000);
    const std::vector<QRect> Kept
        = { QRect(0, 0, Tile, Tile), QRect(Tile, Tile, Tile, Tile), QRect(3 * Tile, 2 * Tile, 4, 6) };
    QCOMPARE(Layer.StoredTileAreas(), Kept);
    QCOMPARE(TBitmap32(Layer).StoredTileAreas(), Kept);
    Layer.Clear();
    QCOMPARE(Layer.StoredTileAreas(), std::vector<QRect>());
    Layer.Clear(0xFF102030);
    QCOMPARE(Layer.StoredTileAreas(), std::vector<QRect> { Layer.BoundsRect() });
}

void TestTiledBitmap::CopiesShareTilesUntilDrawnOn()
{
    TBitmap32 Shown(8 * Tile, 8 * Tile);
    Shown.FillRect(0, 0, 8 * Tile, 8 * Tile, 0xFF204060);
    const TBitmap32 Kept = Shown;
    const QImage Before = Kept.Image();
    Shown.SetPixel(Tile + 1, Tile + 1, 0xFFFFFFFF);
    Shown.ClearPixels(0, 3 * Tile, 8 * Tile);
    QCOMPARE(Kept.Image(), Before);
    QCOMPARE(Shown.Pixel(Tile + 1, Tile + 1), QRgb(0xFFFFFFFF));
    QCOMPARE(Shown.Pixel(5, 3 * Tile), QRgb(0));
    QCOMPARE(Shown.Pixel(5, 3 * Tile + 1), QRgb(0xFF204060));
}

// A map far larger than its overlays' content, as a map of 24000 x 18000
// with 20 groups is: the layers cost what they show, and composing the
// visible part reads only its tiles. Checks bytes, not time.
void TestTiledBitmap::LargeStackCostsItsContent()
{
    const QSize Size(24000, 18000);
    TBitmapLayerStack Stack;
    Stack.SetBackground(Size, [Size] {
        TBitmap32 Picture;
        QImage Small(Size.width(), 8, QImage::Format_RGB32);
        Small.fill(0xFF808080);
        Picture.Assign(Small);
        return Picture;
    });
    qint64 LayerBytes = 0;
    for (int Group = 0; Group < 20; ++Group) {
        TBitmapLayer *Layer = Stack.Add(std::make_unique<TBitmapLayer>(Size));
        FillPath(Layer->Bitmap(),
            StrokeOutline(QPolygonF({ { 0, 900.0 * Group }, { 24000, 900.0 * Group + 300 } }), false, 12),
            qRgba(255, 10 * Group, 0, 255));
        LayerBytes += Layer->Bitmap().StoredBytes();
    }
    // Twenty full-size layers would be twenty times the background's bytes.
    const qint64 BackgroundBytes = qint64(Size.width()) * Size.height() * 4;
    QVERIFY2(LayerBytes < BackgroundBytes / 10, qPrintable(QString::number(LayerBytes)));
    // The source's picture is too small for the map, which leaves the
    // background transparent: a test cannot afford the whole one.
    QCOMPARE(Stack.Background().Width(), Size.width());
    QCOMPARE(Stack.Background().Pixel(0, 0), QRgb(0));
    const QImage Corner = Stack.ComposeRect(QRect(0, 0, 64, 64));
    QCOMPARE(Corner.pixel(1, 2), qRgb(255, 0, 0));
    QCOMPARE(Corner.pixel(40, 20), qRgb(0, 0, 0));
}

QTEST_MAIN(TestTiledBitmap)
#include "tst_tiledbitmap.moc"
