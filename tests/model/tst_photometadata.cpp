/*
 * Builds small JPEG photos in memory, gives them metadata through exiv2, and has
 * SaveJPEGFromBitmap write new pixels with such a photo as the metadata source. The written file
 * is then read back two ways: exiv2 lists its metadata and thumbnail, and ReadPicture decodes its
 * pixels. Where source and target are the same file, what is expected has to be collected before
 * the save, since the save replaces it. The data functions vary the source photo, and the last
 * test lets the write itself fail.
 */
#include "common/fulldisk.h"
#include "common/picturefiles.h"
#include "common/sandbox.h"

#include "model/bitmap32.h"
#include "model/bitmapio.h"
#include "model/jpegbandwriter.h"
#include "model/picturereader.h"

#include <QColorSpace>
#include <QtTest>

#include <exiv2/exiv2.hpp>

#include <functional>

// A photo overwritten with edited pixels keeps its metadata (date, camera,
// position, captions), while what described the old pixels (orientation,
// pixel size, thumbnail) follows the new ones; metadata that cannot be read
// never stops the pixels from being saved, and a failed write leaves the
// old file as it was.
class TestPhotoMetadata : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a function ending in _data first and then the test of the same name once for
    // each row, so the columns fetched in the test must match the ones added here by name and
    // type.
    void KeepsMetadata_data();
    void KeepsMetadata();
    void SavesPixelsDespiteMetadata_data();
    void SavesPixelsDespiteMetadata();
    void ColourProfile_data();
    void ColourProfile();
    void FailedWriteKeepsOldFile();
};

namespace {

// The photo as it was taken: 64 x 48 stored, turned upright by EXIF
// orientation 6 to 48 x 64.
const QSize Stored(64, 48);

// The fixed seed gives the same picture on each run. Noise hardly compresses, so its JPEG comes
// out far larger than that of a flat picture of the same size.
QImage Noise(QSize Size)
{
    QImage Image(Size, QImage::Format_RGB32);
    quint32 Seed = 12345;
    for (int Y = 0; Y < Size.height(); ++Y)
        for (int X = 0; X < Size.width(); ++X) {
            // Unsigned arithmetic wraps at 32 bits, which keeps the sequence well defined. The
            // shift below drops the low bits, which repeat after a short period.
            Seed = Seed * 1103515245u + 12345u;
            Image.setPixel(X, Y, Seed >> 8);
        }
    return Image;
}

QImage OldPixels()
{
    QImage Image(Stored, QImage::Format_RGB32);
    Image.fill(qRgb(90, 90, 90));
    return Image;
}

QByteArray Bytes(const Exiv2::DataBuf &Buffer)
{
    // The bytes are copied, so the result outlives Buffer. An empty buffer gives an empty array.
    return QByteArray(reinterpret_cast<const char *>(Buffer.pData_), qsizetype(Buffer.size_));
}

// Jpeg with its metadata changed by Edit, through exiv2.
QByteArray EditedWith(const QByteArray &Jpeg, const std::function<void(Exiv2::Image &)> &Edit)
{
    // Exiv2 reads the block in place and makes its own copy once it writes, so Jpeg stays
    // unchanged but has to live as long as Image.
    const auto Image
        = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(Jpeg.constData()), long(Jpeg.size()));
    // Writing replaces the metadata blocks by what Image holds. Without this read, an Edit that
    // sets only captions would lose the EXIF already in Jpeg.
    Image->readMetadata();
    Edit(*Image);
    Image->writeMetadata();
    Exiv2::BasicIo &Io = Image->io();
    // Writing leaves the position elsewhere, so it goes back to the start before the whole file is
    // read.
    Io.seek(0, Exiv2::BasicIo::beg);
    return Bytes(Io.read(long(Io.size())));
}

// What a camera writes: date, make and model, position, the stored size,
// the orientation and a thumbnail of the stored pixels.
void SetCameraExif(Exiv2::Image &Image)
{
    Exiv2::ExifData Exif;
    Exif["Exif.Image.Make"] = "FieldCam";
    Exif["Exif.Image.Model"] = "FC-200";
    // The C++ type chooses the EXIF type of the entry: uint16_t becomes a short, uint32_t a long.
    Exif["Exif.Image.Orientation"] = uint16_t(6);
    Exif["Exif.Photo.DateTimeOriginal"] = "2019:07:14 09:26:53";
    Exif["Exif.Photo.PixelXDimension"] = uint32_t(Stored.width());
    Exif["Exif.Photo.PixelYDimension"] = uint32_t(Stored.height());
    Exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    // Degrees, minutes and seconds as fractions: 3012/100 is 30.12 seconds.
    Exif["Exif.GPSInfo.GPSLatitude"] = "47/1 15/1 3012/100";
    Exif["Exif.GPSInfo.GPSLongitudeRef"] = "E";
    Exif["Exif.GPSInfo.GPSLongitude"] = "11/1 24/1 1530/100";
    Exif["Exif.GPSInfo.GPSAltitude"] = "1250/1";
    // The old thumbnail is 32 x 24, a size that no row of KeepsMetadata expects afterwards, so one
    // left over from the old pixels is noticed.
    const QByteArray Thumbnail = JpegBytes(OldPixels().scaled(32, 24));
    // ExifThumb changes Exif itself, so this has to come before setExifData hands Exif to the
    // image.
    Exiv2::ExifThumb(Exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte *>(Thumbnail.constData()),
        long(Thumbnail.size()), Exiv2::URational(72, 1), Exiv2::URational(72, 1), 2);
    Image.setExifData(Exif);
}

// XMP repeats the orientation and the pixel size, which must follow the new pixels, next to a
// rating and a city, which must stay. EXIF is not touched, so this works on a photo with or
// without it.
void SetCaptionsAndXmp(Exiv2::Image &Image)
{
    Exiv2::IptcData Iptc;
    Iptc["Iptc.Application2.Caption"] = "Summit cross";
    Iptc["Iptc.Application2.City"] = "Innsbruck";
    Image.setIptcData(Iptc);
    Exiv2::XmpData Xmp;
    Xmp["Xmp.tiff.Orientation"] = 6;
    Xmp["Xmp.exif.PixelXDimension"] = Stored.width();
    Xmp["Xmp.exif.PixelYDimension"] = Stored.height();
    Xmp["Xmp.xmp.Rating"] = 4;
    Xmp["Xmp.photoshop.City"] = "Innsbruck";
    Image.setXmpData(Xmp);
}

QByteArray OldPhoto()
{
    return JpegBytes(OldPixels());
}

QByteArray CameraPhoto()
{
    return EditedWith(OldPhoto(), SetCameraExif);
}

// The EXIF, IPTC and XMP entries of the file, "key=value", sorted; without
// the thumbnail's entries and the offsets of the EXIF directories, which
// depend on the layout.
QStringList MetadataLines(const QString &File)
{
    // Exiv2 opens the file afresh from disk, so the list shows what was really written.
    const auto Image = Exiv2::ImageFactory::open(QFile::encodeName(File).toStdString());
    Image->readMetadata();
    static const QStringList Offsets = { "Exif.Image.ExifTag", "Exif.Image.GPSTag", "Exif.Photo.InteroperabilityTag" };
    QStringList Lines;
    for (const Exiv2::Exifdatum &Datum : Image->exifData())
        if (Datum.groupName() != "Thumbnail" && !Offsets.contains(QString::fromStdString(Datum.key())))
            Lines << QString::fromStdString(Datum.key() + "=" + Datum.toString());
    for (const Exiv2::Iptcdatum &Datum : Image->iptcData())
        Lines << QString::fromStdString(Datum.key() + "=" + Datum.toString());
    for (const Exiv2::Xmpdatum &Datum : Image->xmpData())
        Lines << QString::fromStdString(Datum.key() + "=" + Datum.toString());
    // Sorted like the result of WithChanges, so that two lists can be compared whole, whatever
    // order the entries have in the file.
    Lines.sort();
    return Lines;
}

// Lines with each of Changes ("key=value") in place of the line of its key,
// or added.
QStringList WithChanges(QStringList Lines, const QStringList &Changes)
{
    for (const QString &Change : Changes) {
        // The '=' belongs to the key, so a longer key with the same beginning is not hit.
        // "Exif.Image.Orientation=1" removes "Exif.Image.Orientation=6" and then takes its place.
        const QString Key = Change.section('=', 0, 0) + '=';
        Lines.removeIf([&Key](const QString &Line) { return Line.startsWith(Key); });
        Lines << Change;
    }
    Lines.sort();
    return Lines;
}

// The EXIF thumbnail of File, decoded; null when it has none.
QImage ExifThumbnail(const QString &File)
{
    const auto Image = Exiv2::ImageFactory::open(QFile::encodeName(File).toStdString());
    Image->readMetadata();
    return QImage::fromData(Bytes(Exiv2::ExifThumbC(Image->exifData()).copy()));
}

// The size of Image; invalid when it is null.
QSize SizeOf(const QImage &Image)
{
    // A null QImage reports 0 x 0, while the rows write "no thumbnail" as QSize(), which is -1 x
    // -1; the two would not compare equal.
    return Image.isNull() ? QSize() : Image.size();
}

QByteArray ProfileOf(const QString &File)
{
    return ReadPicture(File, TPictureKind::Photo).Image.colorSpace().iccProfile();
}

TBitmap32 Bitmap(const QImage &Image)
{
    TBitmap32 Result;
    Result.Assign(Image);
    return Result;
}

// Picture as seen in the file written with no metadata at all.
QImage DecodedPixelsOnly(const QImage &Picture)
{
    // JPEG loses detail, so Picture cannot be compared with a written file directly. Encoding and
    // decoding it once here gives it the same losses.
    QString Error;
    const QByteArray Jpeg = EncodeJpeg(Picture.convertToFormat(QImage::Format_ARGB32), 80, Error);
    if (!Error.isEmpty())
        qFatal("cannot encode a JPEG");
    // Images of different formats never compare equal, so both sides of the comparison in
    // VerifyPixels are brought to RGB32.
    return QImage::fromData(Jpeg).convertToFormat(QImage::Format_RGB32);
}

// The shown picture of File is Picture as JPEG-encoded, not turned.
void VerifyPixels(const QString &File, const QImage &Picture)
{
    // Read as a photo, the file is turned by its EXIF orientation. A leftover orientation 6 would
    // show a 48 x 64 picture as 64 x 48 and fail the comparison. By default a failed check ends
    // only this helper, while the calling test runs on, marked as failed.
    const TPicture Shown = ReadPicture(File, TPictureKind::Photo);
    QVERIFY2(Shown.Ok(), qPrintable(Shown.Error));
    QCOMPARE(Shown.Image.convertToFormat(QImage::Format_RGB32), DecodedPixelsOnly(Picture));
}

// The wide tolerance allows for the scaling and the compression a thumbnail has gone through.
bool Near(QRgb A, QRgb B)
{
    return qAbs(qRed(A) - qRed(B)) <= 40 && qAbs(qGreen(A) - qGreen(B)) <= 40 && qAbs(qBlue(A) - qBlue(B)) <= 40;
}

} // namespace

// Changes names the entries that may differ after the save; any other entry must come back as it
// was. An invalid ThumbnailSize means that the file must have no thumbnail.
void TestPhotoMetadata::KeepsMetadata_data()
{
    QTest::addColumn<QByteArray>("Source");
    QTest::addColumn<QSize>("NewSize");
    QTest::addColumn<QStringList>("Changes");
    QTest::addColumn<QSize>("ThumbnailSize");

    const QStringList UprightCamera
        = { "Exif.Image.Orientation=1", "Exif.Photo.PixelXDimension=48", "Exif.Photo.PixelYDimension=64" };
    QTest::newRow("camera photo turned upright") << CameraPhoto() << QSize(48, 64) << UprightCamera << QSize(48, 64);
    // 400 x 200 times 0.4 is 160 x 80, so the thumbnail keeps the 2:1 shape. In the rows of 48 x
    // 64 it has the size of the picture and is not enlarged.
    QTest::newRow("larger than the thumbnail")
        << CameraPhoto() << QSize(400, 200)
        << QStringList { "Exif.Image.Orientation=1", "Exif.Photo.PixelXDimension=400",
               "Exif.Photo.PixelYDimension=200" }
        << QSize(160, 80);
    QTest::newRow("EXIF, IPTC and XMP") << EditedWith(CameraPhoto(), SetCaptionsAndXmp) << QSize(48, 64)
                                        << UprightCamera
            + QStringList { "Xmp.tiff.Orientation=1", "Xmp.exif.PixelXDimension=48", "Xmp.exif.PixelYDimension=64" }
                                        << QSize(48, 64);
    // The changes name XMP entries alone, and the lists are compared whole, so an EXIF entry added
    // by the save would fail this row.
    QTest::newRow("only captions and XMP, no EXIF made up")
        << EditedWith(OldPhoto(), SetCaptionsAndXmp) << QSize(48, 64)
        << QStringList { "Xmp.tiff.Orientation=1", "Xmp.exif.PixelXDimension=48", "Xmp.exif.PixelYDimension=64" }
        << QSize();
    // The rest of the EXIF stays, which shows that a thumbnail is renewed where there was one but
    // not added.
    QTest::newRow("EXIF without a thumbnail")
        << EditedWith(CameraPhoto(), [](Exiv2::Image &Image) { Exiv2::ExifThumb(Image.exifData()).erase(); })
        << QSize(48, 64) << UprightCamera << QSize();
}

void TestPhotoMetadata::KeepsMetadata()
{
    QFETCH(QByteArray, Source);
    QFETCH(QSize, NewSize);
    QFETCH(QStringList, Changes);
    QFETCH(QSize, ThumbnailSize);

    TSandbox Sandbox;
    const QString File = Sandbox.WriteFile(QStringLiteral("photo.jpg"), Source);
    // Has to be read before the save, because File is both the source of the metadata and the
    // target.
    const QStringList Expected = WithChanges(MetadataLines(File), Changes);
    const QImage Edited = Quadrants(NewSize);

    // Starts with a text, so that the empty string expected below proves that the save reset it.
    QString Problem = QStringLiteral("not told");
    const TWriteResult Result = SaveJPEGFromBitmap(Bitmap(Edited), File, File, &Problem);
    QVERIFY2(Result.Ok(), qPrintable(Result.Reason()));
    QCOMPARE(Problem, QString());

    QCOMPARE(MetadataLines(File), Expected);
    VerifyPixels(File, Edited);
    const QImage Thumbnail = ExifThumbnail(File);
    QCOMPARE(SizeOf(Thumbnail), ThumbnailSize);
    if (!Thumbnail.isNull()) {
        // One pixel in from the corners lies well inside the first and the last quadrant: in a 48
        // x 64 thumbnail, the points (1, 1) and (46, 62).
        QVERIFY(Near(Thumbnail.pixel(1, 1), QuadrantColours[0]));
        QVERIFY(Near(Thumbnail.pixel(Thumbnail.width() - 2, Thumbnail.height() - 2), QuadrantColours[3]));
    }
}

// ProblemTold says whether the save has to report that metadata was lost. Kept lists entries that
// must survive although another part of the metadata is broken.
void TestPhotoMetadata::SavesPixelsDespiteMetadata_data()
{
    QTest::addColumn<QString>("SourceName");
    QTest::addColumn<QByteArray>("Source");
    QTest::addColumn<bool>("ProblemTold");
    QTest::addColumn<QStringList>("Kept");

    const QByteArray Jpeg = OldPhoto();
    // The length is given because the text holds NUL bytes; without it the array would end after
    // "Exif".
    const QByteArray Exif("Exif\0\0", 6);
    QTest::newRow("no metadata") << "photo.jpg" << Jpeg << false << QStringList();
    // An empty name means that no source was asked for, which is no problem, unlike the next row,
    // where a named source does not exist.
    QTest::newRow("no source") << "" << QByteArray() << false << QStringList();
    QTest::newRow("missing source") << "missing.jpg" << QByteArray() << true << QStringList();
    QTest::newRow("not a picture") << "photo.jpg" << QByteArray("a note, not a photo") << true << QStringList();
    QTest::newRow("EXIF of noise") << "photo.jpg"
                                   << WithSegmentsAfterStart(Jpeg, JpegSegment(0xE1, Exif + QByteArray(200, '\xA5')))
                                   << true << QStringList();
    // A proper TIFF header, but its directory offset 0x7FFFFFF0 points far beyond the 8 bytes of
    // the block.
    QTest::newRow("EXIF directory beyond the block")
        << "photo.jpg"
        << WithSegmentsAfterStart(Jpeg, JpegSegment(0xE1, Exif + QByteArray("MM\0\x2A\x7F\xFF\xFF\xF0", 8))) << true
        << QStringList();
    const QByteArray Camera = CameraPhoto();
    // Keeps the first 80 bytes from the EXIF mark on, so the directory begins properly but the
    // data it refers to is gone.
    QTest::newRow("EXIF cut short") << "photo.jpg"
                                    << WithSegmentsAfterStart(
                                           Jpeg, JpegSegment(0xE1, Camera.mid(Camera.indexOf(Exif), 80)))
                                    << true << QStringList();
    // The 48 bytes are the 28 characters of the XMP identifier, its NUL and 19 characters of XML
    // that is never closed. The EXIF of the same photo must still be carried over.
    QTest::newRow("XMP that is not XML, EXIF fine")
        << "photo.jpg"
        << WithSegmentsAfterStart(
               CameraPhoto(), JpegSegment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta><rdf:RDF", 48)))
        << true << QStringList { "Exif.Image.Make=FieldCam", "Exif.Photo.DateTimeOriginal=2019:07:14 09:26:53" };
    // The segment claims 0xFFF0, that is 65520 bytes, but 106 follow: the EXIF mark and 100
    // letters.
    QTest::newRow("segment running past the end")
        << "photo.jpg" << Jpeg.left(2) + QByteArray("\xFF\xE1\xFF\xF0", 4) + Exif + QByteArray(100, 'x') << true
        << QStringList();
}

// The new pixels are written, upright, whatever the source's metadata.
void TestPhotoMetadata::SavesPixelsDespiteMetadata()
{
    QFETCH(QString, SourceName);
    QFETCH(QByteArray, Source);
    QFETCH(bool, ProblemTold);
    QFETCH(QStringList, Kept);

    TSandbox Sandbox;
    const QString SourceFile = SourceName.isEmpty() ? QString() : Sandbox.Path(SourceName);
    // The row "missing source" has a name but no content, so nothing is written and SourceFile
    // names a file that does not exist.
    if (!Source.isEmpty())
        Sandbox.WriteFile(SourceName, Source);
    // A target apart from the source, so that the end of the test can check that the source was
    // left byte for byte as it was.
    const QString File = Sandbox.Path(QStringLiteral("edited.jpg"));
    const QImage Edited = Quadrants(QSize(48, 64));

    QString Problem;
    const TWriteResult Result = SaveJPEGFromBitmap(Bitmap(Edited), File, SourceFile, &Problem);
    QVERIFY2(Result.Ok(), qPrintable(Result.Reason()));
    QCOMPARE(!Problem.isEmpty(), ProblemTold);

    VerifyPixels(File, Edited);
    const QStringList Lines = MetadataLines(File);
    for (const QString &Line : Kept)
        QVERIFY2(Lines.contains(Line), qPrintable(Line));
    if (!Source.isEmpty())
        QCOMPARE(FileContent(SourceFile), Source);
}

void TestPhotoMetadata::ColourProfile_data()
{
    QTest::addColumn<QColorSpace>("Edited");
    QTest::addColumn<QColorSpace>("Written");

    QTest::newRow("the photo's, where the edit lost it") << QColorSpace() << QColorSpace(QColorSpace::AdobeRgb);
    QTest::newRow("the edit's own") << QColorSpace(QColorSpace::DisplayP3) << QColorSpace(QColorSpace::DisplayP3);
}

// The pixels keep the colour space of the photo they came from.
void TestPhotoMetadata::ColourProfile()
{
    QFETCH(QColorSpace, Edited);
    QFETCH(QColorSpace, Written);

    QImage Old = OldPixels();
    Old.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    TSandbox Sandbox;
    const QString File = Sandbox.WriteFile(QStringLiteral("photo.jpg"), EditedWith(JpegBytes(Old), SetCameraExif));
    QImage Picture = Quadrants(QSize(48, 64));
    // An invalid QColorSpace, as in the first row, leaves the edited picture without a profile,
    // and the save has to take that of the old photo.
    Picture.setColorSpace(Edited);

    QVERIFY(SaveJPEGFromBitmap(Bitmap(Picture), File, File).Ok());
    QCOMPARE(ProfileOf(File), Written.iccProfile());
    QVERIFY(MetadataLines(File).contains("Exif.Image.Make=FieldCam"));
}

void TestPhotoMetadata::FailedWriteKeepsOldFile()
{
    TSandbox Sandbox;
    const QString File = Sandbox.WriteFile(QStringLiteral("photo.jpg"), CameraPhoto());
    const QByteArray Before = FileContent(File);
    // The JPEG of the noise is far larger than half the old grey photo, so it cannot fit. The
    // action's result says that the save failed and that its reason names the file.
    const TChildOutcome Outcome = RunOnFullDisk(Before.size() / 2, [&File] {
        const TWriteResult Result = SaveJPEGFromBitmap(Bitmap(Noise(QSize(200, 200))), File, File);
        return !Result.Ok() && Result.Reason().contains(File);
    });
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(File), Before);
}

QTEST_GUILESS_MAIN(TestPhotoMetadata)
#include "tst_photometadata.moc"
