/*
 * Opens modal boxes through TWidgetDialogs and answers them from a timer queued beforehand, since
 * each call blocks until its box is closed. The timer's lambda finds the box as the active modal
 * widget, then records its look or plays the user's answer. What it records goes into locals of
 * the test, which outlive the blocking call and are compared after it.
 */
#include "shell/widgetdialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

// The message boxes of the dialog seam look the same whichever window opens
// them, also over a window that styles its own labels white on black.
class TestWidgetDialogs : public QObject
{
    Q_OBJECT

private slots:
    void BoxesKeepTheProgramLook_data();
    void BoxesKeepTheProgramLook();
    void InputQueryFitsItsTitle_data();
    void InputQueryFitsItsTitle();
    void DefaultButtonTakesEnterAndEscape_data();
    void DefaultButtonTakesEnterAndEscape();
};

void TestWidgetDialogs::BoxesKeepTheProgramLook_data()
{
    QTest::addColumn<QString>("Kind");
    QTest::newRow("message") << "message";
    // The row's name and its value differ: the test branches on "dialog", not on "question".
    QTest::newRow("question") << "dialog";
    QTest::newRow("error") << "error";
}

void TestWidgetDialogs::BoxesKeepTheProgramLook()
{
    QFETCH(QString, Kind);
    QWidget Black;
    // A style sheet also applies to child widgets, so a box that took over this window's style
    // would show white text on black. The window is made active first, as it would be when a user
    // opens a box from it.
    Black.setStyleSheet(QStringLiteral("QWidget { background: black; } QLabel { color: white; }"));
    Black.show();
    QApplication::setActiveWindow(&Black);
    QVERIFY(QTest::qWaitForWindowActive(&Black));
    QColor Text;
    QColor Background;
    QTimer::singleShot(0, [&Text, &Background] {
        auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(Box);
        auto *Label = Box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        // Style and palette are settled only by polishing, so this comes before the colour is
        // read.
        Label->ensurePolished();
        Text = Label->palette().color(QPalette::WindowText);
        // Pixel (1, 1) lies at the very corner, clear of icon and text, and so shows the plain
        // background.
        Background = Box->grab().toImage().pixelColor(1, 1);
        Box->done(0);
    });
    TWidgetDialogs Dialogs;
    if (Kind == QLatin1String("message"))
        Dialogs.ShowMessage(QStringLiteral("Picture in clipboard!"));
    else if (Kind == QLatin1String("dialog"))
        Dialogs.MessageDlg(QStringLiteral("Overwrite?"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo);
    else
        Dialogs.ShowError(QStringLiteral("Cannot read the picture"));
    // Both colours start out invalid, so the comparison also fails when the lambda found no box.
    QCOMPARE(Text, QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(Background, QApplication::palette().color(QPalette::Window));
}

void TestWidgetDialogs::InputQueryFitsItsTitle_data()
{
    QTest::addColumn<bool>("Confirmed");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

// A title as long as "Name of Picture-Group" is not cut by the window
// manager; the answer comes back only when confirmed.
void TestWidgetDialogs::InputQueryFitsItsTitle()
{
    QFETCH(bool, Confirmed);
    const QString Title = QStringLiteral("Name of Picture-Group");
    int Width = 0;
    int TitleWidth = 0;
    QTimer::singleShot(0, [&, Confirmed] {
        auto *Dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(Dialog);
        Width = Dialog->width();
        // The title is measured in the dialog's own font, while the window manager draws it in its
        // own. The 100 pixels demanded below leave room for that difference and for the title
        // bar's buttons: a title 150 wide needs a dialog of at least 251.
        TitleWidth = Dialog->fontMetrics().horizontalAdvance(Title);
        // The text is entered in both rows, so the cancelled one shows that an entered answer is
        // dropped and Value stays "Mill".
        Dialog->setTextValue(QStringLiteral("Old Mill"));
        Confirmed ? Dialog->accept() : Dialog->reject();
    });
    TWidgetDialogs Dialogs;
    QString Value = QStringLiteral("Mill");
    QCOMPARE(Dialogs.InputQuery(Title, QStringLiteral("Enter Name:"), Value), Confirmed);
    QCOMPARE(Value, Confirmed ? QStringLiteral("Old Mill") : QStringLiteral("Mill"));
    QVERIFY2(Width > TitleWidth + 100, qPrintable(QString::number(Width)));
}

void TestWidgetDialogs::DefaultButtonTakesEnterAndEscape_data()
{
    QTest::addColumn<int>("Key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// A box that names its default button ("No" of "No" and "OK") gives that
// answer to Enter and to Escape, so that a hasty key loses nothing.
void TestWidgetDialogs::DefaultButtonTakesEnterAndEscape()
{
    QFETCH(int, Key);
    QTimer::singleShot(0, [Key] {
        auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(Box);
        // The key goes to the box, not to one of its buttons, so the box itself has to turn it
        // into an answer.
        QTest::keyClick(Box, Qt::Key(Key));
    });
    TWidgetDialogs Dialogs;
    QCOMPARE(Dialogs.MessageDlgWithDefault(QStringLiteral("Trotzdem weiter?"), TMsgDlgType::mtWarning,
                 TMsgDlgBtn::mbNo | TMsgDlgBtn::mbOK, TMsgDlgBtn::mbNo),
        TMsgDlgBtn::mbNo);
}

QTEST_MAIN(TestWidgetDialogs)
#include "tst_widgetdialogs.moc"
