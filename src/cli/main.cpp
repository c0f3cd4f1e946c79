/*
 * Parses the command line, runs the one command it names and turns the outcome into the exit code.
 * Failures travel as exceptions from the commands up to main, which prints them; an ECliFailure
 * brings its own code, while an EKivoError counts as a map that could not be loaded.
 */
#include "cliapplication.h"
#include "cliarguments.h"
#include "cliconsole.h"
#include "clifailure.h"
#include "draw.h"
#include "dump.h"
#include "note.h"
#include "render.h"

#include "model/kivoerror.h"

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

void RunCommand(const TCliRequest &Request)
{
    if (Request.Command == TCliCommand::Render)
        RunRender(Request.Map, Request.Render);
    else if (Request.Command == TCliCommand::Note)
        RunNote(Request.Note);
    else if (Request.Command == TCliCommand::Draw)
        RunDraw(Request.Draw);
    else
        RunDump(Request.Map);
}

} // namespace

int main(int argc, char *argv[])
{
    // Taken before the application starts, because Qt's application object removes the options it
    // recognises from argv.
    const QStringList Arguments = CommandArguments(argc, argv);
    const std::unique_ptr<QGuiApplication> Application = StartApplication(argc, argv);
    try {
        RunCommand(ParseArguments(Arguments));
        return ExitOk;
    } catch (const ECliFailure &Failure) {
        return Fail(Failure);
    } catch (const EKivoError &Error) {
        PrintError(Error.Message());
        return ExitMapNotLoaded;
    }
}
