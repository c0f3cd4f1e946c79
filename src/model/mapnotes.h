#pragma once

#include "writeservice.h"

#include <QByteArray>
#include <QString>

// A map's notes file "mapnotes.txt": plain text lines, made by this program
// or by its Windows version. The notes are read as UTF-8 when the bytes are
// valid UTF-8, else as Windows-1252. They are written only when the text
// changed, and then in the encoding and with the line breaks they came in,
// unless the new text cannot be written in that encoding (UTF-8 then).

enum class TTextEncoding { Utf8, Utf8WithBom, Windows1252 };

// Windows-1252 bytes as text: 0x80 to 0x9F are the code page's specials,
// its five undefined bytes there stand for the code points of their value;
// every other byte is the Latin-1 character of its value.
QString DecodeWindows1252(const QByteArray &Bytes);
// Bytes of a text file as text: UTF-8 when they are valid UTF-8 (a leading
// byte-order mark dropped), else Windows-1252.
QString DecodeUtf8OrWindows1252(const QByteArray &Bytes);
// Text as Windows-1252 bytes into Bytes; false when a character has no byte.
bool EncodeWindows1252(const QString &Text, QByteArray &Bytes);

class TMapNotes
{
public:
    enum class TState { Missing, Read, Unreadable };

    // Notes of no file: nothing is read and nothing is ever written.
    TMapNotes() = default;
    // Reads FileNamePath.
    explicit TMapNotes(const QString &FileNamePath);

    const QString &FileNamePath() const { return FFileNamePath; }
    TState State() const { return FState; }
    // The notes as read, lines separated by "\n"; empty unless read.
    const QString &Text() const { return FText; }
    // Why an existing file could not be read; empty otherwise.
    const QString &ReadError() const { return FReadError; }
    TTextEncoding Encoding() const { return FEncoding; }

    // Writes Text when it differs from the notes read; empty notes create no
    // file. A file that could not be read is never written over. After a
    // successful write, Text counts as the notes read.
    TWriteResult Save(const QString &Text);

private:
    void Decode(const QByteArray &Bytes);
    // The bytes written for Text: its lines, each ended by the file's line
    // break, in Encoding where every character fits it; Encoding then tells
    // the one used.
    QByteArray Encode(const QString &Text, TTextEncoding &Encoding) const;

    QString FFileNamePath;
    TState FState = TState::Missing;
    QString FText;
    QString FReadError;
    TTextEncoding FEncoding = TTextEncoding::Utf8;
    QString FLineBreak = QStringLiteral("\n");
};
