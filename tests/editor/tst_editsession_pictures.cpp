/*
 * Feeds whole, cut-off and header-only pictures to the three ways in and compares the message, the
 * size and a few pixels that come out. InsertPNG writes straight into the session's target,
 * whereas ReadJPEGForPaste and PictureFromMimeData return a bitmap with a message and touch no
 * session. An empty message goes with success but also with a missing file, so the tests look at
 * the pixels or the size as well.
 */
#include "editfixture.h"

#include "editor/editsession.h"
#include "editor/editsessionpictures.h"

#include "common/picturefiles.h"
#include "common/sandbox.h"

#include <QBuffer>
#include <QMimeData>
#include <QRegularExpression>
#include <QtTest>

// The pictures the editor takes in: a PNG inserted into the target, a JPEG
// or the clipboard's picture pasted. Each header is read first, so that a
// picture of the wrong size, of no pixels or beyond the machine's memory is
// refused before anything is decoded.
class TestEditSessionPictures : public QObject
{
    Q_OBJECT

private slots:
    void InsertPNG_data();
    void InsertPNG();
    void PasteJPEG_data();
    void PasteJPEG();
    void PictureFromClipboard_data();
    void PictureFromClipboard();
};

namespace {

constexpr QSize Size(100, 80);
constexpr QRgb Blue = 0xFF0000FF;

QByteArray Encoded(const QImage &Image, const char *Format)
{
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    // The format has to be named, because a buffer has no file name whose suffix could tell it.
    Image.save(&Buffer, Format);
    return Bytes;
}

// A PNG of Size whose top-left 10 x 10 pixels are half-transparent red,
// the others fully transparent.
QByteArray RedCornerPNG(QSize Size)
{
    QImage Image(Size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the transparent part must be written as well.
    Image.fill(0);
    for (int Y = 0; Y < 10; ++Y)
        for (int X = 0; X < 10; ++X)
            Image.setPixel(X, Y, 0x80FF0000);
    return Encoded(Image, "png");
}

// Jpeg with the height of its frame header set to 0.
QByteArray WithoutHeight(QByteArray Jpeg)
{
    // FF C0 marks the frame header of a baseline JPEG. After the marker come two bytes of length
    // and one of sample precision, so the height is at offsets 5 and 6. The picture passed in must
    // be a baseline JPEG, or the marker is not found. The caller's bytes stay as they are, since
    // Jpeg is a copy.
    const qsizetype Frame = Jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    Jpeg[Frame + 5] = 0;
    Jpeg[Frame + 6] = 0;
    return Jpeg;
}

// The messages are matched as regular expressions. Those ending in $ must fit whole, while the
// last two leave the end open for details that vary.
const QString Mismatch = QStringLiteral("^Grösse der PNG-Datei stimmt nicht überein!$");
const QString ConversionError = QStringLiteral("^Conversion error!$");
const QString TooLarge = QStringLiteral("^The picture .* would need .* of memory");
const QString Unreadable = QStringLiteral("^Cannot read the picture");

} // namespace

void TestEditSessionPictures::InsertPNG_data()
{
    QTest::addColumn<bool>("Exists");
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<QString>("Message");
    QTest::addColumn<QRgb>("Corner");

    // Half-transparent red over blue by the blend rule, alpha mixed too.
    QTest::newRow("same size") << true << RedCornerPNG(Size) << QString("^$") << QRgb(0xBF80007F);
    QTest::newRow("one column narrower") << true << RedCornerPNG(QSize(99, 80)) << Mismatch << Blue;
    // A header without pixel data would fail to decode: the message shows
    // that it never was.
    QTest::newRow("another size, header only") << true << PngHeaderOnly(50, 50) << Mismatch << Blue;
    // This picture has the wrong size too, yet the message is about the conversion: the test for
    // no pixels comes before the comparison of sizes.
    QTest::newRow("no pixels wide") << true << PngHeaderOnly(0, 80) << ConversionError << Blue;
    QTest::newRow("no pixels high") << true << PngHeaderOnly(100, 0) << ConversionError << Blue;
    // At 4 bytes per pixel this would take 4 * 10^12 bytes. The memory test also comes before the
    // comparison of sizes, or the message would be the mismatch.
    QTest::newRow("beyond memory") << true << PngHeaderOnly(1000000, 1000000) << TooLarge << Blue;
    // The header fits in every respect, so this row gets as far as the decoding and fails there.
    QTest::newRow("same size, damaged") << true << PngHeaderOnly(100, 80) << Unreadable << Blue;
    QTest::newRow("missing") << false << QByteArray() << QString("^$") << Blue;
}

void TestEditSessionPictures::InsertPNG()
{
    QFETCH(bool, Exists);
    QFETCH(QByteArray, Content);
    QFETCH(QString, Message);
    QFETCH(QRgb, Corner);

    const TSandbox Sandbox;
    // For a missing file just the path is made up and nothing is written, so InsertPNG is given a
    // name that leads nowhere.
    const QString File = Exists ? Sandbox.WriteFile("layer.png", Content) : Sandbox.Path("layer.png");
    TEditSession Session(nullptr, Filled(Size, Blue));
    const QString Shown = Session.InsertPNG(File);
    QVERIFY2(QRegularExpression(Message).match(Shown).hasMatch(), qPrintable(Shown));
    QCOMPARE(Session.TargetBitmap().Pixel(0, 0), Corner);
    // (9, 9) is the last pixel of the red corner and (10, 10) the first one beyond it, so a
    // picture shifted by one pixel would show.
    QCOMPARE(Session.TargetBitmap().Pixel(9, 9), Corner);
    QCOMPARE(Session.TargetBitmap().Pixel(10, 10), Blue);
    // The session counts as changed in every row, even where the picture was refused or missing.
    // CanUndo() below is what tells whether pixels were really inserted.
    QVERIFY(Session.HasChanged());
    // The picture bypasses the working layer, so there is nothing to commit or reload afterwards.
    QVERIFY(!Session.Pending());
    QCOMPARE(Session.CanUndo(), Corner != Blue);
}

void TestEditSessionPictures::PasteJPEG_data()
{
    QTest::addColumn<bool>("Exists");
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<QString>("Message");
    QTest::addColumn<QSize>("Picture");

    QImage Photo(30, 20, QImage::Format_RGB32);
    Photo.fill(0xFF406080);
    QTest::newRow("photo") << true << JpegBytes(Photo) << QString("^$") << QSize(30, 20);
    // A height of 0 is reported as a conversion error, and not as unreadable like the cut-off file
    // in the next row.
    QTest::newRow("no pixels high") << true << WithoutHeight(JpegBytes(Photo)) << ConversionError << QSize();
    QTest::newRow("damaged") << true << JpegBytes(Photo).left(20) << Unreadable << QSize();
    QTest::newRow("missing") << false << QByteArray() << QString("^$") << QSize();
}

void TestEditSessionPictures::PasteJPEG()
{
    QFETCH(bool, Exists);
    QFETCH(QByteArray, Content);
    QFETCH(QString, Message);
    QFETCH(QSize, Picture);

    const TSandbox Sandbox;
    const QString File = Exists ? Sandbox.WriteFile("photo.jpg", Content) : Sandbox.Path("photo.jpg");
    const TEditorPicture Read = ReadJPEGForPaste(File);
    QVERIFY2(QRegularExpression(Message).match(Read.Message).hasMatch(), qPrintable(Read.Message));
    // QSize() is -1 x -1 and marks the rows that yield no picture. The bitmap returned with a
    // refusal must then be empty, 0 x 0.
    QCOMPARE(QSize(Read.Bitmap.Width(), Read.Bitmap.Height()), Picture.isValid() ? Picture : QSize(0, 0));
    if (Picture.isValid()) {
        QCOMPARE(Read.Bitmap.DrawMode, TDrawMode::dmBlend);
        // JPEG has no alpha, so the bitmap must come out opaque, or blending it would let the
        // target show through. The colour is not compared, as JPEG compression may alter it
        // slightly.
        QCOMPARE(qAlpha(Read.Bitmap.Pixel(15, 10)), 255);
    }
}

void TestEditSessionPictures::PictureFromClipboard_data()
{
    QTest::addColumn<QStringList>("Formats");
    QTest::addColumn<QList<QByteArray>>("Contents");
    QTest::addColumn<QImage>("Image");
    QTest::addColumn<QString>("Message");
    QTest::addColumn<QSize>("Picture");

    // The two pictures differ in size so that the size of the result tells which of them was read.
    QImage Small(3, 2, QImage::Format_ARGB32);
    Small.fill(0x80102030);
    QImage Square(4, 4, QImage::Format_RGB32);
    Square.fill(0xFF405060);
    const QStringList Png = { "image/png" };
    QTest::newRow("text only") << QStringList { "text/plain" } << QList<QByteArray> { "hello" } << QImage()
                               << QString("^Not picture format!$") << QSize();
    QTest::newRow("PNG") << Png << QList<QByteArray> { Encoded(Small, "png") } << QImage() << QString("^$")
                         << QSize(3, 2);
    QTest::newRow("BMP") << QStringList { "image/bmp" } << QList<QByteArray> { Encoded(Square, "bmp") } << QImage()
                         << QString("^$") << QSize(4, 4);
    // BMP is put in first and PNG still wins, so the choice follows a fixed preference and not the
    // order of the formats. PNG also keeps the alpha of 0x80.
    QTest::newRow("PNG before BMP") << QStringList { "image/bmp", "image/png" }
                                    << QList<QByteArray> { Encoded(Square, "bmp"), Encoded(Small, "png") } << QImage()
                                    << QString("^$") << QSize(3, 2);
    // From the clipboard a PNG that cannot be decoded gives the conversion error, where the same
    // damage in a file gives the message about reading.
    QTest::newRow("damaged PNG") << Png << QList<QByteArray> { PngHeaderOnly(3, 2) } << QImage() << ConversionError
                                 << QSize();
    QTest::newRow("PNG of no pixels") << Png << QList<QByteArray> { PngHeaderOnly(0, 2) } << QImage() << ConversionError
                                      << QSize();
    QTest::newRow("PNG beyond memory") << Png << QList<QByteArray> { PngHeaderOnly(1000000, 1000000) } << QImage()
                                       << TooLarge << QSize();
    QTest::newRow("a picture of the program")
        << QStringList() << QList<QByteArray>() << Square << QString("^$") << QSize(4, 4);
    // QImage(0, 5) is a null image. It still counts as a picture that failed to convert, not as a
    // clipboard without one.
    QTest::newRow("an empty picture of the program")
        << QStringList() << QList<QByteArray>() << QImage(0, 5, QImage::Format_RGB32) << ConversionError << QSize();
}

void TestEditSessionPictures::PictureFromClipboard()
{
    QFETCH(QStringList, Formats);
    QFETCH(QList<QByteArray>, Contents);
    QFETCH(QImage, Image);
    QFETCH(QString, Message);
    QFETCH(QSize, Picture);

    QMimeData Data;
    for (int I = 0; I < Formats.size(); ++I)
        Data.setData(Formats[I], Contents[I]);
    // A row without formats stands for a picture set by a Qt program, which goes in as a QImage
    // and not as encoded bytes.
    if (Formats.isEmpty())
        Data.setImageData(Image);
    const TEditorPicture Read = PictureFromMimeData(Data);
    QVERIFY2(QRegularExpression(Message).match(Read.Message).hasMatch(), qPrintable(Read.Message));
    QCOMPARE(QSize(Read.Bitmap.Width(), Read.Bitmap.Height()), Picture.isValid() ? Picture : QSize(0, 0));
    // The rows of 3 x 2 pixels come from the half-transparent PNG. Its last pixel must arrive with
    // alpha and colour unaltered, not multiplied by the alpha.
    if (Picture == QSize(3, 2))
        QCOMPARE(Read.Bitmap.Pixel(2, 1), QRgb(0x80102030));
}

QTEST_GUILESS_MAIN(TestEditSessionPictures)
#include "tst_editsession_pictures.moc"
