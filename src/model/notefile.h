#pragma once

#include "writeservice.h"

#include <QString>

class QTextDocument;

// A note file ("notice.rtf") read into a text document and written back as
// RTF. A file that is not RTF is read as plain text, so that a note someone
// wrote with a plain editor is shown as it stands rather than as nothing.

struct TNoteReading
{
    // Empty when the note was read, or when there is no file (an empty
    // note); otherwise the text for the user.
    QString Problem;
    // The file held content the document cannot show (pictures, objects,
    // tables); writing the document back loses it.
    bool DroppedContent = false;
};

TNoteReading ReadNoteFile(const QString &FileNamePath, QTextDocument &Document);

TWriteResult WriteNoteFile(const QString &FileNamePath, const QTextDocument &Document);
