#include "photoshotfixture.h"

#include "viewer/form_photoshot.h"
#include "viewer/statuspathlabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

#include <cstdlib>

// The picture viewer on the screen: where viewers open, that they stay on
// the screen, and that every text and control on its black parts can be read
// whole.
class TestPhotoshotScreen : public QObject
{
    Q_OBJECT

private slots:
    void ViewersCascadeOnTheScreen();
    void TallPictureStaysOnTheScreen();
    void PositionTextFitsBesideTheButtons();
    void StatusPanelsShowTheirTexts_data();
    void StatusPanelsShowTheirTexts();
    void ElidedPathKeepsTheName_data();
    void ElidedPathKeepsTheName();
    void MessageBoxesKeepTheProgramLook();
    void OptionTicksReadOnBlack();
};

namespace {

bool OnTheScreen(const QWidget &Window)
{
    return Window.screen()->availableGeometry().contains(Window.frameGeometry());
}

// How far apart two colours are in lightness (0 to 255).
int LightnessGap(const QColor &A, const QColor &B)
{
    return std::abs(A.lightness() - B.lightness());
}

} // namespace

// A second viewer on the same place moves a cascade step down and right; a
// third moves on again. Every one lies wholly on the screen.
void TestPhotoshotScreen::ViewersCascadeOnTheScreen()
{
    TPhotoshotFixture Fixture;
    const QStringList Files = Pictures(Fixture, { QSize(400, 300) });
    QList<QPointer<TForm_Photoshot>> Viewers;
    for (int I = 0; I < 3; ++I) {
        Viewers << NonBlockingViewer(Files);
        QVERIFY(QTest::qWaitForWindowExposed(Viewers.last()));
    }
    QCOMPARE(Viewers[1]->pos(), Viewers[0]->pos() + QPoint(30, 30));
    QCOMPARE(Viewers[2]->pos(), Viewers[1]->pos() + QPoint(30, 30));
    for (const QPointer<TForm_Photoshot> &Viewer : Viewers) {
        QVERIFY(OnTheScreen(*Viewer));
        delete Viewer.data();
    }
}

// Maxima larger than the screen: the picture area shrinks (keeping the
// aspect ratio) until the window fits, also after stepping from the
// screen's corner onto a larger picture.
void TestPhotoshotScreen::TallPictureStaysOnTheScreen()
{
    TPhotoshotFixture Fixture;
    const QStringList Files = Pictures(Fixture, { QSize(300, 200), QSize(1000, 3000) });
    TForm_Photoshot Viewer(nullptr, Files, 0, 5000, 5000);
    ShowExposed(Viewer);
    const QRect Available = Viewer.screen()->availableGeometry();
    Viewer.move(Available.bottomRight() - QPoint(Viewer.frameGeometry().width(), Viewer.frameGeometry().height()));
    QTest::mouseClick(Viewer.Button_Right, Qt::LeftButton);
    QCOMPARE(Viewer.Picture().size(), QSize(1000, 3000));
    QVERIFY(OnTheScreen(Viewer));
    const QSize Area = Viewer.ScrollBox_MainImage->size() - QSize(0, 20);
    QVERIFY(Area.height() > 300);
    QVERIFY(Viewer.frameGeometry().height() >= Available.height() - 1);
}

// "300/300" in its bold type has room between the two buttons.
void TestPhotoshotScreen::PositionTextFitsBesideTheButtons()
{
    TPhotoshotFixture Fixture;
    QStringList Files;
    for (int I = 0; I < 299; ++I)
        Files << Fixture.Missing(QStringLiteral("m%1.jpg").arg(I));
    Files << Fixture.Jpeg(QStringLiteral("last.jpg"), 400, 300);
    TForm_Photoshot Viewer(nullptr, Files, 299, 700, 500);
    ShowExposed(Viewer);
    QCOMPARE(Viewer.Label_Position->text(), QStringLiteral("300/300"));
    const int TextWidth = Viewer.Label_Position->fontMetrics().horizontalAdvance(Viewer.Label_Position->text());
    QVERIFY(Viewer.Label_Position->contentsRect().width() >= TextWidth);
    QVERIFY(!Viewer.Label_Position->geometry().intersects(Viewer.Button_Left->geometry()));
    QVERIFY(!Viewer.Label_Position->geometry().intersects(Viewer.Button_Right->geometry()));
}

// Panel 0 shows its whole text; panel 1 shows the whole path, or the path
// shortened in the middle of its folder, ending with the whole file name.
void TestPhotoshotScreen::StatusPanelsShowTheirTexts_data()
{
    QTest::addColumn<QString>("Folder");
    QTest::addColumn<int>("MaxWidth");
    QTest::newRow("short path in a wide window") << "a" << 700;
    QTest::newRow("long path in a narrow window")
        << "a folder with a rather long name/and another folder inside it/holiday photos" << 320;
}

void TestPhotoshotScreen::StatusPanelsShowTheirTexts()
{
    QFETCH(QString, Folder);
    QFETCH(int, MaxWidth);
    TPhotoshotFixture Fixture;
    Fixture.Sandbox.MakeDir(Folder);
    const QString File = Fixture.Jpeg(Folder + QStringLiteral("/IMG_20240612_153012.jpg"), 2400, 1600);
    TForm_Photoshot Viewer(nullptr, { File }, 0, MaxWidth, 500);
    ShowExposed(Viewer);
    QCOMPARE(Viewer.StatusPanel0->text(), QStringLiteral("[2400/1600]"));
    const QFontMetrics Metrics = Viewer.StatusPanel0->fontMetrics();
    QVERIFY(Viewer.StatusPanel0->contentsRect().width() >= Metrics.horizontalAdvance(Viewer.StatusPanel0->text()));
    const QString Shown = Viewer.StatusPanel1->text();
    QVERIFY(Viewer.StatusPanel1->contentsRect().width() >= Metrics.horizontalAdvance(Shown));
    QVERIFY2(
        Shown == File || (Shown.contains(QChar(0x2026)) && Shown.endsWith(QStringLiteral("/IMG_20240612_153012.jpg"))),
        qPrintable(Shown));
    QCOMPARE(Viewer.PicturePath(), File);
    QCOMPARE(Viewer.StatusPanel1->toolTip(), File);
}

void TestPhotoshotScreen::ElidedPathKeepsTheName_data()
{
    QTest::addColumn<QString>("Path");
    QTest::addColumn<int>("Width");
    QTest::addColumn<QString>("Kept");
    QTest::newRow("fits: the whole path") << "/photos/a.jpg" << 1000 << "/photos/a.jpg";
    QTest::newRow("too wide: the folder shortens") << "/home/user/a very long folder name/b.jpg" << 120 << "/b.jpg";
    QTest::newRow("only the name fits: the name stays") << "/home/user/folder/name.jpg" << -1 << "name.jpg";
    QTest::newRow("no folder") << "name.jpg" << 1000 << "name.jpg";
}

// Width -1: exactly the width of the file name.
void TestPhotoshotScreen::ElidedPathKeepsTheName()
{
    QFETCH(QString, Path);
    QFETCH(int, Width);
    QFETCH(QString, Kept);
    const QFontMetrics Metrics(QApplication::font());
    if (Width < 0)
        Width = Metrics.horizontalAdvance(Kept);
    const QString Shown = ElidePathKeepingName(Path, Metrics, Width);
    QVERIFY(Metrics.horizontalAdvance(Shown) <= Width);
    QVERIFY2(Shown.endsWith(Kept), qPrintable(Shown));
    QVERIFY(Shown == Path || Shown.contains(QChar(0x2026)) || Shown == Kept);
}

// A box opened over the viewer shows its text in the program's colours, not
// in the viewer's white.
void TestPhotoshotScreen::MessageBoxesKeepTheProgramLook()
{
    TPhotoshotFixture Fixture;
    TForm_Photoshot Viewer(nullptr, Pictures(Fixture, { QSize(400, 300) }), 0, 700, 500);
    QMessageBox Box(QMessageBox::Information, QStringLiteral("KIVO"), QStringLiteral("Picture in clipboard!"),
        QMessageBox::Ok, &Viewer);
    auto *Text = Box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(Text);
    Text->ensurePolished();
    QCOMPARE(Text->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
}

// The option texts are white on the black bar, and each box's tick stands
// out from the box it is drawn in.
void TestPhotoshotScreen::OptionTicksReadOnBlack()
{
    TPhotoshotFixture Fixture;
    TForm_Photoshot Viewer(nullptr, Pictures(Fixture, { QSize(400, 300) }), 0, 700, 500);
    ShowExposed(Viewer);
    for (QCheckBox *Box : { Viewer.CheckBox_OriginalSize, Viewer.CheckBox_Proportional }) {
        const QPalette Palette = Box->palette();
        QCOMPARE(Palette.color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(LightnessGap(Palette.color(QPalette::Text), Palette.color(QPalette::Base)) > 120);
    }
}

QTEST_MAIN(TestPhotoshotScreen)
#include "tst_photoshot_screen.moc"
