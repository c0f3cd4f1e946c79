#pragma once

#include "rtfcodepage.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

class QTextDocument;

// The character formatting of RTF text: the font's number in the font
// table (-1: the default font), the size in half points, the styles and
// the colour's number in the colour table (0: the automatic colour).
struct TRtfCharState
{
    int Font = -1;
    int HalfPoints = 24;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int Color = 0;

    auto Key() const { return std::tie(Font, HalfPoints, Bold, Italic, Underline, Color); }
    bool operator==(const TRtfCharState &Other) const { return Key() == Other.Key(); }
    bool operator<(const TRtfCharState &Other) const { return Key() < Other.Key(); }
};

// A font of the font table.
struct TRtfFont
{
    QString Name;
    int CodePage = 0; // 0: the document's code page
};

// Fills a document with the text of RTF, paragraph by paragraph. Text of
// one formatting is collected and inserted in one piece, each formatting's
// QTextCharFormat made once. A paragraph end takes effect only when more
// text follows, so that the last one opens no empty paragraph.
class TRtfDocumentBuilder
{
public:
    // Empties Document and writes into it; undo is off until Finish.
    explicit TRtfDocumentBuilder(QTextDocument &Document);

    std::map<int, TRtfFont> Fonts;
    std::vector<std::optional<QColor>> Colors; // empty: the automatic colour
    int DefaultFont = 0;
    int AnsiCodePage = 1252;

    // The code page of text in Font (-1: the default font).
    int CodePage(int Font) const;
    // Appends the characters of Bytes in CodePage to Text.
    void Decode(int CodePage, QByteArrayView Bytes, QString &Text) { FDecoder.Decode(CodePage, Bytes, Text); }
    // Formats made so far are made again (after a font or colour table).
    void ForgetFormats() { FFormats.clear(); }

    void AddBytes(QByteArrayView Bytes, const TRtfCharState &State);
    void AddChar(char16_t Char, const TRtfCharState &State);
    void EndParagraph(Qt::Alignment Alignment);
    // Ends the text; Alignment is that of a last paragraph without an end.
    void Finish(Qt::Alignment Alignment);

private:
    void Switch(const TRtfCharState &State);
    void StartText();
    void FlushBytes();
    void FlushText();
    const QTextCharFormat &Format(const TRtfCharState &State);
    void SetAlignment(Qt::Alignment Alignment);

    QTextDocument &FDocument;
    QTextCursor FCursor;
    bool FUndo;
    TCodePageDecoder FDecoder;
    std::map<TRtfCharState, QTextCharFormat> FFormats;
    TRtfCharState FState; // the formatting of the collected text
    QByteArray FBytes; // bytes not yet decoded, in FBytesCodePage
    int FBytesCodePage = 0;
    QString FText;
    bool FParagraphEnded = false;
    bool FFinished = false;
};
