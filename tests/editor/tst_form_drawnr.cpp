/*
 * Drives the number dialog and its 64-bit spin box with simulated keys and clicks, then compares
 * shown texts, values and stamps with expected ones. Scripts from StampScripts() supply the
 * counting rows: steps inside the dialog are gathered first and replayed by a timer callback while
 * ShowModal blocks, and the steps outside it act on the counter directly. The same dialog object
 * lives through a whole script, so the count carries over from one opening to the next. The spin
 * box is also tested alone, for typing, stepping and its limits.
 */
#include "numberstampscripts.h"

#include "editor/form_drawnr.h"
#include "editor/int64spinbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <limits>

// The "Draw Number" dialog driven through its widgets as a user drives it,
// and its spin box for 64-bit numbers.
class TestForm_DrawNr : public QObject
{
    Q_OBJECT

private slots:
    void Creation();
    void PrefixCheckBoxEnablesTheList();
    // Qt Test runs a slot once per row of the slot with the same name plus "_data", so the two
    // names must stay paired.
    void Counting_data();
    void Counting();
    void SpinBoxInput_data();
    void SpinBoxInput();
};

namespace {

constexpr qint64 Highest = std::numeric_limits<qint64>::max();
constexpr qint64 Lowest = std::numeric_limits<qint64>::min();

// Runs Action on the dialog once it is open and modal.
void WhenOpen(std::function<void(TForm_DrawNr *)> Action)
{
    // Must be called before ShowModal, which blocks: the zero timer fires in the dialog's own
    // event loop. Action is captured by copy because WhenOpen has returned by then.
    QTimer::singleShot(0, [Action] {
        // The cast gives null when no dialog of this type is modal; QVERIFY then leaves only this
        // lambda, and Action does not run.
        auto *Form = qobject_cast<TForm_DrawNr *>(QApplication::activeModalWidget());
        QVERIFY(Form);
        Action(Form);
    });
}

void TypeOver(TInt64SpinBox *Spin, const QString &Text)
{
    // Selecting all makes the first typed character replace the shown number; otherwise "42" would
    // be added to the "1" already there.
    QTest::keyClick(Spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Spin, Text);
}

void SetPrefixChecked(TForm_DrawNr *Form, bool Checked)
{
    // A click toggles, so it is sent only when the state differs; a repeated "prefix" step would
    // otherwise switch the box off.
    if (Form->CheckBox_Pref->isChecked() != Checked)
        QTest::mouseClick(Form->CheckBox_Pref, Qt::LeftButton);
}

// One step taken in the open dialog, as a user takes it: typing the number
// over the shown one, clicking "Prefix", typing the letter into the list,
// Enter (the default button) or the close box.
void TakeDialogStep(TForm_DrawNr *Form, const QString &Step)
{
    // Everything after the first space: "enter 42" gives "42", while "ok" gives an empty string.
    const QString Argument = Step.section(QLatin1Char(' '), 1);
    if (Step.startsWith(QLatin1String("enter ")))
        TypeOver(Form->SpinEdit_Nr, Argument);
    else if (Step.startsWith(QLatin1String("prefix "))) {
        // The list is disabled while the box is unchecked and would not take the key, so the box
        // comes first.
        SetPrefixChecked(Form, true);
        QTest::keyClicks(Form->ComboBox_Prefix, Argument);
    } else if (Step == QLatin1String("noprefix"))
        SetPrefixChecked(Form, false);
    else if (Step == QLatin1String("ok"))
        QTest::keyClick(Form->SpinEdit_Nr, Qt::Key_Return);
    else if (Step == QLatin1String("close"))
        Form->close();
    else
        QFAIL(qPrintable(QStringLiteral("no such step in the dialog: ") + Step));
}

bool EndsDialog(const QString &Step)
{
    return Step == QLatin1String("ok") || Step == QLatin1String("close");
}

QString ShownText(TInt64SpinBox *Spin)
{
    // Reads the inner line edit rather than value(), since the two can differ while the input is
    // unfinished, as with a lone "-".
    return Spin->findChild<QLineEdit *>()->text();
}

} // namespace

void TestForm_DrawNr::Creation()
{
    QWidget Owner;
    const TForm_DrawNr Form(&Owner);
    QCOMPARE(Form.windowTitle(), QStringLiteral("Draw Number"));
    // Wide enough for its title, which the window manager would cut, with
    // the controls' column of 135 pixels centred.
    QCOMPARE(Form.height(), 119);
    QVERIFY(Form.width() >= Form.fontMetrics().horizontalAdvance(Form.windowTitle()) + 120);
    // The spin box sits 8 pixels inside the column. With a width of 255 the column would start at
    // (255 - 135) / 2 = 60 and the spin box at 68.
    QCOMPARE(Form.SpinEdit_Nr->x() - 8, (Form.width() - 135) / 2);
    QVERIFY(!Form.Stamp().DoCount());

    QCOMPARE(Form.CheckBox_Pref->text(), QStringLiteral("Prefix"));
    QVERIFY(!Form.CheckBox_Pref->isChecked());
    QStringList Letters;
    for (int Index = 0; Index < Form.ComboBox_Prefix->count(); ++Index)
        Letters << Form.ComboBox_Prefix->itemText(Index);
    QCOMPARE(Letters.join(QString()), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    QCOMPARE(Form.ComboBox_Prefix->currentText(), QStringLiteral("A"));
    QVERIFY(!Form.ComboBox_Prefix->isEnabled());
    QVERIFY(!Form.ComboBox_Prefix->isEditable());
    QCOMPARE(Form.SpinEdit_Nr->value(), 1);
    QCOMPARE(ShownText(Form.SpinEdit_Nr), QStringLiteral("1"));
    QCOMPARE(Form.Button_OK->text(), QStringLiteral("OK"));
    QVERIFY(Form.Button_OK->isDefault());

    for (QWidget *Large : { static_cast<QWidget *>(Form.ComboBox_Prefix), static_cast<QWidget *>(Form.SpinEdit_Nr) })
        QCOMPARE(Large->font().pixelSize(), 27);
    const QList<QWidget *> Controls { Form.CheckBox_Pref, Form.ComboBox_Prefix, Form.SpinEdit_Nr, Form.Button_OK };
    for (QWidget *Control : Controls) {
        QVERIFY2(Form.rect().contains(Control->geometry()), qPrintable(Control->objectName()));
        // A control overlaps itself, so that pair is left out.
        for (QWidget *Other : Controls)
            QVERIFY(Control == Other || !Control->geometry().intersects(Other->geometry()));
    }
}

void TestForm_DrawNr::PrefixCheckBoxEnablesTheList()
{
    TForm_DrawNr Form(nullptr);
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    QTest::mouseClick(Form.CheckBox_Pref, Qt::LeftButton);
    QVERIFY(Form.CheckBox_Pref->isChecked());
    QVERIFY(Form.ComboBox_Prefix->isEnabled());
    QTest::keyClicks(Form.ComboBox_Prefix, QStringLiteral("K"));
    // With a prefix the letter joins the number directly; without one, the number stands between
    // two spaces. Unchecking keeps the chosen letter in the list.
    QCOMPARE(Form.NrStr(), QStringLiteral("K1"));
    QTest::mouseClick(Form.CheckBox_Pref, Qt::LeftButton);
    QVERIFY(!Form.ComboBox_Prefix->isEnabled());
    QCOMPARE(Form.ComboBox_Prefix->currentText(), QStringLiteral("K"));
    QCOMPARE(Form.NrStr(), QStringLiteral(" 1 "));
}

void TestForm_DrawNr::Counting_data()
{
    QTest::addColumn<QStringList>("Steps");
    QTest::addColumn<QStringList>("Stamps");
    QTest::addColumn<bool>("DoCount");
    for (const TStampScript &Script : StampScripts())
        QTest::newRow(Script.Name) << Script.Steps << Script.Stamps << Script.DoCount;
}

// The ways through the counter, with the dialog opened by ShowModal and
// every step in it taken through its widgets: it shows 1 on opening, and
// its stamps read as the counter's alone do.
void TestForm_DrawNr::Counting()
{
    QFETCH(QStringList, Steps);
    QFETCH(QStringList, Stamps);
    QFETCH(bool, DoCount);

    QWidget Owner;
    Owner.show();
    TForm_DrawNr Form(&Owner);
    QStringList Shown;
    for (int Index = 0; Index < Steps.size(); ++Index) {
        const QString &Step = Steps.at(Index);
        if (Step == QLatin1String("open")) {
            QStringList InDialog;
            // Takes the steps up to and including "ok" or "close", moving the outer Index along.
            // For "open", "enter 5", "ok", "stamp" it collects "enter 5" and "ok", and the for
            // loop goes on at "stamp". Each "open" therefore needs an ending step after it.
            do
                InDialog << Steps.at(++Index);
            while (!EndsDialog(InDialog.last()));
            bool Opened = false;
            // Opened can be captured by reference because ShowModal returns before it goes out of
            // scope. It tells a callback that never reached the dialog from one that did.
            WhenOpen([&Opened, InDialog](TForm_DrawNr *Open) {
                Opened = true;
                QCOMPARE(ShownText(Open->SpinEdit_Nr), QStringLiteral("1"));
                for (const QString &DialogStep : InDialog)
                    TakeDialogStep(Open, DialogStep);
            });
            Form.ShowModal();
            QVERIFY(Opened);
            QVERIFY(!Form.isVisible());
        } else if (Step == QLatin1String("stamp")) {
            // A stamp advances the counter before reading it, while a "move" reads the same number
            // again.
            Form.IncNr();
            Shown << Form.NrStr();
        } else {
            QCOMPARE(Step, QStringLiteral("move"));
            Shown << Form.NrStr();
        }
    }
    QCOMPARE(Shown, Stamps);
    QCOMPARE(Form.Stamp().DoCount(), DoCount);
}

void TestForm_DrawNr::SpinBoxInput_data()
{
    QTest::addColumn<qint64>("Start");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<int>("Key");
    QTest::addColumn<qint64>("Value");
    QTest::addColumn<QString>("Text");
    // Zero means no key press. The rows need exact column types, hence this int and the qint64
    // casts.
    const int NoKey = 0;
    QTest::newRow("digits") << qint64(1) << "42" << NoKey << qint64(42) << "42";
    QTest::newRow("letters refused") << qint64(1) << "4x2" << NoKey << qint64(42) << "42";
    QTest::newRow("minus sign") << qint64(1) << "-17" << NoKey << qint64(-17) << "-17";
    // The typed text is the largest value's 19 digits plus a final 9; only that last digit is
    // dropped.
    QTest::newRow("a digit past 64 bits refused")
        << qint64(1) << "92233720368547758079" << NoKey << Highest << "9223372036854775807";
    QTest::newRow("lone sign shows the value again") << qint64(3) << "-" << int(Qt::Key_Return) << qint64(3) << "3";
    QTest::newRow("leading zeros tidied") << qint64(3) << "007" << int(Qt::Key_Return) << qint64(7) << "7";
    // 2147483647 is the largest 32-bit int, so a step calculated in int could not reach the
    // expected result.
    QTest::newRow("up past 32 bits") << qint64(2147483647) << "" << int(Qt::Key_Up) << qint64(2147483648)
                                     << "2147483648";
    QTest::newRow("up at the largest stays") << Highest << "" << int(Qt::Key_Up) << Highest << "9223372036854775807";
    QTest::newRow("down at the smallest stays")
        << Lowest << "" << int(Qt::Key_Down) << Lowest << "-9223372036854775808";
    QTest::newRow("down below zero") << qint64(0) << "" << int(Qt::Key_Down) << qint64(-1) << "-1";
}

void TestForm_DrawNr::SpinBoxInput()
{
    QFETCH(qint64, Start);
    QFETCH(QString, Typed);
    QFETCH(int, Key);
    QFETCH(qint64, Value);
    QFETCH(QString, Text);

    TInt64SpinBox Spin;
    Spin.setValue(Start);
    Spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Spin));
    QList<qint64> Reported;
    // Connected after setValue, so the starting value is not among the reported ones.
    connect(&Spin, &TInt64SpinBox::valueChanged, this, [&Reported](qint64 Now) { Reported << Now; });
    if (!Typed.isEmpty())
        TypeOver(&Spin, Typed);
    if (Key != 0)
        QTest::keyClick(&Spin, Qt::Key(Key));
    QCOMPARE(Spin.value(), Value);
    QCOMPARE(ShownText(&Spin), Text);
    // Intermediate reports while typing are allowed; only the last must match. With no report the
    // value must still be Start, as when stepping up from the largest number.
    QCOMPARE(Reported.isEmpty() ? Start : Reported.last(), Value);
}

// Supplies a main with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestForm_DrawNr)
#include "tst_form_drawnr.moc"
