#include "model/bitmap32.h"
#include "model/kivoerror.h"
#include "model/layerimg.h"
#include "model/tiledpng.h"

#include "common/sandbox.h"

#include <QImageWriter>
#include <QtTest>

// PNG layers are read row by row into the tiles their pixels fill, with the
// pixels Qt's reader gives; files of other kinds take Qt's reader and are
// tiled afterwards.
class TestTiledPNG : public QObject
{
    Q_OBJECT

private slots:
    void SamePixelsAsQtReader_data();
    void SamePixelsAsQtReader();
    void OverTransparentIsTheLayerDrawnOnAClearedOne();
    void DamagedOrStoppedReadingFails();
};

namespace {

constexpr int Tile = TBitmap32::TileSize;

// Transparent but for a patch across a tile corner of alpha ramps and a
// pixel of colour with no alpha, which must be kept as stored.
QImage Overlay()
{
    QImage Image(3 * Tile + 5, 2 * Tile + 3, QImage::Format_ARGB32);
    Image.fill(0);
    for (int Y = Tile - 4; Y < Tile + 4; ++Y)
        for (int X = Tile - 6; X < Tile + 6; ++X)
            Image.setPixel(X, Y, qRgba(20 * X % 256, 200, 7 * Y % 256, (X * 31 + Y * 17) % 256));
    Image.setPixel(3 * Tile + 4, 2 * Tile + 2, qRgba(90, 80, 70, 0));
    return Image;
}

QString Written(const TSandbox &Sandbox, const QImage &Image, const QString &Name)
{
    const QString File = Sandbox.Path(Name);
    QImageWriter Writer(File, "png");
    if (!Writer.write(Image))
        qFatal("cannot write %s", qPrintable(File));
    return File;
}

QImage ReadByQt(const QString &File)
{
    return QImage(File, "png").convertToFormat(QImage::Format_ARGB32);
}

// The tiles of Image that hold a pixel other than all zero.
int ContentTiles(const QImage &Image)
{
    int Tiles = 0;
    for (int Top = 0; Top < Image.height(); Top += Tile)
        for (int Left = 0; Left < Image.width(); Left += Tile) {
            bool Content = false;
            for (int Y = Top; Y < std::min(Top + Tile, Image.height()); ++Y)
                for (int X = Left; X < std::min(Left + Tile, Image.width()); ++X)
                    Content = Content || Image.pixel(X, Y) != 0;
            Tiles += Content;
        }
    return Tiles;
}

} // namespace

void TestTiledPNG::SamePixelsAsQtReader_data()
{
    QTest::addColumn<QImage>("Image");
    QTest::addColumn<bool>("RowByRow"); // else Qt's reader
    const QImage Colours = Overlay();
    QImage Opaque = Colours.convertToFormat(QImage::Format_RGB32);
    QTest::newRow("RGBA") << Colours << true;
    QTest::newRow("RGB, all tiles") << Opaque << true;
    QTest::newRow("palette with alpha") << Colours.convertToFormat(QImage::Format_Indexed8) << false;
    QTest::newRow("grey") << Colours.convertToFormat(QImage::Format_Grayscale8) << false;
    QTest::newRow("16 bits a channel") << Colours.convertToFormat(QImage::Format_RGBA64) << false;
}

void TestTiledPNG::SamePixelsAsQtReader()
{
    QFETCH(QImage, Image);
    QFETCH(bool, RowByRow);
    TSandbox Sandbox;
    const QString File = Written(Sandbox, Image, QStringLiteral("layer.png"));
    TBitmap32 Direct;
    QCOMPARE(ReadTiledPNG(File, Direct, TPNGPixels::AsStored), RowByRow);
    TLayerImg Img;
    Img.PNGImageFileNamePath = File;
    TBitmap32 Layer;
    Img.DrawToBmp32(Layer);
    QVERIFY(Layer.Tiled());
    const QImage Expected = ReadByQt(File);
    QCOMPARE(Layer.Image(), Expected);
    QCOMPARE(Layer.StoredTileCount(), ContentTiles(Expected));
}

// A first PNG layer is read straight into its group's layer: each pixel
// blended over a transparent one, as drawing the PNG onto a cleared layer.
void TestTiledPNG::OverTransparentIsTheLayerDrawnOnAClearedOne()
{
    TSandbox Sandbox;
    const QString File = Written(Sandbox, Overlay(), QStringLiteral("layer.png"));
    TBitmap32 Layer;
    QVERIFY(ReadTiledPNG(File, Layer, TPNGPixels::OverTransparent));
    TBitmap32 Picture;
    Picture.Assign(ReadByQt(File));
    Picture.DrawMode = TDrawMode::dmBlend;
    TBitmap32 Expected(Picture.Width(), Picture.Height());
    Expected.Draw(0, 0, Picture);
    QCOMPARE(Layer.Image(), Expected.Image());
    QCOMPARE(Layer.StoredTileCount(), ContentTiles(Expected.Image()));
}

// A damaged file is left to the general reader, which names the problem;
// a reading told to stop ends before its first row.
void TestTiledPNG::DamagedOrStoppedReadingFails()
{
    TSandbox Sandbox;
    const QString File = Written(Sandbox, Overlay(), QStringLiteral("cut.png"));
    QFile Cut(File);
    QVERIFY(Cut.open(QIODevice::ReadWrite));
    QVERIFY(Cut.resize(Cut.size() - 40));
    Cut.close();
    TBitmap32 Layer;
    QVERIFY(!ReadTiledPNG(File, Layer, TPNGPixels::AsStored));
    const std::atomic<bool> Stop = true;
    QVERIFY(
        !ReadTiledPNG(Written(Sandbox, Overlay(), QStringLiteral("whole.png")), Layer, TPNGPixels::AsStored, &Stop));
    QCOMPARE(Layer.StoredTileCount(), 0);
    TLayerImg Img;
    Img.PNGImageFileNamePath = File;
    try {
        Img.DrawToBmp32(Layer);
        QFAIL("a damaged PNG layer was read");
    } catch (const EKivoError &Error) {
        QVERIFY2(Error.Message().contains(File), qPrintable(Error.Message()));
    }
}

QTEST_MAIN(TestTiledPNG)
#include "tst_tiledpng.moc"
