/*
 * Tests a version window, named pictures and picture lists, and a function that colours a form.
 * The window tests show a TForm_PrgInfo and fire its timer or click it themselves; the picture
 * tests look pictures up and measure with DrawnShare how much of them is drawn. The colour tests
 * build a window with BuildForm, run FitColor over it and read the palettes back. FitColor uses
 * the colours held by DM, so a TDM has to be built before it is called.
 */
#include "common/sandbox.h"
#include "common/scripteddialogs.h"
#include "model/dm.h"
#include "shell/form_prginfo.h"
#include "shell/formcolors.h"
#include "shell/imagelists.h"
#include "shell/resourcepictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QtTest>

// An embedded panel: FitColor leaves its controls alone.
class TFrame_Probe : public QFrame
{
    Q_OBJECT

public:
    using QFrame::QFrame;
};

// The version window as splash and about window, the built-in pictures and
// the form colouring.
class TestPrgInfo : public QObject
{
    Q_OBJECT

private slots:
    void ShowLaysOutPictureAndVersion();
    void SplashClosesItselfOnTheSecondTick();
    void ClickCloses_data();
    void ClickCloses();
    void AboutStaysUntilClicked();
    void BuiltInPictures_data();
    void BuiltInPictures();
    void CompassPicturesDiffer();
    void UnknownPictureIsNull();
    void ImageLists_data();
    void ImageLists();
    void SetResPNGtoImageShowsThePicture();
    void FitColor_data();
    void FitColor();
    void FitColorPanelsPaintTheirBackground();
};

// The label holds a placeholder until the window is shown, so the text is checked before and
// after. Image1 is 511 x 211, just the size of the "IMG_BG" picture, and sits centred across the
// width: 13 + 511 + 13 = 537.
void TestPrgInfo::ShowLaysOutPictureAndVersion()
{
    TForm_PrgInfo Form;
    QCOMPARE(Form.Label_Version->text(), QStringLiteral("x.xx"));
    Form.show();
    QCOMPARE(Form.size(), QSize(537, 228));
    QVERIFY(Form.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(Form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(Form.Image1->geometry(), QRect(13, 8, 511, 211));
    QCOMPARE(Form.Label_Version->text(), QStringLiteral("2.33"));
    QCOMPARE(Form.Label_Version->geometry(), QRect(20, 20, 477, 188));
    QCOMPARE(Form.Label_Version->font().pixelSize(), 24);
}

// The ticks are driven here, one timeout each, instead of waiting for them.
void TestPrgInfo::SplashClosesItselfOnTheSecondTick()
{
    TForm_PrgInfo Form;
    QVERIFY(Form.Timer->isActive());
    QCOMPARE(Form.Timer->interval(), 1000);
    // Stopped so that no real tick can slip in between and be counted along with the two made
    // here.
    Form.Timer->stop();
    Form.show();
    // QTimer's timeout is a private signal that cannot be emitted from outside; invoking it by
    // name still reaches the connected slots, and at once.
    QVERIFY(QMetaObject::invokeMethod(Form.Timer, "timeout"));
    QVERIFY2(Form.isVisible(), "closed on the first tick");
    QVERIFY(QMetaObject::invokeMethod(Form.Timer, "timeout"));
    QVERIFY2(!Form.isVisible(), "still open after the second tick");
}

void TestPrgInfo::ClickCloses_data()
{
    QTest::addColumn<bool>("OnVersion");
    QTest::newRow("click on the picture") << false;
    QTest::newRow("click on the version") << true;
}

void TestPrgInfo::ClickCloses()
{
    QFETCH(bool, OnVersion);
    TForm_PrgInfo Form;
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    // The cast gives both branches the type QWidget pointer. The point (30,100) clicked below lies
    // inside either control.
    QWidget *Target = OnVersion ? static_cast<QWidget *>(Form.Label_Version) : Form.Image1;
    QTest::mouseClick(Target, Qt::LeftButton, {}, QPoint(30, 100));
    QVERIFY(!Form.isVisible());
}

void TestPrgInfo::AboutStaysUntilClicked()
{
    TForm_PrgInfo Form;
    bool StayedOpen = false;
    // ShowAsAbout does not return before the window is closed, so the check and the click that
    // ends it are queued beforehand and run in its event loop. The stopped timer is what keeps the
    // window from closing by itself.
    QTimer::singleShot(0, &Form, [&Form, &StayedOpen] {
        StayedOpen = Form.isVisible() && !Form.Timer->isActive();
        QTest::mouseClick(Form.Label_Version, Qt::LeftButton);
    });
    Form.ShowAsAbout();
    QVERIFY(StayedOpen);
    QVERIFY(!Form.isVisible());
}

// Opaque is true only for the background, which fills its whole area; the other pictures are drawn
// over something else.
void TestPrgInfo::BuiltInPictures_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QSize>("Size");
    QTest::addColumn<bool>("Opaque");
    QTest::newRow("version background") << "IMG_BG" << QSize(511, 211) << true;
    QTest::newRow("get started") << "GETSTART" << QSize(640, 300) << false;
    QTest::newRow("map icon") << "MAPPNG" << QSize(48, 48) << false;
    QTest::newRow("linked chain") << "LINKPNG" << QSize(24, 24) << false;
    QTest::newRow("unlinked chain") << "UNLINKPNG" << QSize(24, 24) << false;
    for (const char *Name : { "COMPN", "COMPE", "COMPS", "COMPW" })
        QTest::newRow(Name) << Name << QSize(150, 150) << false;
}

namespace {

// The share of pixels of Picture that are not fully transparent.
double DrawnShare(const QImage &Picture)
{
    qsizetype Drawn = 0;
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X)
            Drawn += qAlpha(Picture.pixel(X, Y)) > 0;
    // Divides as double, since whole numbers would give 0 for anything but a full picture. An
    // empty picture would be 0/0, so the callers check the size first.
    return double(Drawn) / (qsizetype(Picture.width()) * Picture.height());
}

} // namespace

// Every picture is drawn: it has its size, covers a good part of it and,
// unless it is the opaque background, has transparent corners.
void TestPrgInfo::BuiltInPictures()
{
    QFETCH(QString, Name);
    QFETCH(QSize, Size);
    QFETCH(bool, Opaque);
    QVERIFY(ResourcePictureNames().contains(Name));
    const QImage Picture = ResourcePicture(Name);
    QCOMPARE(Picture.size(), Size);
    QCOMPARE(Picture.format(), QImage::Format_ARGB32);
    QVERIFY(DrawnShare(Picture) > 0.15);
    // One corner stands for the rest: it must be fully opaque for the background and may not be
    // for any other picture.
    QCOMPARE(qAlpha(Picture.pixel(0, 0)) == 255, Opaque);
    // A second lookup has to give the same pixels.
    QCOMPARE(ResourcePicture(Name), Picture);
}

void TestPrgInfo::CompassPicturesDiffer()
{
    // J starts after I, so each of the six pairs is compared once; a picture stored under two
    // names would be found here.
    const QStringList Names { "COMPN", "COMPE", "COMPS", "COMPW" };
    for (int I = 0; I < Names.size(); ++I)
        for (int J = I + 1; J < Names.size(); ++J)
            QVERIFY2(ResourcePicture(Names[I]) != ResourcePicture(Names[J]), qPrintable(Names[I] + Names[J]));
}

void TestPrgInfo::UnknownPictureIsNull()
{
    QVERIFY(ResourcePicture(QStringLiteral("NOSUCH")).isNull());
    // "COMPN" exists, so this shows that names are matched with regard to case.
    QVERIFY(ResourcePicture(QStringLiteral("compn")).isNull());
}

// Both an unused slot inside a list and an index far past its end are expected to give a null
// picture, so callers need no range check.
void TestPrgInfo::ImageLists_data()
{
    QTest::addColumn<int>("Size");
    QTest::addColumn<int>("Index");
    QTest::addColumn<bool>("Filled");
    QTest::newRow("16: layer panel closed") << 16 << 1 << true;
    QTest::newRow("16: layer panel open") << 16 << 2 << true;
    QTest::newRow("16: copy") << 16 << 5 << true;
    QTest::newRow("32: clear all path points") << 32 << 4 << true;
    QTest::newRow("32: draw path with line") << 32 << 5 << true;
    QTest::newRow("16: empty slot") << 16 << 0 << false;
    QTest::newRow("32: beyond the list") << 32 << 99 << false;
}

void TestPrgInfo::ImageLists()
{
    QFETCH(int, Size);
    QFETCH(int, Index);
    QFETCH(bool, Filled);
    const TImageList &List = Size == 16 ? ImageList_16() : ImageList_32();
    QCOMPARE(List.Size(), Size);
    const QPixmap Picture = List.Picture(Index);
    QCOMPARE(Picture.isNull(), !Filled);
    // A null picture has no size or pixels to check.
    if (!Filled)
        return;
    QCOMPARE(Picture.size(), QSize(Size, Size));
    QVERIFY(Picture.hasAlphaChannel());
    QVERIFY(DrawnShare(Picture.toImage().convertToFormat(QImage::Format_ARGB32)) > 0.1);
}

void TestPrgInfo::SetResPNGtoImageShowsThePicture()
{
    QLabel Image;
    SetResPNGtoImage(&Image, QStringLiteral("MAPPNG"));
    // A pixmap may keep its pixels in another format, and QImage counts differing formats as
    // unequal, so it is converted back first.
    QCOMPARE(Image.pixmap().toImage().convertToFormat(QImage::Format_ARGB32), ResourcePicture("MAPPNG"));
}

namespace {

// Set explicitly in the test, so a match can only come from FitColor.
const QColor PanelColour(192, 192, 192);
const QColor LabelColour(Qt::darkRed);

// A window with one control of each kind FitColor knows, a button and an
// embedded panel with a label of its own.
void BuildForm(QWidget &Form)
{
    // The object names are the keys by which the table's rows find the controls. Form owns them
    // all and deletes them with itself.
    auto *Panel = new QFrame(&Form);
    Panel->setObjectName("Panel");
    new QLabel(QStringLiteral("Notes:"), Panel);
    Panel->findChild<QLabel *>()->setObjectName("Label");
    auto *InfoStrip = new QFrame(&Form);
    InfoStrip->setObjectName("InfoStrip");
    // Gives this strip a text colour of its own. QLabel is itself a QFrame, so treating every
    // frame as a label would overwrite the blue.
    QPalette Blue = InfoStrip->palette();
    Blue.setColor(QPalette::WindowText, Qt::blue);
    InfoStrip->setPalette(Blue);
    (new QScrollArea(&Form))->setObjectName("ScrollBox");
    (new QGroupBox(&Form))->setObjectName("GroupBox");
    (new QSplitter(&Form))->setObjectName("Splitter");
    (new QPushButton(&Form))->setObjectName("Button");
    // A subclass of QFrame, unlike the plain panel above; its label is the counterpart to "Label"
    // and must come out untouched.
    auto *Frame = new TFrame_Probe(&Form);
    (new QLabel(Frame))->setObjectName("FrameLabel");
}

} // namespace

void TestPrgInfo::FitColor_data()
{
    QTest::addColumn<QString>("Control");
    QTest::addColumn<int>("Role");
    QTest::addColumn<QColor>("Colour");
    // Source of the expected values for controls that FitColor must leave as they were.
    const QPalette Default;
    // An empty name means the window itself.
    QTest::newRow("window background") << "" << int(QPalette::Window) << PanelColour;
    QTest::newRow("panel background") << "Panel" << int(QPalette::Window) << PanelColour;
    QTest::newRow("label text") << "Label" << int(QPalette::WindowText) << LabelColour;
    QTest::newRow("label background") << "Label" << int(QPalette::Window) << PanelColour;
    QTest::newRow("panel keeps blue text") << "InfoStrip" << int(QPalette::WindowText) << QColor(Qt::blue);
    QTest::newRow("scroll box") << "ScrollBox" << int(QPalette::Window) << PanelColour;
    QTest::newRow("group box") << "GroupBox" << int(QPalette::Window) << PanelColour;
    QTest::newRow("splitter") << "Splitter" << int(QPalette::Window) << PanelColour;
    QTest::newRow("button keeps its colour") << "Button" << int(QPalette::Button) << Default.color(QPalette::Button);
    QTest::newRow("embedded panel's label keeps its text")
        << "FrameLabel" << int(QPalette::WindowText) << Default.color(QPalette::WindowText);
}

// Each row builds a new window and checks one role of one control. The leading :: in the call
// picks the free function, as the plain name would mean this test.
void TestPrgInfo::FitColor()
{
    QFETCH(QString, Control);
    QFETCH(int, Role);
    QFETCH(QColor, Colour);
    TScriptedDialogs Recorder;
    TSandbox Sandbox;
    TDM DataModule(Sandbox.Path());
    // DM can be used only once DataModule exists, and the colours have to be set before the form
    // is coloured.
    DM->FPrgConfig.Color_Panel = PanelColour;
    DM->FPrgConfig.Color_Label = LabelColour;
    QWidget Form;
    BuildForm(Form);
    ::FitColor(&Form);
    QWidget *Widget = Control.isEmpty() ? &Form : Form.findChild<QWidget *>(Control);
    QVERIFY(Widget);
    // The role travels through the table as an int and is turned back here.
    QCOMPARE(Widget->palette().color(QPalette::ColorRole(Role)), Colour);
}

// A palette colour alone is not enough: Qt fills a plain child widget with its Window colour only
// when autoFillBackground is set. The embedded panel's label must not get it.
void TestPrgInfo::FitColorPanelsPaintTheirBackground()
{
    TScriptedDialogs Recorder;
    TSandbox Sandbox;
    TDM DataModule(Sandbox.Path());
    QWidget Form;
    BuildForm(Form);
    ::FitColor(&Form);
    QVERIFY(Form.findChild<QWidget *>("Panel")->autoFillBackground());
    QVERIFY(Form.findChild<QWidget *>("Label")->autoFillBackground());
    QVERIFY(!Form.findChild<QWidget *>("FrameLabel")->autoFillBackground());
}

// Builds the QApplication before any test runs, which the palettes and pixmaps used above depend
// on.
QTEST_MAIN(TestPrgInfo)
#include "tst_prginfo.moc"
