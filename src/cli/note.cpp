/*
 * Converts an RTF note into JSON, HTML, plain text or RTF. The file is read whole, parsed into a
 * QTextDocument and turned into output bytes from there. Only then is anything printed or written,
 * so a note that cannot be read leaves an existing output file alone.
 */
#include "note.h"

#include "cliarguments.h"
#include "cliconsole.h"
#include "clifailure.h"

#include "model/filesizelimit.h"
#include "model/notejson.h"
#include "model/rtfreader.h"
#include "model/rtfwriter.h"
#include "model/textutils.h"
#include "model/writeservice.h"

#include <QFile>
#include <QJsonDocument>
#include <QTextDocument>

namespace {

QByteArray ReadNoteFile(const QString &File)
{
    QFile Note(File);
    if (!Note.open(QIODevice::ReadOnly))
        throw ECliFailure(
            ExitMapNotLoaded, QStringLiteral("cannot read %1: %2").arg(QuotedStr(File), Note.errorString()));
    // Checked before readAll, so that a file that is too large is refused without being loaded
    // into memory.
    const QString SizeProblem = WholeReadSizeProblem(Note, File, MaxNoteFileBytes);
    if (!SizeProblem.isEmpty())
        throw ECliFailure(ExitMapNotLoaded, SizeProblem);
    const QByteArray Bytes = Note.readAll();
    // readAll has no failure result of its own and returns what it got, so the device is asked
    // afterwards.
    if (Note.error() != QFileDevice::NoError)
        throw ECliFailure(
            ExitMapNotLoaded, QStringLiteral("cannot read %1: %2").arg(QuotedStr(File), Note.errorString()));
    return Bytes;
}

QByteArray Output(const QTextDocument &Document, TNoteFormat Format)
{
    switch (Format) {
    case TNoteFormat::Json:
        return QJsonDocument(NoteJson(Document)).toJson(QJsonDocument::Indented);
    case TNoteFormat::Html:
        return Document.toHtml().toUtf8();
    case TNoteFormat::Text:
        // toPlainText puts line ends only between paragraphs, so the last one is added here; an
        // empty note gives a single line end.
        return (Document.toPlainText() + QLatin1Char('\n')).toUtf8();
    case TNoteFormat::Rtf:
        return WriteRtf(Document);
    }
    return {};
}

} // namespace

void RunNote(const TNoteRequest &Request)
{
    QTextDocument Document;
    ReadRtf(ReadNoteFile(Request.File), Document);
    const QByteArray Bytes = Output(Document, Request.Format);
    if (Request.OutputFile.isEmpty()) {
        PrintOutput(Bytes);
        return;
    }
    const TWriteResult Result = WriteFileAtomically(Request.OutputFile, Bytes);
    if (!Result.Ok())
        throw ECliFailure(ExitOutputNotWritten,
            QStringLiteral("cannot write %1: %2").arg(QuotedStr(Request.OutputFile), Result.Why()));
}
