/*
 * Cuts a byte buffer into RTF tokens by moving one pointer towards a fixed end. Next looks at a
 * single byte to choose the kind: braces and tabs it returns itself, a backslash goes to
 * Backslash, which passes letters on to ControlWord, and the rest goes to TextRun. Names, text and
 * binary data are views into the caller's buffer. Groups are not matched here; the caller just
 * sees the braces.
 */
#include "rtftokenizer.h"

#include <algorithm>
#include <limits>

namespace {

// The longest control word RTF allows; longer words are cut there.
constexpr qsizetype MaxWordLength = 32;
// The digits of a control word's number; more are read but do not count.
constexpr int MaxParameterDigits = 10;

bool IsLetter(char Char)
{
    return (Char >= 'a' && Char <= 'z') || (Char >= 'A' && Char <= 'Z');
}

bool IsDigit(char Char)
{
    return Char >= '0' && Char <= '9';
}

// Bytes that end a run of text.
bool EndsText(char Char)
{
    // Without the cast, a byte such as 0xE9 would be negative where char is signed and would end
    // the text like a control byte.
    return Char == '\\' || Char == '{' || Char == '}' || static_cast<unsigned char>(Char) < 0x20;
}

int HexValue(char Char)
{
    if (IsDigit(Char))
        return Char - '0';
    if (Char >= 'a' && Char <= 'f')
        return Char - 'a' + 10;
    if (Char >= 'A' && Char <= 'F')
        return Char - 'A' + 10;
    return -1;
}

TRtfToken SymbolToken(char Symbol)
{
    TRtfToken Token;
    Token.Kind = TRtfToken::TKind::Symbol;
    Token.Symbol = Symbol;
    return Token;
}

} // namespace

TRtfTokenizer::TRtfTokenizer(const QByteArray &Bytes)
    : FPos(Bytes.constData())
    , FEnd(Bytes.constData() + Bytes.size())
{ }

void TRtfTokenizer::SkipNonText()
{
    while (FPos < FEnd && static_cast<unsigned char>(*FPos) < 0x20 && *FPos != '\t')
        ++FPos;
}

TRtfToken TRtfTokenizer::Next()
{
    // Leaves FPos on a brace, tab, backslash or text byte, so the default case below takes at
    // least one byte and Next cannot stall.
    SkipNonText();
    if (FPos >= FEnd)
        return {};
    TRtfToken Token;
    switch (*FPos) {
    case '{':
        ++FPos;
        Token.Kind = TRtfToken::TKind::OpenGroup;
        return Token;
    case '}':
        ++FPos;
        Token.Kind = TRtfToken::TKind::CloseGroup;
        return Token;
    case '\t':
        ++FPos;
        return SymbolToken('\t');
    case '\\':
        ++FPos;
        return Backslash();
    default:
        return TextRun();
    }
}

TRtfToken TRtfTokenizer::TextRun()
{
    const char *Start = FPos;
    while (FPos < FEnd && !EndsText(*FPos))
        ++FPos;
    TRtfToken Token;
    Token.Kind = TRtfToken::TKind::Text;
    Token.Bytes = QByteArrayView(Start, FPos - Start);
    return Token;
}

TRtfToken TRtfTokenizer::Backslash()
{
    if (FPos >= FEnd)
        return {};
    if (IsLetter(*FPos))
        return ControlWord();
    const char Symbol = *FPos++;
    if (Symbol == '\r' || Symbol == '\n')
        return SymbolToken('\n');
    if (Symbol != '\'')
        return SymbolToken(Symbol);
    // Both digits are tested before FPos moves: \'e9 gives 14 * 16 + 9 = 233, while \'4z gives the
    // symbol and leaves "4z" as text.
    const int High = FEnd - FPos >= 2 ? HexValue(FPos[0]) : -1;
    const int Low = High >= 0 ? HexValue(FPos[1]) : -1;
    if (Low < 0)
        return SymbolToken(Symbol);
    FPos += 2;
    TRtfToken Token;
    Token.Kind = TRtfToken::TKind::Hex;
    Token.Byte = static_cast<unsigned char>(High * 16 + Low);
    return Token;
}

TRtfToken TRtfTokenizer::ControlWord()
{
    TRtfToken Token;
    Token.Kind = TRtfToken::TKind::Word;
    const char *Start = FPos;
    while (FPos < FEnd && IsLetter(*FPos))
        ++FPos;
    Token.Name = QByteArrayView(Start, std::min<qsizetype>(FPos - Start, MaxWordLength));
    // A minus sign belongs to the number only when a digit follows; otherwise it stays in the
    // input as text.
    const bool Negative = FPos + 1 < FEnd && *FPos == '-' && IsDigit(FPos[1]);
    if (Negative)
        ++FPos;
    qint64 Value = 0;
    int Digits = 0;
    // Ten digits cannot overflow qint64; further ones are consumed so that they do not turn up as
    // text.
    for (; FPos < FEnd && IsDigit(*FPos); ++FPos)
        if (++Digits <= MaxParameterDigits)
            Value = Value * 10 + (*FPos - '0');
    if (Digits > 0) {
        Token.HasParameter = true;
        Value = Negative ? -Value : Value;
        Token.Parameter
            = int(std::clamp<qint64>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    // One space ends the word and is swallowed; a second one is text.
    if (FPos < FEnd && *FPos == ' ')
        ++FPos;
    if (Token.Name == "bin" && Token.HasParameter) {
        // A negative length counts as 0, and one past the end is cut to the bytes left. The data
        // is jumped over unread, so braces inside it give no tokens.
        const qsizetype Length = std::clamp<qsizetype>(Token.Parameter, 0, FEnd - FPos);
        Token.Kind = TRtfToken::TKind::Binary;
        Token.Bytes = QByteArrayView(FPos, Length);
        FPos += Length;
    }
    return Token;
}
