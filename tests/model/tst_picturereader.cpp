/*
 * Writes whole and damaged pictures into a sandbox and reads them through the size reader, the
 * full reader, the bitmap loaders, a map and a layer. The contents come from encoding a small
 * image and then inserting segments or changing single bytes, so that one thing at a time is
 * wrong. Tests of refused pictures compare the whole message where they can, so different readers
 * must give the same words. Tests about memory do the reading in a child and judge how far its
 * peak grew.
 */
#include "common/memoryprobe.h"
#include "common/picturefiles.h"
#include "common/sandbox.h"
#include "model/bitmap32.h"
#include "model/bitmapio.h"
#include "model/kivoerror.h"
#include "model/layerimg.h"
#include "model/map.h"
#include "model/picturememory.h"
#include "model/picturereader.h"

#include <QImageReader>
#include <QtEndian>
#include <QtTest>

// Reading pictures: sizes from the header in constant memory, photos turned
// upright by their EXIF orientation, the memory limit and the messages of
// pictures that cannot be read.
class TestPictureReader : public QObject
{
    Q_OBJECT

private slots:
    void SizeFromHeader_data();
    void SizeFromHeader();
    void OrientedPhoto_data();
    void OrientedPhoto();
    void HeaderBehindBigCommentsStreams();
    void PictureOverTheDefaultLimitDecodes();
    void PictureTooLargeForMemoryIsRefused();
    void LargestSizesAreRefused();
    void DamagedHeaderNamesFileAndProblem_data();
    void DamagedHeaderNamesFileAndProblem();
    void ChunkPastTheEndIsRefusedBeforeDecoding();
};

namespace {

QImage Plain(int Width, int Height, QColor Colour = Qt::darkGreen)
{
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(Colour);
    return Image;
}

QByteArray Encoded(const QImage &Image, const char *Format)
{
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    // A helper that returns a value cannot use QVERIFY, which leaves its function with a plain
    // return, so a failure here stops the program.
    if (!Image.save(&Buffer, Format))
        qFatal("cannot encode %s", Format);
    return Bytes;
}

bool Near(QRgb Pixel, QRgb Colour)
{
    // Allows for what JPEG compression and scaling do to a flat colour.
    constexpr int Tolerance = 24;
    return qAbs(qRed(Pixel) - qRed(Colour)) <= Tolerance && qAbs(qGreen(Pixel) - qGreen(Colour)) <= Tolerance
        && qAbs(qBlue(Pixel) - qBlue(Colour)) <= Tolerance;
}

// True when the centre of every quadrant of Image has its upright colour.
bool ShowsQuadrantsUpright(const QImage &Image)
{
    const int W = Image.width();
    const int H = Image.height();
    // In the order of QuadrantColours: top left, top right, bottom left, bottom right. For 96 x 64
    // these are (24, 16), (72, 16), (24, 48) and (72, 48), far from the borders, where compression
    // mixes neighbouring colours.
    const QPoint Centres[4]
        = { { W / 4, H / 4 }, { 3 * W / 4, H / 4 }, { W / 4, 3 * H / 4 }, { 3 * W / 4, 3 * H / 4 } };
    for (int I = 0; I < 4; ++I)
        if (!Near(Image.pixel(Centres[I]), QuadrantColours[I]))
            return false;
    return true;
}

// Png with a text chunk before its IEND chunk that claims Length bytes of
// which it holds a few.
QByteArray WithClaimingTextChunk(const QByteArray &Png, quint32 Length)
{
    // A PNG chunk begins with its length, most significant byte first, and then its type. The 23
    // bytes added below are the 4 of the type and 19 of text, whatever Length claims.
    QByteArray Chunk(4, '\0');
    qToBigEndian(Length, Chunk.data());
    Chunk += QByteArray("tEXtComment\0a few bytes", 23);
    // The IEND chunk is the last 12 bytes: length, type and checksum of 4 bytes each, with no data
    // between.
    return Png.left(Png.size() - 12) + Chunk + Png.right(12);
}

} // namespace

void TestPictureReader::SizeFromHeader_data()
{
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<QSize>("Size");
    const QByteArray Jpeg = JpegBytes(Plain(400, 300));
    QTest::newRow("jpeg") << Jpeg << QSize(400, 300);
    // A JPEG segment holds less than 64 kB, so 200000 bytes of comments take several segments, and
    // the reader has to step over them one by one.
    QTest::newRow("jpeg with comments before the frame")
        << WithSegmentsAfterStart(Jpeg, CommentSegments(200000)) << QSize(400, 300);
    // Two stray bytes and two fill bytes stand before the next marker, which brings its own 0xFF.
    QTest::newRow("jpeg with fill bytes and stray bytes before markers")
        << WithSegmentsAfterStart(Jpeg, QByteArray("\x12\x34\xFF\xFF", 4)) << QSize(400, 300);
    // The height comes before the width in a frame header: 01 2C is 300 and 01 90 is 400. No
    // picture data follows, so the size can come from the header alone.
    QTest::newRow("progressive frame header")
        << QByteArray("\xFF\xD8\xFF\xC2\x00\x11\x08\x01\x2C\x01\x90", 11) + QByteArray(12, '\0') << QSize(400, 300);
    QTest::newRow("png") << Encoded(Plain(120, 80), "png") << QSize(120, 80);
    QTest::newRow("png header only") << PngHeaderOnly(7000, 5) << QSize(7000, 5);
    QTest::newRow("bmp, through the image reader") << Encoded(Plain(33, 21), "bmp") << QSize(33, 21);
}

void TestPictureReader::SizeFromHeader()
{
    QFETCH(QByteArray, Content);
    QFETCH(QSize, Size);
    TSandbox Sandbox;
    // The name ends in .jpg in the PNG and BMP rows too, so the format has to be found from the
    // content.
    const QString Path = Sandbox.WriteFile(QStringLiteral("background.jpg"), Content);
    const TPictureSize Read = PictureSize(Path, TPictureKind::MapPicture);
    QVERIFY2(Read.Ok(), qPrintable(Read.Error));
    QCOMPARE(Read.Size, Size);
    // None of these pictures is given an orientation, so both kinds must report the same size.
    QCOMPARE(PictureSize(Path, TPictureKind::Photo).Size, Size);
}

void TestPictureReader::OrientedPhoto_data()
{
    QTest::addColumn<int>("Orientation");
    QTest::addColumn<bool>("Motorola");
    // Even orientations set Motorola and odd ones do not, so both settings are covered without
    // doubling the rows.
    for (int Orientation = 1; Orientation <= 8; ++Orientation)
        QTest::addRow("orientation %d", Orientation) << Orientation << (Orientation % 2 == 0);
}

// A photo stored turned, with the orientation that shows it upright: its
// size, full picture and thumbnail are upright, and agree with the image
// reader's own turning. As a map picture it stays as stored.
void TestPictureReader::OrientedPhoto()
{
    QFETCH(int, Orientation);
    QFETCH(bool, Motorola);
    const QSize Upright(96, 64);
    // Orientations 5 to 8 swap the sides, so for them the stored picture is 64 x 96 while the
    // photo is shown as 96 x 64.
    const QImage Stored = StoredForOrientation(Quadrants(Upright), Orientation);
    TSandbox Sandbox;
    const QString Path = Sandbox.WriteFile(QStringLiteral("photo.jpg"),
        WithSegmentsAfterStart(JpegBytes(Stored), ExifOrientationSegment(Orientation, Motorola)));

    QCOMPARE(PictureSize(Path, TPictureKind::Photo).Size, Upright);
    const TPicture Photo = ReadPicture(Path, TPictureKind::Photo);
    QCOMPARE(Photo.Image.size(), Upright);
    QVERIFY(ShowsQuadrantsUpright(Photo.Image));
    QImageReader QtTurning(Path);
    QtTurning.setAutoTransform(true);
    // Converted on both sides, since images of different formats never compare equal.
    QCOMPARE(Photo.Image.convertToFormat(QImage::Format_RGB32), QtTurning.read().convertToFormat(QImage::Format_RGB32));

    // Half of 96 x 64 in both directions, so the thumbnail can fill the requested size without a
    // change of shape.
    const TPicture Thumbnail = ReadPicture(Path, TPictureKind::Photo, QSize(48, 32));
    QCOMPARE(Thumbnail.Image.size(), QSize(48, 32));
    QVERIFY(ShowsQuadrantsUpright(Thumbnail.Image));

    QCOMPARE(PictureSize(Path, TPictureKind::MapPicture).Size, Stored.size());
    QCOMPARE(ReadPicture(Path, TPictureKind::MapPicture).Image.size(), Stored.size());
}

// 30 MB of comments before the frame header: the size and the orientation
// behind them are found without holding the comments.
void TestPictureReader::HeaderBehindBigCommentsStreams()
{
    TSandbox Sandbox;
    // Orientation 6 swaps the sides, so the 300 x 400 expected below can only be found if both the
    // orientation and the frame behind the comments were read.
    const QByteArray Segments = CommentSegments(30 << 20) + ExifOrientationSegment(6);
    const QString Path = Sandbox.WriteFile(
        QStringLiteral("background.jpg"), WithSegmentsAfterStart(JpegBytes(Plain(400, 300)), Segments));
    QSize Size;
    const long Growth = PeakMemoryGrowthInChild([&] {
        // _exit ends the child at once, without exit handlers or destructors; the parent sees the
        // failure as a negative growth.
        if (PictureSize(Path, TPictureKind::Photo).Size != QSize(300, 400))
            _exit(2);
    });
    QVERIFY2(Growth >= 0, "the header read in the child failed");
    // 4096 kB is far less than the 30 MB of comments, so a reader that kept them would be noticed.
    QVERIFY2(Growth < 4096, qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(Growth)));
}

// 9000 × 4000 takes 137 MB decoded, over the image reader's default 128 MB.
void TestPictureReader::PictureOverTheDefaultLimitDecodes()
{
    TSandbox Sandbox;
    const QString Path = Sandbox.WriteFile(QStringLiteral("background.jpg"), Encoded(Plain(9000, 4000), "png"));
    TBitmap32 Bitmap;
    QVERIFY(LoadJPEGToBitmap(&Bitmap, Path));
    QCOMPARE(QSize(Bitmap.Width(), Bitmap.Height()), QSize(9000, 4000));
    const TPicture Photo = ReadPicture(Path, TPictureKind::Photo);
    QVERIFY2(Photo.Ok(), qPrintable(Photo.Error));
    // The last pixel shows that decoding reached the end. PNG loses nothing, so the colour must
    // match exactly.
    QCOMPARE(Photo.Image.pixel(8999, 3999), QColor(Qt::darkGreen).rgb());
}

void TestPictureReader::PictureTooLargeForMemoryIsRefused()
{
    TSandbox Sandbox;
    const QString Folder = Sandbox.MakeDir(QStringLiteral("Huge"));
    const QString Path = Sandbox.WriteFile(QStringLiteral("Huge/background.jpg"), PngHeaderOnly(100000, 100000));
    // 100000 × 100000 pixels of 4 bytes are 40,000,000,000 bytes, or 37.3 GB when divided by 1 <<
    // 30. Both texts go into one arg call, so a percent sign in the path is not taken for a place
    // to fill.
    const QString Expected
        = QStringLiteral("The picture \"%1\" is 100000 × 100000 pixels and would need 37.3 GB of "
                         "memory; this machine has %2 GB, and one picture may take at most half of it.")
              .arg(Path, QString::number(double(PhysicalMemoryBytes()) / (1 << 30), 'f', 1));
    // Half of the memory would hold the picture from about 74.5 GB on; 80 leaves some room above
    // that.
    if (PhysicalMemoryBytes() >= 80LL << 30)
        QSKIP("this machine could hold the picture");
    QCOMPARE(PictureSize(Path, TPictureKind::MapPicture).Error, Expected);
    QCOMPARE(ReadPicture(Path, TPictureKind::Photo).Error, Expected);
    QVERIFY_THROWS_EXCEPTION(EKivoError, TMap { Folder });
    // The message is compared here as well, so the exception is caught by hand. QFAIL is reached
    // only when nothing was thrown.
    try {
        TBitmap32 Bitmap;
        LoadJPEGToBitmap(&Bitmap, Path);
        QFAIL("the picture was not refused");
    } catch (const EKivoError &Error) {
        QCOMPARE(Error.Message(), Expected);
    }
}

// Sides at the end of the range that a header may give multiply beyond 64
// bits: the memory they need is not taken for small.
void TestPictureReader::LargestSizesAreRefused()
{
    TSandbox Sandbox;
    const QString Path = Sandbox.WriteFile(QStringLiteral("huge.png"), PngHeaderOnly(0x7FFFFFFF, 0x7FFFFFFF));
    const TPictureSize Size = PictureSize(Path, TPictureKind::MapPicture);
    // At 4 bytes a pixel the need is just below 2^64. In a signed 64-bit number that would wrap to
    // a negative value, which would pass for a small one.
    QVERIFY(!Size.Ok());
    QVERIFY2(Size.Error.contains(QStringLiteral("2147483647 × 2147483647 pixels")), qPrintable(Size.Error));
    QVERIFY(!MapLayersMemoryProblem(QStringLiteral("Map"), QSize(0x7FFFFFFF, 0x7FFFFFFF), 3).isEmpty());
    // 2^30 × 2^30 pixels of 4 bytes are 2^62 bytes, which still fits a signed 64-bit number; three
    // times that does not.
    QVERIFY(!MapLayersMemoryProblem(QStringLiteral("Map"), QSize(0x40000000, 0x40000000), 3).isEmpty());
}

void TestPictureReader::DamagedHeaderNamesFileAndProblem_data()
{
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<QString>("Problem");
    const QByteArray Jpeg = JpegBytes(Plain(40, 30));
    const qsizetype Frame = Jpeg.indexOf("\xFF\xC0");
    QByteArray WithoutFrame = Jpeg;
    // Turns the frame marker into that of an application segment. Its length still holds, so the
    // reader steps over it and reaches the picture data without a size.
    WithoutFrame[Frame + 1] = char(0xE5);
    QByteArray ZeroWidth = Jpeg;
    // After the marker come 2 bytes of length, 1 of precision and 2 of height, so the width is at
    // Frame + 7 and Frame + 8. The height of 30 stays.
    ZeroWidth[Frame + 7] = 0;
    ZeroWidth[Frame + 8] = 0;
    QByteArray ShortSegment = Jpeg;
    // Bytes 0 and 1 are the start marker, 2 and 3 the marker of the first segment, 4 and 5 its
    // length. The length counts its own two bytes, so 1 is impossible.
    ShortSegment[4] = 0;
    ShortSegment[5] = 1;
    QTest::newRow("ends inside the header") << Jpeg.left(Frame) << "the file ends inside the JPEG header";
    QTest::newRow("frame header lost") << WithoutFrame
                                       << "the JPEG header holds no picture size before the picture data";
    QTest::newRow("width 0") << ZeroWidth << "the JPEG header gives an impossible size of 0 × 30";
    QTest::newRow("segment length 1") << ShortSegment << "a JPEG header segment at byte 2 has a length below 2";
    // 8 bytes of signature, 8 of chunk length and type and 4 of width: the cut falls just before
    // the height.
    QTest::newRow("png cut in its header") << PngHeaderOnly(40, 30).left(20) << "the file ends inside the PNG header";
    QTest::newRow("png height 0") << PngHeaderOnly(40, 0) << "the PNG header gives an impossible size of 40 × 0";
    // 0x80000000 is one more than the largest int; the message must show it as the positive number
    // the header gives.
    QTest::newRow("png over int") << PngHeaderOnly(0x80000000u, 1)
                                  << "the PNG header gives an impossible size of 2147483648 × 1";
    const QByteArray Png = Encoded(Plain(40, 30), "png");
    // The claiming chunk stands where IEND began, 12 bytes before the end of the original PNG, and
    // the message has to give that position.
    QTest::newRow("png chunk past the end") << WithClaimingTextChunk(Png,
        1929379877) << QStringLiteral("the PNG chunk at byte %1 runs past the end of the file").arg(Png.size() - 12);
    // The IHDR chunk runs from byte 8 to byte 33, so 30 bytes hold the width and the height but
    // not the whole chunk. It is refused although the size could be read.
    QTest::newRow("png IHDR past the end")
        << PngHeaderOnly(40, 30).left(30) << "the PNG chunk at byte 8 runs past the end of the file";
    QTest::newRow("bmp cut in its header") << Encoded(Plain(33, 21), "bmp").left(20) << "its header is damaged";
}

// Where the map's background, the viewer and the strip read the picture.
void TestPictureReader::DamagedHeaderNamesFileAndProblem()
{
    QFETCH(QByteArray, Content);
    QFETCH(QString, Problem);
    TSandbox Sandbox;
    const QString Folder = Sandbox.MakeDir(QStringLiteral("Damaged"));
    const QString Path = Sandbox.WriteFile(QStringLiteral("Damaged/background.jpg"), Content);
    const QString Expected = QStringLiteral("Cannot read the picture \"%1\": %2").arg(Path, Problem);
    QCOMPARE(PictureSize(Path, TPictureKind::Photo).Error, Expected);
    QCOMPARE(ReadPicture(Path, TPictureKind::Photo, QSize(20, 15)).Error, Expected);
    try {
        const TMap Map(Folder);
        QFAIL("the damaged background was accepted");
    } catch (const EKivoError &Error) {
        QCOMPARE(Error.Message(), Expected);
    }
}

// A PNG of a few hundred bytes whose text chunk after the pixels claims
// 1.8 GB, in 16 bits a channel so that only the general decoder takes it:
// every reader refuses it from its header, before a decoder reserves the
// memory the chunk claims.
void TestPictureReader::ChunkPastTheEndIsRefusedBeforeDecoding()
{
    TSandbox Sandbox;
    QImage Gray(5, 3, QImage::Format_Grayscale16);
    Gray.fill(Qt::gray);
    const QString Path
        = Sandbox.WriteFile(QStringLiteral("layer.png"), WithClaimingTextChunk(Encoded(Gray, "png"), 1929379877));
    const long Growth = PeakMemoryGrowthInChild([&] {
        TBitmap32 Bitmap;
        TLayerImg Layer;
        Layer.PNGImageFileNamePath = Path;
        try {
            // A layer reports the damage by throwing, so going on to the next line means that the
            // PNG was accepted. The two readers after it tell of the failure by their result.
            Layer.DrawToBmp32(Bitmap);
            _exit(2);
        } catch (const EKivoError &) { }
        if (ReadPicture(Path, TPictureKind::MapPicture).Ok() || LoadPNGToBitmap(&Bitmap, Path))
            _exit(2);
    });
    QVERIFY2(Growth >= 0, "a reader in the child took the damaged PNG");
    // 65536 kB is 64 MB: room for the ordinary work of the readers, but far below the 1.8 GB
    // claimed.
    QVERIFY2(Growth < 65536, qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(Growth)));
}

QTEST_GUILESS_MAIN(TestPictureReader)
#include "tst_picturereader.moc"
