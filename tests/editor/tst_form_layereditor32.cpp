#include "editor/colorpickerhsv.h"
#include "editor/editorimage.h"
#include "editor/form_drawnr.h"
#include "editor/form_layereditor32.h"
#include "editor/rubberbandframe.h"

#include "common/mapfixture.h"
#include "common/sandbox.h"
#include "common/scripteddialogs.h"
#include "model/dm.h"
#include "model/map.h"
#include "model/mapdocument.h"
#include "symbols/frame_piclibhorz.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

// The layer editor's window driven through its widgets: the toolbar, the
// keys, the questions, pasting in the frame, and what the window costs on
// a large map.
class TestForm_LayerEditor32 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void StrokeIsPendingUntilCommitOrReload_data();
    void StrokeIsPendingUntilCommitOrReload();
    void FullView_data();
    void FullView();
    void RightButtonPans();
    void PaintsTheLayersAndThePaste();
    void ClearTheLayerAsks_data();
    void ClearTheLayerAsks();
    void OkAsksOnlyWhilePending_data();
    void OkAsksOnlyWhilePending();
    void ClosingAsksOnlyAboutChanges_data();
    void ClosingAsksOnlyAboutChanges();
    void UndoAndRedoCommits_data();
    void UndoAndRedoCommits();
    void PasteStartsAtTheVisibleTopLeft();
    void PasteFrameMovesAndSizes_data();
    void PasteFrameMovesAndSizes();
    void CommitPasteDrawsTheBorder_data();
    void CommitPasteDrawsTheBorder();
    void PictureCommands_data();
    void PictureCommands();
    void FileDialogsStartInTheMapsLayers_data();
    void FileDialogsStartInTheMapsLayers();
    void PickerFillsTheCheckedSlot_data();
    void PickerFillsTheCheckedSlot();
    void PatternListAtStart_data();
    void PatternListAtStart();
    void LargeEmptyTargetStaysCheap();
    void BrushButtonLeavesUnjoinedDiscs();
    void TextButtonAsksAndStaysDown();
    void PathModeListsDeletesAndClears();
    void NumberMovesUntilCommitThenAdvances();

private:
    // An editor on a transparent target of Size, shown; with a grey
    // background when WithBackground.
    std::unique_ptr<TForm_LayerEditor32> Open(QSize Size = QSize(400, 300), bool WithBackground = false);

    std::unique_ptr<TSandbox> FSandbox;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    std::unique_ptr<TDM> FDm;
};

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Blue = 0xFF3366CC;
const QString OkQuestion = QStringLiteral("Gemachte Änderungen wurden noch nicht bestätigt. Trotzdem weiter?");
const QString DiscardQuestion = QStringLiteral("Discard the changes made in the editor?");
const QString ClearQuestion = QStringLiteral("Do you really want to clear this?");

using TEditorStep = std::function<void(TForm_LayerEditor32 &)>;

// The toolbar lays its buttons out when the events are processed.
QWidget *ButtonOf(const TForm_LayerEditor32 &Form, QAction *Action)
{
    QCoreApplication::processEvents();
    return Form.ToolBar_Main->widgetForAction(Action);
}

void Click(const TForm_LayerEditor32 &Form, QAction *Action)
{
    QWidget *Button = ButtonOf(Form, Action);
    QVERIFY(Button && Button->isVisible() && Button->isEnabled());
    QTest::mouseClick(Button, Qt::LeftButton);
}

// A key typed into a control that is not the window: the window sees it
// first.
void Key(const TForm_LayerEditor32 &Form, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QTest::keyClick(Form.SpinEdit_PenSize, Qt::Key(Key), Modifiers);
}

void Drag(TForm_LayerEditor32 &Form, Qt::MouseButton Button, QPoint From, QPoint To)
{
    QTest::mousePress(Form.Image_Main, Button, {}, From);
    QTest::mouseMove(Form.Image_Main, To);
    QTest::mouseRelease(Form.Image_Main, Button, {}, To);
}

// A line with the line tool from (20, 20) to (120, 20), in opaque black
// (the slots start at 0, the gauge at 255), 7 pixels wide.
void DrawLine(TForm_LayerEditor32 &Form)
{
    if (!Form.ToolButton_DrawLine->isChecked())
        Click(Form, Form.ToolButton_DrawLine);
    Drag(Form, Qt::LeftButton, QPoint(20, 20), QPoint(120, 20));
}

QRgb TargetPixel(const TForm_LayerEditor32 &Form, QPoint At)
{
    return Form.TargetBitmap().Pixel(At.x(), At.y());
}

QRgb WorkingPixel(const TForm_LayerEditor32 &Form, QPoint At)
{
    return Form.Session().Working().Bitmap().Pixel(At.x(), At.y());
}

// The toolbar places shown, from "Commit Changes (F5)" to "Clear the layer".
QList<bool> ShownButtons(const TForm_LayerEditor32 &Form)
{
    QList<bool> Shown;
    for (int I = 0; I < TForm_LayerEditor32::ToolbarButtonCount; ++I)
        Shown << ButtonOf(Form, Form.ToolbarButton(I))->isVisible();
    return Shown;
}

QList<bool> ShownWhilePending(bool RubberShown)
{
    QList<bool> Shown { true, true, true, RubberShown };
    for (int I = 4; I < TForm_LayerEditor32::ToolbarButtonCount; ++I)
        Shown << false;
    return Shown;
}

QList<bool> AllShown()
{
    return QList<bool>(TForm_LayerEditor32::ToolbarButtonCount, true);
}

void PasteFromClipboard(TForm_LayerEditor32 &Form, QSize Size, QRgb Color)
{
    QImage Picture(Size, QImage::Format_ARGB32);
    Picture.fill(Color);
    QGuiApplication::clipboard()->setImage(Picture);
    Click(Form, Form.ToolButton_PasteImageFromClipbrd);
}

TRubberbandFrame &Frame(const TForm_LayerEditor32 &Form)
{
    auto *Found = Form.Image_Main->findChild<TRubberbandFrame *>();
    Q_ASSERT(Found);
    return *Found;
}

// A drag of the frame from the image position From by Delta, with
// Modifiers held throughout.
void DragFrame(TRubberbandFrame &Band, QPointF From, QPoint Delta, Qt::KeyboardModifiers Modifiers)
{
    const QPoint Start = Band.mapFromParent(From.toPoint());
    QTest::mousePress(&Band, Qt::LeftButton, Modifiers, Start);
    QTest::mouseEvent(QTest::MouseMove, &Band, Qt::NoButton, Modifiers, Start + Delta);
    QTest::mouseRelease(&Band, Qt::LeftButton, Modifiers, Band.mapFromParent(From.toPoint() + Delta));
}

qint64 LayerBytes(const TEditSession &Session)
{
    qint64 Bytes = Session.Layers().Background().StoredBytes();
    for (int I = 0; I < Session.Layers().Count(); ++I)
        Bytes += Session.Layers().Layer(I)->Bitmap().StoredBytes();
    return Bytes;
}

QRgb SwatchPixel(const QLabel &Swatch)
{
    return Swatch.pixmap().toImage().pixel(1, 1);
}

} // namespace

Q_DECLARE_METATYPE(TEditorStep)
Q_DECLARE_METATYPE(TMsgDlgBtn)

void TestForm_LayerEditor32::init()
{
    FSandbox = std::make_unique<TSandbox>();
    FDialogs = std::make_unique<TScriptedDialogs>();
    FSandbox->WriteFile(QStringLiteral("config.xml"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kivo>\n <config>\n  <mapfolder>maps</mapfolder>\n"
        "  <showmylogo>1</showmylogo>\n  <timewarning>30</timewarning>\n  <presszoom>4</presszoom>\n"
        " </config>\n <layereditor>\n  <settings><defsize1>7</defsize1><defsize2>20</defsize2>"
        "<defsize3>30</defsize3></settings>\n </layereditor>\n</kivo>\n");
    QVERIFY(FDialogs->Shown.isEmpty());
    FDm = std::make_unique<TDM>(FSandbox->Path());
}

void TestForm_LayerEditor32::cleanup()
{
    FDm.reset();
    FDialogs.reset();
    FSandbox.reset();
}

std::unique_ptr<TForm_LayerEditor32> TestForm_LayerEditor32::Open(QSize Size, bool WithBackground)
{
    const TBitmap32 Target(Size.width(), Size.height());
    TBitmap32 Background(Size.width(), Size.height());
    Background.Clear(0xFF808080);
    auto Form = std::make_unique<TForm_LayerEditor32>(nullptr, WithBackground ? &Background : nullptr, Target);
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form.get()))
        qWarning("the editor was not exposed");
    return Form;
}

void TestForm_LayerEditor32::StrokeIsPendingUntilCommitOrReload_data()
{
    QTest::addColumn<TEditorStep>("End");
    QTest::addColumn<bool>("Committed");
    const auto ClickGet = [](TForm_LayerEditor32 &F) { Click(F, F.ToolButton_Get); };
    const auto ClickReload = [](TForm_LayerEditor32 &F) { Click(F, F.ToolButton_Reload); };
    QTest::newRow("F5") << TEditorStep([](TForm_LayerEditor32 &F) { Key(F, Qt::Key_F5); }) << true;
    QTest::newRow("commit button") << TEditorStep(ClickGet) << true;
    QTest::newRow("F8") << TEditorStep([](TForm_LayerEditor32 &F) { Key(F, Qt::Key_F8); }) << false;
    QTest::newRow("reload button") << TEditorStep(ClickReload) << false;
}

// A line drawn by dragging waits in the working layer with every tool but
// the rubber hidden, the line tool still down; its end shows the tools
// again and puts the line into the target, or drops it.
void TestForm_LayerEditor32::StrokeIsPendingUntilCommitOrReload()
{
    QFETCH(TEditorStep, End);
    QFETCH(bool, Committed);
    auto Form = Open();
    QCOMPARE(ShownButtons(*Form), AllShown());
    QVERIFY(!Form->ToolButton_Get->isEnabled() && !Form->ToolButton_Reload->isEnabled());
    // F5 and F8 do nothing while nothing is pending.
    Key(*Form, Qt::Key_F5);
    Key(*Form, Qt::Key_F8);
    QVERIFY(!Form->HasChanged());

    DrawLine(*Form);
    QCOMPARE(WorkingPixel(*Form, QPoint(70, 20)), Black);
    QCOMPARE(TargetPixel(*Form, QPoint(70, 20)), QRgb(0));
    QVERIFY(Form->ToolButton_Get->isEnabled() && Form->ToolButton_Reload->isEnabled());
    QCOMPARE(ShownButtons(*Form), ShownWhilePending(true));
    QVERIFY(Form->ToolButton_DrawLine->isChecked());
    // The hidden line tool goes on: the next drag replaces the line.
    Drag(*Form, Qt::LeftButton, QPoint(20, 60), QPoint(120, 60));
    QCOMPARE(WorkingPixel(*Form, QPoint(70, 20)), QRgb(0));
    QCOMPARE(WorkingPixel(*Form, QPoint(70, 60)), Black);

    End(*Form);
    QCOMPARE(TargetPixel(*Form, QPoint(70, 60)), Committed ? Black : QRgb(0));
    QCOMPARE(WorkingPixel(*Form, QPoint(70, 60)), QRgb(0));
    QCOMPARE(Form->HasChanged(), Committed);
    QCOMPARE(ShownButtons(*Form), AllShown());
    QVERIFY(!Form->ToolButton_Get->isEnabled() && !Form->ToolButton_Reload->isEnabled());
    QVERIFY(Form->ToolButton_DrawLine->isChecked());
    QVERIFY(FDialogs->Shown.isEmpty());
}

void TestForm_LayerEditor32::FullView_data()
{
    QTest::addColumn<TEditorStep>("Toggle");
    QTest::newRow("F11") << TEditorStep([](TForm_LayerEditor32 &F) { Key(F, Qt::Key_F11); });
    QTest::newRow("button") << TEditorStep(
        [](TForm_LayerEditor32 &F) { QTest::mouseClick(F.SpeedButton_PanelsVisible, Qt::LeftButton); });
}

void TestForm_LayerEditor32::FullView()
{
    QFETCH(TEditorStep, Toggle);
    auto Form = Open();
    QVERIFY(Form->Panel_PicLib->isVisible() && Form->Panel_MainRight->isVisible());
    Toggle(*Form);
    QVERIFY(Form->SpeedButton_PanelsVisible->isChecked());
    QVERIFY(!Form->Panel_PicLib->isVisible() && !Form->Panel_MainRight->isVisible());
    Toggle(*Form);
    QVERIFY(!Form->SpeedButton_PanelsVisible->isChecked());
    QVERIFY(Form->Panel_PicLib->isVisible() && Form->Panel_MainRight->isVisible());
}

// The grabbed image point stays under the pointer: the view scrolls by
// what the pointer moved, with the line tool down as without.
void TestForm_LayerEditor32::RightButtonPans()
{
    auto Form = Open(QSize(3000, 2000));
    QScrollBar *Horizontal = Form->ScrollBox_Main->horizontalScrollBar();
    QScrollBar *Vertical = Form->ScrollBox_Main->verticalScrollBar();
    Horizontal->setValue(500);
    Vertical->setValue(400);
    Click(*Form, Form->ToolButton_DrawLine);
    Drag(*Form, Qt::RightButton, QPoint(700, 600), QPoint(640, 570));
    QCOMPARE(Horizontal->value(), 560);
    QCOMPARE(Vertical->value(), 430);
    QVERIFY(!Form->Session().Pending());
    QCOMPARE(Form->Session().Working().Bitmap().StoredTileCount(), 0);
}

// What the picture control paints: the background under the layers, the
// black base alone with "Show only Working Layer", and a paste over all,
// with the gauge's opacity once the gauge moves.
void TestForm_LayerEditor32::PaintsTheLayersAndThePaste()
{
    auto Form = Open(QSize(400, 300), true);
    const auto Painted
        = [&Form](QPoint At) { return Form->Image_Main->grab(QRect(At, QSize(1, 1))).toImage().pixel(0, 0); };
    constexpr QRgb Grey = 0xFF808080;
    Form->SetColorSlot(0xFFFF0000, 1);
    DrawLine(*Form);
    QCOMPARE(Painted(QPoint(70, 20)), QRgb(0xFFFF0000));
    QCOMPARE(Painted(QPoint(70, 40)), Grey);
    QTest::mouseClick(Form->CheckBox_ShowOnlyWorkingLayer, Qt::LeftButton);
    QCOMPARE(Painted(QPoint(70, 40)), Black);
    QCOMPARE(Painted(QPoint(70, 20)), QRgb(0xFFFF0000));
    QTest::mouseClick(Form->CheckBox_ShowOnlyWorkingLayer, Qt::LeftButton);
    Key(*Form, Qt::Key_F5);

    Form->GaugeBar_Alpha->setValue(100);
    PasteFromClipboard(*Form, QSize(100, 60), Blue);
    QCOMPARE(Painted(QPoint(70, 20)), Blue);
    QCOMPARE(Painted(QPoint(70, 40)), Blue);
    QCOMPARE(Painted(QPoint(70, 70)), Grey);
    Form->GaugeBar_Alpha->setValue(0);
    QCOMPARE(Form->GaugeBar_Alpha->value(), 10);
    // A tenth of the way from grey to blue, or so.
    const QRgb Faint = Painted(QPoint(70, 40));
    QVERIFY(Faint != Grey && Faint != Blue);
    QVERIFY(qAbs(qRed(Faint) - qRed(Grey)) <= 8 && qAbs(qBlue(Faint) - qBlue(Grey)) <= 8);
}

void TestForm_LayerEditor32::ClearTheLayerAsks_data()
{
    QTest::addColumn<TMsgDlgBtn>("Answer");
    QTest::addColumn<bool>("Cleared");
    QTest::newRow("yes") << TMsgDlgBtn::mbYes << true;
    QTest::newRow("no") << TMsgDlgBtn::mbNo << false;
}

// Clearing goes into the target at once, and counts as a change.
void TestForm_LayerEditor32::ClearTheLayerAsks()
{
    QFETCH(TMsgDlgBtn, Answer);
    QFETCH(bool, Cleared);
    const TBitmap32 Target = [] {
        TBitmap32 Filled(400, 300);
        Filled.FillRect(0, 0, 400, 300, Blue);
        return Filled;
    }();
    TForm_LayerEditor32 Form(nullptr, nullptr, Target);
    Form.show();
    FDialogs->ButtonAnswers.enqueue(Answer);
    Click(Form, Form.ToolButton_ClearAll);
    QCOMPARE(FDialogs->Texts("dialog"), QStringList { ClearQuestion });
    QCOMPARE(TargetPixel(Form, QPoint(70, 20)), Cleared ? QRgb(0) : Blue);
    QCOMPARE(Form.HasChanged(), Cleared);
    QVERIFY(!Form.ToolButton_Get->isEnabled());
}

void TestForm_LayerEditor32::OkAsksOnlyWhilePending_data()
{
    QTest::addColumn<bool>("Pending");
    QTest::addColumn<TMsgDlgBtn>("Answer");
    QTest::addColumn<bool>("Closed");
    QTest::newRow("nothing pending") << false << TMsgDlgBtn::mbNone << true;
    QTest::newRow("pending, OK") << true << TMsgDlgBtn::mbOK << true;
    QTest::newRow("pending, No") << true << TMsgDlgBtn::mbNo << false;
}

// "OK" never commits: pending drawing is lost, after the question, whose
// default is No.
void TestForm_LayerEditor32::OkAsksOnlyWhilePending()
{
    QFETCH(bool, Pending);
    QFETCH(TMsgDlgBtn, Answer);
    QFETCH(bool, Closed);
    auto Form = Open();
    if (Pending)
        DrawLine(*Form);
    FDialogs->ButtonAnswers.enqueue(Answer);
    QTest::mouseClick(Form->Button_Save, Qt::LeftButton);
    QCOMPARE(FDialogs->Texts("dialog"), Pending ? QStringList { OkQuestion } : QStringList());
    QCOMPARE(FDialogs->DefaultButtons, Pending ? QList<TMsgDlgBtn> { TMsgDlgBtn::mbNo } : QList<TMsgDlgBtn>());
    QCOMPARE(Form->isVisible(), !Closed);
    if (Closed)
        QCOMPARE(Form->result(), int(QDialog::Accepted));
    QCOMPARE(TargetPixel(*Form, QPoint(70, 20)), QRgb(0));
    QVERIFY(!Form->HasChanged());
}

void TestForm_LayerEditor32::ClosingAsksOnlyAboutChanges_data()
{
    QTest::addColumn<TEditorStep>("Close");
    QTest::addColumn<bool>("Changed");
    QTest::addColumn<TMsgDlgBtn>("Answer");
    QTest::addColumn<bool>("Asked");
    QTest::addColumn<bool>("Closed");
    const TEditorStep CloseBox = [](TForm_LayerEditor32 &F) { F.close(); };
    const TEditorStep Escape = [](TForm_LayerEditor32 &F) { QTest::keyClick(&F, Qt::Key_Escape); };
    const TEditorStep Cancel = [](TForm_LayerEditor32 &F) { QTest::mouseClick(F.Button_Close, Qt::LeftButton); };
    QTest::newRow("close box, unchanged") << CloseBox << false << TMsgDlgBtn::mbNone << false << true;
    QTest::newRow("close box, changed, yes") << CloseBox << true << TMsgDlgBtn::mbYes << true << true;
    QTest::newRow("close box, changed, no") << CloseBox << true << TMsgDlgBtn::mbNo << true << false;
    QTest::newRow("escape, changed, no") << Escape << true << TMsgDlgBtn::mbNo << true << false;
    QTest::newRow("cancel, changed") << Cancel << true << TMsgDlgBtn::mbNone << false << true;
}

// The close box asks before it throws committed work away; "Cancel" does
// not ask. Both give Rejected.
void TestForm_LayerEditor32::ClosingAsksOnlyAboutChanges()
{
    QFETCH(TEditorStep, Close);
    QFETCH(bool, Changed);
    QFETCH(TMsgDlgBtn, Answer);
    QFETCH(bool, Asked);
    QFETCH(bool, Closed);
    auto Form = Open();
    if (Changed) {
        DrawLine(*Form);
        Key(*Form, Qt::Key_F5);
    }
    FDialogs->ButtonAnswers.enqueue(Answer);
    Close(*Form);
    QCOMPARE(FDialogs->Texts("dialog"), Asked ? QStringList { DiscardQuestion } : QStringList());
    QCOMPARE(Form->isVisible(), !Closed);
    if (Closed)
        QCOMPARE(Form->result(), int(QDialog::Rejected));
}

void TestForm_LayerEditor32::UndoAndRedoCommits_data()
{
    QTest::addColumn<TEditorStep>("Undo");
    QTest::addColumn<TEditorStep>("Redo");
    QTest::newRow("buttons") << TEditorStep([](TForm_LayerEditor32 &F) { Click(F, F.ToolButton_Undo); })
                             << TEditorStep([](TForm_LayerEditor32 &F) { Click(F, F.ToolButton_Redo); });
    QTest::newRow("Ctrl+Z, Ctrl+Shift+Z")
        << TEditorStep([](TForm_LayerEditor32 &F) { Key(F, Qt::Key_Z, Qt::ControlModifier); })
        << TEditorStep([](TForm_LayerEditor32 &F) { Key(F, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); });
    QTest::newRow("Ctrl+Z, Ctrl+Y") << TEditorStep([](TForm_LayerEditor32 &F) {
        Key(F, Qt::Key_Z, Qt::ControlModifier);
    }) << TEditorStep([](TForm_LayerEditor32 &F) { Key(F, Qt::Key_Y, Qt::ControlModifier); });
}

// The buttons follow the history and stay off while something is pending;
// HasChanged stays set after an undo.
void TestForm_LayerEditor32::UndoAndRedoCommits()
{
    QFETCH(TEditorStep, Undo);
    QFETCH(TEditorStep, Redo);
    auto Form = Open();
    QVERIFY(!Form->ToolButton_Undo->isEnabled() && !Form->ToolButton_Redo->isEnabled());
    DrawLine(*Form);
    QVERIFY(!Form->ToolButton_Undo->isEnabled());
    Key(*Form, Qt::Key_F5);
    QVERIFY(Form->ToolButton_Undo->isEnabled() && !Form->ToolButton_Redo->isEnabled());
    // While something is pending, the keys leave the target alone.
    Drag(*Form, Qt::LeftButton, QPoint(20, 60), QPoint(120, 60));
    QVERIFY(!Form->ToolButton_Undo->isEnabled());
    Key(*Form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(TargetPixel(*Form, QPoint(70, 20)), Black);
    Key(*Form, Qt::Key_F8);

    Undo(*Form);
    QCOMPARE(TargetPixel(*Form, QPoint(70, 20)), QRgb(0));
    QVERIFY(!Form->ToolButton_Undo->isEnabled() && Form->ToolButton_Redo->isEnabled());
    QVERIFY(Form->HasChanged());
    Redo(*Form);
    QCOMPARE(TargetPixel(*Form, QPoint(70, 20)), Black);
    QVERIFY(Form->ToolButton_Undo->isEnabled() && !Form->ToolButton_Redo->isEnabled());
}

// A picture of 2000 x 1000 in a scroll box of 922 x 417 starts at
// 230 x 115 (a quarter of the width, the height in proportion) at the
// top-left of the visible part; while it is pasted, the rubber is hidden
// too and the picture takes no presses: a right-button drag does not pan.
void TestForm_LayerEditor32::PasteStartsAtTheVisibleTopLeft()
{
    auto Form = Open(QSize(3000, 2000));
    Form->ScrollBox_Main->setFixedSize(922, 417);
    QCoreApplication::processEvents();
    QCOMPARE(Form->ScrollBox_Main->size(), QSize(922, 417));
    Form->ScrollBox_Main->horizontalScrollBar()->setValue(500);
    Form->ScrollBox_Main->verticalScrollBar()->setValue(300);
    FDialogs->TextAnswers.enqueue(FSandbox->WriteJpeg(QStringLiteral("wide.jpg"), 2000, 1000));
    Click(*Form, Form->ToolButton_PasteJPEGFile);
    QCOMPARE(FDialogs->Texts("message"), QStringList());

    QVERIFY(Form->Session().Pasting());
    QCOMPARE(Form->Session().Paste()->Rect, QRectF(500, 300, 230, 115));
    QCOMPARE(Form->PositionedLayer(), Form->Session().Paste());
    QVERIFY(Frame(*Form).isVisible());
    QCOMPARE(Frame(*Form).Location(), QRectF(500, 300, 230, 115));
    QCOMPARE(ShownButtons(*Form), ShownWhilePending(false));
    Drag(*Form, Qt::RightButton, QPoint(900, 600), QPoint(850, 550));
    QCOMPARE(Form->ScrollBox_Main->horizontalScrollBar()->value(), 500);

    Key(*Form, Qt::Key_F8);
    QVERIFY(!Form->Session().Pasting());
    QCOMPARE(Form->PositionedLayer(), nullptr);
    QVERIFY(!Frame(*Form).isVisible());
    QCOMPARE(ShownButtons(*Form), AllShown());
}

void TestForm_LayerEditor32::PasteFrameMovesAndSizes_data()
{
    QTest::addColumn<int>("Handle"); // Qt::Edges of the handle; 0: inside the frame
    QTest::addColumn<QPoint>("Delta");
    QTest::addColumn<bool>("Ctrl");
    QTest::addColumn<QRectF>("Result");
    // The picture starts at (0, 0, 100, 60).
    QTest::newRow("move") << 0 << QPoint(30, 20) << false << QRectF(30, 20, 100, 60);
    QTest::newRow("move with Ctrl") << 0 << QPoint(30, 20) << true << QRectF(30, 20, 100, 60);
    QTest::newRow("right side") << int(Qt::RightEdge) << QPoint(40, 7) << false << QRectF(0, 0, 140, 60);
    QTest::newRow("right side with Ctrl") << int(Qt::RightEdge) << QPoint(40, 7) << true << QRectF(-40, 0, 180, 60);
    QTest::newRow("bottom right with Ctrl")
        << int(Qt::BottomEdge | Qt::RightEdge) << QPoint(10, 20) << true << QRectF(-10, -20, 120, 100);
    QTest::newRow("left side with Ctrl, past the centre")
        << int(Qt::LeftEdge) << QPoint(60, 0) << true << QRectF(40, 0, 20, 60);
    QTest::newRow("left side with Ctrl, to the centre")
        << int(Qt::LeftEdge) << QPoint(49, 0) << true << QRectF(48, 0, 4, 60);
}

void TestForm_LayerEditor32::PasteFrameMovesAndSizes()
{
    QFETCH(int, Handle);
    QFETCH(QPoint, Delta);
    QFETCH(bool, Ctrl);
    QFETCH(QRectF, Result);
    auto Form = Open();
    PasteFromClipboard(*Form, QSize(100, 60), Blue);
    TRubberbandFrame &Band = Frame(*Form);
    QCOMPARE(Band.Location(), QRectF(0, 0, 100, 60));
    const QPointF From = Handle ? Band.HandleCentre(Qt::Edges(Handle)) : QPointF(50, 30);
    DragFrame(Band, From, Delta, Ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(Band.Location(), Result);
    QCOMPARE(Form->Session().Paste()->Rect, Result);
}

void TestForm_LayerEditor32::CommitPasteDrawsTheBorder_data()
{
    QTest::addColumn<bool>("Border");
    QTest::newRow("with border") << true;
    QTest::newRow("without border") << false;
}

// The first commit puts the picture, with its white border 3 pixels wide
// centred on its edge, into the working layer; the second one into the
// target.
void TestForm_LayerEditor32::CommitPasteDrawsTheBorder()
{
    QFETCH(bool, Border);
    auto Form = Open();
    Form->CheckBox_PasteBorder->setChecked(Border);
    PasteFromClipboard(*Form, QSize(100, 60), Blue);
    DragFrame(Frame(*Form), QPointF(50, 30), QPoint(50, 40), Qt::NoModifier);
    Key(*Form, Qt::Key_F5);
    QVERIFY(!Form->Session().Pasting());
    QVERIFY(Form->ToolButton_Get->isEnabled());
    QCOMPARE(TargetPixel(*Form, QPoint(100, 70)), QRgb(0));
    // The picture lies at (50, 40, 100, 60).
    QCOMPARE(WorkingPixel(*Form, QPoint(100, 39)), Border ? White : QRgb(0));
    QCOMPARE(WorkingPixel(*Form, QPoint(100, 40)), Border ? White : Blue);
    QCOMPARE(WorkingPixel(*Form, QPoint(49, 70)), Border ? White : QRgb(0));
    QCOMPARE(WorkingPixel(*Form, QPoint(150, 70)), Border ? White : QRgb(0));
    QCOMPARE(WorkingPixel(*Form, QPoint(100, 43)), Blue);
    QCOMPARE(WorkingPixel(*Form, QPoint(100, 36)), QRgb(0));

    Key(*Form, Qt::Key_F5);
    QCOMPARE(TargetPixel(*Form, QPoint(100, 70)), Blue);
    QCOMPARE(TargetPixel(*Form, QPoint(100, 40)), Border ? White : Blue);
    QVERIFY(Form->HasChanged());
}

void TestForm_LayerEditor32::PictureCommands_data()
{
    QTest::addColumn<QString>("Command");
    QTest::addColumn<QString>("File"); // answered in the file dialog; empty: none asked
    QTest::addColumn<QSize>("Size");
    QTest::addColumn<QStringList>("Messages");
    QTest::addColumn<QRgb>("Target");
    QTest::addColumn<bool>("Changed");
    QTest::addColumn<bool>("Pasting");
    const QStringList None;
    QTest::newRow("PNG of the editor's size")
        << "ToolButton_InsertPNG"
        << "layer.png" << QSize(400, 300) << None << QRgb(0xFFFF0000) << true << false;
    QTest::newRow("PNG of another size") << "ToolButton_InsertPNG"
                                         << "layer.png" << QSize(10, 10)
                                         << QStringList { "Grösse der PNG-Datei stimmt nicht überein!" } << QRgb(0)
                                         << true << false;
    QTest::newRow("PNG gone") << "ToolButton_InsertPNG"
                              << "gone.png" << QSize() << None << QRgb(0) << true << false;
    QTest::newRow("JPEG") << "ToolButton_PasteJPEGFile"
                          << "photo.jpg" << QSize(40, 30) << None << QRgb(0) << false << true;
    QTest::newRow("JPEG gone") << "ToolButton_PasteJPEGFile"
                               << "gone.jpg" << QSize() << None << QRgb(0) << false << false;
    QTest::newRow("empty clipboard") << "ToolButton_PasteImageFromClipbrd"
                                     << "" << QSize() << QStringList { "Not picture format!" } << QRgb(0) << false
                                     << false;
}

// A PNG goes straight into the target and counts as a change whatever
// came of it; a JPEG and a clipboard picture are pasted.
void TestForm_LayerEditor32::PictureCommands()
{
    QFETCH(QString, Command);
    QFETCH(QString, File);
    QFETCH(QSize, Size);
    QFETCH(QStringList, Messages);
    QFETCH(QRgb, Target);
    QFETCH(bool, Changed);
    QFETCH(bool, Pasting);
    if (File.endsWith(".png") && Size.isValid())
        FSandbox->WritePng(File, Size.width(), Size.height(), Qt::red);
    if (File.endsWith(".jpg") && Size.isValid())
        FSandbox->WriteJpeg(File, Size.width(), Size.height());
    if (!File.isEmpty())
        FDialogs->TextAnswers.enqueue(FSandbox->Path(File));
    QGuiApplication::clipboard()->clear();
    auto Form = Open();
    Click(*Form, Form->ToolBar_Main->findChild<QAction *>(Command));
    QCOMPARE(FDialogs->Texts("message"), Messages);
    QCOMPARE(TargetPixel(*Form, QPoint(200, 150)), Target);
    QCOMPARE(Form->HasChanged(), Changed);
    QCOMPARE(Form->Session().Pasting(), Pasting);
    QCOMPARE(Form->ToolButton_Get->isEnabled(), Pasting);
}

void TestForm_LayerEditor32::FileDialogsStartInTheMapsLayers_data()
{
    QTest::addColumn<bool>("MapLoaded");
    QTest::newRow("no map loaded") << false;
    QTest::newRow("map loaded") << true;
}

// The PNG and the JPEG dialogs start in the loaded map's layers folder, or
// in the program folder while no map is loaded.
void TestForm_LayerEditor32::FileDialogsStartInTheMapsLayers()
{
    QFETCH(bool, MapLoaded);
    const TMapFixture Fixture(*FSandbox, QStringLiteral("maps/Coast"));
    Fixture.WriteLayerGroupList({});
    std::unique_ptr<TMapDocument> Document;
    if (MapLoaded) {
        Document = std::make_unique<TMapDocument>(TMap(Fixture.MapPath()));
        FDm->FLoadedMap = Document.get();
    }
    auto Form = Open();
    Click(*Form, Form->ToolButton_InsertPNG);
    Click(*Form, Form->ToolButton_PasteJPEGFile);
    QStringList Captions;
    for (const TScriptedDialogs::TShown &Shown : FDialogs->Shown)
        Captions << Shown.Caption;
    QCOMPARE(Captions, (QStringList { "Select PNG-File", "Select jpg-File" }));
    QCOMPARE(FDialogs->FileDialogFilters, (QStringList { "PNG File (*.png)", "JPG File (*.jpg)" }));
    const QString Folder = MapLoaded ? Fixture.LayersPath() : FSandbox->Path();
    QCOMPARE(FDialogs->FileDialogFolders, (QStringList { Folder, Folder }));
    FDm->FLoadedMap = nullptr;
}

void TestForm_LayerEditor32::PickerFillsTheCheckedSlot_data()
{
    QTest::addColumn<bool>("SecondSlot");
    QTest::newRow("Color 1") << false;
    QTest::newRow("Color 2") << true;
}

// A pick in the picker fills the checked slot's swatch with the opaque
// colour; the swatch's pixel is the slot's value and the tools' colour.
void TestForm_LayerEditor32::PickerFillsTheCheckedSlot()
{
    QFETCH(bool, SecondSlot);
    auto Form = Open();
    QCOMPARE(SwatchPixel(*Form->Image_Color1), QRgb(0));
    if (SecondSlot)
        QTest::mouseClick(Form->RadioButton_Color2, Qt::LeftButton);
    // The top-right corner of the square: full saturation and value.
    QTest::mouseClick(Form->ColorPickerHSV1, Qt::LeftButton, {}, QPoint(1, 1));
    const QRgb Picked = Form->ColorPickerHSV1->SelectedColor().rgba();
    QCOMPARE(qAlpha(Picked), 255);
    const QLabel &Filled = SecondSlot ? *Form->Image_Color2 : *Form->Image_Color1;
    const QLabel &Other = SecondSlot ? *Form->Image_Color1 : *Form->Image_Color2;
    QCOMPARE(SwatchPixel(Filled), Picked);
    QCOMPARE(SwatchPixel(Other), QRgb(0));
    QCOMPARE(Form->GetDrawColor(SecondSlot ? 2 : 1), Picked);
    QCOMPARE(Form->Image_Color1->size(), QSize(25, 19));

    QTest::mouseClick(Form->SpeedButton_SwitchCol, Qt::LeftButton);
    QCOMPARE(SwatchPixel(Other), Picked);
    QCOMPARE(SwatchPixel(Filled), QRgb(Black));
}

void TestForm_LayerEditor32::PatternListAtStart_data()
{
    QTest::addColumn<QStringList>("Files");
    QTest::addColumn<QStringList>("Listed");
    QTest::addColumn<int>("Selected");
    QTest::addColumn<QSize>("Shown");
    QTest::newRow("no pattern folder") << QStringList() << QStringList() << -1 << QSize();
    QTest::newRow("two patterns") << QStringList { "dots.bmp", "bars.bmp", "notes.txt" }
                                  << QStringList { "bars.bmp", "dots.bmp" } << 0 << QSize(8, 6);
    QTest::newRow("first one broken") << QStringList { "broken.bmp" } << QStringList { "broken.bmp" } << -1 << QSize();
}

// The list holds the pattern files and the first is loaded and shown; one
// that does not load leaves no pattern chosen.
void TestForm_LayerEditor32::PatternListAtStart()
{
    QFETCH(QStringList, Files);
    QFETCH(QStringList, Listed);
    QFETCH(int, Selected);
    QFETCH(QSize, Shown);
    for (const QString &File : Files) {
        const QString Path = FSandbox->Path("pattern/" + File);
        if (File == "broken.bmp" || !File.endsWith(".bmp")) {
            FSandbox->WriteFile("pattern/" + File, "not a picture");
            continue;
        }
        FSandbox->MakeDir(QStringLiteral("pattern"));
        QImage Picture(8, 6, QImage::Format_RGB32);
        Picture.fill(Qt::darkCyan);
        QVERIFY(Picture.save(Path, "BMP"));
    }
    auto Form = Open();
    QStringList Items;
    for (int I = 0; I < Form->ComboBox_DrawPattern->count(); ++I)
        Items << Form->ComboBox_DrawPattern->itemText(I);
    Items.sort();
    QCOMPARE(Items, Listed);
    QCOMPARE(Form->ComboBox_DrawPattern->currentIndex(), Selected);
    QCOMPARE(Form->Image32_Pattern->pixmap().size(), Shown.isValid() ? Shown : QSize(0, 0));
}

// On a map of 16000 x 12000 with an empty target the layers keep no
// pixels, also once the window has been painted; a stroke keeps what it
// covers.
void TestForm_LayerEditor32::LargeEmptyTargetStaysCheap()
{
    auto Form = Open(QSize(16000, 12000));
    QCOMPARE(Form->Image_Main->size(), QSize(16000, 12000));
    Form->Image_Main->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(LayerBytes(Form->Session()), qint64(0));

    DrawLine(*Form);
    const qint64 Stroke = LayerBytes(Form->Session());
    QVERIFY(Stroke > 0);
    QVERIFY2(Stroke <= qint64(8) * TBitmap32::TileSize * TBitmap32::TileSize * 4, qPrintable(QString::number(Stroke)));
    Key(*Form, Qt::Key_F5);
    QCOMPARE(TargetPixel(*Form, QPoint(70, 20)), Black);
    QVERIFY(LayerBytes(Form->Session()) <= Stroke);
}

// The quick size "20" and the brush: the press paints nothing, the move a
// disc of radius 10 about the pointer.
void TestForm_LayerEditor32::BrushButtonLeavesUnjoinedDiscs()
{
    auto Form = Open();
    QTest::mouseClick(Form->SpeedButton_DefSize2, Qt::LeftButton);
    QCOMPARE(Form->SpinEdit_PenSize->value(), 20);
    Click(*Form, Form->ToolButton_DrawPaint);
    Drag(*Form, Qt::LeftButton, QPoint(20, 20), QPoint(60, 20));
    QCOMPARE(WorkingPixel(*Form, QPoint(20, 20)), QRgb(0));
    QCOMPARE(WorkingPixel(*Form, QPoint(60, 20)), Black);
    QVERIFY(qAlpha(WorkingPixel(*Form, QPoint(50, 20))) > 0);
    QCOMPARE(WorkingPixel(*Form, QPoint(49, 20)), QRgb(0));
    QVERIFY(Form->ToolButton_Get->isEnabled());
}

// "Text" asks for the text, proposing the last one; Cancel keeps it, and
// the tool stays down however often it is clicked.
void TestForm_LayerEditor32::TextButtonAsksAndStaysDown()
{
    auto Form = Open();
    FDialogs->TextAnswers.enqueue(QStringLiteral("Hi"));
    Click(*Form, Form->ToolButton_Text);
    QVERIFY(Form->ToolButton_Text->isChecked());
    QCOMPARE(Form->DrawText(), QStringLiteral("Hi"));
    Click(*Form, Form->ToolButton_Text);
    QVERIFY(Form->ToolButton_Text->isChecked());
    QCOMPARE(Form->DrawText(), QStringLiteral("Hi"));
    QCOMPARE(FDialogs->InputPresets, QStringList({ QString(), QStringLiteral("Hi") }));
    QCOMPARE(FDialogs->Shown.last().Caption, QStringLiteral("Text"));
    QCOMPARE(FDialogs->Shown.last().Text, QStringLiteral("Input:"));

    Drag(*Form, Qt::LeftButton, QPoint(20, 20), QPoint(100, 50));
    QVERIFY(Form->Session().Pending());
    QCOMPARE(WorkingPixel(*Form, QPoint(60, 30)), QRgb(0));
    bool Drawn = false;
    for (int Y = 50; Y < 90; ++Y)
        for (int X = 100; X < 160; ++X)
            Drawn |= qAlpha(WorkingPixel(*Form, QPoint(X, Y))) > 0;
    QVERIFY(Drawn);
}

// Presses in path mode add points to the list, newest on top, and draw
// nothing into the working layer; deleting the selected one renumbers the
// rest, "Clear All" hides the markers.
void TestForm_LayerEditor32::PathModeListsDeletesAndClears()
{
    auto Form = Open();
    Form->CheckBox_PathMode->setChecked(true);
    Click(*Form, Form->ToolButton_DrawPaint);
    for (const QPoint &P : { QPoint(30, 40), QPoint(200, 40), QPoint(120, 45) })
        Drag(*Form, Qt::LeftButton, P, P + QPoint(5, 5));
    const auto Items = [&Form] {
        QStringList Texts;
        for (int Row = 0; Row < Form->ListBox_PathPoints->count(); ++Row)
            Texts << Form->ListBox_PathPoints->item(Row)->text();
        return Texts;
    };
    QCOMPARE(Items(), QStringList({ "3 (120 / 45)", "2 (200 / 40)", "1 (30 / 40)" }));
    QCOMPARE(Form->ListBox_PathPoints->currentRow(), 0);
    QVERIFY(!Form->Session().Pending());
    QCOMPARE(WorkingPixel(*Form, QPoint(125, 50)), QRgb(0));
    QVERIFY(Form->Session().PathMarkers().Visible());

    Form->ListBox_PathPoints->setCurrentRow(1);
    QTest::mouseClick(Form->SpeedButton_DeletePathPoint, Qt::LeftButton);
    QCOMPARE(Items(), QStringList({ "2 (120 / 45)", "1 (30 / 40)" }));

    QTest::mouseClick(Form->SpeedButton_DrawPathPoint, Qt::LeftButton);
    QVERIFY(qAlpha(WorkingPixel(*Form, QPoint(75, 42))) > 0);
    QVERIFY(Form->ToolButton_Get->isEnabled());

    QTest::mouseClick(Form->SpeedButton_ClearAll, Qt::LeftButton);
    QCOMPARE(Form->ListBox_PathPoints->count(), 0);
    QVERIFY(!Form->Session().PathMarkers().Visible());
}

// Pen size 10: a press stamps the disc of radius 20 about (X - 5, Y - 5) at
// once; a second press moves the pending number, and after a commit the
// next press advances it.
void TestForm_LayerEditor32::NumberMovesUntilCommitThenAdvances()
{
    auto Form = Open();
    Form->SpinEdit_PenSize->setValue(10);
    // The number dialog is closed as soon as it shows.
    QTimer Closer;
    connect(&Closer, &QTimer::timeout, &Form->Form_DrawNr(), [&Form] {
        if (Form->Form_DrawNr().isVisible())
            Form->Form_DrawNr().reject();
    });
    Closer.start(10);
    Click(*Form, Form->ToolButton_Nr);
    Closer.stop();
    QVERIFY(Form->ToolButton_Nr->isChecked());
    const auto Press = [&Form](QPoint At) {
        QTest::mousePress(Form->Image_Main, Qt::LeftButton, {}, At);
        QTest::mouseRelease(Form->Image_Main, Qt::LeftButton, {}, At);
    };
    Press(QPoint(100, 100));
    const QString First = Form->Form_DrawNr().NrStr();
    QVERIFY(qAlpha(WorkingPixel(*Form, QPoint(76, 95))) > 0);
    QCOMPARE(WorkingPixel(*Form, QPoint(74, 95)), QRgb(0));
    QVERIFY(Form->ToolButton_Get->isEnabled());

    Press(QPoint(250, 150));
    QCOMPARE(Form->Form_DrawNr().NrStr(), First);
    QCOMPARE(WorkingPixel(*Form, QPoint(76, 95)), QRgb(0));
    QVERIFY(qAlpha(WorkingPixel(*Form, QPoint(226, 145))) > 0);

    Key(*Form, Qt::Key_F5);
    QVERIFY(qAlpha(TargetPixel(*Form, QPoint(226, 145))) > 0);
    Press(QPoint(100, 100));
    QVERIFY(Form->Form_DrawNr().NrStr() != First);
}

QTEST_MAIN(TestForm_LayerEditor32)
#include "tst_form_layereditor32.moc"
