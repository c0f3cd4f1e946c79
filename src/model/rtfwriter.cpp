/*
 * Builds an RTF file in memory from a text document. Body walks the paragraphs and their runs, and
 * RunWords asks TRtfTables for the number of each font and colour, which enters new ones as a side
 * effect. The tables are therefore complete only after the body is made, although they come before
 * it in the output. AppendEscaped encodes both the text and the font names.
 */
#include "rtfwriter.h"

#include "mapnotes.h"
#include "noterun.h"

#include <QTextBlock>
#include <QTextDocument>

#include <cmath>
#include <vector>

namespace {

// The numbers of the fonts and colours in the order the text uses them.
class TRtfTables
{
public:
    // DefaultFont is font 0 when the text uses no font.
    explicit TRtfTables(const QString &DefaultFont)
        : FDefaultFont(DefaultFont)
    { }

    // Numbers follow first use, so the font of the first written run becomes 0, the one that
    // \deff0 in the header names.
    int FontNumber(const QString &Font)
    {
        const qsizetype Found = FFonts.indexOf(Font);
        if (Found >= 0)
            return int(Found);
        FFonts.append(Font);
        return int(FFonts.size() - 1);
    }

    // 0 is the automatic colour.
    int ColorNumber(const std::optional<QColor> &Color)
    {
        if (!Color)
            return 0;
        // Taken without transparency: colours that differ only in alpha share one entry. The
        // number is the index plus one, because the table starts with the empty automatic entry;
        // the first colour is \cf1.
        const QRgb Rgb = Color->rgb();
        for (size_t I = 0; I < FColors.size(); ++I)
            if (FColors[I] == Rgb)
                return int(I + 1);
        FColors.push_back(Rgb);
        return int(FColors.size());
    }

    QByteArray FontTable() const;
    QByteArray ColorTable() const;

private:
    QString FDefaultFont;
    QStringList FFonts;
    std::vector<QRgb> FColors;
};

void AppendEscaped(const QString &Text, QByteArray &Rtf);

QByteArray TRtfTables::FontTable() const
{
    // At least one font is needed, since \deff0 refers to font 0 even when the document has no
    // text.
    const QStringList Fonts = FFonts.isEmpty() ? QStringList { FDefaultFont } : FFonts;
    QByteArray Table = "{\\fonttbl";
    for (qsizetype I = 0; I < Fonts.size(); ++I) {
        Table += "{\\f" + QByteArray::number(I) + "\\fnil\\fcharset0 ";
        AppendEscaped(Fonts[I], Table);
        Table += ";}";
    }
    return Table + "}\r\n";
}

QByteArray TRtfTables::ColorTable() const
{
    // The lone semicolon is entry 0, the automatic colour.
    QByteArray Table = "{\\colortbl ;";
    for (const QRgb Rgb : FColors)
        Table += "\\red" + QByteArray::number(qRed(Rgb)) + "\\green" + QByteArray::number(qGreen(Rgb)) + "\\blue"
            + QByteArray::number(qBlue(Rgb)) + ";";
    return Table + "}\r\n";
}

// The escape of a character that is not printable ASCII, or empty.
const char *SpecialEscape(char16_t Char)
{
    // Escapes made of letters end with a space that the reader swallows; without it, \tab before
    // "le" would read as the word \table.
    switch (Char) {
    case u'\\':
        return "\\\\";
    case u'{':
        return "\\{";
    case u'}':
        return "\\}";
    case u'\t':
        return "\\tab ";
    case 0x2028:
        return "\\line ";
    case 0x00A0:
        return "\\~";
    case 0x00AD:
        return "\\-";
    case 0x2011:
        return "\\_";
    default:
        return nullptr;
    }
}

void AppendUnicode(char16_t Char, QByteArray &Rtf)
{
    Rtf += "\\u" + QByteArray::number(int(Char) > 0x7FFF ? int(Char) - 0x10000 : int(Char));
    QByteArray Fallback;
    if (EncodeWindows1252(QString(QChar(Char)), Fallback))
        Rtf += "\\'" + Fallback.toHex();
    else
        Rtf += '?';
}

void AppendEscaped(const QString &Text, QByteArray &Rtf)
{
    for (const QChar Char : Text) {
        const char16_t Code = Char.unicode();
        if (const char *Escape = SpecialEscape(Code))
            Rtf += Escape;
        else if (Code >= 0x20 && Code < 0x7F)
            Rtf += char(Code);
        else if (Code >= 0x80 && Code != QChar::ObjectReplacementCharacter)
            AppendUnicode(Code, Rtf);
    }
}

const char *AlignmentWord(Qt::Alignment Alignment)
{
    if (Alignment & Qt::AlignHCenter)
        return "\\qc";
    if (Alignment & Qt::AlignRight)
        return "\\qr";
    if (Alignment & Qt::AlignJustify)
        return "\\qj";
    return "\\ql";
}

// Starting with \plain switches off what the previous run had on, so only active attributes need a
// word. Sizes are in half points: 10.5 becomes \fs21. The closing space keeps a digit at the start
// of the text from joining the colour number.
QByteArray RunWords(const TNoteRunFormat &Run, TRtfTables &Tables)
{
    QByteArray Words = "\\plain\\f" + QByteArray::number(Tables.FontNumber(Run.Font)) + "\\fs"
        + QByteArray::number(std::lround(Run.Points * 2));
    if (Run.Bold)
        Words += "\\b";
    if (Run.Italic)
        Words += "\\i";
    if (Run.Underline)
        Words += "\\ul";
    Words += "\\cf" + QByteArray::number(Tables.ColorNumber(Run.Color));
    return Words + ' ';
}

// The paragraphs of Document, each ended by \par.
QByteArray Body(const QTextDocument &Document, TRtfTables &Tables)
{
    QByteArray Rtf;
    // Kept across paragraphs, because \pard resets paragraph properties but not character ones.
    // Being empty at first, it differs from any run, so the first one written gets its format.
    std::optional<TNoteRunFormat> Written;
    for (QTextBlock Block = Document.begin(); Block.isValid(); Block = Block.next()) {
        Rtf += "\\pard";
        Rtf += AlignmentWord(Block.blockFormat().alignment());
        Rtf += ' ';
        for (auto Fragment = Block.begin(); !Fragment.atEnd(); ++Fragment) {
            // A run of characters that RTF does not carry (control
            // characters, objects) leaves no text, so it sets no format:
            // read back, it would not be there to give one.
            QByteArray Text;
            AppendEscaped(Fragment.fragment().text(), Text);
            if (Text.isEmpty())
                continue;
            const TNoteRunFormat Run = NoteRunFormat(Fragment.fragment().charFormat(), Document);
            if (Written != Run)
                Rtf += RunWords(Run, Tables);
            Written = Run;
            Rtf += Text;
        }
        Rtf += "\\par\r\n";
    }
    return Rtf;
}

} // namespace

QByteArray WriteRtf(const QTextDocument &Document)
{
    TRtfTables Tables(Document.defaultFont().family());
    const QByteArray Text = Body(Document, Tables);
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n" + Tables.FontTable() + Tables.ColorTable() + Text + "}\r\n";
}
