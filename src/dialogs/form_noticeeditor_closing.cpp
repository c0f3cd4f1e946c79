/*
 * Carries a note from its file into the editor and back, and decides when the window may close.
 * ShowNoticeEditor loads first and runs the dialog only if that worked. LoadNote sets the path and
 * the two flags on which the later questions depend: FChangeFlag for closing, FDroppedContent for
 * saving.
 */
#include "form_noticeeditor.h"

#include "model/dialogseam.h"
#include "model/notefile.h"

#include <QApplication>
#include <QTextEdit>

bool TForm_NoticeEditor::LoadNote(const QString &FileNamePath)
{
    FFileNamePath = FileNamePath;
    const TNoteReading Reading = ReadNoteFile(FileNamePath, *RichEdit_Main->document());
    FDroppedContent = Reading.DroppedContent;
    // Has to follow the reading, since filling the document raises the flag through
    // contentsChanged.
    FChangeFlag = false;
    if (!Reading.Problem.isEmpty()) {
        Dialogs().ShowError(Reading.Problem);
        return false;
    }
    return true;
}

void TForm_NoticeEditor::reject()
{
    if (FChangeFlag
        && Dialogs().MessageDlg(QStringLiteral("Notizen wurden geändert. Änderungen verwerfen?"),
               TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbCancel)
            != TMsgDlgBtn::mbYes)
        return;
    QDialog::reject();
}

// The note is on disk before the editor closes; a failed write keeps the
// editor open with the text, so nothing typed is lost.
void TForm_NoticeEditor::Button_SaveClick()
{
    if (!ConfirmOverwritingDroppedContent())
        return;
    const TWriteResult Result = WriteNoteFile(FFileNamePath, *RichEdit_Main->document());
    if (!Result.Ok()) {
        Dialogs().ShowError(Result.Reason());
        return;
    }
    // accept() does not pass through reject(), so a saved note closes without the question even
    // though FChangeFlag is still set.
    accept();
}

bool TForm_NoticeEditor::ConfirmOverwritingDroppedContent() const
{
    return !FDroppedContent
        || Dialogs().MessageDlg(
               QStringLiteral("This note holds content the editor cannot show (pictures, objects or tables). "
                              "Saving writes the note without it. Save anyway?"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbCancel)
        == TMsgDlgBtn::mbYes;
}

bool ShowNoticeEditor(const QString &FileNamePath)
{
    if (FileNamePath.isEmpty())
        return false;
    // activeWindow() may be null; the editor then simply has no parent.
    TForm_NoticeEditor Editor(QApplication::activeWindow());
    if (!Editor.LoadNote(FileNamePath))
        return false;
    return Editor.exec() == QDialog::Accepted;
}
