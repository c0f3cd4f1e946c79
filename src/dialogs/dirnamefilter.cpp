/*
 * Reduces free text to the characters a folder name may hold, mapping blanks before the test so
 * that they survive as underscores.
 */
#include "dirnamefilter.h"

namespace {

bool IsDirNameChar(char16_t Code)
{
    return Code == u'-' || Code == u'_' || (Code >= u'0' && Code <= u'9') || (Code >= u'A' && Code <= u'Z')
        || (Code >= u'a' && Code <= u'z') || (Code >= 0xC0 && Code <= 0xFF);
}

} // namespace

QString FilteredDirName(const QString &Text)
{
    QString Result;
    for (QChar Char : Text) {
        const char16_t Code = Char == QLatin1Char(' ') ? u'_' : Char.unicode();
        if (IsDirNameChar(Code))
            Result.append(QChar(Code));
    }
    return Result;
}

QString AutomaticDirName(const QString &Prefix, const QString &Caption)
{
    QString Result = FilteredDirName(Prefix + Caption);
    // Only A to Z are lowered, by adding 32: B (66) becomes b (98), while Ä is kept.
    for (QChar &Char : Result)
        if (Char >= QLatin1Char('A') && Char <= QLatin1Char('Z'))
            Char = QChar(Char.unicode() + (u'a' - u'A'));
    return Result;
}
