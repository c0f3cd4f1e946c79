#include "form_main.h"

#include "model/dialogseam.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QSaveFile>

void TForm_Main::SaveMapNotes()
{
    if (FMapNotesFileNamePath.isEmpty())
        return;
    QString Text = Memo_MapNotes->toPlainText();
    if (!Text.isEmpty() && !Text.endsWith(QLatin1Char('\n')))
        Text += QLatin1Char('\n');
    QSaveFile File(FMapNotesFileNamePath);
    if (!File.open(QIODevice::WriteOnly) || File.write(Text.toUtf8()) < 0 || !File.commit())
        Dialogs().ShowError(QStringLiteral("The notes cannot be written to '") + FMapNotesFileNamePath
            + QStringLiteral("': ") + File.errorString());
}

void TForm_Main::closeEvent(QCloseEvent *Event)
{
    SaveMapNotes();
    QMainWindow::closeEvent(Event);
}
