/*
 * Writes notes files as raw bytes, lets TMapNotes read them and compares both the decoded text and
 * the bytes on disk after Save. The constructor reads the file and settles the state as Read,
 * Missing or Unreadable, and Save behaves by that state: it rewrites, creates or refuses. In
 * memory the text uses plain line feeds, while encoding, byte order mark and kind of line break
 * belong to the file. The last tests check that a failed read or write leaves what was on disk as
 * it was.
 */
#include "common/fulldisk.h"
#include "common/sandbox.h"
#include "model/mapnotes.h"

#include <QDir>
#include <QtTest>

#include <unistd.h>

// A map's notes file keeps its bytes unless the notes change, and keeps its
// encoding and line breaks when they do.
class TestMapNotes : public QObject
{
    Q_OBJECT

private slots:
    void ReadAndWrittenBack_data();
    void ReadAndWrittenBack();
    void Windows1252CoversEveryByte();
    void MissingFileIsCreatedOnlyForNotes();
    void UnreadableFileIsNeverWrittenOver_data();
    void UnreadableFileIsNeverWrittenOver();
    void FullDiskKeepsTheOldFile();
};

void TestMapNotes::ReadAndWrittenBack_data()
{
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<QString>("Read");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QByteArray>("Written");
    QTest::newRow("utf-8") << QByteArray("Caf\xc3\xa9\n") << QStringLiteral("Café\n") << QStringLiteral("Café\nneu\n")
                           << QByteArray("Caf\xc3\xa9\nneu\n");
    // A byte E9 followed by a blank is not valid UTF-8, so the file is read as Windows-1252. The
    // added last line has no line break of its own and gets the file's CR LF. The literal is split
    // after \xdf because the "e" would otherwise be taken as another hex digit.
    QTest::newRow("windows-1252 with crlf")
        << QByteArray("Caf\xe9 an der M\xfchle\r\n") << QStringLiteral("Café an der Mühle\n")
        << QStringLiteral("Café an der Mühle\nStraße")
        << QByteArray("Caf\xe9 an der M\xfchle\r\nStra\xdf"
                      "e\r\n");
    // Windows-1252 leaves 81, 8D, 8F, 90 and 9D undefined. They are read as the characters of the
    // same code, so that they can be written back unchanged.
    QTest::newRow("windows-1252 specials and undefined bytes")
        << QByteArray("\x80 \x93q\x94 \x81\x8d\x8f\x90\x9d \xa0")
        << QStringLiteral("€ “q” \u0081\u008d\u008f\u0090\u009d \u00a0")
        << QStringLiteral("€ “q” \u0081\u008d\u008f\u0090\u009d \u00a0!")
        << QByteArray("\x80 \x93q\x94 \x81\x8d\x8f\x90\x9d \xa0!\n");
    // One character outside Windows-1252 moves the whole file to UTF-8: the old E9 becomes C3 A9
    // as well, since mixing both encodings would make the file unreadable.
    QTest::newRow("windows-1252 gains a character it lacks")
        << QByteArray("Caf\xe9") << QStringLiteral("Café") << QStringLiteral("Café ✪")
        << QByteArray("Caf\xc3\xa9 \xe2\x9c\xaa\n");
    // The mark is not part of the text, yet it is written again in front of the changed notes.
    QTest::newRow("utf-8 with byte order mark") << QByteArray("\xef\xbb\xbfNotiz\n") << QStringLiteral("Notiz\n")
                                                << QStringLiteral("Notiz 2\n") << QByteArray("\xef\xbb\xbfNotiz 2\n");
    // C3 opens a two-byte character that never ends. The file is then not UTF-8 and the byte is
    // read as "Ã".
    QTest::newRow("utf-8 cut off in a character")
        << QByteArray("Caf\xc3") << QStringLiteral("CafÃ") << QStringLiteral("CafÃ!") << QByteArray("Caf\xc3!\n");
    QTest::newRow("empty") << QByteArray() << QString() << QStringLiteral("a") << QByteArray("a\n");
    // Empty notes get no closing line break, so the file ends up with no bytes at all.
    QTest::newRow("emptied") << QByteArray("old\n") << QStringLiteral("old\n") << QString() << QByteArray();
}

void TestMapNotes::ReadAndWrittenBack()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(QString, Read);
    QFETCH(QString, Typed);
    QFETCH(QByteArray, Written);
    TSandbox Sandbox;
    const QString File = Sandbox.WriteFile(QStringLiteral("mapnotes.txt"), Bytes);
    TMapNotes Notes(File);
    QCOMPARE(Notes.State(), TMapNotes::TState::Read);
    QCOMPARE(Notes.Text(), Read);
    // Saving the text just read must not touch the bytes. The row with "Caf\xe9" would otherwise
    // gain a line break here.
    QVERIFY(Notes.Save(Read).Ok());
    QCOMPARE(FileContent(File), Bytes);
    QVERIFY(Notes.Save(Typed).Ok());
    QCOMPARE(FileContent(File), Written);
    // A fresh object reads back what was typed plus the closing line break that Save added: "a"
    // comes back as "a\n", while text that is empty or already ends in a break comes back as it
    // was.
    QCOMPARE(TMapNotes(File).Text(), Typed.isEmpty() || Typed.endsWith(QLatin1Char('\n')) ? Typed : Typed + '\n');
}

void TestMapNotes::Windows1252CoversEveryByte()
{
    QByteArray Bytes;
    for (int Byte = 0; Byte < 256; ++Byte)
        Bytes += char(Byte);
    QByteArray Back;
    // Encode reports through its result whether every character fitted and puts the bytes into its
    // second argument.
    QVERIFY(EncodeWindows1252(DecodeWindows1252(Bytes), Back));
    QCOMPARE(Back, Bytes);
    // Code 256 has no place in Windows-1252. It must be refused, not replaced, because that
    // refusal is what a change to UTF-8 can be based on.
    QVERIFY(!EncodeWindows1252(QStringLiteral("Ā"), Back));
}

void TestMapNotes::MissingFileIsCreatedOnlyForNotes()
{
    TSandbox Sandbox;
    const QString File = Sandbox.Path(QStringLiteral("mapnotes.txt"));
    TMapNotes Notes(File);
    QCOMPARE(Notes.State(), TMapNotes::TState::Missing);
    // Saving no notes to a missing file succeeds without creating one.
    QVERIFY(Notes.Save(QString()).Ok());
    QVERIFY(!QFileInfo::exists(File));
    QVERIFY(Notes.Save(QStringLiteral("Müh")).Ok());
    // A file created by Save is UTF-8 with line feeds.
    QCOMPARE(FileContent(File), QByteArray("M\xc3\xbch\n"));
}

void TestMapNotes::UnreadableFileIsNeverWrittenOver_data()
{
    QTest::addColumn<QString>("Kind"); // what takes the file's name
    QTest::addColumn<QString>("Reason");
    QTest::newRow("folder") << QStringLiteral("folder") << QString();
    QTest::newRow("no read permission") << QStringLiteral("unreadable") << QStringLiteral("Permission denied");
    // 300 MB of zeros (a sparse file) are not notes and are not read.
    QTest::newRow("far too large") << QStringLiteral("huge") << QStringLiteral("it is 300 MB, more than the 256 MB");
}

void TestMapNotes::UnreadableFileIsNeverWrittenOver()
{
    QFETCH(QString, Kind);
    QFETCH(QString, Reason);
    const bool Folder = Kind == QLatin1String("folder");
    const bool Unreadable = Kind == QLatin1String("unreadable");
    if (Unreadable && geteuid() == 0)
        QSKIP("root reads a file without read permission");
    TSandbox Sandbox;
    const QString File = Folder ? Sandbox.MakeDir(QStringLiteral("mapnotes.txt"))
                                : Sandbox.WriteFile(QStringLiteral("mapnotes.txt"), "secret");
    if (Unreadable)
        QVERIFY(QFile::setPermissions(File, QFileDevice::WriteOwner));
    // 300 times 1048576 is 314572800 bytes, which the message gives as 300 MB.
    const qint64 HugeSize = qint64(300) << 20;
    if (Kind == QLatin1String("huge"))
        QVERIFY(QFile::resize(File, HugeSize));
    TMapNotes Notes(File);
    QCOMPARE(Notes.State(), TMapNotes::TState::Unreadable);
    // The folder row names no reason, and contains() finds an empty string in any text, so this is
    // the check that counts for it.
    QVERIFY(!Notes.ReadError().isEmpty());
    QVERIFY2(Notes.ReadError().contains(Reason), qPrintable(Notes.ReadError()));
    // Empty notes would be fine for a missing file; here even they must be refused, or the unread
    // content would be lost.
    const TWriteResult Result = Notes.Save(QString());
    QVERIFY(!Result.Ok());
    QVERIFY2(Result.Reason().contains(File), qPrintable(Result.Reason()));
    QCOMPARE(QFileInfo(File).isDir(), Folder);
    if (Unreadable) {
        // Reading has to be allowed again before the content can be compared.
        QVERIFY(QFile::setPermissions(File, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(FileContent(File), QByteArray("secret"));
    }
    if (Kind == QLatin1String("huge"))
        QCOMPARE(QFileInfo(File).size(), HugeSize);
}

void TestMapNotes::FullDiskKeepsTheOldFile()
{
    TSandbox Sandbox;
    const QByteArray Old("Caf\xe9 an der M\xfchle\r\n");
    const QString File = Sandbox.WriteFile(QStringLiteral("mapnotes.txt"), Old);
    // The 8 is the largest file size in bytes that can be written inside the action. The old file
    // has 19 bytes and is therefore written beforehand. The action returns a bool, as QVERIFY
    // cannot be used in a function that returns a value.
    const TChildOutcome Outcome = RunOnFullDisk(8, [&] {
        TMapNotes Notes(File);
        const TWriteResult Result = Notes.Save(Notes.Text() + QString(4000, QLatin1Char('x')));
        return !Result.Ok() && Result.Reason().contains(File);
    });
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(File), Old);
    // Hidden files are listed too, so a half-written temporary file left beside the notes would be
    // noticed.
    QCOMPARE(
        QDir(Sandbox.Path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("mapnotes.txt") });
}

QTEST_GUILESS_MAIN(TestMapNotes)
#include "tst_mapnotes.moc"
