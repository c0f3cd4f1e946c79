/*
 * Builds small trees in a sandbox, calls RenameWithoutReplacing on them and checks both the
 * returned outcome and what is on disk afterwards. The table rows give the entries to create, the
 * two names and the expected listing, which for a refused or failed rename equals the starting
 * one. A symbolic link has no spelling in the table's notation and so has its own test.
 */
#include "common/sandbox.h"

#include "model/renameentry.h"

#include <QFile>
#include <QtTest>

// Renames that never replace what already carries the new name: Linux's
// rename() would silently overwrite a file or an empty folder.
class TestRenameEntry : public QObject
{
    Q_OBJECT

private slots:
    void Rename_data();
    void Rename();
    void LinkIsRenamedItself();
};

void TestRenameEntry::Rename_data()
{
    QTest::addColumn<QStringList>("Before"); // "name" a file holding its name, "name/" a folder
    QTest::addColumn<QString>("From");
    QTest::addColumn<QString>("To");
    QTest::addColumn<TRenameOutcome>("Outcome");
    QTest::addColumn<QStringList>("After");
    QTest::newRow("file") << QStringList { "1-2@Hut.jpg" } << "1-2@Hut.jpg"
                          << "5-6@Hut.jpg" << TRenameOutcome::Renamed << QStringList { "5-6@Hut.jpg" };
    QTest::newRow("folder with content") << QStringList { "1-2@Mill/", "1-2@Mill/a.jpg" } << "1-2@Mill"
                                         << "3-4@Mill" << TRenameOutcome::Renamed
                                         << QStringList { "3-4@Mill/", "3-4@Mill/a.jpg" };
    QTest::newRow("onto a file") << QStringList { "a.jpg", "b.jpg" } << "a.jpg"
                                 << "b.jpg" << TRenameOutcome::NameTaken << QStringList { "a.jpg", "b.jpg" };
    // B is empty because rename() itself refuses a filled folder; an empty one is where it would
    // replace without an error.
    QTest::newRow("folder onto an empty folder")
        << QStringList { "A/", "A/x.jpg", "B/" } << "A"
        << "B" << TRenameOutcome::NameTaken << QStringList { "A/", "A/x.jpg", "B/" };
    QTest::newRow("file onto a folder") << QStringList { "a", "B/" } << "a"
                                        << "B" << TRenameOutcome::NameTaken << QStringList { "B/", "a" };
    // The new name exists here, but it belongs to the entry itself, so this counts as Renamed and
    // not as NameTaken.
    QTest::newRow("same name") << QStringList { "a.jpg" } << "a.jpg"
                               << "a.jpg" << TRenameOutcome::Renamed << QStringList { "a.jpg" };
    QTest::newRow("missing source") << QStringList { "b.jpg" } << "a.jpg"
                                    << "c.jpg" << TRenameOutcome::Failed << QStringList { "b.jpg" };
}

void TestRenameEntry::Rename()
{
    QFETCH(QStringList, Before);
    QFETCH(QString, From);
    QFETCH(QString, To);
    TSandbox Sandbox;
    // Each file is filled with its own name, so its content later tells which file it was: b.jpg
    // must still hold "b.jpg" after the refused rename.
    for (const QString &Entry : Before)
        if (Entry.endsWith(QLatin1Char('/')))
            Sandbox.MakeDir(Entry);
        else
            Sandbox.WriteFile(Entry, Entry.toUtf8());
    QTEST(RenameWithoutReplacing(Sandbox.Path(From), Sandbox.Path(To)), "Outcome");
    QTEST(Tree(Sandbox.Path()), "After");
    if (QTest::currentDataTag() == QByteArrayLiteral("onto a file"))
        QCOMPARE(FileContent(Sandbox.Path("b.jpg")), QByteArray("b.jpg"));
}

void TestRenameEntry::LinkIsRenamedItself()
{
    TSandbox Sandbox;
    Sandbox.WriteFile("Shared/a.jpg");
    QVERIFY(QFile::link(Sandbox.Path("Shared"), Sandbox.Path("1-2@Photos")));
    QCOMPARE(RenameWithoutReplacing(Sandbox.Path("1-2@Photos"), Sandbox.Path("3-4@Photos")), TRenameOutcome::Renamed);
    // Had the link been followed, the folder Shared would have moved instead; its listing is
    // therefore checked too.
    QVERIFY(QFileInfo(Sandbox.Path("3-4@Photos")).isSymLink());
    QCOMPARE(Tree(Sandbox.Path("Shared")), QStringList { "a.jpg" });
}

QTEST_GUILESS_MAIN(TestRenameEntry)
#include "tst_renameentry.moc"
