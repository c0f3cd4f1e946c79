#include "rtfreader.h"

#include "mapnotes.h"
#include "rtfdocumentbuilder.h"
#include "rtftokenizer.h"
#include "rtfwords.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Where the text of a group goes.
enum class TDestination { Text, FontTable, ColorTable };

// What a group changes and its enclosing group gets back at its end.
struct TGroupState
{
    TRtfCharState Char;
    Qt::Alignment Alignment = Qt::AlignLeft;
    int UnicodeSkip = 1; // characters of the fallback after \uN
    TDestination Destination = TDestination::Text;
};

// Groups deeper than this share the state of the deepest one kept, so that
// damaged files cannot make the reader hold a state per brace.
constexpr size_t MaxGroupStates = 1024;
// Font sizes outside these half points are taken as the nearest of them.
constexpr int MinHalfPoints = 2;
constexpr int MaxHalfPoints = 3276;

// Constructing a reader already empties the document and turns undo off through FBuilder; Read has
// to follow, because its call of Finish restores the undo setting.
class TRtfReader
{
public:
    TRtfReader(const QByteArray &Bytes, QTextDocument &Document)
        : FTokens(Bytes)
        , FBuilder(Document)
    { }

    // Reads all tokens up to the close of the document's group.
    void Read();
    bool Dropped() const { return FDropped; }

private:
    TGroupState &State() { return FStates.back(); }
    bool Handle(const TRtfToken &Token);
    void OpenGroup();
    bool CloseGroup();
    bool Skipping(const TRtfToken &Token);
    bool SkipsFallback(const TRtfToken &Token);
    void Word(const TRtfToken &Token);
    bool DocumentWord(TRtfWord Word, int Parameter);
    bool TableWord(TRtfWord Word, int Parameter);
    bool CharWord(TRtfWord Word, const TRtfToken &Token);
    bool ParagraphWord(TRtfWord Word);
    void StartSkipping(bool Dropped);
    void Symbol(char Symbol);
    void Text(QByteArrayView Bytes);
    void Char(char16_t Char);
    void FontTableText(QByteArrayView Bytes);
    void ColorTableText(QByteArrayView Bytes);
    void EndFontName();

    TRtfTokenizer FTokens;
    TRtfDocumentBuilder FBuilder;
    std::vector<TGroupState> FStates;
    size_t FSharedGroups = 0; // groups opened beyond MaxGroupStates
    bool FSkipping = false; // inside a destination whose content is not read
    size_t FSkipDepth = 0; // groups opened inside it
    bool FStarred = false; // a \* came before this control word
    int FFallback = 0; // characters still to skip after \uN
    int FFontEntry = 0; // the font being defined in the font table
    QString FFontName;
    int FRed = 0, FGreen = 0, FBlue = 0;
    bool FColorSet = false;
    bool FDropped = false;
};

void TRtfReader::Read()
{
    for (TRtfToken Token = FTokens.Next(); Token.Kind != TRtfToken::TKind::End; Token = FTokens.Next())
        if (!Handle(Token))
            break;
    // The outermost state is never popped, so State() still gives the last paragraph's alignment
    // here; FStates is empty only if no group was opened.
    FBuilder.Finish(FStates.empty() ? Qt::AlignLeft : State().Alignment);
}

// False once the document's group has closed.
bool TRtfReader::Handle(const TRtfToken &Token)
{
    using K = TRtfToken::TKind;
    // The brace that ends a skipped destination makes Skipping return false and goes on to
    // CloseGroup, so the group's state is popped as usual.
    if (FSkipping && Skipping(Token))
        return true;
    if (Token.Kind == K::OpenGroup) {
        OpenGroup();
        return true;
    }
    if (Token.Kind == K::CloseGroup)
        return CloseGroup();
    if (FStates.empty() || SkipsFallback(Token))
        return true;
    // A \* counts only for the very next token: it is cleared here and given back for Word alone,
    // while Symbol sets it anew on '*'.
    const bool Starred = std::exchange(FStarred, false);
    switch (Token.Kind) {
    case K::Word:
        FStarred = Starred;
        Word(Token);
        FStarred = false;
        break;
    case K::Symbol:
        Symbol(Token.Symbol);
        break;
    case K::Hex:
        // A double-byte character may come as two hex tokens; in body text the builder gathers
        // both bytes before decoding.
        Text(QByteArrayView(&Token.Byte, 1));
        break;
    case K::Text:
        Text(Token.Bytes);
        break;
    default:
        break;
    }
    return true;
}

// True when Token belongs to the skipped destination.
bool TRtfReader::Skipping(const TRtfToken &Token)
{
    // The depth is compared before it is decremented. In {\*\x{a}b} the inner braces take it to 1
    // and back to 0; the last brace finds 0 and ends the skipping, and the wrapped counter is
    // reset.
    if (Token.Kind == TRtfToken::TKind::OpenGroup)
        ++FSkipDepth;
    else if (Token.Kind == TRtfToken::TKind::CloseGroup && FSkipDepth-- == 0) {
        FSkipping = false;
        FSkipDepth = 0;
        return false;
    }
    return true;
}

// True when Token is a character of the fallback after \uN.
bool TRtfReader::SkipsFallback(const TRtfToken &Token)
{
    if (FFallback == 0)
        return false;
    if (Token.Kind != TRtfToken::TKind::Text) {
        --FFallback;
        return true;
    }
    // Text may be longer than the fallback: with FFallback 1, "?abc" loses "?" and "abc" goes on
    // to Text. A shorter text leaves the remainder to be skipped in later tokens.
    const qsizetype Skipped = std::min<qsizetype>(FFallback, Token.Bytes.size());
    FFallback -= int(Skipped);
    Text(Token.Bytes.sliced(Skipped));
    return true;
}

void TRtfReader::OpenGroup()
{
    FFallback = 0;
    FStarred = false;
    // A new group starts as a copy of the enclosing one. Beyond the limit only a counter grows:
    // with 1030 open groups, 1024 have states and FSharedGroups is 6. CloseGroup uses up the
    // counter first, as those groups are the innermost.
    if (FStates.size() >= MaxGroupStates)
        ++FSharedGroups;
    else
        FStates.push_back(FStates.empty() ? TGroupState() : State());
}

// False when the document's group closed.
bool TRtfReader::CloseGroup()
{
    FFallback = 0;
    FStarred = false;
    if (FSharedGroups > 0) {
        --FSharedGroups;
        return true;
    }
    if (FStates.empty())
        return false;
    // Taken before the pop, to tell afterwards whether a table has just closed. A last font name
    // without ';' is stored here too.
    const TDestination Closed = State().Destination;
    if (Closed == TDestination::FontTable)
        EndFontName();
    if (FStates.size() == 1)
        return false;
    FStates.pop_back();
    // A finished table may change what font and colour numbers mean, so cached formats are
    // dropped. A group nested inside the table has the same destination as its parent and does not
    // trigger this.
    if (Closed != State().Destination)
        FBuilder.ForgetFormats();
    return true;
}

void TRtfReader::StartSkipping(bool IsDropped)
{
    // Once set, FDropped stays set. Skipping covers the rest of the current group, not only the
    // word that started it.
    FDropped = FDropped || IsDropped;
    FSkipping = true;
    FSkipDepth = 0;
}

void TRtfReader::Word(const TRtfToken &Token)
{
    const TRtfWord Word = LookUpRtfWord(Token.Name);
    if (FStarred || Word == TRtfWord::Skip || Word == TRtfWord::Dropped) {
        StartSkipping(Word == TRtfWord::Dropped);
        return;
    }
    const int Parameter = Token.Parameter;
    // The order matters: document words work in every destination, and TableWord then claims all
    // other words inside a table, so formatting words there do not alter the text's state.
    if (DocumentWord(Word, Parameter) || TableWord(Word, Parameter))
        return;
    if (State().Destination == TDestination::Text && !CharWord(Word, Token))
        ParagraphWord(Word);
}

bool TRtfReader::DocumentWord(TRtfWord Word, int Parameter)
{
    switch (Word) {
    case TRtfWord::Ansi:
        FBuilder.AnsiCodePage = 1252;
        break;
    case TRtfWord::Mac:
        FBuilder.AnsiCodePage = 10000;
        break;
    case TRtfWord::Pc:
        FBuilder.AnsiCodePage = 437;
        break;
    case TRtfWord::Pca:
        FBuilder.AnsiCodePage = 850;
        break;
    case TRtfWord::AnsiCodePage:
        if (Parameter > 0)
            FBuilder.AnsiCodePage = Parameter;
        break;
    case TRtfWord::DefaultFont:
        FBuilder.DefaultFont = Parameter;
        break;
    case TRtfWord::FontTable:
        State().Destination = TDestination::FontTable;
        FFontName.clear();
        break;
    case TRtfWord::ColorTable:
        State().Destination = TDestination::ColorTable;
        // Colour numbers are positions, so a new table starts from an empty list. Fonts are keyed
        // by number, and entries of an earlier font table stay.
        FBuilder.Colors.clear();
        FColorSet = false;
        FRed = FGreen = FBlue = 0;
        break;
    default:
        return false;
    }
    return true;
}

// The words of the font and colour tables.
bool TRtfReader::TableWord(TRtfWord Word, int Parameter)
{
    const TDestination Destination = State().Destination;
    if (Destination == TDestination::FontTable) {
        if (Word == TRtfWord::Font) {
            // The name collected so far belongs to the previous font and has to be stored before
            // FFontEntry changes.
            EndFontName();
            FFontEntry = Parameter;
            FBuilder.Fonts[Parameter];
        } else if (Word == TRtfWord::Charset && CodePageOfCharset(Parameter) != 0) {
            FBuilder.Fonts[FFontEntry].CodePage = CodePageOfCharset(Parameter);
        } else if (Word == TRtfWord::CodePage && Parameter > 0) {
            FBuilder.Fonts[FFontEntry].CodePage = Parameter;
        } else if (Word == TRtfWord::Unicode) {
            Char(char16_t(Parameter < 0 ? Parameter + 0x10000 : Parameter));
            FFallback = State().UnicodeSkip;
        }
        return true;
    }
    if (Destination == TDestination::ColorTable) {
        const int Component = std::clamp(Parameter, 0, 255);
        if (Word == TRtfWord::Red)
            FRed = Component;
        else if (Word == TRtfWord::Green)
            FGreen = Component;
        else if (Word == TRtfWord::Blue)
            FBlue = Component;
        else
            return true;
        FColorSet = true;
        return true;
    }
    return false;
}

bool TRtfReader::CharWord(TRtfWord Word, const TRtfToken &Token)
{
    TRtfCharState &Format = State().Char;
    const bool On = !Token.HasParameter || Token.Parameter != 0;
    switch (Word) {
    case TRtfWord::Plain:
        Format = TRtfCharState();
        break;
    case TRtfWord::Bold:
        Format.Bold = On;
        break;
    case TRtfWord::Italic:
        Format.Italic = On;
        break;
    case TRtfWord::Underline:
        Format.Underline = On;
        break;
    case TRtfWord::UnderlineNone:
        Format.Underline = false;
        break;
    case TRtfWord::Font:
        Format.Font = Token.HasParameter ? Token.Parameter : -1;
        break;
    case TRtfWord::FontSize:
        // \fs0 becomes 2 half points, which is 1 point; without a number the size is 24, which is
        // 12 points.
        Format.HalfPoints = Token.HasParameter ? std::clamp(Token.Parameter, MinHalfPoints, MaxHalfPoints) : 24;
        break;
    case TRtfWord::Color:
        Format.Color = std::max(Token.Parameter, 0);
        break;
    case TRtfWord::UnicodeSkip:
        State().UnicodeSkip = std::clamp(Token.Parameter, 0, 0xFFFF);
        break;
    case TRtfWord::Unicode:
        if (Token.Parameter >= -0x8000 && Token.Parameter <= 0xFFFF)
            Char(char16_t(Token.Parameter < 0 ? Token.Parameter + 0x10000 : Token.Parameter));
        // The fallback is skipped even when the number was out of range and gave no character.
        FFallback = State().UnicodeSkip;
        break;
    default:
        return false;
    }
    return true;
}

bool TRtfReader::ParagraphWord(TRtfWord Word)
{
    // Words that stand for a single character. U+2028 breaks the line but stays in the paragraph,
    // whereas EndParagraph starts a new one.
    static constexpr std::pair<TRtfWord, char16_t> Chars[] = { { TRtfWord::Line, 0x2028 }, { TRtfWord::Tab, u'\t' },
        { TRtfWord::EmDash, 0x2014 }, { TRtfWord::EnDash, 0x2013 }, { TRtfWord::Bullet, 0x2022 },
        { TRtfWord::LeftQuote, 0x2018 }, { TRtfWord::RightQuote, 0x2019 }, { TRtfWord::LeftDoubleQuote, 0x201C },
        { TRtfWord::RightDoubleQuote, 0x201D }, { TRtfWord::EmSpace, 0x2003 }, { TRtfWord::EnSpace, 0x2002 },
        { TRtfWord::QuarterEmSpace, 0x2005 }, { TRtfWord::ZeroWidthJoiner, 0x200D },
        { TRtfWord::ZeroWidthNonJoiner, 0x200C } };
    for (const auto &[Special, Character] : Chars)
        if (Word == Special) {
            Char(Character);
            return true;
        }
    switch (Word) {
    case TRtfWord::ParagraphDefault:
        State().Alignment = Qt::AlignLeft;
        break;
    case TRtfWord::AlignLeft:
        State().Alignment = Qt::AlignLeft;
        break;
    case TRtfWord::AlignCenter:
        State().Alignment = Qt::AlignHCenter;
        break;
    case TRtfWord::AlignRight:
        State().Alignment = Qt::AlignRight;
        break;
    case TRtfWord::AlignJustify:
        State().Alignment = Qt::AlignJustify;
        break;
    case TRtfWord::Paragraph:
        // The alignment in force at the end applies to the whole paragraph, wherever in it the
        // alignment word stood.
        FBuilder.EndParagraph(State().Alignment);
        break;
    // Tables are flattened: the text of the cells remains, with a tab for each cell end and a
    // paragraph end for each row. The flag reports the lost structure.
    case TRtfWord::Table:
        FDropped = true;
        break;
    case TRtfWord::Cell:
        FDropped = true;
        Char(u'\t');
        break;
    case TRtfWord::Row:
        FDropped = true;
        FBuilder.EndParagraph(State().Alignment);
        break;
    default:
        return false;
    }
    return true;
}

void TRtfReader::Symbol(char Symbol)
{
    switch (Symbol) {
    case '\\':
    case '{':
    case '}':
        Text(QByteArrayView(&Symbol, 1));
        break;
    case '~':
        Char(0x00A0);
        break;
    case '-':
        Char(0x00AD);
        break;
    case '_':
        Char(0x2011);
        break;
    case '\t':
        Char(u'\t');
        break;
    case '\n':
        if (State().Destination == TDestination::Text)
            FBuilder.EndParagraph(State().Alignment);
        break;
    case '*':
        FStarred = true;
        break;
    default:
        break;
    }
}

void TRtfReader::Text(QByteArrayView Bytes)
{
    switch (State().Destination) {
    case TDestination::Text:
        FBuilder.AddBytes(Bytes, State().Char);
        break;
    case TDestination::FontTable:
        FontTableText(Bytes);
        break;
    case TDestination::ColorTable:
        ColorTableText(Bytes);
        break;
    }
}

void TRtfReader::Char(char16_t Char)
{
    // Characters meant for the colour table are ignored, since its entries are built from words
    // and ';' alone.
    if (State().Destination == TDestination::Text)
        FBuilder.AddChar(Char, State().Char);
    else if (State().Destination == TDestination::FontTable)
        FFontName += QChar(Char);
}

void TRtfReader::FontTableText(QByteArrayView Bytes)
{
    while (!Bytes.isEmpty()) {
        const qsizetype End = Bytes.indexOf(';');
        // FFontName grows across tokens until ';', so a name may arrive in pieces. The bytes are
        // decoded in the code page known for the entry at this moment, so a charset word takes
        // effect only on the part of the name after it.
        FBuilder.Decode(FBuilder.CodePage(FFontEntry), End < 0 ? Bytes : Bytes.first(End), FFontName);
        if (End < 0)
            return;
        EndFontName();
        Bytes = Bytes.sliced(End + 1);
    }
}

// Control characters are no part of a font's name; written back, they would
// be left out.
void TRtfReader::EndFontName()
{
    FFontName.removeIf([](QChar Char) { return Char.unicode() < 0x20 || Char.unicode() == 0x7F; });
    const QString Name = FFontName.trimmed();
    FFontName.clear();
    // An empty name leaves the stored one alone, so the further calls at the next \f and at the
    // closing brace do not erase a name already ended by ';'.
    if (!Name.isEmpty())
        FBuilder.Fonts[FFontEntry].Name = Name;
}

void TRtfReader::ColorTableText(QByteArrayView Bytes)
{
    for (const char Byte : Bytes) {
        // Other bytes are ignored. The table ";\red255;" gives an empty entry 0 and a red entry 1,
        // because FColorSet is false at the first ';'.
        if (Byte != ';')
            continue;
        FBuilder.Colors.push_back(FColorSet ? std::optional<QColor>(QColor(FRed, FGreen, FBlue)) : std::nullopt);
        FColorSet = false;
        FRed = FGreen = FBlue = 0;
    }
}

// A byte-order mark and blanks before "{\rtf" are allowed.
bool IsRtf(const QByteArray &Bytes)
{
    QByteArrayView Start(Bytes);
    if (Start.startsWith("\xEF\xBB\xBF"))
        Start = Start.sliced(3);
    while (!Start.isEmpty()
        && (Start.front() == ' ' || Start.front() == '\r' || Start.front() == '\n' || Start.front() == '\t'))
        Start = Start.sliced(1);
    return Start.startsWith("{\\rtf");
}

void ReadPlainText(const QByteArray &Bytes, QTextDocument &Document)
{
    QString Text = DecodeUtf8OrWindows1252(Bytes);
    // Pairs go first; otherwise the "\r\n" in "a\r\nb" would become two line ends and add an empty
    // paragraph.
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Only one final line end is removed: "a\nb\n" gives two paragraphs, while "a\n\n" keeps an
    // empty second one.
    if (Text.endsWith(QLatin1Char('\n')))
        Text.chop(1);
    Document.clear();
    const bool Undo = Document.isUndoRedoEnabled();
    Document.setUndoRedoEnabled(false);
    QTextCursor(&Document).insertText(Text);
    Document.setUndoRedoEnabled(Undo);
}

} // namespace

TRtfReading ReadRtf(const QByteArray &Bytes, QTextDocument &Document)
{
    TRtfReading Reading;
    Reading.WasRtf = IsRtf(Bytes);
    if (!Reading.WasRtf) {
        ReadPlainText(Bytes, Document);
        return Reading;
    }
    TRtfReader Reader(Bytes, Document);
    Reader.Read();
    // Dropped is complete only after Read has gone through the tokens; for plain text
    // DroppedContent keeps its default of false.
    Reading.DroppedContent = Reader.Dropped();
    return Reading;
}
