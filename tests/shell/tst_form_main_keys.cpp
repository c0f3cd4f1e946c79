/*
 * Sends simulated key presses to a live main window and checks what each one changes: a group's
 * selection, the folded panel, the description layer, the quick-watch, the focus or the scroll
 * position. The tests first write their maps into the sandbox of a TProgram, then build TDM on
 * that path, then the form; as locals they are destroyed in reverse, so the form goes before the
 * data it uses. Most then load a map, snapshot the state with Selections or ScrollPosition, press
 * a key and compare. The _data methods supply the rows for the test that carries the same name.
 */
#include "mainprogram.h"

#include "model/bitmaplayer.h"
#include "model/dm.h"
#include "model/gsmainlayer.h"
#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "shell/form_main.h"
#include "view/frame_mainimage32.h"
#include "view/frame_visiblelayercontrol.h"
#include "view/image32.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

// What typed characters and the arrow keys do anywhere in the main window.
class TestForm_MainKeys : public QObject
{
    Q_OBJECT

private slots:
    void DigitStepsThroughItsGroup_data();
    void DigitStepsThroughItsGroup();
    void KeysBeforeAnyMapDoNothing();
    void ZeroFoldsAndDotTogglesDescriptions();
    void PlusAndMinusStepTheQuickWatch();
    void LettersMoveTheFocusToTheMapBox();
    void TextFieldsKeepTheirKeys();
    void LetterUnfoldsTheFoldedPanel();
    void ArrowKeysScrollTheMap_data();
    void ArrowKeysScrollTheMap();
    void ArrowKeysStayWithTheMapBoxAndOtherWindows();
    void ArrowKeysScrollOnlyWhileNoOtherWindowIsShown_data();
    void ArrowKeysScrollOnlyWhileNoOtherWindowIsShown();
};

namespace {

// Gives one entry per layer group, in group order, so two snapshots can be compared index by
// index. A map must be loaded, because LayerGroupMgmt() is null before that and is dereferenced
// here.
QStringList Selections(const TForm_Main &Form)
{
    QStringList Result;
    const TLayerGroupMgmt *Mgmt = Form.LayerGroupMgmt();
    for (int I = 0; I < Mgmt->LayerGroupCount(); ++I) {
        const TGSMainlayer *Selected = Mgmt->GetLayerGroup(I)->SelectedMainlayer();
        Result << (Selected ? Selected->LayerDirName() : QStringLiteral("-"));
    }
    return Result;
}

// Where a key typed now goes.
QWidget *FocusedOf(TForm_Main &Form)
{
    // No widget may hold the focus, for example once the focused one has been hidden; the form
    // itself then receives the key.
    return QApplication::focusWidget() ? QApplication::focusWidget() : &Form;
}

QPoint ScrollPosition(const TForm_Main &Form)
{
    // The lookup goes by object name, so this string must match the name the frame gives its
    // scroll area.
    const QScrollArea *Box = Form.Frame_MainImage32()->findChild<QScrollArea *>(QStringLiteral("ScrollBox_MainImage"));
    return QPoint(Box->horizontalScrollBar()->value(), Box->verticalScrollBar()->value());
}

} // namespace

void TestForm_MainKeys::DigitStepsThroughItsGroup_data()
{
    QTest::addColumn<char>("Key");
    QTest::addColumn<int>("Changed"); // index of the group whose selection moves, -1 none
    QTest::newRow("1: first group") << '1' << 0;
    QTest::newRow("3: last group") << '3' << 2;
    // The map has three groups, so 5 names none of them; -1 matches no index in the test's loop.
    QTest::newRow("5: beyond the groups") << '5' << -1;
}

void TestForm_MainKeys::DigitStepsThroughItsGroup()
{
    QFETCH(char, Key);
    QFETCH(int, Changed);
    TProgram Program;
    Program.AddGroupsMap(QStringLiteral("Chain"), 3);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Chain")));
    const QStringList Before = Selections(Form);
    Form.Button_MapLoad->setFocus();
    QTest::keyClick(Form.Button_MapLoad, Key);
    const QStringList After = Selections(Form);
    // Checks both directions at once: the addressed group must change and the others must not. For
    // key 3, Changed is 2, so groups 0 and 1 have to equal their old entries while group 2
    // differs. With -1 the comparison I == Changed is false throughout, so any change fails.
    for (int I = 0; I < Before.size(); ++I)
        QCOMPARE(After.at(I) != Before.at(I), I == Changed);
}

// The form is shown but nothing is loaded, so there is no group model for a digit to step and no
// description layer for the dot to toggle. The keys must leave it that way, and "0" must not fold
// the panel.
void TestForm_MainKeys::KeysBeforeAnyMapDoNothing()
{
    TProgram Program;
    Program.AddGroupsMap(QStringLiteral("Chain"), 3);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    Form.Button_MapLoad->setFocus();
    for (const char Key : { '1', '5', '0', '.' })
        QTest::keyClick(Form.Button_MapLoad, Key);
    QVERIFY(Form.LayerGroupMgmt() == nullptr);
    QVERIFY(Form.Panel_Top->isVisible());
    QVERIFY(Form.Panel_FrameCheckInfo->isHidden());
}

void TestForm_MainKeys::ZeroFoldsAndDotTogglesDescriptions()
{
    TProgram Program;
    Program.AddGroupsMap(QStringLiteral("Chain"), 2);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Chain")));
    Form.Button_MapLoad->setFocus();
    QTest::keyClick(Form.Button_MapLoad, '0');
    QVERIFY(Form.Panel_Top->isHidden());
    QVERIFY(Form.Panel_FrameCheckInfo->isVisible());
    // Folding can take the focus away from the button, so the target is looked up again after the
    // first "0" instead of being reused.
    QTest::keyClick(FocusedOf(Form), '0');
    QVERIFY(Form.Panel_Top->isVisible());

    const TFrame_MainImage32 *View = Form.Frame_MainImage32();
    const TBitmapLayer *Describe = View->Image32_Main()->Layers().Layer(View->DescribeLayerIndex());
    // The starting visibility is read, not assumed, so the test holds whichever way a freshly
    // loaded map shows its descriptions: one dot inverts it, the second restores it.
    const bool Shown = Describe->Visible();
    Form.Button_MapLoad->setFocus();
    QTest::keyClick(Form.Button_MapLoad, '.');
    QCOMPARE(Describe->Visible(), !Shown);
    QTest::keyClick(Form.Button_MapLoad, '.');
    QCOMPARE(Describe->Visible(), Shown);
}

// "+" watches the main layer after the one the group shows and clears the
// quick-watch again; "-" has nothing before the first main layer.
void TestForm_MainKeys::PlusAndMinusStepTheQuickWatch()
{
    TProgram Program;
    Program.AddGroupsMap(QStringLiteral("Chain"), 2);
    // Must be written before SelectAndLoad, so that the load finds these attributes for G1 and G2.
    TMapFixture(Program.Sandbox, QStringLiteral("maps/Chain"))
        .WriteLayerGroupList({ QStringLiteral("<g draworder=\"1\" selectalldraw=\"1\">G1</g>"),
            QStringLiteral("<g draworder=\"2\">G2</g>") });
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Chain")));
    Form.Button_MapLoad->setFocus();
    // Puts the first group on a known main layer, A, which is the position the following "-" and
    // "+" count from.
    QTest::keyClick(Form.Button_MapLoad, '1');
    // Bound once and read after each key; no reload happens in between, so it keeps describing the
    // same group.
    const TVisualLayers &Visual = Form.LayerGroupMgmt()->GetLayerGroup(0)->LayerGroupVisualPresentation.VisualLayers;
    QCOMPARE(Visual.LayerBase_DrawedMainLayer->Caption(), QStringLiteral("A"));
    TFrame_VisibleLayerControl *Control = Form.Frame_MainImage32()->LayerControl();
    QTest::keyClick(Form.Button_MapLoad, '-');
    QVERIFY(!Control->QuickWatchShown());
    // From A the next main layer is B: the group's own selection stays on A while the overlay
    // shows B. The second "+" then hides the overlay instead of moving on.
    QTest::keyClick(Form.Button_MapLoad, '+');
    QVERIFY(Control->QuickWatchShown());
    QVERIFY(Visual.LayerOverlayBlend->Visible());
    QCOMPARE(Visual.LayerOverlayBlend_DrawedMainLayer->Caption(), QStringLiteral("B"));
    QTest::keyClick(Form.Button_MapLoad, '+');
    QVERIFY(!Control->QuickWatchShown());
    QVERIFY(!Visual.LayerOverlayBlend->Visible());
}

// No map is loaded here, so typing a letter has to lead to the map box even in a window that was
// just opened.
void TestForm_MainKeys::LettersMoveTheFocusToTheMapBox()
{
    TProgram Program;
    Program.AddGroupsMap(QStringLiteral("Chain"), 2);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    Form.Button_MapLoad->setFocus();
    QTest::keyClick(Form.Button_MapLoad, 'q');
    // The focus may move only once the event loop runs, so this polls until it holds or the time
    // limit is reached.
    QTRY_VERIFY(Form.ComboBox_MapSelection->hasFocus());
}

// Notes are written in the memo: letters, digits and arrow keys typed there
// stay there and do not move the focus, the selections or the map.
void TestForm_MainKeys::TextFieldsKeepTheirKeys()
{
    TProgram Program;
    Program.AddGroupsMap(QStringLiteral("Chain"), 2);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Chain")));
    const QStringList Before = Selections(Form);
    Form.Memo_MapNotes->setFocus();
    // The text deliberately mixes keys that act elsewhere in the window: letters, the digit 1, the
    // folding "0" and the dot.
    QTest::keyClicks(Form.Memo_MapNotes, QStringLiteral("go 1 0."));
    // Left puts the cursor between "0" and ".", so the "x" lands there and gives "go 1 0x.". A key
    // taken by the window instead would show up as a different text.
    QTest::keyClick(Form.Memo_MapNotes, Qt::Key_Left);
    QTest::keyClick(Form.Memo_MapNotes, 'x');
    // Lets a focus change that was merely queued take place, so that the hasFocus check below
    // would notice it.
    QCoreApplication::processEvents();
    QCOMPARE(Form.Memo_MapNotes->toPlainText(), QStringLiteral("go 1 0x."));
    QVERIFY(Form.Memo_MapNotes->hasFocus());
    QCOMPARE(Selections(Form), Before);
    QVERIFY(Form.Panel_Top->isVisible());
}

void TestForm_MainKeys::LetterUnfoldsTheFoldedPanel()
{
    TProgram Program;
    Program.AddGroupsMap(QStringLiteral("Chain"), 2);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Chain")));
    // Folds without a key press, so the letter is the only key involved. It is sent to whatever
    // holds the focus after folding.
    Form.SetLayerPanelExpanded(false);
    QTest::keyClick(FocusedOf(Form), 'k');
    QTRY_VERIFY(Form.Panel_Top->isVisible());
    QVERIFY(Form.Panel_FrameCheckInfo->isHidden());
}

void TestForm_MainKeys::ArrowKeysScrollTheMap_data()
{
    QTest::addColumn<int>("Key");
    // Expected change of the two scroll bar values; each arrow moves one axis by 10 and leaves the
    // other alone.
    QTest::addColumn<QPoint>("Move");
    QTest::newRow("left") << int(Qt::Key_Left) << QPoint(-10, 0);
    QTest::newRow("right") << int(Qt::Key_Right) << QPoint(10, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << QPoint(0, -10);
    QTest::newRow("down") << int(Qt::Key_Down) << QPoint(0, 10);
}

void TestForm_MainKeys::ArrowKeysScrollTheMap()
{
    QFETCH(int, Key);
    QFETCH(QPoint, Move);
    TProgram Program;
    // The map has to be larger than the visible area, or the scroll bars would have no range to
    // move in.
    Program.AddMap(QStringLiteral("Large"), AlphaColour, false, QSize(3000, 2400));
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Large")));
    Form.Button_MapLoad->setFocus();
    const QPoint Before = ScrollPosition(Form);
    QTest::keyClick(Form.Button_MapLoad, Qt::Key(Key));
    // Scroll bars clamp at their ends, so this holds in all four rows only if the loaded map
    // starts at least 10 away from every edge. Left, for instance, must take (x, y) to (x - 10,
    // y).
    QCOMPARE(ScrollPosition(Form), Before + Move);
}

void TestForm_MainKeys::ArrowKeysStayWithTheMapBoxAndOtherWindows()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Large"), AlphaColour, false, QSize(3000, 2400));
    Program.AddMap(QStringLiteral("Small"), BetaColour);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Large")));
    const QPoint Before = ScrollPosition(Form);
    Form.ComboBox_MapSelection->setFocus();
    // In the map box, Down picks the next entry. It moves the choice from Large to Small, yet the
    // displayed map must not scroll.
    QTest::keyClick(Form.ComboBox_MapSelection, Qt::Key_Down);
    QCOMPARE(Form.ComboBox_MapSelection->currentText(), QStringLiteral("Small"));
    QCOMPARE(ScrollPosition(Form), Before);

    // Sets the box back to the map that is actually loaded before the second case begins.
    Form.ComboBox_MapSelection->setCurrentIndex(Form.LoadedMapIndex());
    // A separate top-level window without a parent. While it is visible, even a key pressed on the
    // main window's own button must not scroll the map.
    QWidget Other;
    Other.show();
    Form.Button_MapLoad->setFocus();
    QTest::keyClick(Form.Button_MapLoad, Qt::Key_Right);
    QCOMPARE(ScrollPosition(Form), Before);
}

void TestForm_MainKeys::ArrowKeysScrollOnlyWhileNoOtherWindowIsShown_data()
{
    QTest::addColumn<bool>("MapBox"); // the map's scroll box has the focus, else "Go"
    QTest::addColumn<QString>("Other");
    QTest::addColumn<bool>("Scrolls");
    const bool MapBox = true;
    const bool Button = false;
    QTest::newRow("map clicked, no other window") << MapBox << QString() << true;
    QTest::newRow("map clicked, a viewer open") << MapBox << QStringLiteral("viewer") << false;
    QTest::newRow("button focused, a viewer open") << Button << QStringLiteral("viewer") << false;
    QTest::newRow("map clicked, a window of its own") << MapBox << QStringLiteral("window") << false;
    QTest::newRow("map clicked, the viewer closed again") << MapBox << QStringLiteral("closed viewer") << true;
}

// A viewer opened from the map leaves the focus on the map's scroll box in
// the main window, which scrolls with the arrow keys by itself.
void TestForm_MainKeys::ArrowKeysScrollOnlyWhileNoOtherWindowIsShown()
{
    QFETCH(bool, MapBox);
    QFETCH(QString, Other);
    QFETCH(bool, Scrolls);
    TProgram Program;
    Program.AddMap(QStringLiteral("Large"), AlphaColour, false, QSize(3000, 2400));
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Large")));
    // Declared after Form so that it is destroyed first; a parent still owning it would try to
    // delete an object on the stack. Both extra windows exist in every row but start hidden, so
    // the first row also shows that a hidden window does not block scrolling.
    QDialog Viewer(&Form);
    QWidget Window;
    // "closed viewer" contains "viewer" too, so that row opens the dialog here and closes it just
    // below.
    if (Other.contains(QLatin1String("viewer")))
        Viewer.show();
    if (Other == QLatin1String("closed viewer"))
        Viewer.close();
    if (Other == QLatin1String("window"))
        Window.show();
    // A window shown above may have become the active one, so the main window is activated again
    // before the focus is set.
    Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form));
    QWidget *Target = MapBox ? Form.findChild<QWidget *>(QStringLiteral("ScrollBox_MainImage")) : Form.Button_MapLoad;
    Target->setFocus();
    const QPoint Before = ScrollPosition(Form);
    // One key for each axis; the check below asks only whether the position moved, not how far.
    for (const Qt::Key Key : { Qt::Key_Right, Qt::Key_Down })
        QTest::keyClick(Target, Key);
    QCOMPARE(ScrollPosition(Form) != Before, Scrolls);
}

// The test class is defined in this source file, so the moc output has to be included after it.
QTEST_MAIN(TestForm_MainKeys)
#include "tst_form_main_keys.moc"
