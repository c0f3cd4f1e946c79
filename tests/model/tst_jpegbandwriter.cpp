/*
 * Encodes generated pictures with TJpegBandWriter and TJpegStripeWriter and measures both against
 * what QImageWriter makes of the same picture. Both writers are built from the picture and a
 * quality, take its rows through WriteInBands and report through the string that Finish returns,
 * empty on success. The band writer fills a byte array named at construction, so its output is
 * compared byte for byte; the stripe writer gets its device in Finish, and its output is compared
 * after decoding. Rows and columns of the _data slots drive the tests, and a small device that
 * runs full provokes the write errors.
 */
#include "model/jpegbandwriter.h"
#include "model/jpegstripewriter.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QImageWriter>
#include <QtTest>

#include <vector>

// A JPEG encoded band by band holds the bytes that QImageWriter writes for
// the whole picture, header included; one encoded in stripes on several
// threads holds the same pixels and header; a failed write is told, not
// hidden.
class TestJpegBandWriter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first, to fill the table whose rows the slot of the
    // same name without the ending then runs through.
    void SameBytesAsImageWriter_data();
    void SameBytesAsImageWriter();
    void FailureIsTold_data();
    void FailureIsTold();
    void StripesHoldTheSamePicture_data();
    void StripesHoldTheSamePicture();
};

namespace {

constexpr int Quality = 80;

// A picture with smooth and sharp changes in every channel, its alpha
// varying too (the encoder ignores it), with the metadata of Kind.
QImage Picture(QSize Size, const QString &Kind)
{
    QImage Image(Size, QImage::Format_ARGB32);
    // Red is a ramp across the width, at most 254 for 400 columns (399 * 255 / 400); green is a
    // sawtooth that wraps at 256; blue jumps between 20 and 230 in cells of 9 by 5 pixels.
    for (int Y = 0; Y < Size.height(); ++Y)
        for (int X = 0; X < Size.width(); ++X)
            Image.setPixel(X, Y,
                qRgba(X * 255 / Size.width(), (X * 7 + Y * 13) % 256, (X / 9 + Y / 5) % 2 ? 230 : 20, (X + Y) % 256));
    // A Kind that matches none of the names, such as the empty string, leaves the picture without
    // added metadata.
    if (Kind == "300 dpi") {
        // 300 dots per inch are 300 / 0.0254 = 11811 dots per metre, rounded.
        Image.setDotsPerMeterX(11811);
        Image.setDotsPerMeterY(11811);
    } else if (Kind == "dots per centimetre") {
        // 39 and 50 dots per centimetre: the two axes differ, so swapping them would show.
        Image.setDotsPerMeterX(3900);
        Image.setDotsPerMeterY(5000);
    } else if (Kind == "texts") {
        Image.setText(QStringLiteral("Title"), QStringLiteral("Alpine Valley"));
        // The accented letters lie outside ASCII, so the text also depends on its encoding.
        Image.setText(QStringLiteral("Description"), QStringLiteral("Summer \u00e9t\u00e9"));
    } else if (Kind == "colour profile") {
        Image.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    }
    return Image;
}

// What the program wrote before: the picture without alpha, whole, by Qt.
QByteArray ImageWriterBytes(const QImage &Image)
{
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Buffer, "jpeg");
    Writer.setQuality(Quality);
    // A failure only warns here and may leave the result empty, so a caller that compares bytes
    // has to check for that.
    if (!Writer.write(Image.convertToFormat(QImage::Format_RGB32)))
        qWarning("QImageWriter: %s", qPrintable(Writer.errorString()));
    return Buffer.data();
}

// Hands Image's rows to Writer in bands of BandRows.
template <typename TWriter> void WriteInBands(TWriter &Writer, const QImage &Image, int BandRows)
{
    // The last band takes what is left: 300 rows in bands of 64 make four full bands and one of
    // 44.
    for (int Top = 0; Top < Image.height(); Top += BandRows) {
        std::vector<const QRgb *> Rows;
        // The pointers lead into Image's own pixel memory, so Image must outlive the WriteRows
        // call.
        for (int Y = Top; Y < std::min(Top + BandRows, Image.height()); ++Y)
            Rows.push_back(reinterpret_cast<const QRgb *>(Image.constScanLine(Y)));
        Writer.WriteRows(Rows.data(), int(Rows.size()));
    }
}

// Takes Capacity bytes, then fails every write.
class TFillingDevice : public QIODevice
{
public:
    explicit TFillingDevice(qint64 Capacity)
        : FLeft(Capacity)
    {
        // Opened at once, so that a writer can be handed the device as it is.
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 Length) override
    {
        // A block is taken whole or refused whole; a refusal leaves FLeft as it was, so the count
        // cannot fall below zero.
        if (Length > FLeft) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        FLeft -= Length;
        return Length;
    }

private:
    qint64 FLeft;
};

} // namespace

// StripesHoldTheSamePicture_data calls this too, so a row added here runs against both writers.
void TestJpegBandWriter::SameBytesAsImageWriter_data()
{
    QTest::addColumn<QSize>("Size");
    QTest::addColumn<int>("BandRows");
    QTest::addColumn<QString>("Metadata");
    QTest::newRow("whole picture at once") << QSize(400, 300) << 300 << "";
    QTest::newRow("bands of 64, the last one short") << QSize(400, 300) << 64 << "";
    // Bands of 7 do not line up with blocks of 16: the third band holds rows 14 to 20 and crosses
    // the border at row 16.
    QTest::newRow("odd sides, bands across the 16-row blocks") << QSize(333, 257) << 7 << "";
    QTest::newRow("one row at a time") << QSize(45, 37) << 1 << "";
    QTest::newRow("one pixel") << QSize(1, 1) << 1 << "";
    QTest::newRow("more than one output buffer") << QSize(1500, 1100) << 64 << "";
    QTest::newRow("resolution in dots per inch") << QSize(64, 48) << 16 << "300 dpi";
    QTest::newRow("resolution in dots per centimetre") << QSize(64, 48) << 16 << "dots per centimetre";
    QTest::newRow("texts as comments") << QSize(64, 48) << 16 << "texts";
    QTest::newRow("colour profile") << QSize(64, 48) << 16 << "colour profile";
}

void TestJpegBandWriter::SameBytesAsImageWriter()
{
    QFETCH(QSize, Size);
    QFETCH(int, BandRows);
    QFETCH(QString, Metadata);
    const QImage Image = Picture(Size, Metadata);
    QByteArray Encoded;
    TJpegBandWriter Writer(Encoded, Image, Quality);
    WriteInBands(Writer, Image, BandRows);
    // Finish has to come before Encoded is looked at, since the picture is complete only then.
    QCOMPARE(Writer.Finish(), QString());
    const QByteArray Expected = ImageWriterBytes(Image);
    // Without this check two empty arrays would pass as equal.
    QVERIFY(!Expected.isEmpty());
    QCOMPARE(Encoded.size(), Expected.size());
    QVERIFY(Encoded == Expected);
}

void TestJpegBandWriter::FailureIsTold_data()
{
    QTest::addColumn<bool>("Stripes");
    QTest::addColumn<qint64>("Capacity");
    QTest::addColumn<int>("MissingRows");
    QTest::addColumn<QString>("Error");
    // Capacity plays no part in this row, because the band writer writes to a byte array and not
    // to the device.
    QTest::newRow("the last rows never come") << false << qint64(1 << 30) << 10 << "too few scanlines";
    QTest::newRow("stripes, no space at all") << true << qint64(0) << 0 << "No space left on device";
    QTest::newRow("stripes, space runs out half way") << true << qint64(100000) << 0 << "No space left on device";
    // The picture has 1100 rows and 10 are held back, hence the 1090 in the message.
    QTest::newRow("stripes, the last rows never come")
        << true << qint64(1 << 30) << 10 << "only 1090 of the picture's 1100 rows";
}

void TestJpegBandWriter::FailureIsTold()
{
    QFETCH(bool, Stripes);
    QFETCH(qint64, Capacity);
    QFETCH(int, MissingRows);
    QFETCH(QString, Error);
    const QImage Image = Picture(QSize(1500, 1100), QString());
    // The writer is announced the full Image but gets the rows of this shortened copy; with
    // MissingRows 0 the copy is complete.
    const QImage Handed = Image.copy(0, 0, Image.width(), Image.height() - MissingRows);
    TFillingDevice Device(Capacity);
    QString Why;
    if (Stripes) {
        TJpegStripeWriter Writer(Image, Quality);
        WriteInBands(Writer, Handed, 64);
        Why = Writer.Finish(Device);
    } else {
        QByteArray Encoded;
        TJpegBandWriter Writer(Encoded, Image, Quality);
        WriteInBands(Writer, Handed, 64);
        Why = Writer.Finish();
    }
    QVERIFY2(Why.contains(Error), qPrintable(Why));
}

void TestJpegBandWriter::StripesHoldTheSamePicture_data()
{
    SameBytesAsImageWriter_data();
    QTest::newRow("one stripe exactly") << QSize(50, TJpegStripeWriter::StripeRows) << 5 << "";
    // JPEG numbers its restart markers 0 to 7 and starts over. 17 full stripes and 3 rows make 18
    // stripes; with one marker between neighbours that is 17 markers, which run through 0 to 7
    // twice and begin a third round.
    QTest::newRow("restart markers counted round twice")
        << QSize(70, 17 * TJpegStripeWriter::StripeRows + 3) << 64 << "";
    QTest::newRow("stripes beyond their first buffer") << QSize(6000, 150) << 64 << "";
}

// Decoded, the stripes show the band writer's pixels, and the header carries
// what the picture carries besides.
void TestJpegBandWriter::StripesHoldTheSamePicture()
{
    QFETCH(QSize, Size);
    QFETCH(int, BandRows);
    QFETCH(QString, Metadata);
    const QImage Image = Picture(Size, Metadata);
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before Buffer is read.
        TJpegStripeWriter Writer(Image, Quality);
        WriteInBands(Writer, Image, BandRows);
        QCOMPARE(Writer.Finish(Buffer), QString());
    }
    QImage Decoded;
    QVERIFY(Decoded.loadFromData(Buffer.data(), "jpeg"));
    // JPEG loses detail, so the yardstick is the decoded output of QImageWriter and not Image
    // itself.
    const QImage Expected = QImage::fromData(ImageWriterBytes(Image), "jpeg");
    QCOMPARE(Decoded, Expected);
    QCOMPARE(Decoded.textKeys(), Expected.textKeys());
    // The key lists were found equal just above, so going through the expected keys misses none.
    for (const QString &Key : Expected.textKeys())
        QCOMPARE(Decoded.text(Key), Expected.text(Key));
    QCOMPARE(Decoded.colorSpace(), Expected.colorSpace());
    QCOMPARE(Decoded.dotsPerMeterX(), Expected.dotsPerMeterX());
    QCOMPARE(Decoded.dotsPerMeterY(), Expected.dotsPerMeterY());
}

QTEST_GUILESS_MAIN(TestJpegBandWriter)
#include "tst_jpegbandwriter.moc"
