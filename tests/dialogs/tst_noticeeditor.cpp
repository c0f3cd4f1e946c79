/*
 * Drives the notes editor through clicks and key presses, then compares the file on disk, the
 * dialog result and the recorded message boxes. A typical test writes a note into a TSandbox,
 * opens it in a TShownEditor and acts on child widgets found by object name. Answers to questions
 * must be queued in TScriptedDialogs before the click or close that raises the question. Slots
 * ending in _data fill the rows that Qt Test feeds to the slot of the same name. The last two
 * tests go through TDM and ShowNoticeEditor instead of TShownEditor.
 */
#include "common/fulldisk.h"
#include "common/memoryprobe.h"
#include "common/sandbox.h"
#include "common/scripteddialogs.h"
#include "common/writefailures.h"

#include "dialogs/form_noticeeditor.h"
#include "model/dm.h"
#include "model/notefile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// The notes editor driven through its widgets: what each way of closing
// leaves on disk, the question before changes are thrown away, saving before
// closing, and notes the editor cannot show in full.
class TestNoticeEditor : public QObject
{
    Q_OBJECT

private slots:
    void OpeningAndClosingLeavesTheFile_data();
    void OpeningAndClosingLeavesTheFile();
    void ChangesAskBeforeClosing_data();
    void ChangesAskBeforeClosing();
    void SaveWritesBeforeClosing_data();
    void SaveWritesBeforeClosing();
    void CancelledCloseThenSave();
    void FullDiskKeepsTheEditorOpen();
    void FailedWriteKeepsTheTypedNote_data();
    void FailedWriteKeepsTheTypedNote();
    void FontSizeThatIsNoNumber();
    void NotRtfIsShownAsPlainText();
    void HostileNoteIsReadInBoundedMemory_data();
    void HostileNoteIsReadInBoundedMemory();
    void SaveWarnsBeforeDroppingContent_data();
    void SaveWarnsBeforeDroppingContent();
    void ShowNotesThroughTheDataModule();
    void EmptyPathShowsNothing();
};

namespace {

// Compared word for word with the recorded dialogs, so a new wording in the editor has to be
// repeated here.
const QString Question = QStringLiteral("Notizen wurden geändert. Änderungen verwerfen?");
// RTF source with CR LF between its lines. Tests compare the file with these exact bytes, so
// rewriting the note in another layout counts as a change even if it looks the same.
const QByteArray RtfNote = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n\\pard Hello {\\b world}\\par\r\n}";

enum class TCloseWay { Button, Escape, TitleBar };

// An editor shown on the note at Path, as ShowNotes shows it.
struct TShownEditor
{
    // The note is loaded before the window appears, and the result is kept for the tests. show()
    // returns at once, so the test itself goes on acting while the editor is open.
    explicit TShownEditor(const QString &Path)
    {
        Loaded = Editor.LoadNote(Path);
        Editor.show();
    }

    // findChild gives null unless both the widget type and the object name match, so the names
    // used in the tests have to follow the form.
    template <typename T> T *Control(const char *Name) { return Editor.findChild<T *>(QString::fromLatin1(Name)); }
    QTextEdit *Text() { return Control<QTextEdit>("RichEdit_Main"); }

    void Close(TCloseWay Way)
    {
        switch (Way) {
        case TCloseWay::Button:
            Control<QPushButton>("Button_Close")->click();
            break;
        case TCloseWay::Escape:
            // The key goes to the text edit, where a user's focus would be, so this also covers
            // Escape finding its way from there to the dialog.
            QTest::keyClick(Text(), Qt::Key_Escape);
            break;
        case TCloseWay::TitleBar:
            // close() delivers the same close event as the window's title bar button.
            Editor.close();
            break;
        }
    }

    TForm_NoticeEditor Editor;
    bool Loaded = false;
};

// Rows are streamed in column order and end with the close way, so this must be called after the
// other columns are added.
void AddCloseWays()
{
    QTest::addColumn<TCloseWay>("Way");
}

} // namespace

// Lets test columns and QFETCH carry the enum. The macro specialises a Qt template and so must
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TCloseWay)

void TestNoticeEditor::OpeningAndClosingLeavesTheFile_data()
{
    QTest::addColumn<QByteArray>("Content");
    AddCloseWays();
    const QByteArray PlainNote = "just text\r\nsecond line";
    // Appending a char adds one byte even when it is zero, so this note is one byte longer than
    // RtfNote and the final comparison notices if that byte is lost.
    const QByteArray NulAfterBrace = RtfNote + '\0';
    // Three notes times three ways of closing give nine rows.
    for (const auto &[Name, Content] : { std::pair { "rtf", RtfNote }, std::pair { "plain text", PlainNote },
             std::pair { "nul after the last brace", NulAfterBrace } }) {
        QTest::addRow("%s, Close", Name) << Content << TCloseWay::Button;
        QTest::addRow("%s, Escape", Name) << Content << TCloseWay::Escape;
        QTest::addRow("%s, title bar", Name) << Content << TCloseWay::TitleBar;
    }
}

void TestNoticeEditor::OpeningAndClosingLeavesTheFile()
{
    QFETCH(QByteArray, Content);
    QFETCH(TCloseWay, Way);
    // Created before the editor so that a box raised while the note loads is recorded too.
    TScriptedDialogs Dialogs;
    TSandbox Sandbox;
    const QString Path = Sandbox.WriteFile(QStringLiteral("notice.rtf"), Content);
    // Taken before the editor opens: a rewrite with identical bytes would pass the content check
    // but can still show in the time stamp.
    const QDateTime Written = QFileInfo(Path).lastModified();
    TShownEditor Shown(Path);
    QVERIFY(Shown.Loaded);
    // Placing the cursor by mouse or key is not a change, so closing afterwards must ask nothing.
    QTest::mouseClick(Shown.Text()->viewport(), Qt::LeftButton);
    QTest::keyClick(Shown.Text(), Qt::Key_End);
    Shown.Close(Way);
    QVERIFY(!Shown.Editor.isVisible());
    QCOMPARE(Shown.Editor.result(), int(QDialog::Rejected));
    QVERIFY(Dialogs.Shown.isEmpty());
    QCOMPARE(FileContent(Path), Content);
    QCOMPARE(QFileInfo(Path).lastModified(), Written);
}

void TestNoticeEditor::ChangesAskBeforeClosing_data()
{
    QTest::addColumn<QString>("Change");
    AddCloseWays();
    // These names select the branch in the test. "font size" and "font" share the last one, where
    // any name other than "font" is taken as the size, so a new kind of change needs its own
    // branch.
    for (const char *Change : { "typed", "bold", "italic", "underline", "centred", "colour", "font size", "font" }) {
        QTest::addRow("%s, Close", Change) << QString::fromLatin1(Change) << TCloseWay::Button;
        QTest::addRow("%s, Escape", Change) << QString::fromLatin1(Change) << TCloseWay::Escape;
        QTest::addRow("%s, title bar", Change) << QString::fromLatin1(Change) << TCloseWay::TitleBar;
    }
}

// A change of formatting alone is a change: Cancel keeps the editor open
// with it, Yes throws it away and leaves the file as it was.
void TestNoticeEditor::ChangesAskBeforeClosing()
{
    QFETCH(QString, Change);
    QFETCH(TCloseWay, Way);
    TScriptedDialogs Dialogs;
    TSandbox Sandbox;
    const QString Path = Sandbox.WriteFile(QStringLiteral("notice.rtf"), RtfNote);
    TShownEditor Shown(Path);
    // Formatting needs a selection to alter text that is already there; without one it would only
    // apply to what is typed next.
    Shown.Text()->selectAll();
    if (Change == QLatin1String("typed")) {
        // End drops the selection, otherwise the typed character would replace the whole note.
        QTest::keyClick(Shown.Text(), Qt::Key_End);
        QTest::keyClicks(Shown.Text(), QStringLiteral("!"));
    } else if (Change == QLatin1String("bold")) {
        Shown.Control<QToolButton>("ToolButton_Bold")->click();
    } else if (Change == QLatin1String("italic")) {
        Shown.Control<QToolButton>("ToolButton_Italic")->click();
    } else if (Change == QLatin1String("underline")) {
        Shown.Control<QToolButton>("ToolButton_Underline")->click();
    } else if (Change == QLatin1String("centred")) {
        Shown.Control<QToolButton>("ToolButton_Center")->click();
    } else if (Change == QLatin1String("colour")) {
        QComboBox *Colors = Shown.Control<QComboBox>("ColorBox_Color");
        // Setting the index from code does not emit activated(), which Qt keeps for a choice by
        // the user, so the signal is emitted by hand.
        Colors->setCurrentIndex(9);
        emit Colors->activated(9);
    } else {
        QComboBox *Box
            = Shown.Control<QComboBox>(Change == QLatin1String("font") ? "ComboBox_FontStyle" : "ComboBox_FontSize");
        Box->setFocus();
        // Selecting the old entry makes the typed one replace it instead of being added to it;
        // Return then commits it.
        Box->lineEdit()->selectAll();
        QTest::keyClicks(Box, Change == QLatin1String("font") ? QStringLiteral("Courier") : "28");
        QTest::keyClick(Box, Qt::Key_Return);
    }
    QVERIFY(Shown.Editor.ChangeFlag());
    // HTML rather than plain text, because most of these changes alter only the formatting.
    const QString Html = Shown.Text()->toHtml();

    Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbCancel);
    Shown.Close(Way);
    QVERIFY(Shown.Editor.isVisible());
    QCOMPARE(Shown.Text()->toHtml(), Html);
    Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
    Shown.Close(Way);
    QVERIFY(!Shown.Editor.isVisible());
    QCOMPARE(Shown.Editor.result(), int(QDialog::Rejected));
    // Two copies of the question: one for the close that was cancelled, one for the close answered
    // with Yes.
    QCOMPARE(Dialogs.Texts(QStringLiteral("dialog")), QStringList(2, Question));
    QVERIFY(Dialogs.Texts(QStringLiteral("error")).isEmpty());
    QCOMPARE(FileContent(Path), RtfNote);
}

void TestNoticeEditor::SaveWritesBeforeClosing_data()
{
    QTest::addColumn<bool>("Exists");
    QTest::newRow("a note on disk is replaced") << true;
    QTest::newRow("a missing note is created") << false;
}

void TestNoticeEditor::SaveWritesBeforeClosing()
{
    QFETCH(bool, Exists);
    TScriptedDialogs Dialogs;
    TSandbox Sandbox;
    // Only names the file. In the row without a note nothing exists here until Save writes it.
    const QString Path = Sandbox.Path(QStringLiteral("notice.rtf"));
    if (Exists)
        Sandbox.WriteFile(QStringLiteral("notice.rtf"), RtfNote);
    TShownEditor Shown(Path);
    // A missing file is not a failed load; both rows start with a usable editor.
    QVERIFY(Shown.Loaded);
    QTest::keyClick(Shown.Text(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(Shown.Text(), QStringLiteral(" more"));
    // Characters outside ASCII have to survive the way through the RTF and back. The euro sign is
    // not in Latin-1 either, so writing single Latin-1 bytes would not be enough.
    Shown.Text()->insertPlainText(QStringLiteral(" äö €"));
    const QString Typed = Shown.Text()->toPlainText();
    Shown.Control<QPushButton>("Button_Save")->click();
    QVERIFY(!Shown.Editor.isVisible());
    QCOMPARE(Shown.Editor.result(), int(QDialog::Accepted));
    QVERIFY(Dialogs.Shown.isEmpty());
    // Read back and compared as text, since the bytes written need not resemble the source of the
    // old note.
    QTextDocument Written;
    QVERIFY(ReadNoteFile(Path, Written).Problem.isEmpty());
    QCOMPARE(Written.toPlainText(), Typed);
    // The reader also accepts plain text, so the comparison above would pass for a note saved
    // without RTF; this check rules that out.
    QVERIFY(FileContent(Path).startsWith("{\\rtf"));
}

// Cancelling a close must neither write the note nor spoil a later Save. The file does not exist
// at first, so its absence after Cancel proves that nothing was written.
void TestNoticeEditor::CancelledCloseThenSave()
{
    TScriptedDialogs Dialogs;
    TSandbox Sandbox;
    const QString Path = Sandbox.Path(QStringLiteral("notice.rtf"));
    TShownEditor Shown(Path);
    QTest::keyClicks(Shown.Text(), QStringLiteral("kept"));
    Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbCancel);
    Shown.Close(TCloseWay::Button);
    QVERIFY(Shown.Editor.isVisible());
    QVERIFY(!QFileInfo::exists(Path));
    Shown.Control<QPushButton>("Button_Save")->click();
    QCOMPARE(Shown.Editor.result(), int(QDialog::Accepted));
    QTextDocument Written;
    ReadNoteFile(Path, Written);
    QCOMPARE(Written.toPlainText(), QStringLiteral("kept"));
}

// The write comes first: when it fails the user reads why, the editor stays
// open with the text, and the file on disk is the old one.
void TestNoticeEditor::FullDiskKeepsTheEditorOpen()
{
    TScriptedDialogs Dialogs;
    TSandbox Sandbox;
    const QString Path = Sandbox.WriteFile(QStringLiteral("notice.rtf"), RtfNote);
    TShownEditor Shown(Path);
    // Makes the new note far larger than RtfNote, whose size is passed to RunOnFullDisk below.
    QTest::keyClicks(Shown.Text(), QString(5000, QLatin1Char('n')));
    const QString Typed = Shown.Text()->toPlainText();
    // The checks are joined into one returned bool because QVERIFY and QCOMPARE leave with a plain
    // return, which a lambda returning a value cannot use. ActionTrue then stands for all of them
    // holding.
    const TChildOutcome Outcome = RunOnFullDisk(RtfNote.size(), [&] {
        Shown.Control<QPushButton>("Button_Save")->click();
        const QStringList Errors = Dialogs.Texts(QStringLiteral("error"));
        return Errors.size() == 1 && Errors.first().contains(QDir::toNativeSeparators(Path)) && Shown.Editor.isVisible()
            && Shown.Text()->toPlainText() == Typed && Shown.Editor.ChangeFlag();
    });
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Path), RtfNote);
}

void TestNoticeEditor::FailedWriteKeepsTheTypedNote_data()
{
    AddWriteFailureRows();
}

// Whichever step of the write fails, the old note stays byte for byte, the
// error box names the file and the reason, and the editor stays open with
// the typed text, which a later "Save" writes.
void TestNoticeEditor::FailedWriteKeepsTheTypedNote()
{
    QFETCH(TWriteFailure, Failure);
    TScriptedDialogs Dialogs;
    TSandbox Sandbox;
    // The note gets a directory of its own, so the listing further down shows just what saving
    // left there.
    const QString Path = Sandbox.WriteFile(QStringLiteral("notes/notice.rtf"), RtfNote);
    const TFailingWrites Failing(Failure, Sandbox.Path(QStringLiteral("notes")), QStringLiteral("notice.rtf"));
    TShownEditor Shown(Path);
    QTest::keyClicks(Shown.Text(), QStringLiteral("typed before the disk filled up "));
    const QString Typed = Shown.Text()->toPlainText();
    const TChildOutcome Outcome = Failing.Run([&] {
        Shown.Control<QPushButton>("Button_Save")->click();
        return Dialogs.Texts(QStringLiteral("error")) == QStringList { Failing.Reason(Path) }
        && Shown.Editor.isVisible() && Shown.Text()->toPlainText() == Typed && Shown.Editor.ChangeFlag();
    });
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Path), RtfNote);
    // Hidden files are listed as well, so a temporary file left behind by the failed write would
    // show up.
    QCOMPARE(QDir(Sandbox.Path(QStringLiteral("notes"))).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("notice.rtf") });
    // Outside Failing.Run the same click succeeds, with no need to type the text again.
    Shown.Control<QPushButton>("Button_Save")->click();
    QCOMPARE(Shown.Editor.result(), int(QDialog::Accepted));
    QTextDocument Written;
    ReadNoteFile(Path, Written);
    QCOMPARE(Written.toPlainText(), Typed);
}

// "1x" starts with a digit, so a conversion that stops at the first bad character would accept it
// as 1. The entry must be refused as a whole, leaving text, formatting and change flag alone.
void TestNoticeEditor::FontSizeThatIsNoNumber()
{
    TScriptedDialogs Dialogs;
    TSandbox Sandbox;
    TShownEditor Shown(Sandbox.WriteFile(QStringLiteral("notice.rtf"), RtfNote));
    Shown.Text()->selectAll();
    const QString Html = Shown.Text()->toHtml();
    QComboBox *Size = Shown.Control<QComboBox>("ComboBox_FontSize");
    Size->lineEdit()->selectAll();
    QTest::keyClicks(Size, QStringLiteral("1x"));
    QTest::keyClick(Size, Qt::Key_Return);
    QCOMPARE(Dialogs.Texts(QStringLiteral("error")), QStringList { QStringLiteral("'1x' is not a valid font size") });
    QCOMPARE(Shown.Text()->toHtml(), Html);
    QVERIFY(!Shown.Editor.ChangeFlag());
}

void TestNoticeEditor::NotRtfIsShownAsPlainText()
{
    TScriptedDialogs Dialogs;
    TSandbox Sandbox;
    // UTF-8 bytes for "Grüße". The literal is split after \x9f because the following "e" is a hex
    // digit and would be read as part of the escape.
    const QString Path = Sandbox.WriteFile(QStringLiteral("notice.rtf"),
        "Gr\xc3\xbc\xc3\x9f"
        "e {not rtf} \\b\nline two");
    TShownEditor Shown(Path);
    QCOMPARE(Shown.Text()->toPlainText(), QStringLiteral("Grüße {not rtf} \\b\nline two"));
    QVERIFY(!Shown.Editor.ChangeFlag());
}

void TestNoticeEditor::HostileNoteIsReadInBoundedMemory_data()
{
    QTest::addColumn<QByteArray>("Head");
    QTest::addColumn<qint64>("Size");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Error");
    // Deep enough that a reader calling itself once per open brace would need 100000 nested calls.
    const int Deep = 100000;
    // The "b" after the closing braces shows that the reader finds its way back to the outer
    // group. A Size of 0 keeps the file as long as Head.
    QTest::newRow("100000 nested groups") << "{\\rtf1 a" + QByteArray(Deep, '{') + "deep" + QByteArray(Deep, '}') + "b}"
                                          << qint64(0) << QStringLiteral("adeepb") << QString();
    // The count is the largest signed 32-bit number, yet only the four bytes "xyz}" follow. They
    // belong to the binary data, so the text ends after "a".
    QTest::newRow("\\bin claiming 2 GB") << QByteArray("{\\rtf1 a\\bin2147483647 xyz}") << qint64(0)
                                         << QStringLiteral("a") << QString();
    // 2 << 30 is 2147483648 bytes, or 2048 MB, and does not fit a 32-bit int, hence the qint64.
    // The file is refused by its size, so no text is expected, not even the "a".
    QTest::newRow("2 GB file") << QByteArray("{\\rtf1 a\\bin2147483647 ") << (qint64(2) << 30) << QString()
                               << QStringLiteral("is not read: it is 2048.0 MB, more than the 256.0 MB such a file "
                                                 "may have.");
}

// A note built to exhaust the reader: the editor shows what it could read,
// or names the file and why it is not read, and stays empty.
void TestNoticeEditor::HostileNoteIsReadInBoundedMemory()
{
    QFETCH(QByteArray, Head);
    QFETCH(qint64, Size);
    QFETCH(QString, Text);
    QFETCH(QString, Error);
    TScriptedDialogs Dialogs;
    TSandbox Sandbox;
    const QString Path = Sandbox.WriteFile(QStringLiteral("notice.rtf"), Head);
    if (Size > 0)
        QVERIFY(QFile::resize(Path, Size)); // sparse: takes no room on disk
    // Measures the reader on its own, before an editor exists, so widgets do not count towards the
    // growth.
    const long Growth = PeakMemoryGrowthInChild([&] {
        QTextDocument Document;
        ReadNoteFile(Path, Document);
    });
    // The growth is in kB, so the limit is 64 MB, well below the 2 GB claimed in two of the rows.
    // A negative result fails as well.
    QVERIFY2(Growth >= 0 && Growth < 64 * 1024, qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(Growth)));
    TShownEditor Shown(Path);
    QCOMPARE(Shown.Loaded, Error.isEmpty());
    QCOMPARE(Shown.Text()->toPlainText(), Text);
    const QStringList Errors = Dialogs.Texts(QStringLiteral("error"));
    QCOMPARE(Errors.size(), Error.isEmpty() ? 0 : 1);
    if (!Error.isEmpty())
        QCOMPARE(Errors.first(), QStringLiteral("\"") + QDir::toNativeSeparators(Path) + QStringLiteral("\" ") + Error);
}

void TestNoticeEditor::SaveWarnsBeforeDroppingContent_data()
{
    QTest::addColumn<TMsgDlgBtn>("Answer");
    QTest::newRow("cancel keeps the file and the editor") << TMsgDlgBtn::mbCancel;
    QTest::newRow("yes writes the note without it") << TMsgDlgBtn::mbYes;
}

void TestNoticeEditor::SaveWarnsBeforeDroppingContent()
{
    QFETCH(TMsgDlgBtn, Answer);
    TScriptedDialogs Dialogs;
    TSandbox Sandbox;
    // The reader drops the picture group and keeps "Map ". Opening such a note stays silent; the
    // question comes only with Save, when the picture would be lost.
    const QByteArray WithPicture = "{\\rtf1\\ansi Map {\\pict\\pngblip 89504e47}\\par}";
    const QString Path = Sandbox.WriteFile(QStringLiteral("notice.rtf"), WithPicture);
    TShownEditor Shown(Path);
    QCOMPARE(Shown.Text()->toPlainText(), QStringLiteral("Map "));
    QVERIFY(Dialogs.Shown.isEmpty());
    Dialogs.ButtonAnswers.enqueue(Answer);
    Shown.Control<QPushButton>("Button_Save")->click();
    const QStringList Asked = Dialogs.Texts(QStringLiteral("dialog"));
    QCOMPARE(Asked.size(), 1);
    QVERIFY(Asked.first().contains(QStringLiteral("cannot show")));
    const bool Saved = Answer == TMsgDlgBtn::mbYes;
    QCOMPARE(Shown.Editor.isVisible(), !Saved);
    // After Cancel the bytes must be identical; after Yes it is enough that they differ.
    QCOMPARE(FileContent(Path) == WithPicture, !Saved);
}

void TestNoticeEditor::ShowNotesThroughTheDataModule()
{
    TScriptedDialogs Dialogs;
    TSandbox Sandbox;
    TDM Dm(Sandbox.Path());
    Dm.FNotesEditor = ShowNoticeEditor;
    const QString Path = Sandbox.Path(QStringLiteral("notice.rtf"));
    // ShowNotes does not return until the modal editor closes, so the actions are queued first and
    // run from the editor's own event loop.
    QTimer::singleShot(0, [] {
        // ShowNotes hands out no pointer to the editor, so it is found as the active modal window.
        QWidget *Editor = QApplication::activeModalWidget();
        QVERIFY(Editor);
        QCOMPARE(Editor->windowTitle(), QStringLiteral("Note-Editor"));
        QTest::keyClicks(Editor->findChild<QTextEdit *>(QStringLiteral("RichEdit_Main")), QStringLiteral("saved"));
        Editor->findChild<QPushButton *>(QStringLiteral("Button_Save"))->click();
    });
    QVERIFY(Dm.ShowNotes(Path));
    QVERIFY(QFileInfo::exists(Path));
    // Nothing is changed this time, so close() asks no question, and ShowNotes returns false
    // because the note was not saved.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    QVERIFY(!Dm.ShowNotes(Path));
}

void TestNoticeEditor::EmptyPathShowsNothing()
{
    TScriptedDialogs Dialogs;
    TSandbox Sandbox;
    TDM Dm(Sandbox.Path());
    // Drops whatever was recorded so far, so the last check covers only the calls below.
    Dialogs.Shown.clear();
    bool Opened = false;
    // The assignment both records the call and returns true, so ShowNotes must stop at the empty
    // path before reaching this function.
    Dm.FNotesEditor = [&Opened](const QString &) { return Opened = true; };
    QVERIFY(!Dm.ShowNotes(QString()));
    QVERIFY(!Opened);
    // Called directly, the editor function has to turn down the empty path by itself, without the
    // data module in front of it.
    QVERIFY(!ShowNoticeEditor(QString()));
    QVERIFY(Dialogs.Shown.isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestNoticeEditor)
#include "tst_noticeeditor.moc"
