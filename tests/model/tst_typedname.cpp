/*
 * Runs the free function CheckedNameInFolder on typed names against the fixed folder /maps/Alps.
 * The data slot fills a table, and Qt Test then calls the slot of the same name once per row. An
 * accepted name gives a path and an empty refusal, a refused one an empty path and the exact
 * message. Nothing is written to disk, so the folder need not exist.
 */
#include "model/typedname.h"

#include <QtTest>

// The one way from a name the user typed to a path inside a folder.
class TestTypedName : public QObject
{
    Q_OBJECT

private slots:
    void CheckedNameInFolder_data();
    void CheckedNameInFolder();
};

void TestTypedName::CheckedNameInFolder_data()
{
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Path"); // "" when refused
    QTest::addColumn<QString>("Refusal");
    const QString Separator = QStringLiteral(" cannot be used: it must not contain \"/\" or \"\\\".");
    QTest::newRow("plain name") << "Old Mill"
                                << "/maps/Alps/Old Mill"
                                << "";
    // Blanks are cut off before the folder is put in front, so they never reach the path.
    QTest::newRow("surrounding blanks trimmed") << "  Summer "
                                                << "/maps/Alps/Summer"
                                                << "";
    // Dots are refused when they are the whole trimmed name, not when they stand inside a longer
    // one.
    QTest::newRow("dots inside a name") << "St. Mary..2"
                                        << "/maps/Alps/St. Mary..2"
                                        << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "The name is empty.";
    QTest::newRow("only blanks") << "   "
                                 << ""
                                 << "The name is empty.";
    // The message quotes the name after trimming, hence '.' without its blanks.
    QTest::newRow("dot") << " . "
                         << ""
                         << "The name '.' cannot be used: it stands for a folder.";
    QTest::newRow("dot dot") << ".."
                             << ""
                             << "The name '..' cannot be used: it stands for a folder.";
    QTest::newRow("slash") << "a/b"
                           << ""
                           << "The name 'a/b'" + Separator;
    QTest::newRow("parent steps") << "../../etc"
                                  << ""
                                  << "The name '../../etc'" + Separator;
    QTest::newRow("backslash") << "..\\up"
                               << ""
                               << "The name '..\\up'" + Separator;
    // The NUL goes in through arg because a plain character literal would end at it when turned
    // into a QString.
    QTest::newRow("NUL inside") << QStringLiteral("Mill%1x").arg(QChar(
        0)) << "" << QStringLiteral("The name 'Mill%1x' cannot be used: it holds a control character.").arg(QChar(0));
    QTest::newRow("line break inside") << "Old\nMill"
                                       << ""
                                       << "The name 'Old\nMill' cannot be used: it holds a control character.";
    // The slash causes the refusal; the quote is there to show that it is doubled inside the
    // quoted name.
    QTest::newRow("quote in the name doubled") << "O'Hara/x"
                                               << ""
                                               << "The name 'O''Hara/x'" + Separator;
    const QString Longest(255, QLatin1Char('n'));
    QTest::newRow("255 bytes") << Longest << "/maps/Alps/" + Longest << "";
    const QString TooLong = QStringLiteral(" cannot be used: it is longer than the 255 bytes a file name may have.");
    // One byte over the limit. The message shows the first 40 characters and three dots, not the
    // whole name.
    QTest::newRow("256 bytes") << Longest + "n"
                               << ""
                               << "The name '" + QString(40, QLatin1Char('n')) + "...'" + TooLong;
    QTest::newRow("4000 characters") << QString(4000, QLatin1Char('n')) << ""
                                     << "The name '" + QString(40, QLatin1Char('n')) + "...'" + TooLong;
    // The limit counts encoded bytes: U+00E9 takes two in UTF-8, so 128 characters make 256 bytes,
    // while the cut in the message still counts 40 characters.
    QTest::newRow("256 bytes in 128 characters") << QString(128, QChar(0xE9)) << ""
                                                 << "The name '" + QString(40, QChar(0xE9)) + "...'" + TooLong;
}

void TestTypedName::CheckedNameInFolder()
{
    QFETCH(QString, Typed);
    QFETCH(QString, Path);
    QFETCH(QString, Refusal);
    // The leading :: is needed, since the slot of the same name hides the free function here.
    const TCheckedName Checked = ::CheckedNameInFolder(QStringLiteral("/maps/Alps"), Typed);
    QCOMPARE(Checked.Path, Path);
    QCOMPARE(Checked.Refusal, Refusal);
    QCOMPARE(Checked.Ok(), Refusal.isEmpty());
}

QTEST_GUILESS_MAIN(TestTypedName)
#include "tst_typedname.moc"
