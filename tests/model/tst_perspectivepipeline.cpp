/*
 * Runs the steps from a source picture to the tilted view and checks both the calculated sizes and
 * the resulting pixels. PerspectiveSteps, PerspectivePreviewSize, SelectionOfBand and
 * PerspectiveCorners only calculate, so they can be tested with pictures far too large to create;
 * RunPerspectivePipeline makes the bitmap. A band in the preview gives the selection, which is
 * turned, scaled and finally tilted inside a bitmap of the scaled size. Pixels outside the tilted
 * shape stay fully transparent, and many checks rest on that. WholePicture supplies settings that
 * single tests then change.
 */
#include "model/perspectivepipeline.h"
#include "model/resample.h"

#include <QtTest>

// The perspective view's pipeline: the size of every step, the selection
// taken from the preview's rubber band, the pixels of the one mapping from
// output to picture, settings whose corners coincide or cross, and a step
// too large for the memory.
class TestPerspectivePipeline : public QObject
{
    Q_OBJECT

private slots:
    void StepSizes_data();
    void StepSizes();
    void BandIsMappedByThePreviewBitmap_data();
    void BandIsMappedByThePreviewBitmap();
    void PreviewFitsTheControl_data();
    void PreviewFitsTheControl();
    void StartValuesTiltOntoTheirCorners();
    void LogNamesEveryStep();
    void UntiltedUnscaledNorthIsTheSelection();
    void PerspZeroLeavesTheScaledPicture();
    void TurningEastCutsTheLongSides();
    void DegenerateSettingsStayTransparentOutside_data();
    void DegenerateSettingsStayTransparentOutside();
    void StepBeyondMemoryIsRefused();
};

namespace {

// The control's size in the tests. Previews are fitted into it, so the expected preview sizes and
// bands below depend on these two numbers.
const QSize Control(169, 121);
// qRgb sets alpha to 255, so this colour can never be mistaken for the 0 of a transparent pixel.
const QRgb Opaque = qRgb(40, 120, 200);

// Every pixel different from its neighbours, opaque.
TBitmap32 Pattern(int Width, int Height)
{
    QImage Image(Width, Height, QImage::Format_ARGB32);
    // Red and green repeat after 256 pixels, so blue counts the blocks: pixel 749, 0 gets red 237,
    // green 0 and blue 32. Up to 4096 x 4096 no colour occurs twice, which lets a pixel in the
    // result be traced to one place in the source.
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Image.setPixel(X, Y, qRgb(X % 256, Y % 256, (X / 256 * 16 + Y / 256) % 256));
    TBitmap32 Bitmap;
    Bitmap.Assign(Image);
    return Bitmap;
}

TBitmap32 Uniform(int Width, int Height)
{
    // One colour throughout: blending neighbours cannot change it, so a differing pixel must come
    // from the edge or the outside.
    TBitmap32 Bitmap(Width, Height);
    Bitmap.Clear(Opaque);
    return Bitmap;
}

// The whole picture selected, as the view starts.
TPerspectiveSettings WholePicture(QSize Picture, int Orientation, int Scale, int Persp)
{
    TPerspectiveSettings Settings;
    // The band spans the control, not the preview, and usually reaches beyond the picture. The
    // selection is cut to the picture, so this still means all of it.
    Settings.Band = QRectF(0, 0, Control.width(), Control.height());
    Settings.PreviewBitmap = PerspectivePreviewSize(Picture, Control);
    Settings.Orientation = Orientation;
    Settings.ScalePosition = Scale;
    Settings.PerspPosition = Persp;
    return Settings;
}

TBitmap32 Run(const TBitmap32 &Picture, const TPerspectiveSettings &Settings)
{
    const TPerspectiveResult Result = RunPerspectivePipeline(Picture, Settings);
    // This helper returns a bitmap and cannot use QVERIFY, so an unexpected refusal ends the
    // program with its message.
    if (!Result.Problem.isEmpty())
        qFatal("refused: %s", qPrintable(Result.Problem));
    return Result.Picture;
}

bool Shows(const TBitmap32 &Bitmap, int X, int Y)
{
    return qAlpha(Bitmap.Pixel(X, Y)) != 0;
}

} // namespace

void TestPerspectivePipeline::StepSizes_data()
{
    QTest::addColumn<QSize>("Picture");
    QTest::addColumn<int>("Scale");
    QTest::addColumn<int>("Persp");
    QTest::addColumn<QRect>("Selection");
    QTest::addColumn<qint64>("ScaledWidth");
    QTest::addColumn<qint64>("ScaledHeight");
    QTest::addColumn<qint64>("E");

    // E is the scaled height times the persp position divided by 200, with the fraction dropped:
    // 1440 * 65 / 200 = 468.
    QTest::newRow("start values") << QSize(1000, 800) << 180 << 65 << QRect(0, 0, 1000, 800) << qint64(1800)
                                  << qint64(1440) << qint64(468);
    QTest::newRow("persp 0") << QSize(1000, 800) << 180 << 0 << QRect(0, 0, 1000, 800) << qint64(1800) << qint64(1440)
                             << qint64(0);
    // Half of 1001 and of 801 is 500.5 and 400.5; both go to the even neighbour, 500 and 400.
    QTest::newRow("ties to even") << QSize(1001, 801) << 50 << 99 << QRect(0, 0, 1001, 801) << qint64(500)
                                  << qint64(400) << qint64(198);
    // E is 450 here, and the top edge, the scaled width less twice E, is 900 - 900 = 0.
    QTest::newRow("portrait top edge 0") << QSize(500, 1000) << 180 << 50 << QRect(0, 0, 500, 1000) << qint64(900)
                                         << qint64(1800) << qint64(450);
    // 46341 squared is 2147488281, just above the largest signed 32-bit number, so the sizes have
    // to be multiplied in 64 bits. E is 30121.65 cut to 30121.
    QTest::newRow("beyond 32 bits") << QSize(46341, 46341) << 200 << 65 << QRect(0, 0, 46341, 46341) << qint64(92682)
                                    << qint64(92682) << qint64(30121);
}

void TestPerspectivePipeline::StepSizes()
{
    QFETCH(QSize, Picture);
    QFETCH(int, Scale);
    QFETCH(int, Persp);
    // Only the sizes are calculated; no bitmap of this size is created.
    const TPerspectiveSteps Steps = PerspectiveSteps(Picture, WholePicture(Picture, 0, Scale, Persp));
    QFETCH(QRect, Selection);
    QFETCH(qint64, ScaledWidth);
    QFETCH(qint64, ScaledHeight);
    QFETCH(qint64, E);
    QCOMPARE(Steps.Selection, Selection);
    QCOMPARE(Steps.Scaled.Width, ScaledWidth);
    QCOMPARE(Steps.Scaled.Height, ScaledHeight);
    QCOMPARE(Steps.E, E);
    // Four bytes for a pixel, with no padding at the end of a row.
    QCOMPARE(Steps.Scaled.Bytes(), Steps.Scaled.Width * Steps.Scaled.Height * 4);
}

void TestPerspectivePipeline::BandIsMappedByThePreviewBitmap_data()
{
    QTest::addColumn<QRectF>("Band");
    QTest::addColumn<QRect>("Selection");

    // A 2000 x 1000 map has a 169 x 84 preview in the 169 x 121 control.
    QTest::newRow("whole control") << QRectF(0, 0, 169, 121) << QRect(0, 0, 2000, 1000);
    QTest::newRow("exactly over the preview") << QRectF(0, 0, 169, 84) << QRect(0, 0, 2000, 1000);
    QTest::newRow("lower half of the preview") << QRectF(0, 42, 169, 42) << QRect(0, 500, 2000, 500);
    // 42.25 of 169 and 21 of 84 are both a quarter, giving 500 and 250; the band's extent is half
    // the preview, giving 1000 x 500.
    QTest::newRow("middle") << QRectF(42.25, 21, 84.5, 42) << QRect(500, 250, 1000, 500);
}

void TestPerspectivePipeline::BandIsMappedByThePreviewBitmap()
{
    const QSize Picture(2000, 1000);
    QCOMPARE(PerspectivePreviewSize(Picture, Control), QSize(169, 84));
    QFETCH(QRectF, Band);
    QFETCH(QRect, Selection);
    QCOMPARE(SelectionOfBand(Picture, Band, QSize(169, 84)), Selection);
}

void TestPerspectivePipeline::PreviewFitsTheControl_data()
{
    QTest::addColumn<QSize>("Picture");
    QTest::addColumn<QSize>("Preview");

    // The width is the limit here, and the height of 84.5 goes to the even 84.
    QTest::newRow("wide") << QSize(2000, 1000) << QSize(169, 84);
    // The height is the limit here, and the width of 60.5 goes to the even 60.
    QTest::newRow("portrait") << QSize(500, 1000) << QSize(60, 121);
    QTest::newRow("landscape less wide than the control") << QSize(1000, 800) << QSize(151, 121);
    // The height would be about 0.02 and is raised to 1, as a preview without rows could not map a
    // band.
    QTest::newRow("a line") << QSize(10000, 1) << QSize(169, 1);
}

void TestPerspectivePipeline::PreviewFitsTheControl()
{
    QFETCH(QSize, Picture);
    QFETCH(QSize, Preview);
    QCOMPARE(PerspectivePreviewSize(Picture, Control), Preview);
}

void TestPerspectivePipeline::StartValuesTiltOntoTheirCorners()
{
    const QSize Size(1000, 800);
    const TPerspectiveSteps Steps = PerspectiveSteps(Size, WholePicture(Size, 0, 180, 65));
    // With E = 468 the top corners move in by 468 on either side, to 468 and 1332, and the top and
    // bottom edges move towards the middle by the same amount, to 468 and 972. The bottom edge
    // keeps the full width of 1800.
    const QPolygonF Corners { QPointF(468, 468), QPointF(1332, 468), QPointF(1800, 972), QPointF(0, 972) };
    QCOMPARE(PerspectiveCorners(Steps.Scaled, Steps.E), Corners);

    const TBitmap32 Result = Run(Uniform(1000, 800), WholePicture(Size, 0, 180, 65));
    // The bitmap keeps the scaled size; the tilted shape fills only a part of it.
    QCOMPARE(QSize(Result.Width(), Result.Height()), QSize(1800, 1440));
    // The points lie a few pixels inside or outside the edges. In row 469 the slanted sides run at
    // about 467 and 1333, so 470 and 1329 must show while 465 and 1335 must not.
    QVERIFY(Shows(Result, 470, 469));
    QVERIFY(Shows(Result, 1329, 469));
    QVERIFY(!Shows(Result, 465, 469));
    QVERIFY(!Shows(Result, 1335, 469));
    QVERIFY(!Shows(Result, 900, 466));
    QVERIFY(Shows(Result, 900, 470));
    QVERIFY(Shows(Result, 1, 970));
    QVERIFY(Shows(Result, 1798, 970));
    QVERIFY(!Shows(Result, 900, 973));
    QCOMPARE(Result.Pixel(900, 700), Opaque);
}

void TestPerspectivePipeline::LogNamesEveryStep()
{
    const QSize Size(1000, 800);
    const TPerspectiveResult Result = RunPerspectivePipeline(Uniform(1000, 800), WholePicture(Size, 0, 180, 65));
    // The texts are compared literally, so changing a word or a blank in the log breaks this test.
    // The band is logged as given, down to 121, while the selection below it is already in pixels
    // of the picture.
    const QStringList Expected {
        QStringLiteral("Ausgang Image:  Src-Bmp: Breite: 1000, Höhe: 800"),
        QStringLiteral("Preview Image Size: Breite: 151 Höhe: 121"),
        QStringLiteral("Preview Rubberband: Left: 0, Right: 169, Top: 0, Bottom: 121"),
        QStringLiteral("Selection Src: Left: 0, Right: 1000, Top: 0, Bottom: 800"),
        QStringLiteral("Nach 2. Teilbereich übernehmen:  Ziel-Bmp: Breite: 1000, Höhe: 800"),
        QStringLiteral("Nach 3. rotieren:  Ziel-Bmp: Breite: 1000, Höhe: 800"),
        QStringLiteral("Nach 4. Skalieren:  Ziel-Bmp: Breite: 1800, Höhe: 1440; Skalierung: 1.8"),
        QStringLiteral("Nach 5. Perspektive:  Ziel-Bmp: Breite: 1800, Höhe: 1440"),
    };
    QCOMPARE(Result.Log, Expected);
}

void TestPerspectivePipeline::UntiltedUnscaledNorthIsTheSelection()
{
    const TBitmap32 Picture = Pattern(600, 400);
    TPerspectiveSettings Settings = WholePicture(QSize(600, 400), 0, 100, 0);
    // The height is 112.67 rounded up to 113. The band below is chosen for these numbers: 16.9 is
    // a tenth of 169 and 11.3 a tenth of 113.
    QCOMPARE(Settings.PreviewBitmap, QSize(169, 113));
    Settings.Band = QRectF(16.9, 11.3, 84.5, 56.5); // 60, 40 to 360, 240
    const TBitmap32 Result = Run(Picture, Settings);
    // Without turning, scaling or tilt the result must be an exact copy; any resampling would blur
    // the pattern.
    QCOMPARE(Result.Image(), Picture.Copy(QRect(60, 40, 300, 200)));
}

void TestPerspectivePipeline::PerspZeroLeavesTheScaledPicture()
{
    const TBitmap32 Picture = Pattern(300, 200);
    const TBitmap32 Untilted = Run(Picture, WholePicture(QSize(300, 200), 0, 200, 0));
    TBitmap32 Scaled(600, 400);
    // Position 0 must equal plain bilinear scaling pixel for pixel, so the tilt step may not
    // resample the picture a second time.
    StretchDraw(Scaled, Scaled.BoundsRect(), Picture, TSampling::smBilinear);
    QCOMPARE(Untilted.Image(), Scaled.Image());
    // The smallest tilt gives E = 400 * 1 / 200 = 2, which is enough to clear the corner while the
    // middle still shows.
    const TBitmap32 Tilted = Run(Picture, WholePicture(QSize(300, 200), 0, 200, 1));
    QVERIFY(!Shows(Tilted, 0, 0));
    QVERIFY(Shows(Tilted, 300, 200));
}

void TestPerspectivePipeline::TurningEastCutsTheLongSides()
{
    const TBitmap32 Picture = Pattern(1000, 500);
    const TBitmap32 Result = Run(Picture, WholePicture(QSize(1000, 500), 1, 100, 0));
    // Turning does not swap width and height. The turned picture would be 500 x 1000, so it fills
    // only columns 250 to 749 and loses what is above and below the 500 rows.
    QCOMPARE(QSize(Result.Width(), Result.Height()), QSize(1000, 500));
    for (int Y : { 0, 250, 499 }) {
        QVERIFY(!Shows(Result, 0, Y));
        QVERIFY(!Shows(Result, 249, Y));
        QVERIFY(Shows(Result, 250, Y));
        QVERIFY(Shows(Result, 749, Y));
        QVERIFY(!Shows(Result, 750, Y));
        QVERIFY(!Shows(Result, 999, Y));
    }
    // East is up, so north is on the left: the picture's middle columns
    // run from bottom to top, its top row lies on the left edge.
    QCOMPARE(Result.Pixel(250, 0), Picture.Pixel(749, 0));
    QCOMPARE(Result.Pixel(749, 0), Picture.Pixel(749, 499));
    QCOMPARE(Result.Pixel(749, 499), Picture.Pixel(250, 499));
    QCOMPARE(Result.Pixel(400, 300), Picture.Pixel(449, 150));
}

void TestPerspectivePipeline::DegenerateSettingsStayTransparentOutside_data()
{
    QTest::addColumn<QSize>("Picture");
    QTest::addColumn<int>("Orientation");
    QTest::addColumn<int>("Scale");
    QTest::addColumn<int>("Persp");
    QTest::addColumn<QRectF>("Band");

    const QRectF Whole(0, 0, 169, 121);
    QTest::newRow("portrait, top edge of length 0") << QSize(500, 1000) << 0 << 180 << 50 << Whole;
    // E is 1000 * 99 / 200 = 495 in a width of 200, so the left top corner lands at 495 and the
    // right one at -295.
    QTest::newRow("portrait, corners crossed") << QSize(200, 1000) << 0 << 100 << 99 << Whole;
    QTest::newRow("turned landscape, corners crossed") << QSize(1000, 150) << 1 << 50 << 99 << Whole;
    QTest::newRow("one pixel") << QSize(1, 1) << 3 << 200 << 99 << Whole;
    QTest::newRow("one column") << QSize(1, 900) << 0 << 200 << 99 << Whole;
    // Half a pixel goes to the even neighbour 0, so there is no bitmap to look at.
    QTest::newRow("scaled to nothing") << QSize(1, 1) << 0 << 50 << 65 << Whole;
    QTest::newRow("band of no width") << QSize(400, 300) << 0 << 180 << 65 << QRectF(50, 10, 0, 40);
    // The preview is 161 x 121 here. A band starting at 160 touches only its last column.
    QTest::newRow("band beyond the preview") << QSize(400, 300) << 2 << 200 << 99 << QRectF(160, 110, 9, 11);
}

void TestPerspectivePipeline::DegenerateSettingsStayTransparentOutside()
{
    QFETCH(QSize, Picture);
    QFETCH(int, Orientation);
    QFETCH(int, Scale);
    QFETCH(int, Persp);
    QFETCH(QRectF, Band);
    TPerspectiveSettings Settings = WholePicture(Picture, Orientation, Scale, Persp);
    Settings.Band = Band;
    const TPerspectiveSteps Steps = PerspectiveSteps(Picture, Settings);
    const TBitmap32 Result = Run(Uniform(Picture.width(), Picture.height()), Settings);
    // A step without width or height must give an empty bitmap rather than a problem, since Run
    // would stop the program on one.
    if (Steps.Scaled.Width == 0 || Steps.Scaled.Height == 0) {
        QVERIFY(Result.Empty());
        return;
    }
    QCOMPARE(qint64(Result.Width()), Steps.Scaled.Width);
    QCOMPARE(qint64(Result.Height()), Steps.Scaled.Height);
    // Only the picture's own colour, and while the top edge has not turned
    // over, nothing above it.
    const bool Crossed = 2 * Steps.E > Steps.Scaled.Width;
    for (int Y = 0; Y < Result.Height(); ++Y)
        for (int X = 0; X < Result.Width(); ++X) {
            const QRgb Pixel = Result.Pixel(X, Y);
            // Nothing between the two values is accepted, so the edges may not be blended with the
            // transparent surroundings.
            QVERIFY(Pixel == 0 || Pixel == Opaque);
            QVERIFY(Pixel == 0 || Crossed || Y >= Steps.E);
        }
}

void TestPerspectivePipeline::StepBeyondMemoryIsRefused()
{
    const TBitmap32 Picture = Uniform(1000, 800);
    const TPerspectiveSettings Settings = WholePicture(QSize(1000, 800), 0, 180, 65);
    // 10368000 bytes, the size of the scaled bitmap at four bytes a pixel.
    const qint64 Needed = 1800 * 1440 * 4;
    // The third argument is the largest number of bytes a step may need. One byte less is refused,
    // while exactly the needed number passes below.
    const TPerspectiveResult Refused = RunPerspectivePipeline(Picture, Settings, Needed - 1);
    QVERIFY(Refused.Problem.contains(QStringLiteral("1800 × 1440")));
    QVERIFY(Refused.Picture.Empty());
    // All eight log lines are there even after a refusal, so the log shows the sizes that led to
    // it.
    QCOMPARE(Refused.Log.size(), 8);
    const TPerspectiveResult Done = RunPerspectivePipeline(Picture, Settings, Needed);
    QVERIFY(Done.Problem.isEmpty());
    QCOMPARE(Done.Picture.Width(), 1800);
}

QTEST_GUILESS_MAIN(TestPerspectivePipeline)
#include "tst_perspectivepipeline.moc"
