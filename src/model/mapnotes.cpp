/*
 * Turns the bytes of a notes file into text with "\n" breaks and back. The constructor reads the
 * file once and Decode notes its encoding and line break; Save hands both to Encode, so that
 * edited notes go back in the form they came in. The state decides whether Save may write: a
 * missing file may be created, an unreadable one is left alone.
 */
#include "mapnotes.h"

#include "filesizelimit.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <array>

namespace {

const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// The characters of the bytes 0x80 to 0x9F; the undefined bytes 0x81, 0x8D,
// 0x8F, 0x90 and 0x9D keep their own value.
constexpr std::array<char16_t, 32> Specials1252 = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

char16_t Char1252(unsigned char Byte)
{
    // Byte 0x93, for example, takes entry 0x13 of the table, the quotation mark 0x201C, while 0xE9
    // keeps its value.
    return Byte >= 0x80 && Byte <= 0x9F ? Specials1252[Byte - 0x80] : char16_t(Byte);
}

// The byte of Char in Windows-1252, or -1 when it has none.
int Byte1252(char16_t Char)
{
    if (Char < 0x80 || (Char >= 0xA0 && Char <= 0xFF))
        return Char;
    // The codes 0x80 to 0x9F are searched too, as just five of them stand in the table: 0x81 gives
    // byte 0x81, but 0x80 gives -1, since that byte means 0x20AC.
    for (int I = 0; I < int(Specials1252.size()); ++I)
        if (Specials1252[I] == Char)
            return 0x80 + I;
    return -1;
}

// The text when Bytes are valid UTF-8 through to their end.
bool DecodeUtf8(const QByteArray &Bytes, QString &Text)
{
    // Stateless makes a sequence cut off at the end an error rather than a remainder kept for a
    // next call. Bytes ending in a lone 0xE9 are thus taken as Windows-1252.
    QStringDecoder Decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    Text = Decoder(Bytes);
    return !Decoder.hasError();
}

} // namespace

QString DecodeWindows1252(const QByteArray &Bytes)
{
    QString Text(Bytes.size(), Qt::Uninitialized);
    for (qsizetype I = 0; I < Bytes.size(); ++I)
        Text[I] = QChar(Char1252(static_cast<unsigned char>(Bytes[I])));
    return Text;
}

QString DecodeUtf8OrWindows1252(const QByteArray &Bytes)
{
    QString Text;
    return DecodeUtf8(Bytes, Text) ? Text : DecodeWindows1252(Bytes);
}

// Works on UTF-16 units, one byte each; a character outside the 16-bit range is two surrogates,
// neither of which has a byte, so it fails. On false, Bytes is only partly filled and must not be
// used.
bool EncodeWindows1252(const QString &Text, QByteArray &Bytes)
{
    Bytes.resize(Text.size());
    for (qsizetype I = 0; I < Text.size(); ++I) {
        const int Byte = Byte1252(Text[I].unicode());
        if (Byte < 0)
            return false;
        Bytes[I] = char(Byte);
    }
    return true;
}

TMapNotes::TMapNotes(const QString &FileNamePath)
    : FFileNamePath(FileNamePath)
{
    QFile File(FileNamePath);
    if (!File.open(QIODevice::ReadOnly)) {
        // A file that is not there leaves the state at Missing with empty text, which is no error
        // and lets Save create it later.
        if (QFileInfo::exists(FileNamePath)) {
            FState = TState::Unreadable;
            FReadError = File.errorString();
        }
        return;
    }
    // Notes of a few pages are kilobytes; a file far larger is not notes
    // and would take several times its size once decoded.
    if (File.size() > MaxNoteFileBytes) {
        FState = TState::Unreadable;
        FReadError = QStringLiteral("it is %1 MB, more than the %2 MB map notes may have")
                         .arg(File.size() >> 20)
                         .arg(MaxNoteFileBytes >> 20);
        return;
    }
    const QByteArray Bytes = File.readAll();
    // readAll returns what it got even when reading broke off, so only the error state tells.
    // Taking part of the notes as the whole would let the next Save drop the rest.
    if (File.error() != QFileDevice::NoError) {
        FState = TState::Unreadable;
        FReadError = File.errorString();
        return;
    }
    FState = TState::Read;
    Decode(Bytes);
}

void TMapNotes::Decode(const QByteArray &Bytes)
{
    if (!DecodeUtf8(Bytes, FText)) {
        FEncoding = TTextEncoding::Windows1252;
        // This cannot fail, as each byte value has a character.
        FText = DecodeWindows1252(Bytes);
    } else if (Bytes.startsWith(Utf8Bom)) {
        FEncoding = TTextEncoding::Utf8WithBom;
    }
    // One "\r\n" settles the break for the whole file; Encode then writes it for each "\n".
    if (FText.contains(QStringLiteral("\r\n"))) {
        FLineBreak = QStringLiteral("\r\n");
        FText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
}

// Windows-1252 notes that gained a character it lacks are written, and
// from then on kept, in UTF-8.
QByteArray TMapNotes::Encode(const QString &Text, TTextEncoding &Encoding) const
{
    QString Lines = Text;
    // The closing line break goes into the bytes only; Save keeps the text as it was given. Empty
    // text gets none.
    if (!Lines.isEmpty() && !Lines.endsWith(QLatin1Char('\n')))
        Lines += QLatin1Char('\n');
    Lines.replace(QStringLiteral("\n"), FLineBreak);
    QByteArray Bytes;
    if (Encoding == TTextEncoding::Windows1252 && EncodeWindows1252(Lines, Bytes))
        return Bytes;
    if (Encoding == TTextEncoding::Windows1252)
        Encoding = TTextEncoding::Utf8;
    return (Encoding == TTextEncoding::Utf8WithBom ? Utf8Bom : QByteArray()) + Lines.toUtf8();
}

TWriteResult TMapNotes::Save(const QString &Text)
{
    if (FState == TState::Unreadable)
        return TWriteResult::Failure(
            FFileNamePath, QStringLiteral("it could not be read, so it is not written over (%1)").arg(FReadError));
    // Missing notes have empty text, so saving empty text ends here without creating a file.
    if (FFileNamePath.isEmpty() || Text == FText)
        return TWriteResult::Success();
    // Encode may change the encoding, so it works on a copy; a failed write leaves the fields
    // matching the file as read.
    TTextEncoding Encoding = FEncoding;
    const TWriteResult Result = WriteFileAtomically(FFileNamePath, Encode(Text, Encoding));
    if (Result.Ok()) {
        FState = TState::Read;
        FText = Text;
        FEncoding = Encoding;
    }
    return Result;
}
