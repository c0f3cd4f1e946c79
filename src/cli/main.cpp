#include "cliarguments.h"
#include "cliconsole.h"
#include "clifailure.h"
#include "dump.h"

#include "model/kivoerror.h"

#include <QCoreApplication>

// kivo-cli: the headless companion of kivo for scripts and acceptance tests.
// Exit codes: see TExitCode.

namespace {

int Fail(const ECliFailure &Failure)
{
    PrintError(Failure.Message());
    if (Failure.Code() == ExitBadArguments)
        PrintErrorLine(UsageText());
    return Failure.Code();
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication App(argc, argv);
    try {
        RunDump(ParseDumpArguments(QCoreApplication::arguments().mid(1)));
        return ExitOk;
    } catch (const ECliFailure &Failure) {
        return Fail(Failure);
    } catch (const EKivoError &Error) {
        PrintError(Error.Message());
        return ExitMapNotLoaded;
    }
}
