#include "cliarguments.h"

#include "clifailure.h"

namespace {

[[noreturn]] void BadArguments(const QString &Problem)
{
    throw ECliFailure(ExitBadArguments, Problem);
}

// The value that follows the option at Index; Index moves onto it.
QString OptionValue(const QStringList &Arguments, qsizetype &Index)
{
    const QString &Option = Arguments.at(Index);
    if (Index + 1 >= Arguments.size() || Arguments.at(Index + 1).isEmpty())
        BadArguments(QStringLiteral("option '%1' needs a value").arg(Option));
    return Arguments.at(++Index);
}

// "G=M", split at the first "=".
TDumpStep SelectStep(const QString &Value)
{
    const qsizetype Equals = Value.indexOf(QLatin1Char('='));
    if (Equals <= 0 || Equals == Value.size() - 1)
        BadArguments(QStringLiteral("--select needs GROUPDIR=MAINLAYERDIR, not '%1'").arg(Value));
    return {TDumpStep::TKind::Select, Value.left(Equals), Value.mid(Equals + 1)};
}

void ParseArgument(const QStringList &Arguments, qsizetype &Index, TDumpRequest &Request)
{
    const QString &Argument = Arguments.at(Index);
    if (Argument == QLatin1String("--program-folder"))
        Request.ProgramFolder = OptionValue(Arguments, Index);
    else if (Argument == QLatin1String("--free"))
        Request.Steps.push_back({TDumpStep::TKind::FreeMode, OptionValue(Arguments, Index), {}});
    else if (Argument == QLatin1String("--select"))
        Request.Steps.push_back(SelectStep(OptionValue(Arguments, Index)));
    else if (Argument.startsWith(QLatin1Char('-')))
        BadArguments(QStringLiteral("unknown option '%1'").arg(Argument));
    else if (!Request.MapFolder.isEmpty())
        BadArguments(QStringLiteral("more than one map folder: '%1'").arg(Argument));
    else
        Request.MapFolder = Argument;
}

} // namespace

QString UsageText()
{
    return QStringLiteral("usage: kivo-cli dump MAPFOLDER [--program-folder DIR] [--free GROUPDIR]... "
                          "[--select GROUPDIR=MAINLAYERDIR]...");
}

TDumpRequest ParseDumpArguments(const QStringList &Arguments)
{
    if (Arguments.isEmpty())
        BadArguments(QStringLiteral("no command given"));
    if (Arguments.front() != QLatin1String("dump"))
        BadArguments(QStringLiteral("unknown command '%1'").arg(Arguments.front()));
    TDumpRequest Request;
    for (qsizetype Index = 1; Index < Arguments.size(); ++Index)
        ParseArgument(Arguments, Index, Request);
    if (Request.MapFolder.isEmpty())
        BadArguments(QStringLiteral("no map folder given"));
    return Request;
}
