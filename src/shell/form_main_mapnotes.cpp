#include "form_main.h"

#include "model/dialogseam.h"
#include "model/map.h"

#include <QCloseEvent>
#include <QDir>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// A line this long is broken anywhere: breaking it at word boundaries
// searches the rest of the line again for every row, which holds the window
// for minutes on a line of some megabytes without spaces. Its memo keeps the
// scroll bar, which would otherwise appear after the first layout and make
// the memo lay out the whole text once more.
constexpr qsizetype LongLineLength = 10000;

bool HasLongLine(const QString &Text)
{
    qsizetype LineStart = 0;
    while (LineStart < Text.size()) {
        qsizetype LineEnd = Text.indexOf(QLatin1Char('\n'), LineStart);
        if (LineEnd < 0)
            LineEnd = Text.size();
        if (LineEnd - LineStart > LongLineLength)
            return true;
        LineStart = LineEnd + 1;
    }
    return false;
}

} // namespace

// The memo's text with "\n" between lines and every other character as it
// was read (the plain-text view of the memo would turn no-break spaces into
// spaces).
QString TForm_Main::MapNotesText() const
{
    QString Text = Memo_MapNotes->document()->toRawText();
    for (QChar &Char : Text)
        if (Char == QChar::ParagraphSeparator || Char == QChar::LineSeparator)
            Char = QLatin1Char('\n');
    return Text;
}

void TForm_Main::LoadMapNotes(const TMap &Map)
{
    FMapNotes = TMapNotes(Map.MapNotesFileNamePath());
    if (FMapNotes.State() == TMapNotes::TState::Unreadable) {
        Dialogs().ShowError(QStringLiteral("The map notes '") + QDir::toNativeSeparators(FMapNotes.FileNamePath())
            + QStringLiteral("' cannot be read: ") + FMapNotes.ReadError()
            + QStringLiteral(". The file is left as it is and the notes cannot be edited."));
        return;
    }
    const QString &Text = FMapNotes.Text();
    const bool LongLine = HasLongLine(Text);
    Memo_MapNotes->setWordWrapMode(LongLine ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo_MapNotes->setVerticalScrollBarPolicy(LongLine ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    Memo_MapNotes->setPlainText(Text);
    FMapNotesShown = MapNotesText();
    Memo_MapNotes->setEnabled(true);
}

// Forgets the notes before anything is written from the memo again.
void TForm_Main::CloseMapNotes()
{
    FMapNotes = TMapNotes();
    FMapNotesShown.clear();
    Memo_MapNotes->clear();
    Memo_MapNotes->setEnabled(false);
}

TWriteResult TForm_Main::WriteMapNotes()
{
    if (FMapNotes.State() == TMapNotes::TState::Unreadable || FMapNotes.FileNamePath().isEmpty())
        return TWriteResult::Success();
    const QString Text = MapNotesText();
    if (Text == FMapNotesShown)
        return TWriteResult::Success();
    const TWriteResult Result = FMapNotes.Save(Text);
    if (Result.Ok())
        FMapNotesShown = Text;
    return Result;
}

void TForm_Main::SaveMapNotes()
{
    const TWriteResult Result = WriteMapNotes();
    if (!Result.Ok())
        Dialogs().ShowError(QStringLiteral("The notes cannot be saved. ") + Result.Reason());
}

// Notes that cannot be written would be lost with the map they belong to:
// the user decides whether to go on (GoOnQuestion) without them. True when
// they were written or given up.
bool TForm_Main::MapNotesSavedOrGivenUp(const QString &GoOnQuestion)
{
    const TWriteResult Result = WriteMapNotes();
    return Result.Ok()
        || Dialogs().MessageDlg(QStringLiteral("The notes cannot be saved. ") + Result.Reason() + QStringLiteral("\n\n")
                   + GoOnQuestion + QStringLiteral(" The changes to the notes will be lost."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo)
        == TMsgDlgBtn::mbYes;
}

// The user may keep the window open to copy the notes elsewhere.
void TForm_Main::closeEvent(QCloseEvent *Event)
{
    if (!MapNotesSavedOrGivenUp(QStringLiteral("Close anyway?"))) {
        Event->ignore();
        return;
    }
    QMainWindow::closeEvent(Event);
}
