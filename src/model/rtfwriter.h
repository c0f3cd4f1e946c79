#pragma once

#include <QByteArray>

class QTextDocument;

// Writes a text document as RTF that word processors and the Windows
// rich-edit control open with the same text and formatting: 7-bit bytes,
// Windows-1252 as the code page, a font and a colour table, every other
// character as \uN with its Windows-1252 byte or "?" for readers without
// Unicode. Each paragraph keeps its alignment, each run its font, size,
// bold, italic, underline and colour (\cf0 for the automatic colour); soft
// line breaks become \line, tabs \tab. Pictures and other objects are left
// out. ReadRtf reads the result back to the same paragraphs and runs.
QByteArray WriteRtf(const QTextDocument &Document);
