/*
 * Checks that bitmaps survive scaling, saving and loading with size and transparency intact, and
 * how failures are reported. The file tests work in a sandbox created by the slot itself. PNG
 * failures come back as results, while an unreadable JPEG throws. The full-disk test runs its save
 * through RunOnFullDisk and then compares the old file's bytes.
 */
#include "common/fulldisk.h"
#include "common/sandbox.h"
#include "model/bitmap32.h"
#include "model/bitmapio.h"
#include "model/kivoerror.h"

#include <QFile>
#include <QtTest>

// Loading, saving and fitting bitmaps.
class TestBitmapIO : public QObject
{
    Q_OBJECT

private slots:
    void ScaleBitmapToFit_data();
    void ScaleBitmapToFit();
    void ScaleKeepsTransparency();
    void PngRoundTripKeepsStraightAlpha();
    void LoadPngFailures();
    void SavePngFailureKeepsOldFile();
    void LoadJpegIsOpaque();
    void LoadJpegFailures();
};

void TestBitmapIO::ScaleBitmapToFit_data()
{
    QTest::addColumn<QSize>("Source");
    QTest::addColumn<QPoint>("MaxSize");
    QTest::addColumn<QSize>("Result");
    QTest::newRow("wide into square") << QSize(400, 200) << QPoint(100, 100) << QSize(100, 50);
    // The smaller of the two ratios wins, and it may enlarge: 100 / 50 = 2 and 80 / 50 = 1.6, so
    // both sides become 80.
    QTest::newRow("small is enlarged") << QSize(50, 50) << QPoint(100, 80) << QSize(80, 80);
    // The height sets the scale, 100 / 900, which makes the width 33.3; the expected 34 shows the
    // fraction rounded up.
    QTest::newRow("tall into wide") << QSize(300, 900) << QPoint(200, 100) << QSize(34, 100);
    QTest::newRow("exact fit") << QSize(160, 120) << QPoint(160, 120) << QSize(160, 120);
    // A side of 0 has no ratio to compute, so an empty source must come back empty.
    QTest::newRow("empty source") << QSize(0, 0) << QPoint(100, 100) << QSize(0, 0);
}

void TestBitmapIO::ScaleBitmapToFit()
{
    QFETCH(QSize, Source);
    QFETCH(QPoint, MaxSize);
    QFETCH(QSize, Result);
    const TBitmap32 Bitmap(Source.width(), Source.height());
    // The leading :: is needed because the slot of the same name hides the free function.
    const std::unique_ptr<TBitmap32> Scaled = ::ScaleBitmapToFit(Bitmap, MaxSize);
    QCOMPARE(QSize(Scaled->Width(), Scaled->Height()), Result);
    QCOMPARE(Scaled->DrawMode, TDrawMode::dmBlend);
    // A QImage without pixels is null and reports no valid format.
    if (!Scaled->Empty())
        QCOMPARE(Scaled->Image().format(), QImage::Format_ARGB32);
}

void TestBitmapIO::ScaleKeepsTransparency()
{
    TBitmap32 Bitmap(40, 20);
    Bitmap.Clear(qRgba(255, 0, 0, 255));
    for (int X = 0; X < 20; ++X)
        for (int Y = 0; Y < 20; ++Y)
            Bitmap.SetPixel(X, Y, 0);
    // The bitmap doubles to 80 by 40, which puts the border between transparent and red at column
    // 40. The probes at columns 5 and 75 stay far from it, where smoothing could mix the two
    // sides.
    const std::unique_ptr<TBitmap32> Scaled = ::ScaleBitmapToFit(Bitmap, QPoint(80, 80));
    QCOMPARE(Scaled->Width(), 80);
    QCOMPARE(qAlpha(Scaled->Image().pixel(5, 20)), 0);
    QCOMPARE(Scaled->Image().pixel(75, 20), qRgba(255, 0, 0, 255));
}

void TestBitmapIO::PngRoundTripKeepsStraightAlpha()
{
    TSandbox Sandbox;
    TBitmap32 Bitmap(3, 2);
    Bitmap.SetPixel(0, 0, qRgba(10, 20, 30, 128));
    // Alpha 1 is the hard case: in premultiplied form 200 * 1 / 255 rounds to 1 and comes back as
    // 255, so only straight alpha keeps this colour.
    Bitmap.SetPixel(1, 0, qRgba(200, 100, 50, 1));
    Bitmap.SetPixel(2, 1, qRgba(255, 255, 255, 255));
    const QString File = Sandbox.Path(QStringLiteral("layer.png"));
    QVERIFY(SavePNGFromBitmap(Bitmap, File).Ok());

    TBitmap32 Loaded;
    QVERIFY(LoadPNGToBitmap(&Loaded, File));
    QCOMPARE(Loaded.Image().format(), QImage::Format_ARGB32);
    QCOMPARE(Loaded.Image(), Bitmap.Image());
}

void TestBitmapIO::LoadPngFailures()
{
    TSandbox Sandbox;
    TBitmap32 Bitmap(2, 2);
    QVERIFY(!LoadPNGToBitmap(&Bitmap, Sandbox.Path(QStringLiteral("missing.png"))));
    QVERIFY(!LoadPNGToBitmap(&Bitmap, Sandbox.WriteFile(QStringLiteral("junk.png"), "not a png")));
    QVERIFY(!LoadPNGToBitmap(nullptr, Sandbox.WritePng(QStringLiteral("ok.png"), 2, 2)));
    // The failed loads left the bitmap at its former width.
    QCOMPARE(Bitmap.Width(), 2);
}

void TestBitmapIO::SavePngFailureKeepsOldFile()
{
    TSandbox Sandbox;
    // Saving does not create missing folders; it reports failure.
    QVERIFY(!SavePNGFromBitmap(TBitmap32(2, 2), Sandbox.Path(QStringLiteral("no/such/folder/x.png"))).Ok());

    const QString File = Sandbox.WritePng(QStringLiteral("old.png"), 5, 5, Qt::red);
    const QByteArray Before = FileContent(File);
    const TChildOutcome Outcome = RunOnFullDisk(Before.size() / 2, [&File] {
        const TWriteResult Result = SavePNGFromBitmap(TBitmap32(300, 300), File);
        // The action is true only if the save fails and its reason names the file.
        return !Result.Ok() && Result.Reason().contains(File);
    });
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    // A save that truncated the old file before writing would fail here.
    QCOMPARE(FileContent(File), Before);
}

void TestBitmapIO::LoadJpegIsOpaque()
{
    TSandbox Sandbox;
    const QString File = Sandbox.WriteJpeg(QStringLiteral("bg.jpg"), 33, 17, QColor(0, 0, 255));
    TBitmap32 Bitmap;
    QVERIFY(LoadJPEGToBitmap(&Bitmap, File));
    QCOMPARE(QSize(Bitmap.Width(), Bitmap.Height()), QSize(33, 17));
    QCOMPARE(Bitmap.Image().format(), QImage::Format_ARGB32);
    QCOMPARE(qAlpha(Bitmap.Image().pixel(16, 8)), 255);
    // JPEG is lossy, so the blue is only required to be close to 255.
    QVERIFY(qBlue(Bitmap.Image().pixel(16, 8)) > 240);
}

void TestBitmapIO::LoadJpegFailures()
{
    TSandbox Sandbox;
    TBitmap32 Bitmap;
    QVERIFY(!LoadJPEGToBitmap(&Bitmap, Sandbox.Path(QStringLiteral("missing.jpg"))));
    QVERIFY(!LoadJPEGToBitmap(nullptr, Sandbox.WriteJpeg(QStringLiteral("ok.jpg"), 4, 4)));
    const QString Junk = Sandbox.WriteFile(QStringLiteral("junk.jpg"), "\xff\xd8 truncated");
    // A file that exists but cannot be decoded throws, whereas a missing file or a null bitmap
    // returns false.
    QVERIFY_THROWS_EXCEPTION(EKivoError, LoadJPEGToBitmap(&Bitmap, Junk));
}

QTEST_GUILESS_MAIN(TestBitmapIO)
#include "tst_bitmapio.moc"
