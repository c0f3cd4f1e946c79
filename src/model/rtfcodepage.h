#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <map>

// The Windows code page of a font's \fcharsetN, or 0 when the character
// set names none, so that the document's \ansicpg applies.
int CodePageOfCharset(int Charset);

// Turns bytes of Windows code pages into text. Single-byte pages go through
// a table made once per page; the double-byte pages of East Asia (932, 936,
// 949, 950, 1361) through the system's converter, so their byte pairs must
// come in one piece. A page that the system does not know reads as 1252.
class TCodePageDecoder
{
public:
    // Appends the characters of Bytes in CodePage to Text.
    void Decode(int CodePage, QByteArrayView Bytes, QString &Text);

private:
    using TTable = std::array<char16_t, 256>;
    const TTable &Table(int CodePage);

    std::map<int, TTable> FTables;
};
