/*
 * Checks the picture viewer from its sizing functions up to real windows driven by mouse, wheel
 * and key events. Most tests write JPEGs through TPhotoshotFixture, open a viewer on the list and
 * compare its widgets with the known picture sizes; the widths differ within a list, so a width
 * tells which entry is shown. The fixture is created before the viewer because its scripted
 * dialogs must be in place when the constructor reports a problem. Tests that measure or click
 * visible windows wait for exposure first.
 */
#include "photoshotfixture.h"

#include "common/picturefiles.h"
#include "model/bitmap32.h"
#include "viewer/form_photoshot.h"
#include "viewer/form_photoshot_image.h"
#include "viewer/form_photoshot_sizing.h"
#include "viewer/statuspathlabel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

// The picture viewer: sizing, stepping through a list, messages, clipboard,
// keys, display options and closing.
class TestForm_Photoshot : public QObject
{
    Q_OBJECT

private slots:
    void PictureArea_data();
    void PictureArea();
    void Maxima_data();
    void Maxima();
    void WindowFitsThePicture_data();
    void WindowFitsThePicture();
    void NavigationState_data();
    void NavigationState();
    void ButtonsStepThroughTheList();
    void KeysStepThroughTheList_data();
    void KeysStepThroughTheList();
    void WheelStepsThroughTheList_data();
    void WheelStepsThroughTheList();
    void UnshowableEntryIsNamedInTheWindow_data();
    void UnshowableEntryIsNamedInTheWindow();
    void NoValidPictures_data();
    void NoValidPictures();
    void BitmapViewer();
    void CaptionAndTitle();
    void ClipboardCommands();
    void EditImageUsesTheHook();
    void Closing_data();
    void Closing();
    void ShowModalReturnsWhenClosed();
    void OriginalSizeScrollsAndDrags();
    void OptionsButtonFoldsTheButtons();
    void ProportionalKeepsTheAspectRatio_data();
    void ProportionalKeepsTheAspectRatio();
};

namespace {

QPoint ScrollPosition(const TForm_Photoshot &Viewer)
{
    return { Viewer.ScrollBox_MainImage->horizontalScrollBar()->value(),
        Viewer.ScrollBox_MainImage->verticalScrollBar()->value() };
}

} // namespace

void TestForm_Photoshot::PictureArea_data()
{
    QTest::addColumn<QSize>("Picture");
    QTest::addColumn<QPoint>("Max");
    QTest::addColumn<QSize>("Area");
    // The height is the tighter limit: 600 / 2000 scales the width of 1000 to 300.
    QTest::newRow("portrait limited by the height") << QSize(1000, 2000) << QPoint(800, 600) << QSize(300, 600);
    QTest::newRow("landscape limited by the width") << QSize(2000, 1000) << QPoint(800, 600) << QSize(800, 400);
    // Pictures are only ever scaled down, never up to the maxima.
    QTest::newRow("smaller than both keeps its size") << QSize(640, 480) << QPoint(800, 600) << QSize(640, 480);
    QTest::newRow("square counts as landscape") << QSize(900, 900) << QPoint(500, 800) << QSize(500, 500);
    // Exact halves go to the even neighbour: 101 x 100 / 200 = 50.5 becomes 50, while 51.5 in the
    // next row becomes 52. Rounding halves up would give 51 here.
    QTest::newRow("landscape tie rounds to even (50.5)") << QSize(200, 101) << QPoint(100, 600) << QSize(100, 50);
    QTest::newRow("landscape tie rounds to even (51.5)") << QSize(200, 103) << QPoint(100, 600) << QSize(100, 52);
    QTest::newRow("portrait tie rounds to even") << QSize(101, 200) << QPoint(600, 100) << QSize(50, 100);
    // Fitting the width alone would give 1536 x 1152, which is higher than 840. The height then
    // decides: 4000 x 840 / 3000 = 1120.
    QTest::newRow("landscape too high for the maximum") << QSize(4000, 3000) << QPoint(1536, 840) << QSize(1120, 840);
    // The mirrored case: a height of 800 would need a width of 667, so the width of 400 decides
    // and the height becomes 1200 x 400 / 1000 = 480.
    QTest::newRow("portrait too wide for the maximum") << QSize(1000, 1200) << QPoint(400, 800) << QSize(400, 480);
    // A picture without extent must come back unchanged instead of leading to a division by zero.
    QTest::newRow("empty picture") << QSize(0, 0) << QPoint(800, 600) << QSize(0, 0);
}

void TestForm_Photoshot::PictureArea()
{
    QFETCH(QSize, Picture);
    QFETCH(QPoint, Max);
    QFETCH(QSize, Area);
    QCOMPARE(PhotoshotPictureArea(Picture, Max), Area);
}

void TestForm_Photoshot::Maxima_data()
{
    QTest::addColumn<int>("MaxWidth");
    QTest::addColumn<int>("MaxHeight");
    QTest::addColumn<QPoint>("Maxima");
    // Half of 1921 x 1083 is 960.5 x 541.5. Both are cut off, not rounded to even, which would
    // give 542.
    QTest::newRow("-1 means half the screen") << -1 << -1 << QPoint(960, 541);
    // Each maximum is judged by itself: a width below 100 is replaced by half the screen while the
    // height of 640 stays.
    QTest::newRow("99 is still too small") << 99 << 640 << QPoint(960, 640);
    QTest::newRow("100 is taken as given") << 100 << 100 << QPoint(100, 100);
}

void TestForm_Photoshot::Maxima()
{
    QFETCH(int, MaxWidth);
    QFETCH(int, MaxHeight);
    QFETCH(QPoint, Maxima);
    // A fixed, odd screen size makes the halves predictable on any machine.
    QCOMPARE(PhotoshotMaxima(MaxWidth, MaxHeight, QSize(1921, 1083)), Maxima);

    TPhotoshotFixture Fixture;
    const QSize Screen = QGuiApplication::primaryScreen()->size();
    TForm_Photoshot Viewer(nullptr, Pictures(Fixture, { QSize(200, 150) }), 0, MaxWidth, MaxHeight);
    // The viewer takes the real primary screen, whose size varies, so the expected value is
    // calculated with the function just checked.
    QCOMPARE(Viewer.MaxWidthHeight(), PhotoshotMaxima(MaxWidth, MaxHeight, Screen));
}

// The window is as wide as the picture area; the picture box gets the area's
// height plus the 20 pixels the fixed parts allow.
void TestForm_Photoshot::WindowFitsThePicture_data()
{
    QTest::addColumn<QSize>("Picture");
    QTest::addColumn<QSize>("Area");
    QTest::newRow("landscape") << QSize(2000, 1000) << QSize(700, 350);
    // The height of 500 decides: 1000 x 500 / 1200 = 416.7, rounded to 417.
    QTest::newRow("portrait") << QSize(1000, 1200) << QSize(417, 500);
    QTest::newRow("small") << QSize(640, 480) << QSize(640, 480);
    // About 153 MiB when decoded at four bytes a pixel, so the picture shows only if the reader's
    // allocation limit is raised. The height is 5184 x 700 / 7744 = 468.6, rounded to 469.
    QTest::newRow("40 megapixels, over the reader's default limit") << QSize(7744, 5184) << QSize(700, 469);
}

void TestForm_Photoshot::WindowFitsThePicture()
{
    QFETCH(QSize, Picture);
    QFETCH(QSize, Area);
    TPhotoshotFixture Fixture;
    TForm_Photoshot Viewer(nullptr, Pictures(Fixture, { Picture }), 0, 700, 500);
    ShowExposed(Viewer);
    QCOMPARE(Viewer.width(), Area.width());
    QCOMPARE(Viewer.ScrollBox_MainImage->size(), Area + QSize(0, 20));
    // The status panel gives the picture's own size, not the scaled one.
    QCOMPARE(Viewer.StatusPanel0->text(), QStringLiteral("[%1/%2]").arg(Picture.width()).arg(Picture.height()));
}

void TestForm_Photoshot::NavigationState_data()
{
    QTest::addColumn<int>("Count");
    QTest::addColumn<int>("Start");
    QTest::addColumn<bool>("LeftEnabled");
    QTest::addColumn<bool>("RightEnabled");
    QTest::addColumn<QString>("Position");
    QTest::newRow("one picture") << 1 << 0 << false << false << "1/1";
    QTest::newRow("first of three") << 3 << 0 << false << true << "1/3";
    QTest::newRow("middle") << 3 << 1 << true << true << "2/3";
    QTest::newRow("last") << 3 << 2 << true << false << "3/3";
    // A start index outside the list is moved to the nearest end: -1 becomes 0, and 7 in a list of
    // three becomes 2.
    QTest::newRow("negative start shows the first") << 3 << -1 << false << true << "1/3";
    QTest::newRow("start beyond the list shows the last") << 3 << 7 << true << false << "3/3";
}

void TestForm_Photoshot::NavigationState()
{
    QFETCH(int, Count);
    QFETCH(int, Start);
    QFETCH(bool, LeftEnabled);
    QFETCH(bool, RightEnabled);
    QFETCH(QString, Position);
    TPhotoshotFixture Fixture;
    const QStringList Files = Numbered(Fixture, Count);
    TForm_Photoshot Viewer(nullptr, Files, Start, 900, 700);
    QVERIFY(Viewer.HasPicture());
    // The window is not shown in this test, so isVisible() would be false throughout; isHidden()
    // reports the panel's own state. The panel is there even for a single picture, with both
    // buttons disabled.
    QVERIFY(!Viewer.Panel_Top_ImageSelection->isHidden());
    QCOMPARE(Viewer.Button_Left->isEnabled(), LeftEnabled);
    QCOMPARE(Viewer.Button_Right->isEnabled(), RightEnabled);
    QCOMPARE(Viewer.Label_Position->text(), Position);
    const QString Shown = Files.at(Viewer.ListIndex());
    QCOMPARE(Viewer.PicturePath(), Shown);
    QCOMPARE(Viewer.Edit_Title->text(), QFileInfo(Shown).fileName());
    QVERIFY(!Viewer.Edit_Title->isHidden());
    QCOMPARE(Viewer.Picture().width(), 500 + 100 * Viewer.ListIndex());
    QVERIFY(Fixture.Dialogs.Shown.isEmpty());
}

void TestForm_Photoshot::ButtonsStepThroughTheList()
{
    TPhotoshotFixture Fixture;
    const QStringList Files = Numbered(Fixture, 3);
    TForm_Photoshot Viewer(nullptr, Files, 0, 900, 700);
    ShowExposed(Viewer);
    QTest::mouseClick(Viewer.Button_Right, Qt::LeftButton);
    QTest::mouseClick(Viewer.Button_Right, Qt::LeftButton);
    QCOMPARE(Viewer.Label_Position->text(), QStringLiteral("3/3"));
    QCOMPARE(Viewer.PicturePath(), Files[2]);
    QCOMPARE(Viewer.Edit_Title->text(), QStringLiteral("p2.jpg"));
    QCOMPARE(Viewer.StatusPanel0->text(), QStringLiteral("[700/400]"));
    // All pictures lie within the maxima of 900 x 700 and are shown unscaled, so the window's
    // width follows the picture's at each step.
    QCOMPARE(Viewer.width(), 700);
    QVERIFY(!Viewer.Button_Right->isEnabled());
    QTest::mouseClick(Viewer.Button_Left, Qt::LeftButton);
    QCOMPARE(Viewer.Label_Position->text(), QStringLiteral("2/3"));
    QCOMPARE(Viewer.Picture().width(), 600);
    QCOMPARE(Viewer.width(), 600);
    QVERIFY(Viewer.Button_Left->isEnabled() && Viewer.Button_Right->isEnabled());
}

// The key goes to the focused "Close" button: the viewer sees it first.
void TestForm_Photoshot::KeysStepThroughTheList_data()
{
    QTest::addColumn<int>("Start");
    QTest::addColumn<int>("Key");
    QTest::addColumn<int>("Index");
    QTest::newRow("Right steps forward") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("Left steps back") << 1 << int(Qt::Key_Left) << 0;
    // Stepping does not wrap around at either end of the list.
    QTest::newRow("Left on the first stays") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("Right on the last stays") << 3 << int(Qt::Key_Right) << 3;
    QTest::newRow("Home jumps to the first") << 2 << int(Qt::Key_Home) << 0;
    QTest::newRow("End jumps to the last") << 1 << int(Qt::Key_End) << 3;
    QTest::newRow("Page Down steps forward") << 1 << int(Qt::Key_PageDown) << 2;
    QTest::newRow("Page Up steps back") << 1 << int(Qt::Key_PageUp) << 0;
    QTest::newRow("Page Up on the first stays") << 0 << int(Qt::Key_PageUp) << 0;
    // Space would normally press the focused button and close the window. The viewer has to take
    // the key before the button does, which the visibility check at the end of the test confirms.
    QTest::newRow("Space steps forward, the button is not pressed") << 1 << int(Qt::Key_Space) << 2;
    QTest::newRow("Space on the last stays") << 3 << int(Qt::Key_Space) << 3;
}

void TestForm_Photoshot::KeysStepThroughTheList()
{
    QFETCH(int, Start);
    QFETCH(int, Key);
    QFETCH(int, Index);
    TPhotoshotFixture Fixture;
    const QStringList Files = Numbered(Fixture, 4);
    TForm_Photoshot Viewer(nullptr, Files, Start, 1000, 700);
    ShowExposed(Viewer);
    // The Close button gets the focus because it is the widget that would react to Space itself.
    Viewer.Button_Close->setFocus();
    QTest::keyClick(Viewer.Button_Close, Qt::Key(Key));
    QCOMPARE(Viewer.ListIndex(), Index);
    QCOMPARE(Viewer.Label_Position->text(), QStringLiteral("%1/4").arg(Index + 1));
    QCOMPARE(Viewer.PicturePath(), Files[Index]);
    QVERIFY(Viewer.isVisible());
}

// Angles in eighths of a degree: 120 is one notch, positive turns the wheel
// away from the user.
void TestForm_Photoshot::WheelStepsThroughTheList_data()
{
    QTest::addColumn<int>("Start");
    QTest::addColumn<QList<int>>("Turns");
    QTest::addColumn<bool>("OriginalSize");
    QTest::addColumn<int>("Index");
    QTest::newRow("a notch towards the user steps on") << 1 << QList<int> { -120 } << false << 2;
    QTest::newRow("a notch away steps back") << 1 << QList<int> { 120 } << false << 0;
    // One event may carry several notches: -360 is three of them and leads from index 0 to 3.
    QTest::newRow("each notch is one step") << 0 << QList<int> { -360 } << false << 3;
    // Angles smaller than a notch are kept between events: -60 and -60 make -120, one step.
    QTest::newRow("half notches add up") << 1 << QList<int> { -60, -60 } << false << 2;
    QTest::newRow("half a notch does nothing yet") << 1 << QList<int> { -60 } << false << 1;
    QTest::newRow("beyond the last stays") << 3 << QList<int> { -120 } << false << 3;
    // At original size the wheel is left to the scroll area and the index stays.
    QTest::newRow("original size: the wheel scrolls") << 1 << QList<int> { -120 } << true << 1;
}

void TestForm_Photoshot::WheelStepsThroughTheList()
{
    QFETCH(int, Start);
    QFETCH(QList<int>, Turns);
    QFETCH(bool, OriginalSize);
    QFETCH(int, Index);
    TPhotoshotFixture Fixture;
    const QStringList Files = Numbered(Fixture, 4);
    TForm_Photoshot Viewer(nullptr, Files, Start, 700, 500);
    ShowExposed(Viewer);
    Viewer.CheckBox_OriginalSize->setChecked(OriginalSize);
    const QPoint At = Viewer.Image_Main->rect().center();
    for (int Turn : Turns) {
        // The pixel delta is empty and there is no scroll phase, as with an ordinary mouse wheel;
        // only the vertical angle carries the turn.
        QWheelEvent Wheel(At, Viewer.Image_Main->mapToGlobal(At), QPoint(), QPoint(0, Turn), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Viewer.Image_Main, &Wheel);
    }
    QCOMPARE(Viewer.ListIndex(), Index);
    QCOMPARE(Viewer.PicturePath(), Files[Index]);
}

// An entry that cannot be shown (missing, another extension, not decodable,
// deleted after the viewer opened) is named in the window with the reason;
// the window keeps its size, no picture of another file is left to copy or
// edit, and the user steps on to the next good entry. Nothing is decoded
// before it is shown, and stepping shows no message box.
void TestForm_Photoshot::UnshowableEntryIsNamedInTheWindow_data()
{
    QTest::addColumn<QString>("Kind");
    QTest::newRow("missing file") << "missing";
    // The content is a good JPEG; the extension alone makes the entry unshowable.
    QTest::newRow("extension .jpeg") << "jpeg";
    QTest::newRow("broken JPEG") << "broken";
    QTest::newRow("empty file (0 bytes)") << "empty";
    QTest::newRow("deleted after opening") << "deleted";
    // The file has a header but no pixels. Decoding the claimed size at four bytes a pixel would
    // take 40 GB, so it has to be refused and not attempted.
    QTest::newRow("claims 100000 x 100000 pixels") << "huge";
}

void TestForm_Photoshot::UnshowableEntryIsNamedInTheWindow()
{
    QFETCH(QString, Kind);
    TPhotoshotFixture Fixture;
    const QString First = Fixture.Jpeg(QStringLiteral("first.jpg"), 800, 400);
    // This is the "missing" case; the other kinds replace the path below.
    QString Bad = Fixture.Missing(QStringLiteral("gone.jpg"));
    if (Kind == QLatin1String("jpeg"))
        Bad = Fixture.Jpeg(QStringLiteral("other.jpeg"), 500, 400);
    else if (Kind == QLatin1String("broken"))
        Bad = Fixture.BrokenJpeg(QStringLiteral("broken.jpg"));
    else if (Kind == QLatin1String("empty"))
        Bad = Fixture.Sandbox.WriteFile(QStringLiteral("empty.jpg"));
    else if (Kind == QLatin1String("deleted"))
        Bad = Fixture.Jpeg(QStringLiteral("deleted.jpg"), 600, 400);
    else if (Kind == QLatin1String("huge"))
        Bad = Fixture.Sandbox.WriteFile(QStringLiteral("huge.jpg"), PngHeaderOnly(100000, 100000));
    // The extension in capitals is accepted like the one in small letters.
    const QString Last = Fixture.Jpeg(QStringLiteral("LAST.JPG"), 700, 400);
    TForm_Photoshot Viewer(nullptr, { First, Bad, Last }, 0, 900, 700);
    ShowExposed(Viewer);
    // The file goes away after the viewer has opened on First, so the failure can only be noticed
    // when the entry is stepped on.
    if (Kind == QLatin1String("deleted"))
        QVERIFY(QFile::remove(Bad));
    // Taken after exposure, when the layout has settled, for comparison with the size at the bad
    // entry.
    const QSize Size = Viewer.size();

    QTest::mouseClick(Viewer.Button_Right, Qt::LeftButton);
    const QString BadName = QFileInfo(Bad).fileName();
    QCOMPARE(Viewer.Label_Position->text(), QStringLiteral("2/3"));
    QCOMPARE(Viewer.size(), Size);
    QCOMPARE(Viewer.Edit_Title->text(), BadName);
    // The path already names the bad entry while the picture is null; code that uses one must not
    // assume the other.
    QCOMPARE(Viewer.PicturePath(), Bad);
    QVERIFY(Viewer.Label_PictureError->isVisible());
    QVERIFY2(Viewer.Label_PictureError->text().contains(BadName), qPrintable(Viewer.Label_PictureError->text()));
    QCOMPARE(Viewer.PictureError(), Viewer.Label_PictureError->text());
    QVERIFY(Viewer.Picture().isNull());
    // Copying and editing are disabled so that the previous picture cannot be used under the new
    // entry's name.
    QVERIFY(!Viewer.Button_CopyToClipboard->isEnabled() && !Viewer.Button_EditImage->isEnabled());
    QVERIFY(Viewer.Button_Right->isEnabled());
    // The reason appears in the window only; a message box at each bad entry would interrupt the
    // stepping.
    QVERIFY(Fixture.Dialogs.Shown.isEmpty());

    QTest::keyClick(Viewer.Button_Close, Qt::Key_Right);
    QCOMPARE(Viewer.PicturePath(), Last);
    QCOMPARE(Viewer.Edit_Title->text(), QStringLiteral("LAST.JPG"));
    // First is 800 wide and Last 700, so the window has changed its size again after keeping it at
    // the bad entry.
    QCOMPARE(Viewer.width(), 700);
    QVERIFY(!Viewer.Label_PictureError->isVisible());
    QVERIFY(Viewer.PictureError().isEmpty());
    QVERIFY(Viewer.Button_CopyToClipboard->isEnabled() && Viewer.Button_EditImage->isEnabled());
}

void TestForm_Photoshot::NoValidPictures_data()
{
    QTest::addColumn<QString>("Kind");
    // Counts the extra error boxes. Files that are missing or have another extension are passed
    // over silently; only a .jpg that cannot be decoded is reported.
    QTest::addColumn<int>("Errors");
    QTest::newRow("missing file") << "missing" << 0;
    QTest::newRow("extension .jpeg") << "jpeg" << 0;
    QTest::newRow("PNG picture") << "png" << 0;
    QTest::newRow("broken JPEG") << "broken" << 1;
    QTest::newRow("empty file (0 bytes)") << "empty" << 1;
    QTest::newRow("empty list") << "none" << 0;
    QTest::newRow("null bitmap") << "bitmap" << 0;
}

// The message appears, the viewer is never shown and frees itself.
void TestForm_Photoshot::NoValidPictures()
{
    QFETCH(QString, Kind);
    QFETCH(int, Errors);
    TPhotoshotFixture Fixture;
    QStringList Files;
    if (Kind == QLatin1String("missing"))
        Files << Fixture.Missing(QStringLiteral("gone.jpg"));
    else if (Kind == QLatin1String("jpeg"))
        Files << Fixture.Jpeg(QStringLiteral("a.jpeg"), 300, 200);
    else if (Kind == QLatin1String("png"))
        Files << Fixture.Sandbox.WritePng(QStringLiteral("a.png"), 300, 200, Qt::red);
    else if (Kind == QLatin1String("broken"))
        Files << Fixture.BrokenJpeg(QStringLiteral("a.jpg"));
    else if (Kind == QLatin1String("empty"))
        Files << Fixture.Sandbox.WriteFile(QStringLiteral("a.jpg"));
    // Created with new because a viewer without a picture deletes itself; on the stack that would
    // free it twice.
    QPointer<TForm_Photoshot> Viewer = Kind == QLatin1String("bitmap") ? new TForm_Photoshot(nullptr, TBitmap32())
                                                                       : new TForm_Photoshot(nullptr, Files, 0, -1, -1);
    QVERIFY(!Viewer->HasPicture());
    // The constructor itself reports the empty result, before anything asks the viewer to show.
    QCOMPARE(Fixture.Dialogs.Texts(QStringLiteral("message")), QStringList { "No valid Pictures found!" });
    QCOMPARE(Fixture.Dialogs.Texts(QStringLiteral("error")).size(), Errors);
    // Showing is refused without a picture, so a caller need not check HasPicture() first.
    Viewer->ShowNonBlocking();
    QVERIFY(!Viewer->isVisible());
    // The viewer has only scheduled its deletion so far; the pointer turns null when that event is
    // delivered.
    FlushDeferredDeletes();
    QVERIFY(Viewer.isNull());
}

void TestForm_Photoshot::BitmapViewer()
{
    TScriptedDialogs Dialogs;
    TBitmap32 Snapshot(1500, 1000);
    Snapshot.Clear(qRgb(0, 0, 255));
    TForm_Photoshot Viewer(nullptr, Snapshot);
    // Changing the source afterwards must not reach the viewer, which still holds the blue picture
    // below.
    Snapshot.Clear(qRgb(255, 0, 0));
    QVERIFY(Viewer.HasPicture());
    QCOMPARE(Viewer.size(), QSize(812, 729));
    QCOMPARE(Viewer.Picture().pixel(10, 10), qRgb(0, 0, 255));
    // A bitmap has no file and no list, so the path is empty and the selection panel and title are
    // hidden.
    QCOMPARE(Viewer.PicturePath(), QString());
    QVERIFY(Viewer.Panel_Top_ImageSelection->isHidden());
    QVERIFY(Viewer.Edit_Title->isHidden());
    ShowExposed(Viewer);
    // Without a list the stepping keys have nowhere to go; they must neither change the window nor
    // raise a message.
    QTest::keyClick(Viewer.Button_Close, Qt::Key_Right);
    QTest::keyClick(Viewer.Button_Close, Qt::Key_End);
    QCOMPARE(Viewer.size(), QSize(812, 729));
    QVERIFY(Dialogs.Shown.isEmpty());
}

void TestForm_Photoshot::CaptionAndTitle()
{
    TPhotoshotFixture Fixture;
    const QString Spot = Fixture.Jpeg(QStringLiteral("120-45@Old mill.jpg"), 640, 480);
    TForm_Photoshot Viewer(nullptr, { Spot });
    QCOMPARE(Viewer.windowTitle(), QStringLiteral("Photo-Shot"));
    // The caption is added to the fixed window title, while SetTitle() changes the text field
    // inside the window.
    Viewer.SetCaption(Spot);
    QCOMPARE(Viewer.windowTitle(), QStringLiteral("Photo-Shot - ") + Spot);
    Viewer.SetTitle(QStringLiteral("Old mill"));
    QCOMPARE(Viewer.Edit_Title->text(), QStringLiteral("Old mill"));
    QVERIFY(!Viewer.Edit_Title->isHidden());
    // A title of blanks counts as none and hides the field instead of showing it empty.
    Viewer.SetTitle(QStringLiteral("   "));
    QVERIFY(Viewer.Edit_Title->isHidden());
}

void TestForm_Photoshot::ClipboardCommands()
{
    TPhotoshotFixture Fixture;
    const QString File = Fixture.Jpeg(QStringLiteral("shot.jpg"), 640, 480, Qt::white);
    TForm_Photoshot Viewer(nullptr, { File }, 0, 900, 700);
    ShowExposed(Viewer);
    QTest::mouseClick(Viewer.Button_CopyToClipboard, Qt::LeftButton);
    const QImage Copied = QGuiApplication::clipboard()->image();
    QCOMPARE(Copied.size(), QSize(640, 480));
    // The clipboard may return another pixel format, so the copy is converted before the pixels
    // are compared.
    QCOMPARE(Copied.convertToFormat(QImage::Format_ARGB32), Viewer.Picture());
    // Clicking this status panel copies the full path as text.
    QTest::mouseClick(Viewer.StatusPanel1, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), File);
    QCOMPARE(Fixture.Dialogs.Texts(QStringLiteral("message")),
        QStringList({ "Picture in clipboard!", "value in clipboard!" }));

    // Emptied first, so an image found afterwards can only come from the key.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Viewer.Button_Close, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32), Viewer.Picture());
    // The key reports its success like the button does, which makes the third message.
    QCOMPARE(Fixture.Dialogs.Texts(QStringLiteral("message")).size(), 3);
    QVERIFY(Viewer.isVisible());
}

void TestForm_Photoshot::EditImageUsesTheHook()
{
    TPhotoshotFixture Fixture;
    const QString File = Fixture.Jpeg(QStringLiteral("shot.jpg"), 640, 480);
    TForm_Photoshot Viewer(nullptr, { File }, 0, 900, 700);
    // With no hook set, the button only shows a message.
    QTest::mouseClick(Viewer.Button_EditImage, Qt::LeftButton);
    QCOMPARE(Fixture.Dialogs.Texts(QStringLiteral("message")).size(), 1);

    QString EditedPath;
    DoEditPhotoshotImage = [&EditedPath](TForm_Photoshot *Edited) { EditedPath = Edited->PicturePath(); };
    QTest::mouseClick(Viewer.Button_EditImage, Qt::LeftButton);
    // The hook is global and refers to the local EditedPath, so it must be reset before this test
    // returns; later tests also expect it unset.
    DoEditPhotoshotImage = nullptr;
    QCOMPARE(EditedPath, File);
    // Still the single message from the first click: with a hook set, none is shown.
    QCOMPARE(Fixture.Dialogs.Shown.size(), 1);
}

void TestForm_Photoshot::Closing_data()
{
    QTest::addColumn<QString>("How");
    QTest::addColumn<bool>("Closes");
    QTest::newRow("Close button") << "button" << true;
    QTest::newRow("Escape key") << "escape" << true;
    QTest::newRow("left click on the picture") << "left" << true;
    // The right button drags the picture at original size, so it must not close the window.
    QTest::newRow("right click on the picture") << "right" << false;
}

// A viewer shown without blocking frees itself when it closes.
void TestForm_Photoshot::Closing()
{
    QFETCH(QString, How);
    QFETCH(bool, Closes);
    TPhotoshotFixture Fixture;
    QPointer<TForm_Photoshot> Viewer = NonBlockingViewer(Pictures(Fixture, { QSize(640, 480) }));
    QVERIFY(QTest::qWaitForWindowExposed(Viewer));
    const QPoint Centre = Viewer->Image_Main->rect().center();
    // Escape is sent to a check box, so it has to work whichever child has the focus.
    if (How == QLatin1String("button"))
        QTest::mouseClick(Viewer->Button_Close, Qt::LeftButton);
    else if (How == QLatin1String("escape"))
        QTest::keyClick(Viewer->CheckBox_Proportional, Qt::Key_Escape);
    else
        QTest::mouseClick(
            Viewer->Image_Main, How == QLatin1String("left") ? Qt::LeftButton : Qt::RightButton, {}, Centre);
    // Closing only schedules the deletion, so it has to be carried out before the pointer is
    // checked.
    FlushDeferredDeletes();
    QCOMPARE(Viewer.isNull(), Closes);
    // Frees the viewer that the right click left open; after the other rows the pointer is null
    // and the delete does nothing.
    delete Viewer.data();
}

void TestForm_Photoshot::ShowModalReturnsWhenClosed()
{
    TPhotoshotFixture Fixture;
    TForm_Photoshot Viewer(nullptr, Pictures(Fixture, { QSize(640, 480) }));
    bool WasModal = false;
    // ShowModal() blocks in its own event loop, so the closing click has to be queued beforehand;
    // the timer fires inside that loop. Without it the test would hang.
    QTimer::singleShot(0, &Viewer, [&Viewer, &WasModal] {
        WasModal = Viewer.isModal() && Viewer.isVisible();
        Viewer.Button_Close->click();
    });
    Viewer.ShowModal();
    QVERIFY(WasModal);
    // The viewer lives on the stack and is still used here, so closing after ShowModal() must not
    // delete it.
    QVERIFY(!Viewer.isVisible());
}

void TestForm_Photoshot::OriginalSizeScrollsAndDrags()
{
    TPhotoshotFixture Fixture;
    TForm_Photoshot Viewer(nullptr, Pictures(Fixture, { QSize(1600, 1200) }), 0, 600, 450);
    ShowExposed(Viewer);
    QTest::mouseClick(Viewer.CheckBox_OriginalSize, Qt::LeftButton);
    QVERIFY(Viewer.CheckBox_OriginalSize->isChecked());
    // The control takes the picture's full size, far beyond the maxima of 600 x 450, which gives
    // the scroll area something to scroll.
    QCOMPARE(Viewer.Image_Main->size(), QSize(1600, 1200));
    QCOMPARE(Viewer.Image_Main->pos(), QPoint(0, 0));

    SendMouse(Viewer.Image_Main, QEvent::MouseButtonPress, Qt::RightButton, QPoint(300, 200));
    SendMouse(Viewer.Image_Main, QEvent::MouseMove, Qt::RightButton, QPoint(250, 170));
    // The picture follows the pointer: a move from (300, 200) to (250, 170) is 50 left and 30 up,
    // so the scroll bars advance by 50 and 30.
    QCOMPARE(ScrollPosition(Viewer), QPoint(50, 30));
    SendMouse(Viewer.Image_Main, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(250, 170));
    // After the release, a move without a button must leave the position alone.
    SendMouse(Viewer.Image_Main, QEvent::MouseMove, Qt::NoButton, QPoint(100, 100));
    QCOMPARE(ScrollPosition(Viewer), QPoint(50, 30));

    SendMouse(Viewer.Image_Main, QEvent::MouseButtonPress, Qt::RightButton, QPoint(300, 200));
    // Leaving the control ends the drag, even though the next move still reports the right button
    // as held.
    QEvent Leave(QEvent::Leave);
    QCoreApplication::sendEvent(Viewer.Image_Main, &Leave);
    SendMouse(Viewer.Image_Main, QEvent::MouseMove, Qt::RightButton, QPoint(200, 100));
    QCOMPARE(ScrollPosition(Viewer), QPoint(50, 30));

    QTest::mouseClick(Viewer.CheckBox_OriginalSize, Qt::LeftButton);
    // Back in the fitted mode the control fills the viewport exactly; nothing is left to scroll,
    // and the drag below has no effect.
    QCOMPARE(Viewer.Image_Main->size(), Viewer.ScrollBox_MainImage->viewport()->size());
    SendMouse(Viewer.Image_Main, QEvent::MouseButtonPress, Qt::RightButton, QPoint(300, 200));
    SendMouse(Viewer.Image_Main, QEvent::MouseMove, Qt::RightButton, QPoint(250, 170));
    QCOMPARE(ScrollPosition(Viewer), QPoint(0, 0));
}

void TestForm_Photoshot::OptionsButtonFoldsTheButtons()
{
    TPhotoshotFixture Fixture;
    TForm_Photoshot Viewer(nullptr, Pictures(Fixture, { QSize(640, 480) }), 0, 900, 700);
    ShowExposed(Viewer);
    const qint64 Unfolded = Viewer.Button_Options->icon().cacheKey();
    QTest::mouseClick(Viewer.Button_Options, Qt::LeftButton);
    QVERIFY(!Viewer.Panel_Bottom->isVisible());
    // The cache key changes with the icon, so a different key shows that the button got another
    // icon for the folded state.
    QVERIFY(Viewer.Button_Options->icon().cacheKey() != Unfolded);
    QTest::mouseClick(Viewer.Button_Options, Qt::LeftButton);
    QVERIFY(Viewer.Panel_Bottom->isVisible());
}

void TestForm_Photoshot::ProportionalKeepsTheAspectRatio_data()
{
    QTest::addColumn<bool>("Proportional");
    QTest::addColumn<bool>("CornerShowsPicture");
    // The 400 x 100 picture shrinks to 200 x 50 and sits in the middle, from row 75 to row 124.
    // The pixel (2, 2) is then black and (100, 100) red.
    QTest::newRow("proportional: black beside the picture") << true << false;
    QTest::newRow("stretched: the picture fills the control") << false << true;
}

// A wide picture in a square control.
void TestForm_Photoshot::ProportionalKeepsTheAspectRatio()
{
    QFETCH(bool, Proportional);
    QFETCH(bool, CornerShowsPicture);
    TPhotoshotFixture Fixture;
    TForm_Photoshot Viewer(nullptr, { Fixture.Jpeg(QStringLiteral("wide.jpg"), 400, 100, Qt::red) });
    // A new viewer keeps the aspect ratio unless told otherwise.
    QVERIFY(Viewer.Proportional());
    Viewer.SetProportional(Proportional);
    // The control is resized directly and drawn by grab(), so the window need not be shown.
    Viewer.Image_Main->resize(200, 200);
    const QImage Shown = Viewer.Image_Main->grab().toImage();
    // The threshold of 200 leaves room for the small colour changes of JPEG.
    QCOMPARE(qRed(Shown.pixel(2, 2)) > 200, CornerShowsPicture);
    QVERIFY(qRed(Shown.pixel(100, 100)) > 200);
}

QTEST_MAIN(TestForm_Photoshot)
#include "tst_form_photoshot.moc"
