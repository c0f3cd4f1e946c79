#include "editor/editorimage.h"
#include "editor/editorzoom.h"
#include "editor/form_layereditor32.h"
#include "editor/rubberbandframe.h"

#include "common/sandbox.h"
#include "common/scripteddialogs.h"
#include "model/dm.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Zooming the layer editor's view: the steps, the wheel about the pointer,
// "100%", and the tools drawing in image positions at every scale.
class TestEditorZoom : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Steps_data();
    void Steps();
    void WheelZoomsAboutThePointer_data();
    void WheelZoomsAboutThePointer();
    void ViewportWheelScrollsOrZooms();
    void BrushLandsOnTheSameImagePixels_data();
    void BrushLandsOnTheSameImagePixels();
    void PaintsAtTheScale_data();
    void PaintsAtTheScale();
    void RightButtonPansByImagePixels();
    void PasteFrameWorksInImagePixels();

private:
    std::unique_ptr<TForm_LayerEditor32> Open(QSize Size, bool WithBackground = false);

    std::unique_ptr<TSandbox> FSandbox;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    std::unique_ptr<TDM> FDm;
};

namespace {

constexpr QRgb Blue = 0xFF3366CC;
constexpr QRgb Grey = 0xFF808080;
constexpr QRgb Black = 0xFF000000;

// Notches of the wheel turned over Control at Position (its pixels).
void Wheel(QWidget *Control, QPoint Position, int Notches, Qt::KeyboardModifiers Modifiers = Qt::ControlModifier)
{
    QWheelEvent Event(QPointF(Position), QPointF(Control->mapToGlobal(Position)), QPoint(), QPoint(0, 120 * Notches),
        Qt::NoButton, Modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Control, &Event);
}

// The image pixel under Pointer, a position in the scroll box's viewport.
QPoint ImageUnder(const TForm_LayerEditor32 &Form, QPoint Pointer)
{
    return Form.Image_Main->ImagePosition(Form.Image_Main->mapFrom(Form.ScrollBox_Main->viewport(), QPointF(Pointer)));
}

QPoint Scroll(const TForm_LayerEditor32 &Form)
{
    return QPoint(
        Form.ScrollBox_Main->horizontalScrollBar()->value(), Form.ScrollBox_Main->verticalScrollBar()->value());
}

void SetScroll(const TForm_LayerEditor32 &Form, QPoint Scroll)
{
    Form.ScrollBox_Main->horizontalScrollBar()->setValue(Scroll.x());
    Form.ScrollBox_Main->verticalScrollBar()->setValue(Scroll.y());
}

void Click(const TForm_LayerEditor32 &Form, QAction *Action)
{
    QCoreApplication::processEvents();
    QTest::mouseClick(Form.ToolBar_Main->widgetForAction(Action), Qt::LeftButton);
}

} // namespace

void TestEditorZoom::init()
{
    FSandbox = std::make_unique<TSandbox>();
    FDialogs = std::make_unique<TScriptedDialogs>();
    FSandbox->WriteFile(QStringLiteral("config.xml"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kivo>\n <config>\n  <mapfolder>maps</mapfolder>\n"
        " </config>\n <layereditor>\n  <settings><defsize1>7</defsize1><defsize2>20</defsize2>"
        "<defsize3>30</defsize3></settings>\n </layereditor>\n</kivo>\n");
    FDm = std::make_unique<TDM>(FSandbox->Path());
}

void TestEditorZoom::cleanup()
{
    FDm.reset();
    FDialogs.reset();
    FSandbox.reset();
}

// An editor on a transparent target of Size, shown, at 100 %; with a grey
// background when WithBackground.
std::unique_ptr<TForm_LayerEditor32> TestEditorZoom::Open(QSize Size, bool WithBackground)
{
    const TBitmap32 Target(Size.width(), Size.height());
    TBitmap32 Background(Size.width(), Size.height());
    Background.Clear(Grey);
    auto Form = std::make_unique<TForm_LayerEditor32>(nullptr, WithBackground ? &Background : nullptr, Target);
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form.get()))
        qWarning("the editor was not exposed");
    return Form;
}

void TestEditorZoom::Steps_data()
{
    QTest::addColumn<double>("Scale");
    QTest::addColumn<int>("Steps");
    QTest::addColumn<double>("Zoomed");
    QTest::addColumn<QString>("Text");
    QTest::newRow("100 % in") << 1.0 << 1 << 1.25 << "125%";
    QTest::newRow("100 % out") << 1.0 << -1 << 0.8 << "80%";
    QTest::newRow("three in") << 1.0 << 3 << 2.0 << "200%";
    QTest::newRow("three out") << 1.0 << -3 << 0.5 << "50%";
    QTest::newRow("back to 100 % from below") << 0.8 << 1 << 1.0 << "100%";
    QTest::newRow("back to 100 % from above") << 1.25 << -1 << 1.0 << "100%";
    QTest::newRow("to the largest") << 1.0 << 7 << 8.0 << "800%";
    QTest::newRow("past the largest") << 1.0 << 20 << 8.0 << "800%";
    QTest::newRow("at the largest") << 8.0 << 1 << 8.0 << "800%";
    QTest::newRow("to the smallest") << 1.0 << -10 << 0.1 << "10%";
    QTest::newRow("past the smallest") << 1.0 << -20 << 0.1 << "10%";
    QTest::newRow("at the smallest") << 0.1 << -1 << 0.1 << "10%";
    QTest::newRow("between steps, in") << 1.1 << 1 << 1.25 << "125%";
    QTest::newRow("between steps, out") << 1.1 << -1 << 1.0 << "100%";
}

void TestEditorZoom::Steps()
{
    QFETCH(double, Scale);
    QFETCH(int, Steps);
    QFETCH(double, Zoomed);
    QFETCH(QString, Text);
    QCOMPARE(ZoomedScale(Scale, Steps), Zoomed);
    QCOMPARE(ZoomText(ZoomedScale(Scale, Steps)), Text);
}

void TestEditorZoom::WheelZoomsAboutThePointer_data()
{
    QTest::addColumn<int>("Notches");
    QTest::addColumn<double>("Scale");
    QTest::addColumn<QString>("Text");
    QTest::newRow("in") << 1 << 1.25 << "125%";
    QTest::newRow("to 200 %") << 3 << 2.0 << "200%";
    QTest::newRow("to 800 %") << 12 << 8.0 << "800%";
    QTest::newRow("out") << -1 << 0.8 << "80%";
    QTest::newRow("to 50 %") << -3 << 0.5 << "50%";
    QTest::newRow("to 10 %") << -12 << 0.1 << "10%";
}

// The image pixel under the pointer stays under it: the same one when
// magnified, the one within a view pixel of it when reduced. "100%" goes
// back to scale 1.
void TestEditorZoom::WheelZoomsAboutThePointer()
{
    QFETCH(int, Notches);
    QFETCH(double, Scale);
    QFETCH(QString, Text);
    auto Form = Open(QSize(16000, 12000));
    QCOMPARE(Form->Label_Zoom->text(), QStringLiteral("100%"));
    SetScroll(*Form, QPoint(8000, 6000));
    const QPoint Pointer(300, 200);
    const QPoint Before = ImageUnder(*Form, Pointer);
    QCOMPARE(Before, QPoint(8300, 6200));

    Wheel(Form->Image_Main, Form->Image_Main->mapFrom(Form->ScrollBox_Main->viewport(), Pointer), Notches);
    QCOMPARE(Form->Image_Main->Scale(), Scale);
    QCOMPARE(Form->Label_Zoom->text(), Text);
    QCOMPARE(Form->Image_Main->size(), QSize(qRound(16000 * Scale), qRound(12000 * Scale)));
    const QPoint After = ImageUnder(*Form, Pointer);
    QVERIFY2(qAbs(After.x() - Before.x()) * Scale <= 1 && qAbs(After.y() - Before.y()) * Scale <= 1,
        qPrintable(QStringLiteral("%1, %2").arg(After.x()).arg(After.y())));

    QTest::mouseClick(Form->Button_Zoom100, Qt::LeftButton);
    QCOMPARE(Form->Image_Main->Scale(), 1.0);
    QCOMPARE(Form->Label_Zoom->text(), QStringLiteral("100%"));
    QCOMPARE(Form->Image_Main->size(), QSize(16000, 12000));
}

// The scroll box's viewport takes the wheel beside the picture and where
// the picture leaves it: without Ctrl it scrolls, with Ctrl it zooms.
void TestEditorZoom::ViewportWheelScrollsOrZooms()
{
    auto Form = Open(QSize(3000, 2000));
    QWidget *Viewport = Form->ScrollBox_Main->viewport();
    Wheel(Viewport, QPoint(100, 100), -1, Qt::NoModifier);
    QCOMPARE(Form->Image_Main->Scale(), 1.0);
    QVERIFY(Form->ScrollBox_Main->verticalScrollBar()->value() > 0);
    Wheel(Viewport, QPoint(100, 100), -1);
    QCOMPARE(Form->Image_Main->Scale(), 0.8);
}

void TestEditorZoom::BrushLandsOnTheSameImagePixels_data()
{
    QTest::addColumn<int>("Notches");
    QTest::addColumn<QPoint>("From");
    QTest::addColumn<QPoint>("Over");
    QTest::addColumn<QPoint>("To");
    // The view pixels that show the image pixels (101, 81), (151, 121)
    // and (201, 61).
    QTest::newRow("100 %") << 0 << QPoint(101, 81) << QPoint(151, 121) << QPoint(201, 61);
    QTest::newRow("200 %") << 3 << QPoint(203, 163) << QPoint(303, 243) << QPoint(402, 123);
    QTest::newRow("50 %") << -3 << QPoint(50, 40) << QPoint(75, 60) << QPoint(100, 30);
}

// The brush's discs, in the working layer, are those of the same stroke
// drawn at 100 %.
void TestEditorZoom::BrushLandsOnTheSameImagePixels()
{
    QFETCH(int, Notches);
    QFETCH(QPoint, From);
    QFETCH(QPoint, Over);
    QFETCH(QPoint, To);
    auto Reference = Open(QSize(400, 300));
    Click(*Reference, Reference->ToolButton_DrawPaint);
    QTest::mousePress(Reference->Image_Main, Qt::LeftButton, {}, QPoint(101, 81));
    QTest::mouseMove(Reference->Image_Main, QPoint(151, 121));
    QTest::mouseMove(Reference->Image_Main, QPoint(201, 61));
    QTest::mouseRelease(Reference->Image_Main, Qt::LeftButton, {}, QPoint(201, 61));

    auto Form = Open(QSize(400, 300));
    if (Notches != 0)
        Wheel(Form->Image_Main, QPoint(0, 0), Notches);
    Click(*Form, Form->ToolButton_DrawPaint);
    QTest::mousePress(Form->Image_Main, Qt::LeftButton, {}, From);
    QTest::mouseMove(Form->Image_Main, Over);
    QTest::mouseMove(Form->Image_Main, To);
    QTest::mouseRelease(Form->Image_Main, Qt::LeftButton, {}, To);
    QVERIFY(Form->Session().Pending());
    QCOMPARE(Form->Session().Working().Bitmap().Image(), Reference->Session().Working().Bitmap().Image());
}

void TestEditorZoom::PaintsAtTheScale_data()
{
    QTest::addColumn<int>("Notches");
    QTest::addColumn<QPoint>("Inside");
    QTest::addColumn<QPoint>("Outside");
    // View pixels inside and outside the disc of radius 10 about the image
    // pixel (101, 81); at 10 % the view shows every tenth image pixel from
    // (5, 5) on.
    QTest::newRow("200 %") << 3 << QPoint(203, 163) << QPoint(180, 163);
    QTest::newRow("800 %") << 12 << QPoint(812, 652) << QPoint(812, 560);
    QTest::newRow("50 %") << -3 << QPoint(50, 40) << QPoint(44, 40);
    QTest::newRow("10 %") << -12 << QPoint(10, 8) << QPoint(8, 8);
}

// The picture shows the image pixel under each view pixel: a brush disc
// over the background where its image pixels are.
void TestEditorZoom::PaintsAtTheScale()
{
    QFETCH(int, Notches);
    QFETCH(QPoint, Inside);
    QFETCH(QPoint, Outside);
    auto Form = Open(QSize(400, 300), true);
    QTest::mouseClick(Form->SpeedButton_DefSize2, Qt::LeftButton);
    Click(*Form, Form->ToolButton_DrawPaint);
    QTest::mousePress(Form->Image_Main, Qt::LeftButton, {}, QPoint(101, 81));
    QTest::mouseMove(Form->Image_Main, QPoint(101, 81));
    QTest::mouseRelease(Form->Image_Main, Qt::LeftButton, {}, QPoint(101, 81));
    Wheel(Form->Image_Main, QPoint(0, 0), Notches);
    const QImage Shown = Form->Image_Main->grab().toImage();
    QCOMPARE(Shown.size(), Form->Image_Main->size());
    QCOMPARE(Shown.pixel(Inside), Black);
    QCOMPARE(Shown.pixel(Outside), Grey);
}

// At 200 % the view scrolls by twice the image distance the pointer moved.
void TestEditorZoom::RightButtonPansByImagePixels()
{
    auto Form = Open(QSize(3000, 2000));
    Wheel(Form->Image_Main, QPoint(0, 0), 3);
    SetScroll(*Form, QPoint(1000, 800));
    QTest::mousePress(Form->Image_Main, Qt::RightButton, {}, QPoint(1400, 1200));
    QTest::mouseMove(Form->Image_Main, QPoint(1340, 1170));
    QTest::mouseRelease(Form->Image_Main, Qt::RightButton, {}, QPoint(1340, 1170));
    QCOMPARE(Scroll(*Form), QPoint(1060, 830));
}

// At 200 % a paste starts at the image pixel shown at the view's top-left,
// its frame shows it twice as large, dragging the frame moves it by half
// the view distance, and the commit puts it there.
void TestEditorZoom::PasteFrameWorksInImagePixels()
{
    auto Form = Open(QSize(3000, 2000));
    Wheel(Form->Image_Main, QPoint(0, 0), 3);
    SetScroll(*Form, QPoint(1000, 800));
    QImage Picture(QSize(80, 50), QImage::Format_ARGB32);
    Picture.fill(Blue);
    QGuiApplication::clipboard()->setImage(Picture);
    Click(*Form, Form->ToolButton_PasteImageFromClipbrd);
    QVERIFY(Form->Session().Pasting());
    QCOMPARE(Form->Session().Paste()->Rect, QRectF(500, 400, 80, 50));

    auto *Band = Form->Image_Main->findChild<TRubberbandFrame *>();
    QVERIFY(Band);
    QCOMPARE(Band->Location(), QRectF(500, 400, 80, 50));
    QCOMPARE(Band->HandleCentre(Qt::BottomEdge | Qt::RightEdge), QPointF(1160, 900));
    const QPoint Start = Band->mapFromParent(QPoint(1080, 850));
    QTest::mousePress(Band, Qt::LeftButton, {}, Start);
    QTest::mouseMove(Band, Start + QPoint(40, 20));
    QTest::mouseRelease(Band, Qt::LeftButton, {}, Start + QPoint(40, 20));
    QCOMPARE(Band->Location(), QRectF(520, 410, 80, 50));
    QCOMPARE(Form->Session().Paste()->Rect, QRectF(520, 410, 80, 50));

    Click(*Form, Form->ToolButton_Get);
    QVERIFY(!Form->Session().Pasting());
    const TBitmap32 &Working = Form->Session().Working().Bitmap();
    QCOMPARE(Working.Pixel(560, 435), Blue);
    QCOMPARE(Working.Pixel(510, 435), QRgb(0));
}

QTEST_MAIN(TestEditorZoom)
#include "tst_editorzoom.moc"
