/*
 * Drives the text-list dialog through its real widgets, found by object name, and checks what
 * reaches the caller. ShowTextListDialog returns only when a button has closed the dialog, so
 * WhenOpen queues the user's actions before the call. Layout takes the other way: it builds the
 * form without showing it and reads its properties and geometry.
 */
#include "shell/form_textlist.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// The modal text-list dialog, driven as a user would drive it.
class TestTextListDialog : public QObject
{
    Q_OBJECT

private slots:
    void ClosingChangesListOnlyWhenEditedAndOk_data();
    void ClosingChangesListOnlyWhenEditedAndOk();
    void Layout();
};

namespace {

// Runs Action on the dialog once it is open and modal.
void WhenOpen(std::function<void(TForm_TextList *)> Action)
{
    // The timer fires only when an event loop runs, here the dialog's own modal loop. Action is
    // copied into the lambda because the parameter is gone by then.
    QTimer::singleShot(0, [Action] {
        auto *Form = qobject_cast<TForm_TextList *>(QApplication::activeModalWidget());
        QVERIFY(Form);
        Action(Form);
    });
}

} // namespace

void TestTextListDialog::ClosingChangesListOnlyWhenEditedAndOk_data()
{
    QTest::addColumn<bool>("Editable");
    QTest::addColumn<QString>("Button");
    QTest::addColumn<bool>("Result");
    QTest::addColumn<QStringList>("After");
    const QStringList Original { "first line", "second line" };
    const QStringList Edited { "edited", "lines", "three" };
    // Only this row expects a changed list. Result follows the button alone: Ok on a read-only
    // list also gives true.
    QTest::newRow("editable, Ok") << true << "Button_Ok" << true << Edited;
    QTest::newRow("editable, Abort") << true << "Button_Abort" << false << Original;
    QTest::newRow("read-only, Ok") << false << "Button_Ok" << true << Original;
    QTest::newRow("read-only, Abort") << false << "Button_Abort" << false << Original;
}

void TestTextListDialog::ClosingChangesListOnlyWhenEditedAndOk()
{
    QFETCH(bool, Editable);
    QFETCH(QString, Button);
    QFETCH(bool, Result);
    QFETCH(QStringList, After);

    QStringList List { "first line", "second line" };
    WhenOpen([Button](TForm_TextList *Form) {
        auto *Memo = Form->findChild<QPlainTextEdit *>(QStringLiteral("Memo_TextList"));
        if (!Memo->isReadOnly()) {
            // With everything selected, the first key typed replaces the old text.
            Memo->selectAll();
            for (const char *Line : { "edited", "lines", "three" }) {
                QTest::keyClicks(Memo, QString::fromLatin1(Line));
                // Return follows the last line too, so the text ends in a line break, yet After
                // holds three entries: that break must not add an empty fourth.
                QTest::keyClick(Memo, Qt::Key_Return);
            }
        }
        Form->findChild<QPushButton *>(Button)->click();
    });
    QCOMPARE(
        ShowTextListDialog(QStringLiteral("ErrorLog"), List, QStringLiteral("Arial"), Editable, true, 400), Result);
    QCOMPARE(List, After);
}

void TestTextListDialog::Layout()
{
    const TForm_TextList Form(QStringLiteral("ErrorLog"), { "a", "b" }, QStringLiteral("Arial"), false, true, 400);
    auto *Memo = Form.findChild<QPlainTextEdit *>(QStringLiteral("Memo_TextList"));
    auto *Ok = Form.findChild<QPushButton *>(QStringLiteral("Button_Ok"));
    auto *Abort = Form.findChild<QPushButton *>(QStringLiteral("Button_Abort"));
    QCOMPARE(Form.windowTitle(), QStringLiteral("ErrorLog"));
    QCOMPARE(Ok->text(), QStringLiteral("Ok"));
    QCOMPARE(Abort->text(), QStringLiteral("Abort"));
    QVERIFY(Ok->isDefault());
    QVERIFY(Memo->isReadOnly());
    // "a", one separator and "b" make 3, so the whole text is selected and no line break follows
    // the last line.
    QCOMPARE(Memo->textCursor().selectedText().size(), 3);
    QCOMPARE(Memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(Memo->palette().color(QPalette::Base), QColor(186, 192, 220));
    QCOMPARE(Form.palette().color(QPalette::Window), QColor(186, 192, 220));
    QCOMPARE(Memo->font().family(), QFont(QStringLiteral("Arial")).family());

    const QRect Client = Form.rect();
    QCOMPARE(Memo->geometry().left(), 20);
    QCOMPARE(Memo->geometry().top(), 20);
    // QRect::right() is left + width - 1, hence the extra 1: in a client 400 wide, a margin of 20
    // gives right() = 379, and 400 - 379 - 1 = 20.
    QCOMPARE(Client.width() - Memo->geometry().right() - 1, 20);
    // The lowest 50 pixels are the button strip; the memo ends 10 above it.
    QCOMPARE(Client.height() - 50 - Memo->geometry().bottom() - 1, 10);
    QCOMPARE(Abort->geometry().left(), 20);
    QCOMPARE(Client.width() - Ok->geometry().right() - 1, 20);
    QVERIFY(Ok->geometry().top() > Client.height() - 50);
    QCOMPARE(Form.minimumSize(), Form.maximumSize());
}

QTEST_MAIN(TestTextListDialog)
#include "tst_textlistdialog.moc"
