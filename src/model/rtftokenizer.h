#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Splits RTF bytes into tokens, one at a time, without recursion: braces,
// control words with their optional number, control symbols, hexadecimal
// bytes (\'xx), runs of text and the data of \binN. Carriage returns, line
// feeds and other control bytes are no text and give no token, except a tab
// byte, which is the symbol '\t'. A backslash before a line end is the
// symbol '\n' (the paragraph end of old writers); \' without two
// hexadecimal digits is the symbol '\''. Truncated or malformed input ends
// the tokens where the bytes end.
struct TRtfToken
{
    enum class TKind { End, OpenGroup, CloseGroup, Word, Symbol, Hex, Text, Binary };

    TKind Kind = TKind::End;
    QByteArrayView Name; // Word: its letters
    bool HasParameter = false; // Word: a number followed the letters
    int Parameter = 0; // Word: the number, clamped to the range of int
    char Symbol = 0; // Symbol: the character after the backslash
    unsigned char Byte = 0; // Hex: the byte
    QByteArrayView Bytes; // Text and Binary: the bytes
};

class TRtfTokenizer
{
public:
    // Bytes must outlive the tokenizer and its tokens.
    explicit TRtfTokenizer(const QByteArray &Bytes);

    // The next token; End once the bytes are used up, and from then on.
    TRtfToken Next();

private:
    TRtfToken ControlWord();
    TRtfToken Backslash();
    TRtfToken TextRun();
    void SkipNonText();

    const char *FPos;
    const char *FEnd;
};
