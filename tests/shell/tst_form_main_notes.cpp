/*
 * Follows the map notes from the file into the memo and back, through loading, typing, refreshing,
 * changing maps and closing. The tests compare the bytes on disk with the memo's text and with the
 * boxes recorded in Program.Dialogs, where exactly one error or question is expected when
 * something fails. Failures are staged in several ways: an unreadable path, a child process that
 * cannot write, or a write fault armed in the test process itself. Sandbox files are normally
 * prepared before TDM and the form are built, and a test that breaks a file later does so on
 * purpose.
 */
#include "mainprogram.h"

#include "common/fulldisk.h"
#include "common/writefailures.h"
#include "model/dm.h"
#include "model/kivoerror.h"
#include "panel/hooks.h"
#include "shell/form_main.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

// The notes memo of the main window: what it reads, when it writes, and
// what a failed load leaves of it and of the rest of the window.
class TestForm_MainNotes : public QObject
{
    Q_OBJECT

private slots:
    void NotesFileIsKeptWithoutEdits_data();
    void NotesFileIsKeptWithoutEdits();
    void TypedNotesAreSavedBeforeAReload_data();
    void TypedNotesAreSavedBeforeAReload();
    void UnreadableNotesAreNamedOnceAndKept_data();
    void UnreadableNotesAreNamedOnceAndKept();
    void FullDiskKeepsTheOldNotes();
    void FailedWriteKeepsTheTypedNotes_data();
    void FailedWriteKeepsTheTypedNotes();
    void ReloadWithUnsavableNotesAsks_data();
    void ReloadWithUnsavableNotesAsks();
    void CloseWithUnsavableNotesAsks_data();
    void CloseWithUnsavableNotesAsks();
    void FailedLoadLeavesNothingLive_data();
    void FailedLoadLeavesNothingLive();
    void OneHugeLineIsWrappedAnywhere();
    void NotesEditorOpensFromGlobalNotesAndFrames();
};

namespace {

// Relative to the sandbox; Sandbox.Path turns it into the full path wherever a test touches the
// file directly.
const QString AlphaNotes = QStringLiteral("maps/Alpha/mapnotes.txt");

} // namespace

void TestForm_MainNotes::NotesFileIsKeptWithoutEdits_data()
{
    QTest::addColumn<QByteArray>("Bytes"); // null: no notes file
    QTest::addColumn<QString>("Shown");
    // The bytes e9 and fc do not form valid UTF-8 here, so they have to be read as single-byte
    // characters. The CR LF pair must appear as one line break.
    QTest::newRow("windows-1252") << QByteArray("Caf\xe9 an der M\xfchle\r\n") << QStringLiteral("Café an der Mühle\n");
    // The literal is split because a hex escape takes as many hex digits as follow: written in one
    // piece, the "b" would become part of the escape.
    QTest::newRow("no-break space") << QByteArray("a\xc2\xa0"
                                                  "b")
                                    << QStringLiteral("a\u00a0b");
    QTest::newRow("lone carriage return") << QByteArray("a\rb") << QStringLiteral("a\nb");
    // An empty but non-null array means a file of zero bytes, unlike the null array in the next
    // row. The test tells them apart with isNull, so the two must not be interchanged.
    QTest::newRow("empty file") << QByteArray("") << QString();
    QTest::newRow("no file") << QByteArray() << QString();
}

// Loading, reloading and closing write nothing: a file stays byte for byte,
// and none is created.
void TestForm_MainNotes::NotesFileIsKeptWithoutEdits()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(QString, Shown);
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    Program.AddMap(QStringLiteral("Beta"), BetaColour);
    if (!Bytes.isNull())
        Program.Sandbox.WriteFile(AlphaNotes, Bytes);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    // Uses the raw text because toPlainText would turn a no-break space into an ordinary one and
    // hide its loss. Raw text separates paragraphs with a character of its own, which is mapped to
    // a newline for the comparison.
    QCOMPARE(Form.Memo_MapNotes->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), Shown);
    // Refreshing, leaving Alpha for Beta, coming back and closing are all occasions on which a
    // save could happen; with no edit made, none may touch the file.
    Form.Action_Refresh->trigger();
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Beta")));
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    Form.close();
    // Needed beside the content check, since a null and an empty byte array compare equal and a
    // newly created empty file would pass that one.
    QCOMPARE(QFileInfo::exists(Program.Sandbox.Path(AlphaNotes)), !Bytes.isNull());
    QCOMPARE(FileContent(Program.Sandbox.Path(AlphaNotes)), Bytes);
    QVERIFY(!QFileInfo::exists(Program.Sandbox.Path(QStringLiteral("maps/Beta/mapnotes.txt"))));
    QVERIFY(Program.Dialogs.Shown.isEmpty());
}

void TestForm_MainNotes::TypedNotesAreSavedBeforeAReload_data()
{
    QTest::addColumn<bool>("Refresh"); // else another map is chosen
    QTest::newRow("View > Refresh") << true;
    QTest::newRow("another map") << false;
}

// A menu command leaves the focus in the memo, so its focus-out never came.
void TestForm_MainNotes::TypedNotesAreSavedBeforeAReload()
{
    QFETCH(bool, Refresh);
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    Program.AddMap(QStringLiteral("Beta"), BetaColour);
    const QString File = Program.Sandbox.WriteFile(AlphaNotes, "Caf\xe9\xa0\r\n");
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    Form.Memo_MapNotes->setFocus();
    // The file ends in a line break, so the end of the text is the start of a new line and "Stube"
    // becomes the second line.
    Form.Memo_MapNotes->moveCursor(QTextCursor::End);
    QTest::keyClicks(Form.Memo_MapNotes, QStringLiteral("Stube"));
    if (Refresh)
        Form.Action_Refresh->trigger();
    else
        QVERIFY(SelectAndLoad(Form, QStringLiteral("Beta")));
    // The old line must come back with its original single bytes e9 and a0 and its CR LF, so
    // neither the encoding nor the no-break space may change on saving. The typed line gets a
    // closing CR LF although no Enter was pressed.
    QCOMPARE(FileContent(File), QByteArray("Caf\xe9\xa0\r\nStube\r\n"));
    // After a refresh the memo has been filled from the file again, so it shows the line break the
    // save added. The no-break space looks like an ordinary one here because toPlainText converts
    // it.
    if (Refresh)
        QCOMPARE(Form.Memo_MapNotes->toPlainText(), QStringLiteral("Café \nStube\n"));
    QVERIFY(Program.Dialogs.Shown.isEmpty());
}

void TestForm_MainNotes::UnreadableNotesAreNamedOnceAndKept_data()
{
    QTest::addColumn<bool>("Folder"); // a folder takes the file's name; else a file without read permission
    QTest::addColumn<QString>("Reason");
    // The empty reason is contained in any text, so this row checks only that the path is named.
    QTest::newRow("folder") << true << QString();
    QTest::newRow("no read permission") << false << QStringLiteral("Permission denied");
}

void TestForm_MainNotes::UnreadableNotesAreNamedOnceAndKept()
{
    QFETCH(bool, Folder);
    QFETCH(QString, Reason);
    if (!Folder && geteuid() == 0)
        QSKIP("root reads a file without read permission");
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    const QString File = Folder ? Program.Sandbox.MakeDir(AlphaNotes) : Program.Sandbox.WriteFile(AlphaNotes, "old");
    // Reading is denied but writing stays allowed, so the permissions alone would not stop a save
    // from overwriting the file.
    if (!Folder)
        QVERIFY(QFile::setPermissions(File, QFileDevice::WriteOwner));
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    const QStringList Errors = Program.Dialogs.Texts(QStringLiteral("error"));
    // Read before the save and the close below, so this error comes from loading.
    QCOMPARE(Errors.size(), 1);
    QVERIFY2(Errors.first().contains(QDir::toNativeSeparators(File)) && Errors.first().contains(Reason),
        qPrintable(Errors.first()));
    QVERIFY(!Form.Memo_MapNotes->isEnabled());
    QVERIFY(Form.Memo_MapNotes->toPlainText().isEmpty());
    // The memo is disabled and empty because the file could not be read. Neither call may write
    // that emptiness over the old notes or raise a second box, hence the total of one below.
    Form.SaveMapNotes();
    Form.close();
    QCOMPARE(Program.Dialogs.Shown.size(), 1);
    QCOMPARE(QFileInfo(File).isDir(), Folder);
    if (!Folder) {
        // Read permission has to be restored before the test itself can look at the content.
        QVERIFY(QFile::setPermissions(File, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(FileContent(File), QByteArray("old"));
    }
}

// The notes are saved in a child process whose files cannot grow.
void TestForm_MainNotes::FullDiskKeepsTheOldNotes()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    const QString File = Program.Sandbox.WriteFile(AlphaNotes, "old notes\n");
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    // 5000 characters against the 10 bytes already in the file, so the save needs room that the
    // child does not get.
    Form.Memo_MapNotes->setPlainText(QString(5000, QLatin1Char('n')));
    // The boxes are inspected inside the lambda because whatever the child process records stays
    // in its own memory; the outcome reports the result. The file is shared, so its content can be
    // checked afterwards from here.
    const TChildOutcome Outcome = RunOnFullDisk(4, [&] {
        Form.SaveMapNotes();
        const QStringList Errors = Program.Dialogs.Texts(QStringLiteral("error"));
        return Errors.size() == 1 && Errors.first().contains(File);
    });
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(File), QByteArray("old notes\n"));
}

void TestForm_MainNotes::FailedWriteKeepsTheTypedNotes_data()
{
    // The shared helper supplies the Failure column that the test fetches.
    AddWriteFailureRows();
}

// Whichever step of the write fails, the old notes stay byte for byte, the
// error box names the file and the reason, and the typed notes stay in the
// memo, where the next save finds them.
void TestForm_MainNotes::FailedWriteKeepsTheTypedNotes()
{
    QFETCH(TWriteFailure, Failure);
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    const QString File = Program.Sandbox.WriteFile(AlphaNotes, "old notes\n");
    const QString MapFolder = Program.Sandbox.Path(QStringLiteral("maps/Alpha"));
    const TFailingWrites Failing(Failure, MapFolder, QStringLiteral("mapnotes.txt"));
    // Taken after Failing is set up, so anything the setup leaves in the folder counts as the
    // starting state. The later comparison then detects a leftover partial or temporary file.
    const QStringList Files = Tree(MapFolder);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    const QString Typed = QStringLiteral("typed notes\nsecond line");
    Form.Memo_MapNotes->setPlainText(Typed);
    const TChildOutcome Outcome = Failing.Run([&] {
        Form.SaveMapNotes();
        const QStringList Errors = Program.Dialogs.Texts(QStringLiteral("error"));
        return Errors.size() == 1 && Errors.first().endsWith(Failing.Reason(File))
            && Form.Memo_MapNotes->toPlainText() == Typed;
    });
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(File), QByteArray("old notes\n"));
    QCOMPARE(Tree(MapFolder), Files);
    // Runs outside Failing.Run and has to succeed with the text still in the memo.
    Form.SaveMapNotes();
    // Line ends are reduced to a plain newline first, so the check covers the text and the final
    // line break, not the style of the breaks.
    QCOMPARE(QString::fromUtf8(FileContent(File)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), Typed + "\n");
}

void TestForm_MainNotes::ReloadWithUnsavableNotesAsks_data()
{
    QTest::addColumn<bool>("Refresh"); // else another map is chosen
    QTest::addColumn<TMsgDlgBtn>("Answer");
    QTest::newRow("refresh, kept") << true << TMsgDlgBtn::mbNo;
    QTest::newRow("refresh, dropped") << true << TMsgDlgBtn::mbYes;
    QTest::newRow("another map, kept") << false << TMsgDlgBtn::mbNo;
    QTest::newRow("another map, dropped") << false << TMsgDlgBtn::mbYes;
}

// A reload used to show the error and then drop what was typed with the map.
void TestForm_MainNotes::ReloadWithUnsavableNotesAsks()
{
    QFETCH(bool, Refresh);
    QFETCH(TMsgDlgBtn, Answer);
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    Program.AddMap(QStringLiteral("Beta"), BetaColour);
    const QString File = Program.Sandbox.WriteFile(AlphaNotes, "old notes\n");
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    const QString Typed = QStringLiteral("typed notes");
    Form.Memo_MapNotes->setPlainText(Typed);
    // Queued beforehand, because the question is asked while the refresh or the load below is
    // still running.
    Program.Dialogs.ButtonAnswers.enqueue(Answer);
    // Armed in this process, not in a child, so the form can be examined after the question. It
    // must be disarmed again before the refresh at the end, which has to save successfully.
    ArmWriteFault({ TWriteStep::Write, QStringLiteral("mapnotes.txt"), 0, true });
    // The result of SelectAndLoad is left unchecked, since whether the other map loads depends on
    // the answer; the checks below tell the cases apart.
    if (Refresh)
        Form.Action_Refresh->trigger();
    else
        SelectAndLoad(Form, QStringLiteral("Beta"));
    DisarmWriteFault();
    const QStringList Asked = Program.Dialogs.Texts(QStringLiteral("dialog"));
    QCOMPARE(Asked.size(), 1);
    QVERIFY2(Asked.first().contains(File), qPrintable(Asked.first()));
    QCOMPARE(FileContent(File), QByteArray("old notes\n"));
    const bool Kept = Answer == TMsgDlgBtn::mbNo;
    // Only a dropped text together with another map ends on Beta. If the text is kept, the box
    // must show Alpha again, although Beta had been chosen.
    QCOMPARE(Form.ComboBox_MapSelection->currentText(), Kept || Refresh ? "Alpha" : "Beta");
    // Three outcomes: kept text stays as typed, a refresh after dropping rereads "old notes", and
    // Beta leaves the memo empty because it has no notes file.
    QCOMPARE(Form.Memo_MapNotes->toPlainText(), Kept ? Typed : Refresh ? "old notes\n" : QString());
    // The question replaces the error box; showing both would tell the user the same thing twice.
    QVERIFY(Program.Dialogs.Texts(QStringLiteral("error")).isEmpty());
    if (!Kept)
        return;
    // The kept text must still count as unsaved: with the fault gone, a refresh writes it before
    // reading the file again.
    Form.Action_Refresh->trigger();
    QCOMPARE(FileContent(File), QByteArray("typed notes\n"));
}

void TestForm_MainNotes::CloseWithUnsavableNotesAsks_data()
{
    QTest::addColumn<TMsgDlgBtn>("Answer");
    QTest::addColumn<bool>("Closed");
    QTest::newRow("stays open to keep the typed notes") << TMsgDlgBtn::mbNo << false;
    QTest::newRow("closes when told to") << TMsgDlgBtn::mbYes << true;
}

// Closing used to show the error and drop what was typed.
void TestForm_MainNotes::CloseWithUnsavableNotesAsks()
{
    QFETCH(TMsgDlgBtn, Answer);
    QFETCH(bool, Closed);
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    const QString File = Program.Sandbox.WriteFile(AlphaNotes, "old notes\n");
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    Form.show();
    Form.Memo_MapNotes->setPlainText(QString(5000, QLatin1Char('n')));
    const TChildOutcome Outcome = RunOnFullDisk(4, [&] {
        Program.Dialogs.ButtonAnswers.enqueue(Answer);
        // QWidget::close returns false when the window refuses to close, which is what the answer
        // No has to bring about.
        const bool WasClosed = Form.close();
        const QStringList Asked = Program.Dialogs.Texts(QStringLiteral("dialog"));
        // The memo must still hold all 5000 characters under both answers, since closing the
        // window does not destroy the form.
        return WasClosed == Closed && Asked.size() == 1 && Asked.first().contains(File)
            && Form.Memo_MapNotes->toPlainText().size() == 5000;
    });
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(File), QByteArray("old notes\n"));
}

void TestForm_MainNotes::FailedLoadLeavesNothingLive_data()
{
    QTest::addColumn<bool>("Background"); // the background turns undecodable, else the layers folder is missing
    QTest::newRow("no layers folder") << false;
    QTest::newRow("background undecodable since the listing") << true;
}

// The previous map's notes, choices and model are gone; a click on what is
// left, or a redraw, does nothing.
void TestForm_MainNotes::FailedLoadLeavesNothingLive()
{
    QFETCH(bool, Background);
    TProgram Program;
    Program.AddGroupsMap(QStringLiteral("Alpha"), 2);
    Program.AddMap(QStringLiteral("Beta"), BetaColour);
    const QString File = Program.Sandbox.WriteFile(AlphaNotes, "notes of Alpha\n");
    // This damage is done before TDM and the form exist, whereas the background is broken only
    // after Alpha has been loaded.
    if (!Background)
        QVERIFY(QDir(Program.Sandbox.Path(QStringLiteral("maps/Beta/layers"))).removeRecursively());
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    // Remembered from the intact load, so that the last part can require exactly the same text
    // after recovery.
    const QString CheckInfo = Form.Panel_FrameCheckInfo->text();
    QVERIFY(!CheckInfo.isEmpty());
    if (Background) {
        Program.Sandbox.WriteFile(QStringLiteral("maps/Beta/background.jpg"), "no picture at all");
        // The two failures surface differently: an undecodable background throws EKivoError, a
        // missing layers folder makes SelectAndLoad return false. The state left behind must be
        // the same.
        QVERIFY_THROWS_EXCEPTION(EKivoError, SelectAndLoad(Form, QStringLiteral("Beta")));
    } else {
        QVERIFY(!SelectAndLoad(Form, QStringLiteral("Beta")));
    }
    // Clicks whatever choices are still in the window. None of them may reach the group model of
    // the previous map, which is gone by now.
    for (QRadioButton *Radio : Form.findChildren<QRadioButton *>())
        Radio->click();
    Form.LayerFrameChanged();
    QVERIFY(!Form.Memo_MapNotes->isEnabled());
    QVERIFY(Form.Memo_MapNotes->toPlainText().isEmpty());
    QVERIFY(Form.Panel_FrameCheckInfo->text().isEmpty());
    QVERIFY(Form.LayerGroupMgmt() == nullptr);
    QVERIFY(Form.Frame_GSLayers() == nullptr);
    // Text typed into the disabled memo must not be taken for edited notes: the close that follows
    // would otherwise write it over Alpha's file.
    QTest::keyClicks(Form.Memo_MapNotes, QStringLiteral("typed"));
    Form.close();
    QCOMPARE(FileContent(File), QByteArray("notes of Alpha\n"));
    // The same form has to recover from the failed load, so Alpha is loaded into it again, not
    // into a new one.
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    QCOMPARE(Form.Panel_FrameCheckInfo->text(), CheckInfo);
    // BetaColour serves as a plain colour value here; Beta itself could not be loaded in this
    // test.
    QCOMPARE(ComposedPixel(Form, QPoint(2, 2)), BetaColour);
    QCOMPARE(Form.Memo_MapNotes->toPlainText(), QStringLiteral("notes of Alpha\n"));
}

// Breaking a line without spaces at word boundaries takes minutes for a
// line of some megabytes; broken anywhere, it is shown at once.
void TestForm_MainNotes::OneHugeLineIsWrappedAnywhere()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    Program.AddMap(QStringLiteral("Beta"), BetaColour);
    // One line of 1,048,576 characters without a single space to break at.
    Program.Sandbox.WriteFile(AlphaNotes, QByteArray(1024 * 1024, 'x'));
    Program.Sandbox.WriteFile(QStringLiteral("maps/Beta/mapnotes.txt"), "short words\n");
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    QCOMPARE(Form.Memo_MapNotes->toPlainText().size(), 1024 * 1024);
    QCOMPARE(Form.Memo_MapNotes->wordWrapMode(), QTextOption::WrapAnywhere);
    // The wrap mode has to be chosen anew for each map; otherwise Beta's ordinary words would
    // still be broken anywhere after Alpha.
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Beta")));
    QCOMPARE(Form.Memo_MapNotes->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// "Global-Notes" opens the program's note, a frame's note button the note
// it names, both in the data module's editor, as long as the window lives.
void TestForm_MainNotes::NotesEditorOpensFromGlobalNotesAndFrames()
{
    TProgram Program;
    TDM Dm(Program.Sandbox.Path());
    QStringList Opened;
    // Stands in for the editor and records each requested path, so the order and the exact paths
    // can be compared at the end.
    Dm.FNotesEditor = [&Opened](const QString &Path) {
        Opened.append(Path);
        return false;
    };
    {
        // The form lives only in this inner block, so its destruction can be observed before the
        // test ends.
        TForm_Main Form;
        Form.SpeedButton_GlobalNotes->click();
        QVERIFY(DoShowNotes);
        // Calls the hook directly, without a frame or a map on disk; only the path it passes on
        // matters.
        DoShowNotes(Program.Sandbox.Path(QStringLiteral("maps/Alpha/notice.rtf")));
    }
    QCOMPARE(Opened,
        QStringList({ Program.Sandbox.Path(QStringLiteral("notice.rtf")),
            Program.Sandbox.Path(QStringLiteral("maps/Alpha/notice.rtf")) }));
    QVERIFY(Program.Dialogs.Texts(QStringLiteral("message")).isEmpty());
    // The hook must be empty once the form is gone, or a later call would go through a window that
    // no longer exists.
    QVERIFY(!DoShowNotes);
}

QTEST_MAIN(TestForm_MainNotes)
#include "tst_form_main_notes.moc"
