/*
 * Loads the XML settings into the caller's structure, where a missing element or a bad number ends
 * the reading with an exception.
 */
#include "prgconfig.h"

#include "kivoerror.h"
#include "textutils.h"
#include "xmlutils.h"

namespace {

int RequiredInt(const QDomElement &Config, const QString &Name)
{
    const QString Text = RequiredChild(Config, Name).text();
    // Blanks around the number are accepted, so " 5 " reads as 5; the error message quotes the
    // text untrimmed.
    const std::optional<int> Value = ParseDecimalInt(QStringView(Text).trimmed());
    if (!Value)
        throw EKivoError(QStringLiteral("%1 is not a valid integer value (element \"%2\")").arg(QuotedStr(Text), Name));
    return *Value;
}

} // namespace

void ReadPrgConfig(const QString &FileNamePath, TPrgConfig &Config)
{
    const QDomDocument Document = LoadXmlDocument(FileNamePath);
    const QDomElement Section = RequiredChild(Document.documentElement(), QStringLiteral("config"));
    // Taken untrimmed, since blanks belong to the folder name.
    Config.ActualMapFilder = RequiredChild(Section, QStringLiteral("mapfolder")).text();
    Config.ShowMyLogo = RequiredInt(Section, QStringLiteral("showmylogo"));
    Config.timewarning = RequiredInt(Section, QStringLiteral("timewarning"));
    Config.presszoom = RequiredInt(Section, QStringLiteral("presszoom"));
}
