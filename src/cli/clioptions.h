#pragma once

#include <QString>
#include <QStringList>

// What the parsers of the commands share.

// Ends the parse with ExitBadArguments naming Problem.
[[noreturn]] void BadArguments(const QString &Problem);

// The value that follows the option at Index; Index moves onto it.
QString OptionValue(const QStringList &Arguments, qsizetype &Index);
