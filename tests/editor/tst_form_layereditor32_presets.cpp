/*
 * Drives the layer editor's real window with Qt Test and compares what it shows and stores with
 * fixed expectations. A test puts a "config.xml" into a sandbox folder, makes a data module on
 * that folder, opens the form and clicks its widgets. The outcome is then read from the widgets,
 * from the session's colour slots, from the file itself and from the list of dialogs shown. The
 * sandbox and the scripted dialogs are made anew for each data row. The file and the data module
 * have to come before the form, which is not handed the module as an argument.
 */
#include "presetfixture.h"

#include "common/sandbox.h"
#include "common/scripteddialogs.h"

#include "editor/colorpickerhsv.h"
#include "editor/editorimage.h"
#include "editor/form_layereditor32.h"
#include "editor/presetxmltext.h"

#include "model/dm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

// The layer editor's presets and settings as the window shows them: the
// preset buttons, applying a preset with a click, "Edit:" with "Delete
// Preset" and "Override Preset", "New Preset", the quick pen sizes and the
// default colours, and the editor refused without its settings.
class TestForm_LayerEditor32_Presets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these two by their names and runs them around each data row of each test, so
    // no row sees the files or dialogs of another.
    void init();
    void cleanup();

    // A slot named like a test with "_data" added is its table: Qt Test calls it first and then
    // runs the test once per row.
    void PresetButtons_data();
    void PresetButtons();
    void ClickAppliesThePreset_data();
    void ClickAppliesThePreset();
    void UnreadablePresetIsTold();
    void EditMenuDeletesAndOverrides_data();
    void EditMenuDeletesAndOverrides();
    void NewPresetThroughTheDialogs_data();
    void NewPresetThroughTheDialogs();
    void QuickSizes_data();
    void QuickSizes();
    void DefaultColours_data();
    void DefaultColours();
    void RefusedWithoutItsSettings_data();
    void RefusedWithoutItsSettings();
    void DemoProgramFolderShowsItsPresets();

private:
    // The program folder's "config.xml" with LayerEditorContent in its
    // "layereditor" section, and a data module on the folder.
    void WriteConfig(const QByteArray &LayerEditorContent);
    // An editor on a transparent target, shown.
    std::unique_ptr<TForm_LayerEditor32> Open();
    QString Config() const { return FSandbox->Path(QStringLiteral("config.xml")); }

    // Declared in the order they are made. Members are destroyed in reverse, so the data module
    // would go before the folder it was made on even without cleanup().
    std::unique_ptr<TSandbox> FSandbox;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    std::unique_ptr<TDM> FDm;
};

namespace {

// Both are opaque and therefore never equal to 0, which IconColour returns for a button without an
// icon.
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Green = 0xFF00C000;

using TEditorStep = std::function<void(TForm_LayerEditor32 &)>;
using TActionMember = QAction *TForm_LayerEditor32::*;

// Three presets, out of order: "Red" in the Pattern style with a red icon,
// "blue" in the Stipple style with a green one, "Anna" naming an icon that
// is not there.
const QByteArray ThreePresets = "    <presets>\n"
                                "      <preset name=\"Red\"><pensize>12</pensize><doarrow>1</doarrow>"
                                "<arrowsize>22</arrowsize><alpha>128</alpha><drawstyle>2</drawstyle>"
                                "<patternfilename>dots.bmp</patternfilename><patternoutline>1</patternoutline>"
                                "<farbe1>$FFFA7F71</farbe1><farbe2>clRed</farbe2>"
                                "<preseticonname>red.png</preseticonname></preset>\n"
                                "      <preset name=\"blue\"><pensize>4</pensize><doarrow>0</doarrow>"
                                "<alpha>255</alpha><drawstyle>1</drawstyle><stipplecnt>9</stipplecnt>"
                                "<farbe1>clBlue</farbe1><farbe2>clWhite</farbe2>"
                                "<preseticonname>green.png</preseticonname></preset>\n"
                                "      <preset name=\"Anna\"><pensize>30</pensize><farbe1>clLime</farbe1>"
                                "<preseticonname>gone.png</preseticonname></preset>\n"
                                "    </presets>\n";

// Keeps the order of the list, so that comparing the result checks the buttons' order as well as
// their names.
QStringList Names(const QList<QToolButton *> &Buttons)
{
    QStringList Texts;
    for (const QToolButton *Button : Buttons)
        Texts << Button->text();
    return Texts;
}

// The comparison minds letter case and the first match wins. Without a match the result is
// nullptr, which the callers use unchecked, so they ask for names whose button must exist.
QToolButton *PresetButton(const TForm_LayerEditor32 &Form, const QString &Name)
{
    for (QToolButton *Button : Form.PresetButtons)
        if (Button->text() == Name)
            return Button;
    return nullptr;
}

// The colour in the middle of the button's icon; 0 without an icon.
QRgb IconColour(const QToolButton &Button)
{
    if (Button.icon().isNull())
        return 0;
    // The middle is taken from the picture's own size and not from 24 x 24, as the pixmap can come
    // out smaller than asked, or larger on a high-density screen. The icons made in init() are of
    // one colour, so scaling does not change the pixel.
    const QImage Picture = Button.icon().pixmap(QSize(24, 24)).toImage();
    return Picture.pixel(Picture.width() / 2, Picture.height() / 2);
}

// The presets' names in the order of the file.
QStringList StoredNames(const QString &File)
{
    // Read from the disk on each call, so the result is what the editor has really written. A name
    // stored twice appears twice here, which StoredValues would not show.
    const TXmlText Text(File, 4);
    QStringList Names;
    for (const TXmlSpan &Preset : Text.DocumentElement().RequiredChild("layereditor").RequiredChild("presets").Children)
        Names << Preset.Attribute(QStringLiteral("name"));
    return Names;
}

// "id=text" for every value of the last preset Name in the file.
QStringList StoredValues(const QString &File, const QString &Name)
{
    const TXmlText Text(File, 5);
    QStringList Values;
    for (const TXmlSpan &Preset :
        Text.DocumentElement().RequiredChild("layereditor").RequiredChild("presets").Children) {
        if (Preset.Attribute(QStringLiteral("name")) != Name)
            continue;
        // A later preset of the same name replaces what an earlier one gave. The list stays empty
        // when no preset has the name, which the tests read as "not stored".
        Values.clear();
        // The values keep the order of the file, and the tests compare that order too.
        for (const TXmlSpan &Value : Preset.Children)
            Values << Value.Name + u'=' + Value.Text;
    }
    return Values;
}

void CopyReplacing(const QString &From, const QString &To)
{
    // QFile::copy does not overwrite an existing file, so the old one has to go first. That there
    // was none to remove is no error.
    QFile::remove(To);
    // In a helper the macro returns from the helper only: the test is marked as failed, but its
    // caller goes on.
    QVERIFY2(QFile::copy(From, To), qPrintable(From));
}

QStringList DefSizeCaptions(const TForm_LayerEditor32 &Form)
{
    return { Form.SpeedButton_DefSize1->text(), Form.SpeedButton_DefSize2->text(), Form.SpeedButton_DefSize3->text() };
}

} // namespace

// Qt Test keeps table values in its own meta-type system, and addColumn needs these types declared
// to it. The macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TEditorStep)
Q_DECLARE_METATYPE(TActionMember)

void TestForm_LayerEditor32_Presets::init()
{
    // Runs before each data row, but after the "_data" slot, so a table cannot use the sandbox's
    // path. No "config.xml" is made here, since its content, or its absence, is up to the test.
    FSandbox = std::make_unique<TSandbox>();
    FDialogs = std::make_unique<TScriptedDialogs>();
    FSandbox->WritePng(QStringLiteral("preseticons/red.png"), 24, 24, QColor::fromRgba(Red));
    // Larger than the 24 x 24 of the buttons, so that preset "blue" also covers the scaling. The
    // "gone.png" named by "Anna" is deliberately not made.
    FSandbox->WritePng(QStringLiteral("preseticons/green.png"), 32, 32, QColor::fromRgba(Green));
    FSandbox->MakeDir(QStringLiteral("pattern"));
    // Two patterns, so that the "dots.bmp" stored in preset "Red" is a choice between files and
    // not the sole one.
    for (const QString Name : { "bars.bmp", "dots.bmp" }) {
        QImage Picture(8, 6, QImage::Format_RGB32);
        Picture.fill(Qt::darkCyan);
        QVERIFY(Picture.save(FSandbox->Path(QStringLiteral("pattern/") + Name), "BMP"));
    }
}

void TestForm_LayerEditor32_Presets::cleanup()
{
    // The reverse of the order in init(): the module goes while its folder still exists. The form
    // is a local of the test and is already gone by now, also when a comparison ended the test
    // early.
    FDm.reset();
    FDialogs.reset();
    FSandbox.reset();
}

void TestForm_LayerEditor32_Presets::WriteConfig(const QByteArray &LayerEditorContent)
{
    // The file is written before the module is made, so that the module finds it whenever it reads
    // it. Tests call this before Open().
    FSandbox->WriteFile(QStringLiteral("config.xml"), ConfigXml(LayerEditorContent));
    FDm = std::make_unique<TDM>(FSandbox->Path());
}

std::unique_ptr<TForm_LayerEditor32> TestForm_LayerEditor32_Presets::Open()
{
    const TBitmap32 Target(200, 150);
    auto Form = std::make_unique<TForm_LayerEditor32>(nullptr, nullptr, Target);
    Form->show();
    // Only a warning, because QVERIFY returns without a value and cannot be used in a function
    // that returns the form. A window that stays hidden then fails the checks that follow.
    if (!QTest::qWaitForWindowExposed(Form.get()))
        qWarning("the editor was not exposed");
    return Form;
}

void TestForm_LayerEditor32_Presets::PresetButtons_data()
{
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<QStringList>("Buttons");
    QTest::addColumn<QList<QRgb>>("Icons"); // the middle of each icon, 0 for none
    // Sorting by character code would give "Anna", "Red", "blue", since capitals come before small
    // letters; the expected order puts "blue" in the middle. The 0 belongs to "Anna", whose icon
    // file is missing.
    QTest::newRow("sorted, letter case ignored")
        << ThreePresets << QStringList { "Anna", "blue", "Red" } << QList<QRgb> { 0, Green, Red };
    QTest::newRow("no presets element") << QByteArray("    <settings/>\n") << QStringList() << QList<QRgb>();
}

// One 40 x 40 button per preset, showing only its icon from
// "preseticons" at 24 x 24 (a larger icon is scaled), the name as its
// hint; a preset naming a missing icon has a button without one.
void TestForm_LayerEditor32_Presets::PresetButtons()
{
    QFETCH(QByteArray, Content);
    QFETCH(QStringList, Buttons);
    QFETCH(QList<QRgb>, Icons);
    WriteConfig(Content);
    auto Form = Open();
    QCOMPARE(Names(Form->PresetButtons), Buttons);
    // The colours are collected first and compared as one list, so an icon on the wrong button is
    // noticed as well as a missing one.
    QList<QRgb> Shown;
    for (const QToolButton *Button : Form->PresetButtons) {
        QCOMPARE(Button->size(), QSize(40, 40));
        QCOMPARE(Button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(Button->iconSize(), QSize(24, 24));
        QCOMPARE(Button->toolTip(), Button->text());
        QVERIFY(Button->isVisible());
        Shown << IconColour(*Button);
    }
    QCOMPARE(Shown, Icons);
    QCOMPARE(Form->SpeedButton_NewPreset->toolTip(), QStringLiteral("New Preset"));
    QCOMPARE(Form->CheckBox_PresetEdit->text(), QStringLiteral("Edit:"));
    QVERIFY(!Form->CheckBox_PresetEdit->isChecked());
    // Neither a missing icon nor a missing "presets" element may bring up a message.
    QVERIFY(FDialogs->Shown.isEmpty());
}

void TestForm_LayerEditor32_Presets::ClickAppliesThePreset_data()
{
    // The rows are built before there is a form, so they hold a function to run on it and a
    // pointer to its member instead of an action.
    QTest::addColumn<TEditorStep>("Before");
    QTest::addColumn<TActionMember>("DownAfter");
    // In the rows where another tool ends up down, this tells that the Line tool did not go down
    // beside it.
    QTest::addColumn<bool>("LineDown");
    QTest::newRow("no tool down: the Line tool goes down")
        << TEditorStep([](TForm_LayerEditor32 &) {}) << &TForm_LayerEditor32::ToolButton_DrawLine << true;
    QTest::newRow("the brush gives way to the Line tool")
        << TEditorStep([](TForm_LayerEditor32 &F) { F.ToolButton_DrawPaint->setChecked(true); })
        << &TForm_LayerEditor32::ToolButton_DrawLine << true;
    QTest::newRow("the circle stays down")
        << TEditorStep([](TForm_LayerEditor32 &F) { F.ToolButton_DrawCircle->setChecked(true); })
        << &TForm_LayerEditor32::ToolButton_DrawCircle << false;
    QTest::newRow("the rectangle stays down")
        << TEditorStep([](TForm_LayerEditor32 &F) { F.ToolButton_DrawRectangle->setChecked(true); })
        << &TForm_LayerEditor32::ToolButton_DrawRectangle << false;
    // The brush drags from (20, 20) to (40, 20) and lets go, which leaves a stroke not yet taken
    // over; the enabled ToolButton_Get confirms it. The click on the preset must then leave the
    // brush down. A failed check inside the function is recorded but ends just that function.
    QTest::newRow("while a stroke is pending the hidden Line tool stays up") << TEditorStep([](TForm_LayerEditor32 &F) {
        F.ToolButton_DrawPaint->setChecked(true);
        QTest::mousePress(F.Image_Main, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(F.Image_Main, QPoint(40, 20));
        QTest::mouseRelease(F.Image_Main, Qt::LeftButton, {}, QPoint(40, 20));
        QVERIFY(F.ToolButton_Get->isEnabled());
    }) << &TForm_LayerEditor32::ToolButton_DrawPaint << false;
}

// "Red" (Pattern style, slot 1 $FFFA7F71, slot 2 "clRed") sets the
// controls it holds and leaves the others; "Color 1" is checked and the
// picker shows slot 1.
void TestForm_LayerEditor32_Presets::ClickAppliesThePreset()
{
    QFETCH(TEditorStep, Before);
    QFETCH(TActionMember, DownAfter);
    QFETCH(bool, LineDown);
    WriteConfig(ThreePresets);
    auto Form = Open();
    // Preset "Red" has no value for the stipple count or the middle line, so both are set to
    // something noticeable beforehand and must come through unchanged. "Color 2" is checked so
    // that the change to "Color 1" can be seen.
    Form->SpinEdit_StippleCnt->setValue(17);
    Form->CheckBox_DrawMiddleLineLine->setChecked(true);
    Form->RadioButton_Color2->setChecked(true);
    Before(*Form);

    QTest::mouseClick(PresetButton(*Form, QStringLiteral("Red")), Qt::LeftButton);

    QCOMPARE(Form->SpinEdit_PenSize->value(), 12);
    QVERIFY(Form->CheckBox_LineArrow->isChecked());
    QCOMPARE(Form->SpinEdit_ArrowSize->value(), 22);
    QCOMPARE(Form->GaugeBar_Alpha->value(), 128);
    // The gauge and the session hold the opacity separately, so both are checked: a gauge that
    // moved without telling the session would draw with the old value.
    QCOMPARE(Form->Session().Colors().Alpha(), 128);
    QCOMPARE(Form->LineStyleSettings().StyleIndex, 2);
    QCOMPARE(Form->Notebook->currentIndex(), 2);
    QCOMPARE(Form->ComboBox_DrawPattern->currentText(), QStringLiteral("dots.bmp"));
    QVERIFY(Form->CheckBox_PatternOutline->isChecked());
    QCOMPARE(Form->SpinEdit_StippleCnt->value(), 17);
    QVERIFY(Form->CheckBox_DrawMiddleLineLine->isChecked());
    QCOMPARE(Form->Session().Colors().ColorSlot(1), QRgb(0xFFFA7F71));
    // "clRed" is the number $000000FF, with red in the lowest byte and nothing in the top one. The
    // slot keeps that number as it is, so read as a QRgb it is a blue with alpha 0.
    QCOMPARE(Form->Session().Colors().ColorSlot(2), QRgb(0x000000FF));
    QCOMPARE(Form->Image_Color1->pixmap().toImage().pixel(1, 1), QRgb(0xFFFA7F71));
    QVERIFY(Form->RadioButton_Color1->isChecked());
    QCOMPARE(Form->Session().Colors().CheckedSlot(), 1);
    QCOMPARE(Form->ColorPickerHSV1->SelectedColor().rgb(), QRgb(0xFFFA7F71));
    // The inner parentheses are needed, because ->* binds more weakly than the -> after it.
    QVERIFY((Form.get()->*DownAfter)->isChecked());
    QCOMPARE(Form->ToolButton_DrawLine->isChecked(), LineDown);
    QVERIFY(FDialogs->Shown.isEmpty());
}

// A stored number that is not one stops the preset with a message: the
// values before it are applied, the rest and the colours are not, and no
// tool goes down.
void TestForm_LayerEditor32_Presets::UnreadablePresetIsTold()
{
    // The bad "alpha" stands between a good "pensize" and the values that must not be reached, so
    // the checks below can tell where the reading stopped.
    WriteConfig("    <presets>\n      <preset name=\"Bad\"><pensize>12</pensize><alpha>half</alpha>"
                "<drawstyle>2</drawstyle><farbe1>clLime</farbe1></preset>\n    </presets>\n");
    auto Form = Open();
    QTest::mouseClick(PresetButton(*Form, QStringLiteral("Bad")), Qt::LeftButton);
    const QStringList Errors = FDialogs->Texts(QStringLiteral("error"));
    QCOMPARE(Errors.size(), 1);
    QVERIFY2(Errors.first().contains(QStringLiteral("'half'")), qPrintable(Errors.first()));
    // The pen size had been applied and is not taken back. The others show their starting values:
    // alpha 255 and not 128 or 0, style 0 and not 2, slot 1 at 0 and not at the number of
    // "clLime".
    QCOMPARE(Form->SpinEdit_PenSize->value(), 12);
    QCOMPARE(Form->GaugeBar_Alpha->value(), 255);
    QCOMPARE(Form->LineStyleSettings().StyleIndex, 0);
    QCOMPARE(Form->Session().Colors().ColorSlot(1), QRgb(0));
    QVERIFY(!Form->ToolButton_DrawLine->isChecked());
}

void TestForm_LayerEditor32_Presets::EditMenuDeletesAndOverrides_data()
{
    QTest::addColumn<TActionMember>("Command");
    QTest::addColumn<QStringList>("Stored"); // the names in the file afterwards
    QTest::addColumn<QStringList>("Buttons");
    QTest::addColumn<QStringList>("Values"); // what "blue" holds afterwards
    // The first list is in file order, the second in button order. The empty list of values marks
    // this as the row where "blue" is gone.
    QTest::newRow("Delete Preset") << &TForm_LayerEditor32::MenuItem_DeletePreset << QStringList { "Red", "Anna" }
                                   << QStringList { "Anna", "Red" } << QStringList();
    // The old entry is replaced as a whole and not merged: "blue" had style 1 with a "stipplecnt",
    // and the new one has style 0 with the middle line's values and no "stipplecnt". Pen size 33
    // and $FF00FF00 are set by the test, and the untouched slot 2, which is 0, is written as
    // "clBlack".
    QTest::newRow("Override Preset") << &TForm_LayerEditor32::MenuItem_OverridePreset
                                     << QStringList { "Red", "Anna", "blue" } << QStringList { "Anna", "blue", "Red" }
                                     << QStringList { "pensize=33", "doarrow=0", "alpha=255", "drawstyle=0",
                                            "middlelineline=0", "middlelinelineperc=50", "farbe1=$FF00FF00",
                                            "farbe2=clBlack", "preseticonname=green.png" };
}

// With "Edit:" a click opens the menu instead of applying the preset; the
// command works on the clicked preset and the buttons follow the file.
// Overriding stores the current settings at the end, keeps the icon and
// unchecks "Edit:"; deleting leaves "Edit:" checked.
void TestForm_LayerEditor32_Presets::EditMenuDeletesAndOverrides()
{
    QFETCH(TActionMember, Command);
    QFETCH(QStringList, Stored);
    QFETCH(QStringList, Buttons);
    QFETCH(QStringList, Values);
    WriteConfig(ThreePresets);
    auto Form = Open();
    Form->SpinEdit_PenSize->setValue(33);
    Form->SetColorSlot(0xFF00FF00, 1);
    QTest::mouseClick(Form->CheckBox_PresetEdit, Qt::LeftButton);
    QVERIFY(Form->CheckBox_PresetEdit->isChecked());

    // The click has to return with the menu still open. A menu running its own event loop would
    // hold the test here.
    QTest::mouseClick(PresetButton(*Form, QStringLiteral("blue")), Qt::LeftButton);
    QVERIFY(Form->PopupMenu_PresetEdit->isVisible());
    // Applying "blue" would have given pen size 4 and style 1, so 33 and 0 show that the click did
    // no more than open the menu.
    QCOMPARE(Form->SpinEdit_PenSize->value(), 33);
    QCOMPARE(Form->LineStyleSettings().StyleIndex, 0);
    (Form.get()->*Command)->trigger();

    QCOMPARE(StoredNames(Config()), Stored);
    QCOMPARE(Names(Form->PresetButtons), Buttons);
    QCOMPARE(StoredValues(Config(), QStringLiteral("blue")), Values);
    // The values are empty just in the "Delete Preset" row, so their emptiness doubles as the
    // expected state of the check box.
    QCOMPARE(Form->CheckBox_PresetEdit->isChecked(), Values.isEmpty());
    if (!Values.isEmpty())
        QCOMPARE(IconColour(*PresetButton(*Form, QStringLiteral("blue"))), Green);
    QVERIFY(FDialogs->Shown.isEmpty());
}

void TestForm_LayerEditor32_Presets::NewPresetThroughTheDialogs_data()
{
    // "ICONS" stands for the icon folder and is replaced in the test, since the sandbox does not
    // exist yet when this table is built.
    QTest::addColumn<QStringList>("Typed"); // the name, then the icon's file
    QTest::addColumn<QList<TMsgDlgBtn>>("Answers");
    QTest::addColumn<QStringList>("Buttons");
    QTest::addColumn<QString>("Looked"); // the preset looked at afterwards
    QTest::addColumn<QStringList>("Values"); // its pen size and icon; empty when not stored
    QTest::addColumn<QRgb>("Icon"); // the middle of its icon, 0 for none
    QTest::addColumn<int>("FileDialogs");
    using TAnswers = QList<TMsgDlgBtn>;
    const QStringList WithAll { "Anna", "blue", "Green", "Red" };
    const QStringList AsBefore { "Anna", "blue", "Red" };
    QTest::newRow("a new name with its icon")
        << QStringList { "Green", "ICONS/green.png" } << TAnswers() << WithAll << "Green"
        << QStringList { "pensize=9", "preseticonname=green.png" } << Green << 1;
    // Just the name is queued, so the icon dialog gets no answer and counts as cancelled. The
    // preset is stored all the same, with an empty icon name.
    QTest::newRow("the icon dialog cancelled") << QStringList { "Green" } << TAnswers() << WithAll << "Green"
                                               << QStringList { "pensize=9", "preseticonname=" } << QRgb(0) << 1;
    // A name of blanks ends the command before the icon is asked for: no file dialog, no new
    // button, nothing stored.
    QTest::newRow("blanks only") << QStringList { "  " } << TAnswers() << AsBefore << "  " << QStringList() << QRgb(0)
                                 << 0;
    // The file dialog is expected although the answer is No, because the icon is asked for before
    // the question about the existing name.
    QTest::newRow("an existing name, kept")
        << QStringList { "Red", "ICONS/green.png" } << TAnswers { TMsgDlgBtn::mbNo } << AsBefore << "Red"
        << QStringList { "pensize=12", "preseticonname=red.png" } << Red << 1;
    QTest::newRow("an existing name, replaced")
        << QStringList { "Red", "ICONS/green.png" } << TAnswers { TMsgDlgBtn::mbYes } << AsBefore << "Red"
        << QStringList { "pensize=9", "preseticonname=green.png" } << Green << 1;
}

// "New Preset" asks for the name, then for the icon in "preseticons"; the
// preset is stored with the current pen size and its button added in its
// place. An existing name is asked about.
void TestForm_LayerEditor32_Presets::NewPresetThroughTheDialogs()
{
    QFETCH(QStringList, Typed);
    QFETCH(QList<TMsgDlgBtn>, Answers);
    QFETCH(QStringList, Buttons);
    QFETCH(QString, Looked);
    QFETCH(QStringList, Values);
    QFETCH(QRgb, Icon);
    QFETCH(int, FileDialogs);
    WriteConfig(ThreePresets);
    auto Form = Open();
    // None of the three stored presets has pen size 9, so finding it in the file proves that the
    // current setting was stored.
    Form->SpinEdit_PenSize->setValue(9);
    const QString IconFolder = FSandbox->Path(QStringLiteral("preseticons"));
    // One queue serves both dialogs, so the order matters: the name has to be taken first, then
    // the icon's path.
    for (const QString &Text : Typed)
        FDialogs->TextAnswers.enqueue(QString(Text).replace(QStringLiteral("ICONS"), IconFolder));
    FDialogs->ButtonAnswers.append(Answers);

    QTest::mouseClick(Form->SpeedButton_NewPreset, Qt::LeftButton);

    QCOMPARE(FDialogs->Shown.first().Caption, QStringLiteral("Create new Preset"));
    QCOMPARE(FDialogs->Shown.first().Text, QStringLiteral("Name:"));
    QCOMPARE(FDialogs->Texts(QStringLiteral("open")).size(), FileDialogs);
    if (FileDialogs > 0) {
        QCOMPARE(FDialogs->FileDialogFolders, QStringList { IconFolder });
        // Second in the list of all dialogs, so it comes directly after the name and ahead of the
        // question about an existing name.
        QCOMPARE(FDialogs->Shown.at(1).Caption, QStringLiteral("Select Preset-Icon-Name"));
    }
    // The number of answers prepared is also the number of questions expected: none for a new
    // name, one for "Red".
    QCOMPARE(FDialogs->Texts(QStringLiteral("dialog")).size(), Answers.size());
    QCOMPARE(Names(Form->PresetButtons), Buttons);
    const QStringList Stored = StoredValues(Config(), Looked);
    // Relies on the pen size being the first value of a preset and the icon's name the last, as in
    // the presets of the test file and in those the editor writes.
    const QStringList PenAndIcon = Stored.isEmpty() ? QStringList() : QStringList { Stored.first(), Stored.last() };
    QCOMPARE(PenAndIcon, Values);
    if (!Values.isEmpty())
        QCOMPARE(IconColour(*PresetButton(*Form, Looked)), Icon);
    QVERIFY(!Form->CheckBox_PresetEdit->isChecked());
}

void TestForm_LayerEditor32_Presets::QuickSizes_data()
{
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<QStringList>("Captions");
    QTest::addColumn<QList<int>>("Sizes");
    QTest::newRow("all three") << QByteArray("    <settings><defsize1>5</defsize1><defsize2>12</defsize2>"
                                             "<defsize3>25</defsize3></settings>\n")
                               << QStringList { "5", "12", "25" } << QList<int> { 5, 12, 25 };
    // Without their settings the outer buttons keep the captions "7" and "30", yet a click on them
    // sets 2 and not the number shown.
    QTest::newRow("the middle one only") << QByteArray("    <settings><defsize2>12</defsize2></settings>\n")
                                         << QStringList { "7", "12", "30" } << QList<int> { 2, 12, 2 };
    QTest::newRow("no settings") << QByteArray() << QStringList { "7", "20", "30" } << QList<int> { 2, 2, 2 };
    // The caption is the text as written, while the pen takes the number within its range of 2 to
    // 50: "1" is raised to 2, and "$40", which is 64, is cut to 50.
    QTest::newRow("beyond the pen's range")
        << QByteArray("    <settings><defsize1>1</defsize1><defsize3>$40</defsize3></settings>\n")
        << QStringList { "1", "20", "$40" } << QList<int> { 2, 2, 50 };
}

// A quick size shows its setting as written and sets the pen to it; one
// without its setting keeps its caption and sets the least pen size.
void TestForm_LayerEditor32_Presets::QuickSizes()
{
    QFETCH(QByteArray, Content);
    QFETCH(QStringList, Captions);
    QFETCH(QList<int>, Sizes);
    WriteConfig(Content);
    auto Form = Open();
    QCOMPARE(DefSizeCaptions(*Form), Captions);
    const QList<QToolButton *> Buttons { Form->SpeedButton_DefSize1, Form->SpeedButton_DefSize2,
        Form->SpeedButton_DefSize3 };
    QList<int> Set;
    for (QToolButton *Button : Buttons) {
        // 40 is not among the expected sizes, so the value read after the click cannot be left
        // over from before it or from the previous button.
        Form->SpinEdit_PenSize->setValue(40);
        QTest::mouseClick(Button, Qt::LeftButton);
        Set << Form->SpinEdit_PenSize->value();
    }
    QCOMPARE(Set, Sizes);
}

void TestForm_LayerEditor32_Presets::DefaultColours_data()
{
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<QRgb>("Slot1");
    QTest::addColumn<QRgb>("Slot2");
    QTest::addColumn<QRgb>("DrawColour1"); // at the gauge's start, 255
    // "clRed" and "$00FF0000" are both taken as plain numbers with alpha 0. The draw colour puts
    // the gauge's 255 in the top byte: 0x000000FF becomes 0xFF0000FF.
    QTest::newRow("a name is its number") << QByteArray("    <settings><defcol1>clRed</defcol1>"
                                                        "<defcol2>$00FF0000</defcol2></settings>\n")
                                          << QRgb(0x000000FF) << QRgb(0x00FF0000) << QRgb(0xFF0000FF);
    // $FFFA7F71 does not fit a signed 32-bit number, so reading it as one would fail or change it.
    // "CLWHITE" shows that letter case does not matter in colour names.
    QTest::newRow("eight digits, unsigned")
        << QByteArray("    <settings><defcol1>$FFFA7F71</defcol1><defcol2>CLWHITE</defcol2></settings>\n")
        << QRgb(0xFFFA7F71) << QRgb(0x00FFFFFF) << QRgb(0xFFFA7F71);
    QTest::newRow("not set") << QByteArray("    <settings/>\n") << QRgb(0) << QRgb(0) << QRgb(0xFF000000);
}

// The slots start with the default colours, and the defaults button
// brings them back after the slots were changed.
void TestForm_LayerEditor32_Presets::DefaultColours()
{
    QFETCH(QByteArray, Content);
    QFETCH(QRgb, Slot1);
    QFETCH(QRgb, Slot2);
    QFETCH(QRgb, DrawColour1);
    WriteConfig(Content);
    auto Form = Open();
    // A reference and not a copy, so the comparisons after the click see the slots as they are
    // then.
    const TColorSlots &Colors = Form->Session().Colors();
    QCOMPARE(Colors.ColorSlot(1), Slot1);
    QCOMPARE(Colors.ColorSlot(2), Slot2);
    QCOMPARE(Form->GetDrawColor(1), DrawColour1);
    // Neither colour occurs in the table, so a button that did nothing would fail in each row.
    Form->SetColorSlot(0xFF123456, 1);
    Form->SetColorSlot(0xFF654321, 2);
    QTest::mouseClick(Form->SpeedButton_ChangeColToDef, Qt::LeftButton);
    QCOMPARE(Colors.ColorSlot(1), Slot1);
    QCOMPARE(Colors.ColorSlot(2), Slot2);
    // The picture's pixel can be compared directly just for an opaque slot. Of the rows here that
    // is the one with $FFFA7F71; the others have alpha 0 in slot 1.
    if (qAlpha(Slot1) == 255)
        QCOMPARE(Form->Image_Color1->pixmap().toImage().pixel(1, 1), Slot1);
}

void TestForm_LayerEditor32_Presets::RefusedWithoutItsSettings_data()
{
    // A null array and an empty one differ here: null leaves the file out, while an empty one
    // would be written as an empty file.
    QTest::addColumn<QByteArray>("File"); // null: no "config.xml"
    QTest::addColumn<QString>("Reason");
    QTest::newRow("no configuration file") << QByteArray() << "config.xml";
    QTest::newRow("no layereditor section") << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kivo>\n"
                                                          " <config><mapfolder>maps</mapfolder></config>\n</kivo>\n")
                                            << "layereditor";
    QTest::newRow("a quick size that is no number")
        << ConfigXml("    <settings><defsize2>big</defsize2></settings>\n") << "'big'";
    QTest::newRow("a colour that is none")
        << ConfigXml("    <settings><defcol2>clNoSuchColour</defcol2></settings>\n") << "clNoSuchColour";
}

// No window is made; the user is told why.
void TestForm_LayerEditor32_Presets::RefusedWithoutItsSettings()
{
    QFETCH(QByteArray, File);
    QFETCH(QString, Reason);
    if (!File.isNull())
        FSandbox->WriteFile(QStringLiteral("config.xml"), File);
    FDm = std::make_unique<TDM>(FSandbox->Path());
    // Counted once the data module exists, so that a message from making the module, possible
    // without a "config.xml", is not taken for the editor's. Exactly one more may follow.
    const qsizetype Before = FDialogs->Texts(QStringLiteral("error")).size();
    const TBitmap32 Target(20, 10);

    const std::unique_ptr<TForm_LayerEditor32> Form = CreateLayerEditor(nullptr, nullptr, Target);

    QVERIFY(!Form);
    const QStringList Errors = FDialogs->Texts(QStringLiteral("error"));
    QCOMPARE(Errors.size(), Before + 1);
    QVERIFY2(Errors.last().startsWith(QStringLiteral("The editor cannot be opened: ")), qPrintable(Errors.last()));
    QVERIFY2(Errors.last().contains(Reason), qPrintable(Errors.last()));
    // A null result alone would not show a half-built window left behind, so the application's own
    // list of windows is searched too.
    for (QWidget *Window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<TForm_LayerEditor32 *>(Window));
}

// The program folder the build lays out: its presets, each with its icon,
// its quick sizes and default colours. Its files are copied, so that the
// editor's own settings files go into the copy.
void TestForm_LayerEditor32_Presets::DemoProgramFolderShowsItsPresets()
{
    const QDir Demo(QStringLiteral(KIVO_PROGRAM_DIR));
    // QFile::copy makes no folders; both exist already from init(). The pictures made there stay
    // beside the copied ones unless a copied file has the same name.
    for (const QString &Folder : { QStringLiteral("preseticons"), QStringLiteral("pattern") })
        for (const QString &File : QDir(Demo.filePath(Folder)).entryList(QDir::Files))
            CopyReplacing(Demo.filePath(Folder + u'/' + File), FSandbox->Path(Folder + u'/' + File));
    // The file is taken over unchanged instead of going through WriteConfig, so the data module
    // has to be made here, after the copying.
    CopyReplacing(Demo.filePath(QStringLiteral("config.xml")), Config());
    FDm = std::make_unique<TDM>(FSandbox->Path());
    auto Form = Open();
    QCOMPARE(Names(Form->PresetButtons), QStringList({ "Blue trail", "Fading track", "Label", "Meadow", "Red route" }));
    for (const QToolButton *Button : Form->PresetButtons)
        QVERIFY2(!Button->icon().isNull(), qPrintable(Button->text()));
    QCOMPARE(DefSizeCaptions(*Form), QStringList({ "5", "12", "25" }));
    QCOMPARE(Form->Session().Colors().ColorSlot(1), QRgb(0xFFFF0000));
    QCOMPARE(Form->Session().Colors().ColorSlot(2), QRgb(0xFF000000));
    QTest::mouseClick(PresetButton(*Form, QStringLiteral("Meadow")), Qt::LeftButton);
    QCOMPARE(Form->LineStyleSettings().StyleIndex, 2);
    QCOMPARE(Form->ComboBox_DrawPattern->currentText(), QStringLiteral("grass.bmp"));
    QVERIFY(FDialogs->Texts(QStringLiteral("error")).isEmpty());
}

// Makes the main function with a QApplication, which the widgets need. The include after it brings
// in the meta-object code of the test class, needed because a class with Q_OBJECT is defined in a
// source file and not in a header.
QTEST_MAIN(TestForm_LayerEditor32_Presets)
#include "tst_form_layereditor32_presets.moc"
