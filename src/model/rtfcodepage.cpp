/*
 * Maps font character sets to Windows code page numbers and decodes bytes of such a page into
 * UTF-16. Decode picks the way: a double-byte page with a converter is decoded whole, and anything
 * else goes byte by byte through a 256-entry table. Tables are built on first use and stay in
 * FTables as long as the decoder lives.
 */
#include "rtfcodepage.h"

#include "mapnotes.h"

#include <QStringDecoder>

namespace {

constexpr int Windows1252 = 1252;

bool IsDoubleByte(int CodePage)
{
    return CodePage == 932 || CodePage == 936 || CodePage == 949 || CodePage == 950 || CodePage == 1361;
}

// The converter of CodePage under the names the system may know it by.
QStringDecoder CodePageDecoder(int CodePage)
{
    // The first valid converter wins: 1251 is tried as windows-1251, then cp1251, then ibm-1251.
    // If none exists the result is an invalid decoder, which callers must test for.
    for (const char *Pattern : { "windows-%1", "cp%1", "ibm-%1" }) {
        QStringDecoder Decoder(
            QString::fromLatin1(Pattern).arg(CodePage).toLatin1().constData(), QStringConverter::Flag::Stateless);
        if (Decoder.isValid())
            return Decoder;
    }
    return {};
}

} // namespace

int CodePageOfCharset(int Charset)
{
    struct TCharsetPage
    {
        int Charset;
        int CodePage;
    };
    static constexpr TCharsetPage Pages[] = {
        { 0, 1252 }, // ANSI
        { 77, 10000 }, // Mac Roman
        { 128, 932 }, // Shift JIS
        { 129, 949 }, // Hangul
        { 130, 1361 }, // Johab
        { 134, 936 }, // GB 2312
        { 136, 950 }, // Big5
        { 161, 1253 }, // Greek
        { 162, 1254 }, // Turkish
        { 163, 1258 }, // Vietnamese
        { 177, 1255 }, // Hebrew
        { 178, 1256 }, // Arabic
        { 186, 1257 }, // Baltic
        { 204, 1251 }, // Cyrillic
        { 222, 874 }, // Thai
        { 238, 1250 }, // Eastern European
        { 255, 437 }, // OEM
    };
    for (const TCharsetPage &Page : Pages)
        if (Page.Charset == Charset)
            return Page.CodePage;
    return 0;
}

const TCodePageDecoder::TTable &TCodePageDecoder::Table(int CodePage)
{
    const auto Found = FTables.find(CodePage);
    if (Found != FTables.end())
        return Found->second;
    QByteArray Bytes(256, Qt::Uninitialized);
    for (int Byte = 0; Byte < 256; ++Byte)
        Bytes[Byte] = char(Byte);
    // For 1252 the decoder stays invalid, so that page takes the DecodeWindows1252 branch, as does
    // a page without a converter.
    QStringDecoder Decoder = CodePage == Windows1252 ? QStringDecoder() : CodePageDecoder(CodePage);
    TTable Table;
    if (Decoder.isValid()) {
        for (int Byte = 0; Byte < 256; ++Byte) {
            const QString Char = Decoder(Bytes.sliced(Byte, 1));
            // A byte that gives no character, or more than one UTF-16 unit, becomes U+FFFD, which
            // keeps one entry per byte.
            Table[Byte] = Char.size() == 1 ? Char.front().unicode() : char16_t(0xFFFD);
        }
    } else {
        const QString Text = DecodeWindows1252(Bytes);
        for (int Byte = 0; Byte < 256; ++Byte)
            Table[Byte] = Text[Byte].unicode();
    }
    // References into a std::map survive later insertions, so the returned table stays valid as
    // pages are added.
    return FTables.emplace(CodePage, Table).first->second;
}

void TCodePageDecoder::Decode(int CodePage, QByteArrayView Bytes, QString &Text)
{
    if (IsDoubleByte(CodePage)) {
        QStringDecoder Decoder = CodePageDecoder(CodePage);
        if (Decoder.isValid()) {
            Text += Decoder(Bytes);
            return;
        }
    }
    // A double-byte page gets here only without a converter; it then shares the 1252 table, one
    // character per byte.
    const TTable &Chars = Table(IsDoubleByte(CodePage) ? Windows1252 : CodePage);
    const qsizetype Start = Text.size();
    Text.resize(Start + Bytes.size());
    QChar *Out = Text.data() + Start;
    for (const char Byte : Bytes)
        *Out++ = QChar(Chars[static_cast<unsigned char>(Byte)]);
}
