/*
 * Writes real picture files to a sandbox, shows them in a thumbnail strip and checks the result
 * through item rectangles, pixels, hit tests and recorded dialog texts. Tests of the strip alone
 * use TImageSlideFixture; tests of buttons, scrolling and clicks put it into a panel on screen.
 * Thumbnails are decoded in the background, so the layout is known at once but pixels are not: a
 * test waits with WaitForThumbnails, or drains the global thread pool and then processes events.
 * Tests that need unfinished decoding call ShowPicturesInImageSlide directly, because Fixture.Show
 * returns with the thumbnails already in place. The strip sorts names in descending order when
 * shown, so index 0 is the highest name whatever order the files were passed in.
 */
#include "imageslidefixture.h"

#include "common/desktopopener.h"
#include "common/memoryprobe.h"
#include "common/picturefiles.h"
#include "common/scripteddialogs.h"
#include "model/xyspot.h"
#include "viewer/gsimageslidepanel.h"
#include "viewer/thumbnailpaint.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QThreadPool>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

// QTest::addColumn and QFETCH carry values through Qt's meta type system, so the enum is declared
// to it before ThumbnailSizes_data uses it as a column.
Q_DECLARE_METATYPE(TAusrichtung)

// The thumbnail strip: order, layout, pixels, hit test, messages, the panel
// around it, the reuse of thumbnails of unchanged files and the thumbnails
// kept near the visible part of a long group.
class TestGSImageSlide : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the slots by name: one ending in _data fills the rows for the slot of the same
    // name without the ending. Renaming one of a pair alone separates the rows from their test.
    void SortsByCharacterCode_data();
    void SortsByCharacterCode();
    void ThumbnailSizes_data();
    void ThumbnailSizes();
    void TurnedPhotoIsShownUpright_data();
    void TurnedPhotoIsShownUpright();
    void LaysOutThumbnailsWithoutGaps();
    void PaintsThumbnailsNamesAndSeparators();
    void HitTestIsStrictlyInside_data();
    void HitTestIsStrictlyInside();
    void GetItemOutsideRange_data();
    void GetItemOutsideRange();
    void ShowSkipsMissingFiles();
    void ShowWithoutStrip();
    void UnreadablePictureKeepsAnEmptyPlace();
    void RefreshReusesThumbnailsOfUnchangedFiles();
    void ProgressShowsWhileThumbnailsCome();
    void EmptyingWhileDecodingDropsStaleThumbnails();
    void DestroyingWhileDecoding();
    void KeptThumbnailsFollowTheVisiblePart_data();
    void KeptThumbnailsFollowTheVisiblePart();
    void ThumbnailScrolledBackIsShownAgain();
    void ScrollingAwayWhileDecodingKeepsOnlyTheNewPart();
    void SortingWhileDecodingKeepsEachThumbnailWithItsFile();
    void LongGroupInThePanelOpensTheClickedPhoto();
    void GroupOf20000ChangedAfterListingIsShownInBoundedMemory();
    void ClickOnTheStrip_data();
    void ClickOnTheStrip();
    void DoubleClickOpensOneViewer();
    void FillingShowsButtonsAndResetHidesThem();
    void NewWidthDrawsAgain();
    void WatchingAVanishedGroupKeepsTheFolder();
    void OpenPictureFolderSaysWhenTheDesktopCannot();
};

// Records the folders that "Open Picture Folder" asks the desktop to open.

namespace {

// Walks the items by index, so the names come back in the order in which the strip shows them.
QStringList Filenames(const TGSImageSlide &Slide)
{
    QStringList Names;
    for (int Index = 0; Index < Slide.Count(); ++Index)
        Names.append(Slide.GetItem(Index)->Filename);
    return Names;
}

// Asks for a 1 x 1 part instead of the whole picture, which matters for long groups: 20000
// thumbnails about 150 pixels high would make an image of some three million rows.
QRgb ShownAt(const TGSImageSlideImage &Image, QPoint At)
{
    return Image.Picture(QRect(At, QSize(1, 1))).pixel(0, 0);
}

// A panel on screen whose strip shows a 400 x 300 and a 300 x 400 picture.
struct TShownPanel
{
    // After sorting, the red landscape b.jpg is item 0 and the blue portrait a.jpg lies below it.
    // The panel is shown before it is filled because the thumbnails take their width from the laid
    // out strip.
    TShownPanel()
    {
        Panel.resize(220, 500);
        Panel.show();
        // QVERIFY would merely return from the constructor and let the test run on with a hidden
        // panel; qFatal ends the run.
        if (!QTest::qWaitForWindowExposed(&Panel))
            qFatal("the panel is not shown");
        ShowPicturesInImageSlide(&Panel.GSImageSlide(),
            { Sandbox.WriteJpeg(QStringLiteral("b.jpg"), 400, 300, Qt::red),
                Sandbox.WriteJpeg(QStringLiteral("a.jpg"), 300, 400, Qt::blue) },
            QStringLiteral("Group"));
        // Tests start with both thumbnails in place, so what they see later comes from their own
        // actions.
        Panel.GSImageSlide().WaitForThumbnails();
    }

    // Declared before Panel and so destroyed after it: the sandbox outlives the strip that reads
    // its files.
    TSandbox Sandbox;
    TGSImageSlidePanel Panel;
};

} // namespace

// The capital tells the two possible orders apart: B is 66, a is 97 and c is 99, so B comes first
// when ascending. Ignoring case would put it between a and c.
void TestGSImageSlide::SortsByCharacterCode_data()
{
    QTest::addColumn<bool>("DSC");
    QTest::addColumn<QStringList>("Expected");
    QTest::newRow("descending") << true << QStringList { "c.jpg", "a.jpg", "B.jpg" };
    QTest::newRow("ascending: capitals first") << false << QStringList { "B.jpg", "a.jpg", "c.jpg" };
}

void TestGSImageSlide::SortsByCharacterCode()
{
    QFETCH(bool, DSC);
    QFETCH(QStringList, Expected);
    TImageSlideFixture Fixture(200);
    // Items are added one by one without drawing, so the order seen comes from the Sort call below
    // alone.
    for (const char *Name : { "a.jpg", "B.jpg", "c.jpg" })
        QVERIFY(Fixture.Slide.AddGSImageSlideItem(Fixture.Picture(QString::fromLatin1(Name), 8, 6)));
    Fixture.Slide.Sort(DSC);
    QCOMPARE(Filenames(Fixture.Slide), Expected);
}

// The strip fixes one side and the other follows from the proportions; 0 in Control marks the free
// side. In a vertical strip 200 wide, 300 x 400 gives 200 * 400 / 300 = 266.67, rounded to 267.
void TestGSImageSlide::ThumbnailSizes_data()
{
    QTest::addColumn<TAusrichtung>("Ausrichtung");
    QTest::addColumn<QSize>("Source");
    QTest::addColumn<QSize>("Control");
    QTest::addColumn<QSize>("Expected");
    const auto Vertical = TAusrichtung::vertical;
    const auto Horizontal = TAusrichtung::horizonal;
    QTest::newRow("landscape in a vertical strip") << Vertical << QSize(400, 300) << QSize(200, 0) << QSize(200, 150);
    QTest::newRow("portrait rounds up") << Vertical << QSize(300, 400) << QSize(200, 0) << QSize(200, 267);
    // The two tie rows belong together: 200 * 301 / 400 = 150.5 goes down to 150 and 200 * 303 /
    // 400 = 151.5 goes up to 152, the even neighbour each time. Rounding halves up would fail the
    // first row, cutting off the fraction the second.
    QTest::newRow("150.5 ties to 150") << Vertical << QSize(400, 301) << QSize(200, 0) << QSize(200, 150);
    QTest::newRow("151.5 ties to 152") << Vertical << QSize(400, 303) << QSize(200, 0) << QSize(200, 152);
    QTest::newRow("upscaled small picture") << Vertical << QSize(40, 30) << QSize(200, 0) << QSize(200, 150);
    // Here the height is fixed and the width follows: 200 * 300 / 400 = 150. The ties below are
    // 100 * 101 / 200 = 50.5 and 100 * 103 / 200 = 51.5.
    QTest::newRow("portrait in a horizontal strip")
        << Horizontal << QSize(300, 400) << QSize(0, 200) << QSize(150, 200);
    QTest::newRow("horizontal 50.5 ties to 50") << Horizontal << QSize(101, 200) << QSize(0, 100) << QSize(50, 100);
    QTest::newRow("horizontal 51.5 ties to 52") << Horizontal << QSize(103, 200) << QSize(0, 100) << QSize(52, 100);
}

void TestGSImageSlide::ThumbnailSizes()
{
    QFETCH(TAusrichtung, Ausrichtung);
    QFETCH(QSize, Source);
    QFETCH(QSize, Control);
    QFETCH(QSize, Expected);
    TImageSlideFixture Fixture(Control.width(), Ausrichtung, Control.height());
    Fixture.Show({ Fixture.Picture(QStringLiteral("p.jpg"), Source.width(), Source.height()) });
    // With a single picture the item, the widget and the painted image must all have the same
    // size, so rounding differently in one of the three places shows up here.
    QCOMPARE(ItemRect(Fixture.Slide, 0), QRect(QPoint(0, 0), Expected));
    QCOMPARE(Fixture.Image.size(), Expected);
    QCOMPARE(Fixture.Image.Picture().size(), Expected);
}

void TestGSImageSlide::TurnedPhotoIsShownUpright_data()
{
    QTest::addColumn<int>("Orientation");
    // In EXIF, 1 is stored upright, 3 is turned by half and 6 and 8 by a quarter, which exchanges
    // width and height. The mirrored orientations have no row.
    for (int Orientation : { 1, 3, 6, 8 })
        QTest::addRow("orientation %d", Orientation) << Orientation;
}

// A portrait photo stored on its side with an EXIF orientation takes the
// place of a portrait and shows its quadrants where they belong.
void TestGSImageSlide::TurnedPhotoIsShownUpright()
{
    QFETCH(int, Orientation);
    TImageSlideFixture Fixture(200);
    // The portrait is turned the opposite way before it is stored, so applying the EXIF value
    // restores it. For 6 and 8 the file holds 400 x 300 pixels; ignoring the orientation would
    // give a place 150 high instead of 267.
    const QImage Stored = StoredForOrientation(Quadrants(QSize(300, 400)), Orientation);
    const QString Path = Fixture.Sandbox.WriteFile(
        QStringLiteral("turned.jpg"), WithSegmentsAfterStart(JpegBytes(Stored), ExifOrientationSegment(Orientation)));
    Fixture.Show({ Path });
    QCOMPARE(ItemRect(Fixture.Slide, 0), QRect(0, 0, 200, 267));
    const QImage &Picture = Fixture.Image.Picture();
    // The middles of the four quadrants of a 200 x 267 thumbnail, left to right and top to bottom.
    // They lie far from the quadrant borders, where scaling and JPEG blend the colours.
    const QPoint Centres[4] = { { 50, 67 }, { 150, 67 }, { 50, 200 }, { 150, 200 } };
    for (int I = 0; I < 4; ++I)
        QVERIFY2(Near(Picture.pixel(Centres[I]), QColor(QuadrantColours[I])), qPrintable(QString::number(I)));
}

void TestGSImageSlide::LaysOutThumbnailsWithoutGaps()
{
    TImageSlideFixture Fixture(200);
    // Heights at a width of 200 are 100 for c, 150 for b and 267 for a. Each top is the sum of the
    // heights before it, 0, 100 and 250, and the total is 517: separators take no room of their
    // own.
    Fixture.Show({ Fixture.Picture(QStringLiteral("b.jpg"), 400, 300),
        Fixture.Picture(QStringLiteral("a.jpg"), 300, 400), Fixture.Picture(QStringLiteral("c.jpg"), 400, 200) });
    QCOMPARE(Filenames(Fixture.Slide), (QStringList { "c.jpg", "b.jpg", "a.jpg" }));
    QCOMPARE(ItemRect(Fixture.Slide, 0), QRect(0, 0, 200, 100));
    QCOMPARE(ItemRect(Fixture.Slide, 1), QRect(0, 100, 200, 150));
    QCOMPARE(ItemRect(Fixture.Slide, 2), QRect(0, 250, 200, 267));
    QCOMPARE(Fixture.Image.size(), QSize(200, 517));
}

void TestGSImageSlide::PaintsThumbnailsNamesAndSeparators()
{
    TImageSlideFixture Fixture(200);
    Fixture.Show({ Fixture.Picture(QStringLiteral("b.jpg"), 400, 300, Qt::red),
        Fixture.Picture(QStringLiteral("a.jpg"), 300, 400, Qt::blue) });
    const QImage &Picture = Fixture.Image.Picture();
    const QFontMetrics Metrics(Fixture.Image.font());
    // The band behind a name is as wide as its text, so it is measured with the widget's own font
    // and the test does not depend on the fonts installed.
    const int Band = Metrics.horizontalAdvance(QStringLiteral("b.jpg"));
    // Two white rows cover the top of each thumbnail. The second one starts at 150, so its
    // separator lies on rows 150 and 151, across the full width from column 0 to 199.
    for (int X : { 0, 100, 199 })
        for (int Y : { 0, 1, 150, 151 })
            QVERIFY2(Picture.pixel(X, Y) == qRgb(255, 255, 255), qPrintable(QStringLiteral("%1,%2").arg(X).arg(Y)));
    // The rows next to the separators already show the pictures: 2 and 149 belong to the first,
    // 152 to the second. Column 150 is chosen to lie to the right of the name.
    QVERIFY(Near(Picture.pixel(150, 2), Qt::red));
    QVERIFY(Near(Picture.pixel(150, 149), Qt::red));
    QVERIFY(Near(Picture.pixel(150, 152), Qt::blue));
    QVERIFY(Near(Picture.pixel(Band + 2, 5), Qt::red));
    bool Black = false;
    bool Text = false;
    // Starts at row 2 because the white separator rows above would satisfy the search for text
    // even if no name were painted.
    for (int Y = 2; Y < Metrics.height(); ++Y)
        for (int X = 0; X < Band; ++X) {
            const QRgb Pixel = Picture.pixel(X, Y);
            // White text smoothed on black gives greys, with equal red, green and blue. A tinted
            // pixel would mean that the picture shines through the band.
            QVERIFY2(qRed(Pixel) == qGreen(Pixel) && qGreen(Pixel) == qBlue(Pixel), "the band is black and white");
            Black = Black || Pixel == qRgb(0, 0, 0);
            // Smoothed strokes may never reach full white, so a bright grey already counts as
            // text.
            Text = Text || qRed(Pixel) > 128;
        }
    QVERIFY(Black && Text);
}

// The thumbnails span y 0 to 150 and 150 to 417, with both borders excluded. At y = 150 neither
// one is hit, since 150 is not below the end of the first nor above the start of the second.
void TestGSImageSlide::HitTestIsStrictlyInside_data()
{
    QTest::addColumn<QPoint>("Point");
    QTest::addColumn<int>("Expected");
    QTest::newRow("inside the first") << QPoint(100, 75) << 0;
    QTest::newRow("on the boundary between the two") << QPoint(100, 150) << -1;
    QTest::newRow("just below the boundary") << QPoint(100, 151) << 1;
    QTest::newRow("just above the boundary") << QPoint(100, 149) << 0;
    QTest::newRow("top edge") << QPoint(100, 0) << -1;
    QTest::newRow("left edge") << QPoint(0, 75) << -1;
    QTest::newRow("right edge") << QPoint(200, 75) << -1;
    // The right border is x = 200, so 199, the last painted column, still hits, while column 0 on
    // the left does not.
    QTest::newRow("last column") << QPoint(199, 75) << 0;
    QTest::newRow("below the last") << QPoint(100, 417) << -1;
}

void TestGSImageSlide::HitTestIsStrictlyInside()
{
    QFETCH(QPoint, Point);
    QFETCH(int, Expected);
    TImageSlideFixture Fixture(200);
    Fixture.Show(
        { Fixture.Picture(QStringLiteral("b.jpg"), 400, 300), Fixture.Picture(QStringLiteral("a.jpg"), 300, 400) });
    QCOMPARE(Fixture.Slide.GetGSImageSlideItemIndex(Point.x(), Point.y()), Expected);
}

// An empty message marks an index that is in range. With two items 0 and 1 are valid, and the
// count itself is the first index too high.
void TestGSImageSlide::GetItemOutsideRange_data()
{
    QTest::addColumn<int>("Index");
    QTest::addColumn<QString>("Message");
    QTest::newRow("first") << 0 << QString();
    QTest::newRow("last") << 1 << QString();
    QTest::newRow("negative") << -1 << QStringLiteral("Item '-1' ausserhalb Range!");
    QTest::newRow("count") << 2 << QStringLiteral("Item '2' ausserhalb Range!");
}

void TestGSImageSlide::GetItemOutsideRange()
{
    QFETCH(int, Index);
    QFETCH(QString, Message);
    TImageSlideFixture Fixture(200);
    Fixture.Show({ Fixture.Picture(QStringLiteral("b.jpg"), 8, 6), Fixture.Picture(QStringLiteral("a.jpg"), 8, 6) });
    TScriptedDialogs Dialogs;
    const TGSImageSlideItem *Item = Fixture.Slide.GetItem(Index);
    // A null item and a message must come together: a bad index gives both, a good one neither.
    QCOMPARE(Item == nullptr, !Message.isEmpty());
    QCOMPARE(Dialogs.Texts(QStringLiteral("message")), Message.isEmpty() ? QStringList() : QStringList { Message });
}

void TestGSImageSlide::ShowSkipsMissingFiles()
{
    TImageSlideFixture Fixture(200);
    int Shown = 0;
    // Counts calls to make sure that the notification comes once for the whole group, not once per
    // file.
    Fixture.Slide.DoOnShowPicturesInImageSlide = [&Shown] { ++Shown; };
    const QString Present = Fixture.Picture(QStringLiteral("a.jpg"), 8, 6);
    // A missing file does not make the call fail: it still returns true, and the file gets no item
    // at all, unlike an unreadable one, which keeps an empty place.
    QVERIFY(ShowPicturesInImageSlide(
        &Fixture.Slide, { Fixture.Sandbox.Path(QStringLiteral("gone.jpg")), Present }, QStringLiteral("Title")));
    QCOMPARE(Fixture.Slide.ImgURLs(), QStringList { Present });
    QCOMPARE(Fixture.Slide.Title(), QStringLiteral("Title"));
    QCOMPARE(Shown, 1);
}

void TestGSImageSlide::ShowWithoutStrip()
{
    TScriptedDialogs Dialogs;
    // A null strip is a handled case: the call returns false and tells the user instead of
    // touching the pointer.
    QVERIFY(!ShowPicturesInImageSlide(nullptr, {}, QString()));
    QCOMPARE(Dialogs.Texts(QStringLiteral("message")),
        QStringList { "Bilder konnte nicht angezeigt werden. ImageSlide existiert nicht!" });
}

// One broken file must not hide the pictures after it, nor leave a place
// that a click could address.
void TestGSImageSlide::UnreadablePictureKeepsAnEmptyPlace()
{
    TImageSlideFixture Fixture(200);
    const QString Broken = Fixture.Sandbox.WriteFile(QStringLiteral("b.jpg"), "not a picture");
    TScriptedDialogs Dialogs;
    Fixture.Show({ Fixture.Picture(QStringLiteral("c.jpg"), 400, 300), Broken,
        Fixture.Picture(QStringLiteral("a.jpg"), 400, 300, Qt::blue) });
    QCOMPARE(Dialogs.Texts(QStringLiteral("error")).size(), 1);
    QVERIFY(Dialogs.Texts(QStringLiteral("error")).first().contains(Broken));
    // The broken b.jpg sits between c and a with no width or height, so the next thumbnail starts
    // at the same y = 150. The strict hit test can never be inside an empty rectangle, which is
    // why y = 200 below finds item 2.
    QCOMPARE(ItemRect(Fixture.Slide, 1), QRect(0, 150, 0, 0));
    QCOMPARE(ItemRect(Fixture.Slide, 2), QRect(0, 150, 200, 150));
    QCOMPARE(Fixture.Slide.GetGSImageSlideItemIndex(100, 200), 2);
    QVERIFY(Near(Fixture.Image.Picture().pixel(150, 250), Qt::blue));
}

// A refresh takes the thumbnail of a file whose size and time did not change
// from memory, even when its content did; a new time makes it read again.
void TestGSImageSlide::RefreshReusesThumbnailsOfUnchangedFiles()
{
    TImageSlideFixture Fixture(200);
    const QString Path = Fixture.Sandbox.Path(QStringLiteral("a.jpg"));
    // Padding both versions to 4096 bytes makes them equal in size, so the modification time is
    // the one thing left that could tell the files apart.
    WritePaddedJpeg(Path, Qt::red, 4096);
    const QDateTime Written = QFileInfo(Path).lastModified();
    Fixture.Show({ Path });
    QVERIFY(Near(Fixture.Image.Picture().pixel(100, 100), Qt::red));

    WritePaddedJpeg(Path, Qt::blue, 4096);
    QFile File(Path);
    // Opened with ReadWrite because WriteOnly would cut the file to zero length and so change its
    // size. Putting the old time back makes the blue file look unchanged.
    QVERIFY(File.open(QIODevice::ReadWrite) && File.setFileTime(Written, QFileDevice::FileModificationTime));
    File.close();
    // Red although the file is now blue: this shows that the thumbnail came from memory and the
    // file was not read again.
    Fixture.Slide.DrawItems();
    Fixture.Slide.WaitForThumbnails();
    QVERIFY(Near(Fixture.Image.Picture().pixel(100, 100), Qt::red));

    // The new time is a minute earlier, not later, so the strip has to compare for a difference;
    // looking for newer files alone would keep the red thumbnail.
    QVERIFY(
        File.open(QIODevice::ReadWrite) && File.setFileTime(Written.addSecs(-60), QFileDevice::FileModificationTime));
    File.close();
    Fixture.Slide.DrawItems();
    Fixture.Slide.WaitForThumbnails();
    QVERIFY(Near(Fixture.Image.Picture().pixel(100, 100), Qt::blue));
}

void TestGSImageSlide::ProgressShowsWhileThumbnailsCome()
{
    TShownPanel Shown;
    const QProgressBar *Progress = Shown.Panel.ProgressBar_Thumbnails();
    QVERIFY(Progress->isHidden());
    const QString Path = Shown.Sandbox.WriteJpeg(QStringLiteral("new.jpg"), 400, 300, Qt::green);
    // Nothing runs the event loop between this call and the checks below, so the thumbnail is
    // still pending however fast the decoding is.
    ShowPicturesInImageSlide(&Shown.Panel.GSImageSlide(), { Path }, QString());
    QVERIFY(!Progress->isHidden());
    QCOMPARE(Progress->maximum(), 1);
    QCOMPARE(Shown.Panel.Image_Smalls()->Picture().pixel(150, 100), PendingThumbnailColour);
    Shown.Panel.GSImageSlide().WaitForThumbnails();
    QVERIFY(Progress->isHidden());
    // The file is unchanged, so the refresh finds its thumbnail in memory and there is nothing to
    // show progress for.
    Shown.Panel.SpeedButton_RefreshClick();
    QVERIFY(Progress->isHidden());
}

void TestGSImageSlide::EmptyingWhileDecodingDropsStaleThumbnails()
{
    TImageSlideFixture Fixture(200);
    QStringList Many;
    for (int Index = 0; Index < 12; ++Index)
        Many.append(Fixture.Picture(QStringLiteral("p%1.jpg").arg(Index, 2, 10, QLatin1Char('0')), 800, 600));
    // Reset follows while up to twelve pictures are still being decoded. The round with one
    // picture repeats this with decoding from the first round possibly under way.
    ShowPicturesInImageSlide(&Fixture.Slide, Many, QString());
    Fixture.Slide.Reset();
    QCOMPARE(Fixture.Image.height(), 0);
    ShowPicturesInImageSlide(&Fixture.Slide, Many.mid(0, 1), QString());
    Fixture.Slide.Reset();
    Fixture.Show({ Fixture.Picture(QStringLiteral("blue.jpg"), 400, 300, Qt::blue) });
    // The order matters: waitForDone lets the remaining decoding finish, then processEvents
    // delivers results still queued for this thread. A stale one would change the size or the
    // colour checked below.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(Fixture.Image.size(), QSize(200, 150));
    QVERIFY(Near(Fixture.Image.Picture().pixel(100, 100), Qt::blue));
}

void TestGSImageSlide::DestroyingWhileDecoding()
{
    TSandbox Sandbox;
    QStringList Many;
    for (int Index = 0; Index < 12; ++Index)
        Many.append(Sandbox.WriteJpeg(QStringLiteral("p%1.jpg").arg(Index), 800, 600));
    {
        TGSImageSlidePanel Panel;
        // This panel is never shown, so no layout gives the strip a width; without one set by hand
        // there would be no thumbnail size to decode for.
        Panel.Image_Smalls()->SetPictureSize(QSize(200, 0));
        ShowPicturesInImageSlide(&Panel.GSImageSlide(), Many, QString());
    }
    // The panel is gone by now while its decoding may still run. The test has no comparison: a
    // result delivered to the destroyed strip would show as a crash here. The sandbox lives in the
    // outer scope so that the files outlast the workers.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

void TestGSImageSlide::KeptThumbnailsFollowTheVisiblePart_data()
{
    // Last is exclusive. From 3000 the kept part is 2700 to 3600, which divided by 150 gives
    // thumbnails 18 to 23. At the start nothing lies above, so 0 to 600 gives 0 to 3.
    QTest::addColumn<int>("From");
    QTest::addColumn<int>("First");
    QTest::addColumn<int>("Last");
    // 60 thumbnails of 200 x 150; 300 pixels are visible, and one visible
    // length on either side is kept too.
    QTest::newRow("start") << 0 << 0 << 4;
    QTest::newRow("middle") << 3000 << 18 << 24;
    // The kept part is 2775 to 3675, or 18.5 to 24.5 thumbnails. One that is partly inside counts
    // as a whole, which makes seven.
    QTest::newRow("ends inside thumbnails") << 3075 << 18 << 25;
    // The kept part begins at 8400, thumbnail 56, and is cut off at the end of the strip at 9000.
    QTest::newRow("end") << 8700 << 56 << 60;
}

// The whole group is laid out, but only the thumbnails near the visible part
// are kept: those of the first screen are dropped once it scrolls away, and
// the places of the others show the pending colour.
void TestGSImageSlide::KeptThumbnailsFollowTheVisiblePart()
{
    QFETCH(int, From);
    QFETCH(int, First);
    QFETCH(int, Last);
    TImageSlideFixture Fixture(200);
    // Set before the group is shown, so the strip starts with a screen of 300 pixels and not with
    // whatever it had before.
    Fixture.Slide.SetVisiblePart(0, 300);
    Fixture.Show(Fixture.LongGroup(60));
    Fixture.ScrollTo(From, 300);
    QCOMPARE(Fixture.Image.height(), 60 * 150);
    QCOMPARE(Fixture.Slide.KeptThumbnails(), Last - First);
    for (int Index = 0; Index < 60; ++Index) {
        const QRgb Centre = ShownAt(Fixture.Image, ItemRect(Fixture.Slide, Index).center());
        const bool Kept = First <= Index && Index < Last;
        // The pending colour is painted flat and can be compared exactly; a decoded JPEG needs the
        // tolerance of Near.
        QVERIFY2(Kept ? Near(Centre, StripColour(Index)) : Centre == PendingThumbnailColour,
            qPrintable(QString::number(Index)));
    }
}

// A dropped thumbnail keeps its name on the pending colour and comes back
// with the same pixels.
void TestGSImageSlide::ThumbnailScrolledBackIsShownAgain()
{
    TImageSlideFixture Fixture(200);
    Fixture.Slide.SetVisiblePart(0, 300);
    Fixture.Show(Fixture.LongGroup(60));
    const QRect Second = ItemRect(Fixture.Slide, 1);
    const QImage Before = Fixture.Image.Picture(Second);
    const QFontMetrics Metrics(Fixture.Image.font());
    // Relative to the thumbnail, starting below the two separator rows and as wide as the name.
    const QRect Band(0, 2, Metrics.horizontalAdvance(Fixture.Slide.GetItem(1)->Filename), Metrics.height() - 2);
    // Keeps 5700 to 6600, far from the second thumbnail at 150 to 300, so that one is dropped.
    Fixture.ScrollTo(6000, 300);
    const QImage Dropped = Fixture.Image.Picture(Second);
    QCOMPARE(Dropped.pixel(100, 75), PendingThumbnailColour);
    QCOMPARE(Dropped.copy(Band), Before.copy(Band));
    Fixture.ScrollTo(0, 300);
    // Compared exactly, since reading the same file again at the same size gives the same pixels.
    QCOMPARE(Fixture.Image.Picture(Second), Before);
}

// Thumbnails still being decoded when the view moved on are not kept.
void TestGSImageSlide::ScrollingAwayWhileDecodingKeepsOnlyTheNewPart()
{
    TImageSlideFixture Fixture(200);
    // With 3000 pixels visible and as many kept below, the first 40 thumbnails are wanted. Moving
    // to 8700 leaves 56 to 59, so none of the first ones is wanted any more.
    Fixture.Slide.SetVisiblePart(0, 3000);
    ShowPicturesInImageSlide(&Fixture.Slide, Fixture.LongGroup(60), QString());
    Fixture.ScrollTo(8700, 300);
    // Gives late results for the first screens the chance to arrive; the count of exactly 4 then
    // shows that they were not kept.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(Fixture.Slide.KeptThumbnails(), 4);
    for (int Index = 56; Index < 60; ++Index)
        QVERIFY(Near(ShownAt(Fixture.Image, ItemRect(Fixture.Slide, Index).center()), StripColour(Index)));
}

// Thumbnails asked for before a sort arrive after it; each must stay with
// its own file, which the next DrawItems then shows from memory.
void TestGSImageSlide::SortingWhileDecodingKeepsEachThumbnailWithItsFile()
{
    TImageSlideFixture Fixture(200);
    ShowPicturesInImageSlide(&Fixture.Slide,
        { Fixture.Picture(QStringLiteral("a.jpg"), 400, 300, Qt::red),
            Fixture.Picture(QStringLiteral("b.jpg"), 400, 300, Qt::blue) },
        QString());
    // The thumbnails were requested in the order b, a and the items now stand as a, b. A result
    // stored by its old index would give a.jpg the blue picture. Both have the same size, so the
    // colour alone reveals a mix-up.
    Fixture.Slide.Sort(false);
    Fixture.Slide.WaitForThumbnails();
    Fixture.Slide.DrawItems();
    Fixture.Slide.WaitForThumbnails();
    QCOMPARE(Filenames(Fixture.Slide), (QStringList { "a.jpg", "b.jpg" }));
    QVERIFY(Near(ShownAt(Fixture.Image, QPoint(100, 75)), Qt::red));
    QVERIFY(Near(ShownAt(Fixture.Image, QPoint(100, 225)), Qt::blue));
}

// The panel tells the strip what its scroll box shows: scrolled far down a
// long group, it keeps a few screens of thumbnails, shows the one under the
// pointer, and a click opens that photo.
void TestGSImageSlide::LongGroupInThePanelOpensTheClickedPhoto()
{
    // Serves here as a source of pictures; the strip under test is the one in the panel.
    TImageSlideFixture Pictures(200);
    const QStringList Paths = Pictures.LongGroup(200);
    TGSImageSlidePanel Panel;
    Panel.resize(220, 500);
    Panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Panel));
    TGSImageSlide &Slide = Panel.GSImageSlide();
    ShowPicturesInImageSlide(&Slide, Paths, QStringLiteral("Group"));
    Slide.WaitForThumbnails();
    auto *Box = Panel.findChild<QScrollArea *>(QStringLiteral("ScrollBox_Smalls"));
    const int Thumbnail = ItemRect(Slide, 0).height();
    // The visible length and one more on either side make three viewport heights; the 2 allows for
    // thumbnails cut at both ends. A viewport of 450 and thumbnails of 150 would give 9 + 2 = 11.
    const int Bound = 3 * Box->viewport()->height() / Thumbnail + 2;
    QVERIFY(Slide.KeptThumbnails() > 0 && Slide.KeptThumbnails() <= Bound);

    // The extra 10 pixels put the top of the view inside thumbnail 100, so it is partly scrolled
    // out but must still be shown and clickable.
    Box->verticalScrollBar()->setValue(100 * Thumbnail + 10);
    Slide.WaitForThumbnails();
    QVERIFY(Slide.KeptThumbnails() <= Bound);
    QCOMPARE(ShownAt(*Panel.Image_Smalls(), ItemRect(Slide, 0).center()), PendingThumbnailColour);
    // Counted from the top of the whole strip, not of the viewport, as the click goes to the tall
    // image widget.
    const QPoint OnHundredth(50, 100 * Thumbnail + Thumbnail / 2);
    QVERIFY(Near(ShownAt(*Panel.Image_Smalls(), OnHundredth), StripColour(100)));
    QStringList Files;
    int Index = -1;
    Panel.DoOpenPictureViewer = [&](const QStringList &AFiles, int AIndex) {
        Files = AFiles;
        Index = AIndex;
    };
    QTest::mouseClick(Panel.Image_Smalls(), Qt::LeftButton, {}, OnHundredth);
    // The viewer gets the complete list and the index within it, although just a few thumbnails
    // are in memory.
    QCOMPARE(Index, 100);
    QCOMPARE(Files, Paths);
}

// 20000 photos listed with their group; before the strip reads them one is
// deleted and one replaced by a picture claiming 100000 x 100000 pixels.
// The strip leaves out the first, names the second and shows the rest,
// keeping only the thumbnails near what is on screen.
void TestGSImageSlide::GroupOf20000ChangedAfterListingIsShownInBoundedMemory()
{
    const int Count = 20000;
    TSandbox Sandbox;
    const QString Folder = Sandbox.MakeDir(QStringLiteral("10-20@Many"));
    QImage Photo(40, 30, QImage::Format_RGB32);
    Photo.fill(Qt::red);
    // Encoded once, and the same bytes are written 20000 times, which keeps the preparation short.
    const QByteArray Jpeg = JpegBytes(Photo);
    for (int Index = 0; Index < Count; ++Index)
        Sandbox.WriteFile(QStringLiteral("10-20@Many/p%1.jpg").arg(Index, 5, 10, QLatin1Char('0')), Jpeg);
    // Lists the folder before the changes below, so the group still names the deleted file and
    // still expects a photo in the replaced one.
    const TPictureGroup Group(Folder);
    QCOMPARE(Group.PicList().size(), Count);
    QVERIFY(QFile::remove(Group.PicList().at(1)));
    // Only a header that claims the size, without pixels. Decoded at 4 bytes per pixel it would
    // need 40 GB, so it has to be refused on the claimed size alone.
    const QString Huge = Sandbox.WriteFile(QStringLiteral("10-20@Many/p00002.jpg"), PngHeaderOnly(100000, 100000));
    TScriptedDialogs Dialogs;
    TGSImageSlidePanel Panel;
    Panel.resize(220, 500);
    Panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Panel));
    TGSImageSlide &Slide = Panel.GSImageSlide();
    auto *Box = Panel.findChild<QScrollArea *>(QStringLiteral("ScrollBox_Smalls"));
    // Measures filling the strip and jumping to its end; writing the files and creating the panel
    // stay outside.
    const long Growth = PeakMemoryGrowthInProcess([&] {
        Panel.WatchPictureGroup(Group);
        Slide.WaitForThumbnails();
        Box->verticalScrollBar()->setValue(Box->verticalScrollBar()->maximum());
        Slide.WaitForThumbnails();
    });
    // The growth is in kB, so the limit is 256 MB. Keeping all thumbnails would go far beyond it:
    // 200 x 150 pixels at 4 bytes are 120 kB each, about 2.4 GB for 20000.
    QVERIFY2(Growth >= 0 && Growth < 256 * 1024, qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(Growth)));
    // Only the deleted file is missing from the count. The oversized one keeps its item and causes
    // the single error, while the deleted one causes none.
    QCOMPARE(Slide.Count(), Count - 1);
    const QStringList Errors = Dialogs.Texts(QStringLiteral("error"));
    QCOMPARE(Errors.size(), 1);
    QVERIFY2(Errors.first().contains(Huge) && Errors.first().contains(QStringLiteral("100000 × 100000")),
        qPrintable(Errors.first()));
    const int Thumbnail = ItemRect(Slide, 0).height();
    QVERIFY(Slide.KeptThumbnails() > 0 && Slide.KeptThumbnails() <= 3 * Box->viewport()->height() / Thumbnail + 2);
    // One item fewer than Count makes Count - 2 = 19998 the last index, which is on screen after
    // the jump to the end.
    QVERIFY(Near(ShownAt(*Panel.Image_Smalls(), ItemRect(Slide, Count - 2).center()), Qt::red));
}

// Opened is -1 where no viewer may open. Y = 0 stands for the boundary between the thumbnails,
// whose place depends on the panel's width. A right click on a thumbnail opens nothing and says
// nothing, but off the thumbnails both buttons give the message.
void TestGSImageSlide::ClickOnTheStrip_data()
{
    QTest::addColumn<Qt::MouseButton>("Button");
    QTest::addColumn<int>("Y");
    QTest::addColumn<int>("Opened");
    QTest::addColumn<bool>("NotFound");
    QTest::newRow("left on the second") << Qt::LeftButton << 200 << 1 << false;
    QTest::newRow("left on the first") << Qt::LeftButton << 20 << 0 << false;
    QTest::newRow("right on a thumbnail") << Qt::RightButton << 200 << -1 << false;
    QTest::newRow("left on the boundary") << Qt::LeftButton << 0 << -1 << true;
    QTest::newRow("right on the boundary") << Qt::RightButton << 0 << -1 << true;
}

void TestGSImageSlide::ClickOnTheStrip()
{
    QFETCH(Qt::MouseButton, Button);
    QFETCH(int, Y);
    QFETCH(int, Opened);
    QFETCH(bool, NotFound);
    TShownPanel Shown;
    QStringList Files;
    int Index = -1;
    Shown.Panel.DoOpenPictureViewer = [&](const QStringList &AFiles, int AIndex) {
        Files = AFiles;
        Index = AIndex;
    };
    // Taken from the second item because the height of the first follows from the width the layout
    // gave the strip.
    const int Boundary = Shown.Panel.GSImageSlide().GetItem(1)->PosTop;
    TScriptedDialogs Dialogs;
    QTest::mouseClick(Shown.Panel.Image_Smalls(), Button, {}, QPoint(50, Y == 0 ? Boundary : Y));
    QCOMPARE(Index, Opened);
    if (Opened >= 0)
        QCOMPARE(Files, Shown.Panel.GSImageSlide().ImgURLs());
    QCOMPARE(
        Dialogs.Texts(QStringLiteral("message")), NotFound ? QStringList { "Bild nicht gefunden!" } : QStringList());
}

// A double click arrives as a press, a release, a double click and a
// release; only the press opens a viewer.
void TestGSImageSlide::DoubleClickOpensOneViewer()
{
    TShownPanel Shown;
    int Opened = 0;
    Shown.Panel.DoOpenPictureViewer = [&Opened](const QStringList &, int) { ++Opened; };
    const QPoint OnSecond(50, 200);
    QTest::mouseClick(Shown.Panel.Image_Smalls(), Qt::LeftButton, {}, OnSecond);
    QTest::mouseDClick(Shown.Panel.Image_Smalls(), Qt::LeftButton, {}, OnSecond);
    QTest::mouseRelease(Shown.Panel.Image_Smalls(), Qt::LeftButton, {}, OnSecond);
    QCOMPARE(Opened, 1);
    // A further click opens a viewer again, so the double click must not leave the strip ignoring
    // presses.
    QTest::mouseClick(Shown.Panel.Image_Smalls(), Qt::LeftButton, {}, OnSecond);
    QCOMPARE(Opened, 2);
}

void TestGSImageSlide::FillingShowsButtonsAndResetHidesThem()
{
    TShownPanel Shown;
    // isVisible is true only when the parents are visible too, which is why this needs a panel on
    // screen.
    QVERIFY(Shown.Panel.SpeedButton_OpenFolderPG()->isVisible());
    QVERIFY(Shown.Panel.SpeedButton_Refresh()->isVisible());
    QCOMPARE(Shown.Panel.Panel_PicGroupTop()->toolTip(), QStringLiteral("Group"));
    Shown.Panel.Reset();
    QVERIFY(!Shown.Panel.SpeedButton_OpenFolderPG()->isVisible());
    QVERIFY(!Shown.Panel.SpeedButton_Refresh()->isVisible());
    QCOMPARE(Shown.Panel.GSImageSlide().Count(), 0);
    QCOMPARE(Shown.Panel.Image_Smalls()->height(), 0);
}

void TestGSImageSlide::NewWidthDrawsAgain()
{
    TShownPanel Shown;
    TGSImageSlideImage *Image = Shown.Panel.Image_Smalls();
    // Read from the widget, since margins and a scroll bar take part of the panel's width. All of
    // the 100 pixels added below must reach the image.
    const int Before = Image->width();
    QCOMPARE(ItemRect(Shown.Panel.GSImageSlide(), 0).width(), Before);
    Shown.Panel.resize(Shown.Panel.width() + 100, Shown.Panel.height());
    QCOMPARE(Image->width(), Before + 100);
    Shown.Panel.GSImageSlide().WaitForThumbnails();
    const QRect First = ItemRect(Shown.Panel.GSImageSlide(), 0);
    // 0.75 is 300 / 400 of the red picture, rounded like any other thumbnail height: a strip
    // growing from 200 to 300 would give 225.
    QCOMPARE(First.size(), QSize(Before + 100, RoundTiesToEven((Before + 100) * 0.75)));
    // The last pixel of the enlarged thumbnail; it would not be red if the picture had kept its
    // old size in the new place.
    QVERIFY(Near(Image->Picture().pixel(First.right(), First.bottom()), Qt::red));
}

void TestGSImageSlide::WatchingAVanishedGroupKeepsTheFolder()
{
    TShownPanel Shown;
    const QString Kept = Shown.Sandbox.MakeDir(QStringLiteral("10-20@Kept"));
    Shown.Sandbox.WriteJpeg(QStringLiteral("10-20@Kept/k.jpg"), 40, 30);
    const QString Gone = Shown.Sandbox.MakeDir(QStringLiteral("30-40@Gone"));
    Shown.Sandbox.WriteJpeg(QStringLiteral("30-40@Gone/g.jpg"), 40, 30);
    // Both groups read their folders before one is removed, so GoneGroup still lists a picture
    // that no longer exists.
    const TPictureGroup KeptGroup(Kept);
    const TPictureGroup GoneGroup(Gone);
    QVERIFY(QDir(Gone).removeRecursively());
    Shown.Panel.WatchPictureGroup(KeptGroup);
    QCOMPARE(Shown.Panel.GSImageSlide().Count(), 1);
    Shown.Panel.WatchPictureGroup(GoneGroup);
    QCOMPARE(Shown.Panel.GSImageSlide().Count(), 0);
    // The title already names the vanished group, while the button below still opens the folder of
    // the last group that was there.
    QCOMPARE(Shown.Panel.GSImageSlide().Title(), Gone);

    // Has to exist before the click, so that the request is recorded here.
    const TDesktopOpener Desktop;
    Shown.Panel.SpeedButton_OpenFolderPG()->click();
    QCOMPARE(Desktop.Opened, QList<QUrl> { QUrl::fromLocalFile(Kept) });
}

void TestGSImageSlide::OpenPictureFolderSaysWhenTheDesktopCannot()
{
    TShownPanel Shown;
    const QString Folder = Shown.Sandbox.MakeDir(QStringLiteral("10-20@Kept"));
    Shown.Sandbox.WriteJpeg(QStringLiteral("10-20@Kept/k.jpg"), 40, 30);
    const TPictureGroup Group(Folder);
    Shown.Panel.WatchPictureGroup(Group);
    const TScriptedDialogs Dialogs;
    // With true the request to open the folder fails, which leads to the message. Both helpers
    // must stand before the click to take part in it.
    const TDesktopOpener Desktop(true);
    Shown.Panel.SpeedButton_OpenFolderPG()->click();
    QCOMPARE(Dialogs.Texts("message"),
        QStringList { "'" + QDir::toNativeSeparators(Folder)
            + "' could not be opened: the desktop offers no program to open it." });
}

// Supplies main with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestGSImageSlide)
#include "tst_gsimageslide.moc"
