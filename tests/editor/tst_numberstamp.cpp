/*
 * Runs TNumberStamp through two table-driven tests without a GUI. One sets number, prefix flag and
 * letter directly and compares the resulting text. The other replays scripts from StampScripts():
 * every step becomes at most one change to a single stamp object, so state carries over from step
 * to step, and the texts gathered on the way are compared with the script's list at the end.
 */
#include "numberstampscripts.h"

#include "editor/numberstamp.h"

#include <QtTest>

#include <limits>

// The number stamp's counter without widgets: the text of a stamp, and the
// numbers that a way through the dialog and the tool stamps.
class TestNumberStamp : public QObject
{
    Q_OBJECT

private slots:
    void NrStr_data();
    void NrStr();
    void Counting_data();
    void Counting();
};

void TestNumberStamp::NrStr_data()
{
    QTest::addColumn<qint64>("Number");
    QTest::addColumn<bool>("Prefix");
    QTest::addColumn<QChar>("Letter");
    QTest::addColumn<QString>("Text");
    const QChar A = QLatin1Char('A');
    const QChar B = QLatin1Char('B');
    // A text of one character gets a space on either side; "-1" and "B7" already have two and stay
    // unpadded.
    QTest::newRow("one digit is padded") << qint64(7) << false << A << " 7 ";
    QTest::newRow("zero is padded") << qint64(0) << false << A << " 0 ";
    QTest::newRow("with prefix") << qint64(7) << true << B << "B7";
    QTest::newRow("letter kept while unchecked") << qint64(7) << false << B << " 7 ";
    QTest::newRow("two digits") << qint64(12) << false << A << "12";
    QTest::newRow("minus one is not padded") << qint64(-1) << false << A << "-1";
    QTest::newRow("prefix before the sign") << qint64(-7) << true << QChar(QLatin1Char('Z')) << "Z-7";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << false << A << "9223372036854775807";
    // The smallest qint64 has no positive counterpart, so a text built by negating the number
    // would overflow here.
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << true << A << "A-9223372036854775808";
}

void TestNumberStamp::NrStr()
{
    QFETCH(qint64, Number);
    QFETCH(bool, Prefix);
    QFETCH(QChar, Letter);
    QFETCH(QString, Text);

    TNumberStamp Stamp;
    Stamp.SetNumber(Number);
    Stamp.SetPrefixChecked(Prefix);
    Stamp.SetPrefixLetter(Letter);
    QCOMPARE(Stamp.NrStr(), Text);
}

void TestNumberStamp::Counting_data()
{
    QTest::addColumn<QStringList>("Steps");
    QTest::addColumn<QStringList>("Stamps");
    QTest::addColumn<bool>("DoCount");
    for (const TStampScript &Script : StampScripts())
        QTest::newRow(Script.Name) << Script.Steps << Script.Stamps << Script.DoCount;
}

void TestNumberStamp::Counting()
{
    QFETCH(QStringList, Steps);
    QFETCH(QStringList, Stamps);
    QFETCH(bool, DoCount);

    TNumberStamp Stamp;
    // A new stamp must not count yet, so the value compared at the end comes from the steps.
    QVERIFY(!Stamp.DoCount());
    QStringList Shown;
    for (const QString &Step : Steps) {
        // Everything after the first space: "enter 12" gives "12", a bare "ok" gives an empty
        // string. A prefix step must carry a letter, because front() needs a non-empty string.
        const QString Argument = Step.section(QLatin1Char(' '), 1);
        if (Step == QLatin1String("open"))
            Stamp.StartEntry();
        else if (Step.startsWith(QLatin1String("enter ")))
            Stamp.SetNumber(Argument.toLongLong());
        else if (Step.startsWith(QLatin1String("prefix "))) {
            Stamp.SetPrefixChecked(true);
            Stamp.SetPrefixLetter(Argument.front());
        } else if (Step == QLatin1String("noprefix"))
            Stamp.SetPrefixChecked(false);
        else if (Step == QLatin1String("ok"))
            Stamp.Confirm();
        else if (Step == QLatin1String("stamp")) {
            // IncNr() comes before the text is read, so the text after the call is recorded;
            // "move" records the current text without it.
            Stamp.IncNr();
            Shown << Stamp.NrStr();
        } else if (Step == QLatin1String("move"))
            Shown << Stamp.NrStr();
        else
            QCOMPARE(Step, QStringLiteral("close"));
    }
    QCOMPARE(Shown, Stamps);
    QCOMPARE(Stamp.DoCount(), DoCount);
}

QTEST_GUILESS_MAIN(TestNumberStamp)
#include "tst_numberstamp.moc"
