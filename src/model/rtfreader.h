#pragma once

#include <QByteArray>

class QTextDocument;

// Reads a note file into a text document: RTF as word processors and the
// Windows rich-edit control write it, or plain text. What the document
// keeps of RTF is its text with paragraphs and their alignment, soft line
// breaks (U+2028) and tabs, and per character the font, size, bold,
// italic, underline and colour. Damaged or hostile bytes never fail the
// reading: the document shows what could be read.

// What reading found besides the document.
struct TRtfReading
{
    // The bytes began with "{\rtf"; otherwise they were read as plain text
    // (UTF-8 when valid, else Windows-1252), one paragraph per line.
    bool WasRtf = false;
    // The RTF held content that the document does not show, such as
    // pictures, objects, tables, notes, headers or footers; writing the
    // document back would lose it.
    bool DroppedContent = false;
};

// Replaces Document's content with the note in Bytes.
TRtfReading ReadRtf(const QByteArray &Bytes, QTextDocument &Document);
