/*
 * Drives WriteFileAtomically, given either bytes or a callback that writes to a device, through
 * failing and succeeding writes in a sandbox folder. The failure tests start from a file with
 * known content, provoke an error and then compare the file, the returned result and in part the
 * folder listing. Errors come from a full disk, a failing step, an armed fault, the callback
 * itself or an absent folder. The remaining tests cover new files, unchanged content and symbolic
 * links.
 */
#include "common/fulldisk.h"
#include "common/sandbox.h"
#include "common/writefailures.h"
#include "model/writeservice.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>

// The one door for writes: a write either completes or leaves the old file
// byte for byte, and says why it failed.
class TestWriteService : public QObject
{
    Q_OBJECT

private slots:
    void FullDiskKeepsOldFile_data();
    void FullDiskKeepsOldFile();
    void FailedStepKeepsOldFile_data();
    void FailedStepKeepsOldFile();
    void FaultHitsTheChosenWrite();
    void WriterErrorKeepsOldFile();
    void NewFileIsWritten();
    void UnchangedContentIsNotRewritten();
    void SymbolicLinkKeepsPointingAtItsTarget();
    void MissingFolderIsReported();
};

namespace {

const QByteArray OldContent = QByteArray("<old>keep me</old>\n");

// The file's inode number, or 0 when stat fails. A file replaced by a rename gets another inode,
// while one left alone keeps its own, which tells a rewrite from no write.
ino_t Inode(const QString &Path)
{
    // The word struct is required because the function stat hides the type of the same name.
    struct stat Info
    {
    };
    return stat(QFile::encodeName(Path).constData(), &Info) == 0 ? Info.st_ino : 0;
}

} // namespace

// In each row the new content is larger than the space left, up to 4 MB against 64 KB, so the
// write cannot complete.
void TestWriteService::FullDiskKeepsOldFile_data()
{
    QTest::addColumn<int>("SpaceLeft");
    QTest::addColumn<int>("NewSize");
    QTest::newRow("no space, small file") << 0 << 2000;
    QTest::newRow("some space, small file") << 1024 << 4000;
    QTest::newRow("some space, large file") << 64 * 1024 << 4 * 1024 * 1024;
}

void TestWriteService::FullDiskKeepsOldFile()
{
    QFETCH(int, SpaceLeft);
    QFETCH(int, NewSize);
    TSandbox Sandbox;
    const QString File = Sandbox.WriteFile("layers/config.xml", OldContent);
    // The checks on the result are folded into one bool, which comes back as the outcome; the old
    // file and the folder are examined afterwards.
    const TChildOutcome Outcome = RunOnFullDisk(SpaceLeft, [&] {
        const TWriteResult Result = WriteFileAtomically(File, QByteArray(NewSize, 'x'));
        return !Result.Ok() && Result.Reason().contains(File);
    });
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(File), OldContent);
    // Hidden files are listed too, so that a leftover temporary whose name starts with a dot would
    // be noticed.
    QCOMPARE(QDir(Sandbox.Path("layers")).entryList(QDir::Files | QDir::Hidden), QStringList { "config.xml" });
}

void TestWriteService::FailedStepKeepsOldFile_data()
{
    AddWriteFailureRows();
}

// Whichever step fails, bytes given, an encoder's output or a new file: the
// old file stays, neither a temporary nor a new file is left behind, and the
// reason names the file and the system's words.
void TestWriteService::FailedStepKeepsOldFile()
{
    QFETCH(TWriteFailure, Failure);
    TSandbox Sandbox;
    const QString File = Sandbox.WriteFile("layers/config.xml", OldContent);
    const TFailingWrites Failing(Failure, Sandbox.Path("layers"), "config.xml");
    const TChildOutcome Outcome = Failing.Run([&] {
        const TWriteResult Given = WriteFileAtomically(File, QByteArray(100000, 'x'));
        // The callback returns an empty string, meaning the encoder had no error of its own, so
        // the reason must come from the failing step.
        const TWriteResult Encoded = WriteFileAtomically(File, [](QIODevice &Device) {
            Device.write(QByteArray(3000, 'y'));
            return QString();
        });
        const QString Fresh = Sandbox.Path("layers/fresh-config.xml");
        const TWriteResult New = WriteFileAtomically(Fresh, QByteArray("new"));
        const QString Expected = Failing.Reason(File);
        return Given.Reason() == Expected && Encoded.Reason() == Expected && New.Reason() == Failing.Reason(Fresh);
    });
    // This stands before the comparison so that an outcome that calls for a skip is not counted as
    // a failure.
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(File), OldContent);
    QCOMPARE(QDir(Sandbox.Path("layers")).entryList(QDir::Files | QDir::Hidden), QStringList { "config.xml" });
    // The same write succeeds once the failure is gone, so the failed attempts left nothing behind
    // that blocks a later one.
    QVERIFY(WriteFileAtomically(File, QByteArray("after")).Ok());
    QCOMPARE(FileContent(File), QByteArray("after"));
}

// A fault hits the Nth write to a matching target, once unless lasting;
// other files and later writes go through.
void TestWriteService::FaultHitsTheChosenWrite()
{
    TSandbox Sandbox;
    const QString Notes = Sandbox.WriteFile("notes.txt", OldContent);
    const QString Other = Sandbox.Path("other.txt");
    // The count starts at 0, so 1 means the second matching write. "first" is number 0 and passes,
    // "other" does not match and is not counted, "second" is number 1 and fails, and "third"
    // passes because the fault is not lasting.
    ArmWriteFault({ TWriteStep::Rename, "notes.txt", 1, false });
    QVERIFY(WriteFileAtomically(Notes, QByteArray("first")).Ok());
    QVERIFY(WriteFileAtomically(Other, QByteArray("other")).Ok());
    QVERIFY(!WriteFileAtomically(Notes, QByteArray("second")).Ok());
    QVERIFY(WriteFileAtomically(Notes, QByteArray("third")).Ok());
    // Number 0 and lasting: the fault strikes from the next write on and stays, so the writes to
    // both files fail.
    ArmWriteFault({ TWriteStep::Write, QString(), 0, true });
    QVERIFY(!WriteFileAtomically(Other, QByteArray("x")).Ok());
    QVERIFY(!WriteFileAtomically(Notes, QByteArray("y")).Ok());
    // A lasting fault would otherwise go on to fail the writes of the tests that run after this
    // one.
    DisarmWriteFault();
    QCOMPARE(FileContent(Notes), QByteArray("third"));
    QCOMPARE(FileContent(Other), QByteArray("other"));
}

void TestWriteService::WriterErrorKeepsOldFile()
{
    TSandbox Sandbox;
    const QString File = Sandbox.WriteFile("mapnotes.txt", OldContent);
    // The callback has already put bytes into the device when it reports its error. A text
    // returned from it makes the whole write fail, and those bytes must not reach the file.
    const TWriteResult Result = WriteFileAtomically(File, [](QIODevice &Device) {
        Device.write("half of it");
        return QStringLiteral("the encoder gave up");
    });
    QVERIFY(!Result.Ok());
    QVERIFY2(Result.Reason().contains("the encoder gave up"), qPrintable(Result.Reason()));
    QCOMPARE(FileContent(File), OldContent);
}

void TestWriteService::NewFileIsWritten()
{
    TSandbox Sandbox;
    const QString File = Sandbox.Path("new.txt");
    QVERIFY(WriteFileAtomically(File, QByteArray("fresh")).Ok());
    QCOMPARE(FileContent(File), QByteArray("fresh"));
}

void TestWriteService::UnchangedContentIsNotRewritten()
{
    TSandbox Sandbox;
    const QString File = Sandbox.WriteFile("config.xml", OldContent);
    const ino_t Before = Inode(File);
    // Writing what the file already holds counts as success, but the file is not replaced.
    QVERIFY(WriteFileAtomically(File, OldContent).Ok());
    QCOMPARE(Inode(File), Before);
    QVERIFY(WriteFileAtomically(File, OldContent + "more").Ok());
    // The counterpart: changed content does give a new inode, so the equal numbers above really
    // mean that nothing was rewritten.
    QVERIFY(Inode(File) != Before);
}

void TestWriteService::SymbolicLinkKeepsPointingAtItsTarget()
{
    TSandbox Sandbox;
    const QString Target = Sandbox.WriteFile("real/notes.txt", OldContent);
    const QString Link = Sandbox.Path("notes.txt");
    QVERIFY(QFile::link(Target, Link));
    // The write must go to the file behind the link. A rename onto the link's own path would turn
    // the link into a plain file and leave the target with its old content.
    QVERIFY(WriteFileAtomically(Link, QByteArray("new")).Ok());
    QVERIFY(QFileInfo(Link).isSymLink());
    QCOMPARE(FileContent(Target), QByteArray("new"));
}

void TestWriteService::MissingFolderIsReported()
{
    TSandbox Sandbox;
    // The folder "gone" is never made in the sandbox; the write has to report that rather than
    // create it.
    const TWriteResult Result = WriteFileAtomically(Sandbox.Path("gone/config.xml"), QByteArray("x"));
    QVERIFY(!Result.Ok());
    QVERIFY(!Result.Reason().isEmpty());
}

QTEST_GUILESS_MAIN(TestWriteService)
#include "tst_writeservice.moc"
