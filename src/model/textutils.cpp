/*
 * Parses whole numbers strictly and puts text in quotes.
 */
#include "textutils.h"

#include <limits>

std::optional<int> ParseDecimalInt(QStringView Text)
{
    qsizetype Pos = 0;
    const bool Negative = !Text.isEmpty() && Text[0] == QLatin1Char('-');
    if (!Text.isEmpty() && (Text[0] == QLatin1Char('-') || Text[0] == QLatin1Char('+')))
        Pos = 1;
    if (Pos >= Text.size())
        return std::nullopt;
    qint64 Value = 0;
    for (; Pos < Text.size(); ++Pos) {
        const QChar C = Text[Pos];
        if (C < QLatin1Char('0') || C > QLatin1Char('9'))
            return std::nullopt;
        Value = Value * 10 + (C.unicode() - '0');
        // Allows one more than the largest int, so that "-2147483648" gets through; the check
        // after the loop refuses the same digits without a minus. Testing at each digit also keeps
        // Value from overflowing on long input.
        if (Value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (Negative)
        Value = -Value;
    if (Value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(Value);
}

QString QuotedStr(const QString &Text)
{
    QString Inner = Text;
    Inner.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + Inner + QLatin1Char('\'');
}
