/*
 * Builds bitmaps from fixed random seeds, writes them as PNG and reads the result back by
 * independent routes. Made turns a content kind and a size into a TBitmap32; RoundTrip saves it in
 * a sandbox folder and compares what the three Read helpers return with the bitmap's own image,
 * while ImageData and Inflated take the compressed stream apart. Written gives the file's bytes in
 * memory, which the thread test compares and the full-disk test uses to choose its limit. A helper
 * that cannot read returns a null image or byte array, so the comparison in the test fails.
 */
#include "common/fulldisk.h"
#include "common/sandbox.h"
#include "model/bitmap32.h"
#include "model/bitmapio.h"
#include "model/pngwriter.h"
#include "model/tiledpng.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtEndian>
#include <QtTest>

#include <png.h>
#include <zlib.h>

#include <vector>

// Layers are saved by the program's own PNG writer: the pixels come back
// exactly through the tiled reader, Qt's reader and libpng, the file passes
// pngcheck, its IDAT chunks form one zlib stream, and a write that fails
// leaves the old file as it was.
class TestPNGWriter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests; one whose name ends in _data fills the table first,
    // and the slot without the ending then runs once for each row.
    void RoundTrip_data();
    void RoundTrip();
    void SameBytesOnAnyNumberOfThreads();
    void FailedDeviceWriteIsReported();
    void FullDiskKeepsOldFile();
};

namespace {

enum class TContent {
    Transparent, // tiled, nothing drawn
    Opaque, // held whole, random opaque pixels
    Translucent, // held whole, random alpha, a colour without alpha
    Mixed, // tiled: fills, lines, text and scattered translucent pixels
};

constexpr int Tile = TBitmap32::TileSize;
// The width whose rows make bands of 349 rows (pngwriter.cpp: 4 MiB a band).
constexpr int BandWidth = 3000;

QImage RandomPicture(QSize Size, bool Opaque)
{
    QImage Image(Size, QImage::Format_ARGB32);
    // The seed depends on the size alone, so a failing row shows the same picture again on the
    // next run.
    QRandomGenerator Random(Size.width() * 7919 + Size.height());
    for (int Y = 0; Y < Size.height(); ++Y) {
        QRgb *Row = reinterpret_cast<QRgb *>(Image.scanLine(Y));
        for (int X = 0; X < Size.width(); ++X) {
            const QRgb Pixel = Random.generate();
            Row[X] = Opaque ? Pixel | 0xFF000000u : Pixel;
        }
    }
    // This pixel has colour bytes but zero alpha. It is in the expected image too, so a writer or
    // reader that drops colour under full transparency fails the comparison.
    if (!Opaque)
        Image.setPixel(Size.width() - 1, 0, qRgba(90, 80, 70, 0));
    return Image;
}

// Something on every kind of tile: drawn, partly drawn, cleared again; on
// the first and last rows and columns and on both sides of band borders.
void DrawMixed(TBitmap32 &Bitmap)
{
    const int W = Bitmap.Width();
    const int H = Bitmap.Height();
    Bitmap.FillRect(W / 4, H / 3, W / 2 + 7, H / 2 + 5, qRgba(200, 30, 40, 255));
    Bitmap.FillRect(W / 3, H / 4, W / 3 + Tile, H / 4 + Tile, qRgba(10, 220, 90, 128));
    // Clears the start of the first filled row: with W = 3000 and H = 1000, 750 pixels from column
    // 750 of row 333, inside a rectangle that reaches column 1506.
    Bitmap.ClearPixels(W / 4, H / 3, std::min(W / 4, W - W / 4));
    Bitmap.Line(0, 0, W - 1, H - 1, qRgba(0, 0, 255, 200));
    Bitmap.Line(W - 1, 0, 0, H - 1, qRgba(255, 255, 0, 1));
    // Each line joins the last row of one band to the first row of the next. With 1000 rows at
    // BandWidth the borders are 349 and 698, so the lines touch rows 348 and 349, then 697 and
    // 698.
    for (int Border = 349; Border < H; Border += 349)
        Bitmap.Line(0, Border - 1, W - 1, Border, qRgba(255, 0, 255, 77));
    Bitmap.RenderText(W / 5, H / 5, QStringLiteral("Layer 12"), qRgba(0, 0, 0, 255));
    QRandomGenerator Random(W + H);
    // Sets about one pixel in fifty, 60000 for 3000 x 1000. Setting the lowest alpha bit keeps
    // alpha from being 0, so no scattered pixel is fully transparent.
    for (int I = 0; I < W * H / 50; ++I)
        Bitmap.SetPixel(Random.bounded(W), Random.bounded(H), Random.generate() | 0x01000000u);
    Bitmap.SetPixel(W - 1, H - 1, qRgba(1, 2, 3, 4));
}

TBitmap32 Made(TContent Content, QSize Size)
{
    TBitmap32 Bitmap(Size.width(), Size.height());
    if (Content == TContent::Opaque || Content == TContent::Translucent)
        Bitmap.Assign(RandomPicture(Size, Content == TContent::Opaque));
    if (Content == TContent::Mixed)
        DrawMixed(Bitmap);
    return Bitmap;
}

QImage ReadByTiledReader(const QString &File)
{
    TBitmap32 Bitmap;
    // AsStored matters here: the test compares exact pixel values, including colour under zero
    // alpha.
    if (!ReadTiledPNG(File, Bitmap, TPNGPixels::AsStored))
        return QImage();
    return Bitmap.Image();
}

QImage ReadByQt(const QString &File)
{
    QImageReader Reader(File, "png");
    // Zero switches off Qt's limit on image memory, so a large picture is not refused for its
    // size.
    Reader.setAllocationLimit(0);
    return Reader.read().convertToFormat(QImage::Format_ARGB32);
}

// libpng's simplified reader, which checks every chunk's CRC, into ARGB32.
QImage ReadByLibpng(const QString &File)
{
    // libpng requires the structure zeroed and its version set before reading begins. After a
    // successful begin there is no return before png_image_finish_read, which also releases
    // libpng's read state.
    png_image Png {};
    Png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&Png, QFile::encodeName(File).constData()))
        return QImage();
    // BGRA byte order is how a QRgb lies in memory on a little-endian machine, so the rows can go
    // straight into the QImage.
    Png.format = PNG_FORMAT_BGRA;
    QImage Image(int(Png.width), int(Png.height), QImage::Format_ARGB32);
    if (!png_image_finish_read(&Png, nullptr, Image.bits(), png_int_32(Image.bytesPerLine()), nullptr))
        return QImage();
    return Image;
}

// The data of all IDAT chunks, one after the other.
QByteArray ImageData(const QByteArray &Png)
{
    QByteArray Data;
    // Starts behind the 8-byte signature. A chunk takes 12 bytes for length, type and CRC besides
    // its data, so the 13 data bytes of IHDR move At from 8 to 33.
    for (qsizetype At = 8; At + 12 <= Png.size();) {
        const qsizetype Length = qFromBigEndian<quint32>(Png.constData() + At);
        if (Png.mid(At + 4, 4) == "IDAT")
            Data += Png.mid(At + 8, Length);
        At += 12 + Length;
    }
    return Data;
}

// Inflates Data as one zlib stream, which must end with its checksum right
// where the data ends; null when it does not.
QByteArray Inflated(const QByteArray &Data, qint64 Expected)
{
    // The spare byte exposes surplus data: one byte too many gives a size of Expected + 1, and
    // more than that leaves inflate short of room, so it never reports the end of the stream.
    QByteArray Out(Expected + 1, Qt::Uninitialized);
    z_stream Stream {};
    inflateInit(&Stream);
    Stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(Data.constData()));
    Stream.avail_in = uInt(Data.size());
    Stream.next_out = reinterpret_cast<Bytef *>(Out.data());
    Stream.avail_out = uInt(Out.size());
    const int Result = inflate(&Stream, Z_FINISH);
    // Z_STREAM_END comes only after zlib has verified the checksum; avail_in must be 0 as well, or
    // bytes would follow the stream.
    const bool Whole = Result == Z_STREAM_END && Stream.avail_in == 0;
    Out.truncate(qsizetype(Stream.total_out));
    inflateEnd(&Stream);
    return Whole ? Out : QByteArray();
}

QString Pngcheck()
{
    return QStandardPaths::findExecutable(QStringLiteral("pngcheck"));
}

QByteArray Written(const TBitmap32 &Bitmap)
{
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    const QString Error = WritePNG(Buffer, Bitmap);
    // QVERIFY returns without a value and cannot stand in a function that returns bytes, so an
    // error here ends the whole test program.
    if (!Error.isEmpty())
        qFatal("%s", qPrintable(Error));
    return Buffer.data();
}

} // namespace

Q_DECLARE_METATYPE(TContent)

void TestPNGWriter::RoundTrip_data()
{
    QTest::addColumn<TContent>("Content");
    QTest::addColumn<QSize>("Size");
    QTest::newRow("transparent") << TContent::Transparent << QSize(300, 200);
    QTest::newRow("transparent, three bands") << TContent::Transparent << QSize(BandWidth, 1000);
    // A row is 1 + 4 * 20000 = 80001 bytes, more than 65521, the modulus of zlib's Adler-32
    // checksum.
    QTest::newRow("transparent, runs beyond the checksum's modulus") << TContent::Transparent << QSize(20000, 3);
    QTest::newRow("opaque") << TContent::Opaque << QSize(97, 61);
    // Rows of 12005 bytes still give 349 to a band of 4 MiB, so 777 rows split into 349, 349 and
    // 79.
    QTest::newRow("opaque, bands of odd size") << TContent::Opaque << QSize(BandWidth + 1, 777);
    QTest::newRow("translucent") << TContent::Translucent << QSize(33, 65);
    QTest::newRow("mixed, not whole tiles") << TContent::Mixed << QSize(10 * Tile + 3, 7 * Tile + 1);
    QTest::newRow("mixed, three bands") << TContent::Mixed << QSize(BandWidth, 1000);
    QTest::newRow("mixed, one column") << TContent::Mixed << QSize(1, 700);
    QTest::newRow("mixed, one row") << TContent::Mixed << QSize(5000, 1);
    QTest::newRow("1 x 1 opaque") << TContent::Opaque << QSize(1, 1);
    QTest::newRow("1 x 1 transparent") << TContent::Transparent << QSize(1, 1);
}

void TestPNGWriter::RoundTrip()
{
    QFETCH(TContent, Content);
    QFETCH(QSize, Size);
    const TBitmap32 Bitmap = Made(Content, Size);
    const QImage Expected = Bitmap.Image();
    TSandbox Sandbox;
    const QString File = Sandbox.Path(QStringLiteral("layer.png"));
    QVERIFY(SavePNGFromBitmap(Bitmap, File).Ok());

    QCOMPARE(ReadByTiledReader(File), Expected);
    QCOMPARE(ReadByQt(File), Expected);
    QCOMPARE(ReadByLibpng(File), Expected);
    // One filter byte and four bytes per pixel: 97 x 61 gives rows of 389 bytes and 23729 bytes in
    // all.
    const qint64 RowBytes = 1 + 4 * qint64(Size.width());
    QCOMPARE(Inflated(ImageData(FileContent(File)), RowBytes * Size.height()).size(), RowBytes * Size.height());
    QVERIFY2(!Pngcheck().isEmpty(), "pngcheck is missing: tools/setup installs it");
    QProcess Check;
    Check.start(Pngcheck(), { QStringLiteral("-q"), File });
    QVERIFY(Check.waitForFinished());
    QVERIFY2(Check.exitCode() == 0, Check.readAllStandardOutput().constData());
}

void TestPNGWriter::SameBytesOnAnyNumberOfThreads()
{
    const TBitmap32 Bitmap = Made(TContent::Mixed, QSize(BandWidth, 1000));
    QThreadPool &Pool = *QThreadPool::globalInstance();
    const int Threads = Pool.maxThreadCount();
    Pool.setMaxThreadCount(1);
    const QByteArray OnOne = Written(Bitmap);
    // At least four threads even on a machine with fewer cores, so that the three bands can
    // overlap in time.
    Pool.setMaxThreadCount(std::max(Threads, 4));
    const QByteArray OnSeveral = Written(Bitmap);
    // The pool is shared by the whole process, so its size is put back before QCOMPARE, which
    // leaves the function on failure.
    Pool.setMaxThreadCount(Threads);
    QCOMPARE(OnSeveral, OnOne);
}

void TestPNGWriter::FailedDeviceWriteIsReported()
{
    QByteArray Bytes;
    QBuffer ReadOnly(&Bytes);
    ReadOnly.open(QIODevice::ReadOnly);
    // Qt Test also fails the test when this warning does not come, so the writer must really have
    // tried to write.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
    QVERIFY(!WritePNG(ReadOnly, Made(TContent::Mixed, QSize(200, 100))).isEmpty());
}

void TestPNGWriter::FullDiskKeepsOldFile()
{
    TSandbox Sandbox;
    const QString File = Sandbox.Path(QStringLiteral("layer.png"));
    QVERIFY(SavePNGFromBitmap(Made(TContent::Mixed, QSize(400, 300)), File).Ok());
    const QByteArray Before = FileContent(File);
    const TBitmap32 Larger = Made(TContent::Opaque, QSize(BandWidth, 1000));
    // Half the new file's size lets the write begin and then run out of room. The check below
    // makes sure the old file is smaller than the limit, so the failure is due to the larger
    // picture.
    const qint64 Limit = Written(Larger).size() / 2;
    QVERIFY(Limit > Before.size());
    // The action can hand back only a bool, so both conditions are folded into one: the save
    // fails, and its reason names the file.
    const TChildOutcome Outcome = RunOnFullDisk(Limit, [&] {
        const TWriteResult Result = SavePNGFromBitmap(Larger, File);
        return !Result.Ok() && Result.Reason().contains(File);
    });
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(File), Before);
    // A partly written temporary file left beside the layer would show up in this list.
    QCOMPARE(QDir(Sandbox.Path()).entryList(QDir::Files), QStringList { QStringLiteral("layer.png") });
}

QTEST_MAIN(TestPNGWriter)
#include "tst_pngwriter.moc"
