/*
 * Lets a parser take an option's value and step past it; a missing or empty value throws
 * ExitBadArguments.
 */
#include "clioptions.h"

#include "clifailure.h"

void BadArguments(const QString &Problem)
{
    throw ECliFailure(ExitBadArguments, Problem);
}

QString OptionValue(const QStringList &Arguments, qsizetype &Index)
{
    const QString &Option = Arguments.at(Index);
    if (Index + 1 >= Arguments.size() || Arguments.at(Index + 1).isEmpty())
        BadArguments(QStringLiteral("option '%1' needs a value").arg(Option));
    return Arguments.at(++Index);
}
