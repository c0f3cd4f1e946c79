/*
 * Buffers incoming text and writes it to a QTextDocument through one cursor inside one edit block.
 * Bytes wait in FBytes so that multi-byte characters can complete, then move as characters to
 * FText, which is inserted when the formatting changes, a paragraph ends or Finish is called.
 * Finish must be called to close the edit block and restore the undo setting.
 */
#include "rtfdocumentbuilder.h"

#include <QTextBlockFormat>
#include <QTextDocument>

TRtfDocumentBuilder::TRtfDocumentBuilder(QTextDocument &Document)
    : FDocument(Document)
    , FUndo(Document.isUndoRedoEnabled())
{
    FDocument.clear();
    FDocument.setUndoRedoEnabled(false);
    FCursor = QTextCursor(&FDocument);
    FCursor.beginEditBlock();
}

int TRtfDocumentBuilder::CodePage(int Font) const
{
    const auto Found = Fonts.find(Font < 0 ? DefaultFont : Font);
    return Found != Fonts.end() && Found->second.CodePage != 0 ? Found->second.CodePage : AnsiCodePage;
}

void TRtfDocumentBuilder::Switch(const TRtfCharState &State)
{
    if (FParagraphEnded) {
        FCursor.insertBlock();
        FParagraphEnded = false;
    }
    if (State == FState)
        return;
    FlushText();
    FState = State;
}

void TRtfDocumentBuilder::AddBytes(QByteArrayView Bytes, const TRtfCharState &State)
{
    if (Bytes.isEmpty())
        return;
    Switch(State);
    const int Page = CodePage(State.Font);
    // Switch has already decoded the bytes if the formatting changed; this catches a new page
    // under the same formatting, such as a changed AnsiCodePage.
    if (Page != FBytesCodePage)
        FlushBytes();
    FBytesCodePage = Page;
    FBytes.append(Bytes);
}

void TRtfDocumentBuilder::AddChar(char16_t Char, const TRtfCharState &State)
{
    Switch(State);
    // Waiting bytes came before Char, so they are decoded first to keep the order.
    FlushBytes();
    FText += QChar(Char);
}

void TRtfDocumentBuilder::FlushBytes()
{
    if (FBytes.isEmpty())
        return;
    FDecoder.Decode(FBytesCodePage, FBytes, FText);
    FBytes.clear();
}

void TRtfDocumentBuilder::FlushText()
{
    FlushBytes();
    if (FText.isEmpty())
        return;
    FCursor.insertText(FText, Format(FState));
    FText.clear();
}

const QTextCharFormat &TRtfDocumentBuilder::Format(const TRtfCharState &State)
{
    const auto Found = FFormats.find(State);
    if (Found != FFormats.end())
        return Found->second;
    QTextCharFormat Format;
    const auto Font = Fonts.find(State.Font < 0 ? DefaultFont : State.Font);
    if (Font != Fonts.end() && !Font->second.Name.isEmpty())
        Format.setFontFamilies(QStringList { Font->second.Name });
    Format.setFontPointSize(State.HalfPoints / 2.0);
    Format.setFontWeight(State.Bold ? QFont::Bold : QFont::Normal);
    Format.setFontItalic(State.Italic);
    Format.setFontUnderline(State.Underline);
    // Colour 0, a number past the table and an empty entry leave the foreground unset.
    if (State.Color > 0 && State.Color < int(Colors.size()) && Colors[State.Color])
        Format.setForeground(*Colors[State.Color]);
    return FFormats.emplace(State, Format).first->second;
}

void TRtfDocumentBuilder::SetAlignment(Qt::Alignment Alignment)
{
    if (FCursor.blockFormat().alignment() == Alignment)
        return;
    QTextBlockFormat Format;
    Format.setAlignment(Alignment);
    FCursor.mergeBlockFormat(Format);
}

void TRtfDocumentBuilder::EndParagraph(Qt::Alignment Alignment)
{
    FlushText();
    // A second end in a row makes the pending one real, so two ends between texts leave one empty
    // paragraph.
    if (FParagraphEnded)
        FCursor.insertBlock();
    SetAlignment(Alignment);
    FParagraphEnded = true;
}

void TRtfDocumentBuilder::Finish(Qt::Alignment Alignment)
{
    if (FFinished)
        return;
    FFinished = true;
    FlushText();
    // With an end still pending the cursor is in the finished paragraph, whose alignment must
    // stay.
    if (!FParagraphEnded)
        SetAlignment(Alignment);
    FCursor.endEditBlock();
    FDocument.setUndoRedoEnabled(FUndo);
}
