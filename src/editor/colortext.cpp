/*
 * Translates colours between numbers and text in both directions. The name table is tried first;
 * what it does not hold is written as "$" with eight hexadecimal digits, and read as such or as a
 * decimal number. Although the type is QRgb, red sits in the lowest byte and blue in the third, as
 * clRed with 0x000000FF shows, so the values must not be given to QColor as they are.
 */
#include "colortext.h"

#include "model/textutils.h"

#include <array>

namespace {

using namespace Qt::StringLiterals;

// The top byte FF sets these entries apart from plain colours: index 0x0F becomes 0xFF00000F.
constexpr QRgb SystemColor(int Index)
{
    return 0xFF000000u + QRgb(Index);
}

// The size must match the number of entries: too large a size would add entries with an empty
// name, which an empty text would match. ColorText takes the first entry with a value, so a second
// name for the same value could be read but would never be written.
const std::array<TColorName, 52> Table { {
    { "clBlack"_L1, 0x00000000 },
    { "clMaroon"_L1, 0x00000080 },
    { "clGreen"_L1, 0x00008000 },
    { "clOlive"_L1, 0x00008080 },
    { "clNavy"_L1, 0x00800000 },
    { "clPurple"_L1, 0x00800080 },
    { "clTeal"_L1, 0x00808000 },
    { "clGray"_L1, 0x00808080 },
    { "clSilver"_L1, 0x00C0C0C0 },
    { "clRed"_L1, 0x000000FF },
    { "clLime"_L1, 0x0000FF00 },
    { "clYellow"_L1, 0x0000FFFF },
    { "clBlue"_L1, 0x00FF0000 },
    { "clFuchsia"_L1, 0x00FF00FF },
    { "clAqua"_L1, 0x00FFFF00 },
    { "clWhite"_L1, 0x00FFFFFF },
    { "clMoneyGreen"_L1, 0x00C0DCC0 },
    { "clSkyBlue"_L1, 0x00F0CAA6 },
    { "clCream"_L1, 0x00F0FBFF },
    { "clMedGray"_L1, 0x00A4A0A0 },
    { "clScrollBar"_L1, SystemColor(0x00) },
    { "clBackground"_L1, SystemColor(0x01) },
    { "clActiveCaption"_L1, SystemColor(0x02) },
    { "clInactiveCaption"_L1, SystemColor(0x03) },
    { "clMenu"_L1, SystemColor(0x04) },
    { "clWindow"_L1, SystemColor(0x05) },
    { "clWindowFrame"_L1, SystemColor(0x06) },
    { "clMenuText"_L1, SystemColor(0x07) },
    { "clWindowText"_L1, SystemColor(0x08) },
    { "clCaptionText"_L1, SystemColor(0x09) },
    { "clActiveBorder"_L1, SystemColor(0x0A) },
    { "clInactiveBorder"_L1, SystemColor(0x0B) },
    { "clAppWorkSpace"_L1, SystemColor(0x0C) },
    { "clHighlight"_L1, SystemColor(0x0D) },
    { "clHighlightText"_L1, SystemColor(0x0E) },
    { "clBtnFace"_L1, SystemColor(0x0F) },
    { "clBtnShadow"_L1, SystemColor(0x10) },
    { "clGrayText"_L1, SystemColor(0x11) },
    { "clBtnText"_L1, SystemColor(0x12) },
    { "clInactiveCaptionText"_L1, SystemColor(0x13) },
    { "clBtnHighlight"_L1, SystemColor(0x14) },
    { "cl3DDkShadow"_L1, SystemColor(0x15) },
    { "cl3DLight"_L1, SystemColor(0x16) },
    { "clInfoText"_L1, SystemColor(0x17) },
    { "clInfoBk"_L1, SystemColor(0x18) },
    { "clHotLight"_L1, SystemColor(0x1A) },
    { "clGradientActiveCaption"_L1, SystemColor(0x1B) },
    { "clGradientInactiveCaption"_L1, SystemColor(0x1C) },
    { "clMenuHighlight"_L1, SystemColor(0x1D) },
    { "clMenuBar"_L1, SystemColor(0x1E) },
    { "clNone"_L1, 0x1FFFFFFF },
    { "clDefault"_L1, 0x20000000 },
} };

// The value 0 to 15, or -1 for any other character.
int HexDigit(QChar Char)
{
    const char16_t Code = Char.unicode();
    if (Code >= u'0' && Code <= u'9')
        return Code - u'0';
    if (Code >= u'a' && Code <= u'f')
        return Code - u'a' + 10;
    if (Code >= u'A' && Code <= u'F')
        return Code - u'A' + 10;
    return -1;
}

std::optional<qint32> ReadHexText(QStringView Digits)
{
    // Eight digits fill exactly 32 bits, so the shift below cannot lose a digit.
    if (Digits.isEmpty() || Digits.size() > 8)
        return std::nullopt;
    quint32 Value = 0;
    for (const QChar Char : Digits) {
        const int Digit = HexDigit(Char);
        if (Digit < 0)
            return std::nullopt;
        // Each digit moves the earlier ones up by four bits: "1F" gives 1, then 16 + 15 = 31.
        Value = Value << 4 | quint32(Digit);
    }
    // Values from 80000000 up become negative here; ReadColorText turns them back into the same
    // bits.
    return qint32(Value);
}

} // namespace

std::span<const TColorName> ColorNames()
{
    // A view of the static table, not a copy; it stays valid while the program runs.
    return Table;
}

QString ColorText(QRgb Value)
{
    for (const TColorName &Entry : Table)
        if (Entry.Value == Value)
            return Entry.Name;
    // Padded to eight digits: 0x00ABCDEF becomes "$00ABCDEF". System index 0x19 has no name in the
    // table and is written as "$FF000019".
    return QStringLiteral("$%1").arg(uint(Value), 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<QRgb> ReadColorText(QStringView Text)
{
    const QStringView Trimmed = Text.trimmed();
    // Names are matched regardless of case, though ColorText writes them as the table spells them.
    for (const TColorName &Entry : Table)
        if (Trimmed.compare(Entry.Name, Qt::CaseInsensitive) == 0)
            return Entry.Value;
    const std::optional<qint32> Value = ReadIntegerText(Trimmed);
    if (!Value)
        return std::nullopt;
    return QRgb(quint32(*Value));
}

std::optional<qint32> ReadIntegerText(QStringView Text)
{
    const QStringView Trimmed = Text.trimmed();
    // "$" alone has no digits and gives nullopt, as does a blank after the sign.
    if (Trimmed.startsWith(u'$'))
        return ReadHexText(Trimmed.mid(1));
    return ParseDecimalInt(Trimmed);
}
