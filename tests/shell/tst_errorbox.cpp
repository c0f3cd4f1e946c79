/*
 * Throws from timer callbacks in a running event loop and reads back the recorded error boxes;
 * main builds a TKivoApplication itself, because the exceptions have to pass through that class.
 */
#include "common/scripteddialogs.h"
#include "model/kivoerror.h"
#include "shell/kivoapplication.h"

#include <QTimer>
#include <QtTest>

#include <stdexcept>

// An exception that escapes an event handler ends in the error box, and the
// event loop goes on.
class TestErrorBox : public QObject
{
    Q_OBJECT

private slots:
    void UnhandledErrorsReachTheErrorBox();
};

void TestErrorBox::UnhandledErrorsReachTheErrorBox()
{
    TScriptedDialogs Recorder;
    QTimer::singleShot(0, [] { throw EKivoError(QStringLiteral("Datei 'x' nicht vorhanden!")); });
    QTimer::singleShot(0, [] { throw std::runtime_error("plain failure"); });
    bool WentOn = false;
    // Due after both throwing timers, so the flag shows that the loop survived them.
    QTimer::singleShot(5, [&WentOn] { WentOn = true; });
    QTRY_VERIFY(WentOn);
    QCOMPARE(Recorder.Texts(QStringLiteral("error")),
        (QStringList { QStringLiteral("Datei 'x' nicht vorhanden!"), QStringLiteral("plain failure") }));
}

int main(int argc, char *argv[])
{
    TKivoApplication App(argc, argv);
    TestErrorBox Test;
    return QTest::qExec(&Test, argc, argv);
}
#include "tst_errorbox.moc"
