/*
 * Carries a note between its RTF file and a text document, turning read failures into a text for
 * the user.
 */
#include "notefile.h"

#include "filesizelimit.h"
#include "rtfreader.h"
#include "rtfwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

TNoteReading ReadNoteFile(const QString &FileNamePath, QTextDocument &Document)
{
    // Cleared before any check, so that a missing or unreadable file leaves an empty document and
    // not the note shown before.
    Document.clear();
    TNoteReading Reading;
    if (!QFileInfo::exists(FileNamePath))
        return Reading;
    QFile File(FileNamePath);
    if (!File.open(QIODevice::ReadOnly)) {
        Reading.Problem = QStringLiteral("Cannot read \"") + QDir::toNativeSeparators(FileNamePath)
            + QStringLiteral("\": ") + File.errorString();
        return Reading;
    }
    // Checked before readAll, which would take the whole file into memory.
    Reading.Problem = WholeReadSizeProblem(File, QDir::toNativeSeparators(FileNamePath), MaxNoteFileBytes);
    if (!Reading.Problem.isEmpty())
        return Reading;
    Reading.DroppedContent = ReadRtf(File.readAll(), Document).DroppedContent;
    return Reading;
}

TWriteResult WriteNoteFile(const QString &FileNamePath, const QTextDocument &Document)
{
    return WriteFileAtomically(FileNamePath, WriteRtf(Document));
}
