/*
 * Starts the built kivo-cli as a child process, waits up to two minutes and collects its exit
 * code, both output streams and the parsed JSON.
 */
#include "clirun.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QProcess>

#include <csignal>
#include <sys/resource.h>

namespace {

QString JsonProblem(const QByteArray &Output, QJsonObject &Json)
{
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(Output, &Error);
    if (Error.error != QJsonParseError::NoError)
        return Error.errorString();
    if (!Document.isObject())
        return QStringLiteral("not an object");
    // Json is filled even when the final line end is missing and a problem is returned.
    Json = Document.object();
    return Output.endsWith('\n') ? QString() : QStringLiteral("no line end after the document");
}

} // namespace

TCliRun RunCli(const QStringList &Arguments, qint64 FileSizeLimit)
{
    QProcess Process;
    if (FileSizeLimit >= 0)
        Process.setChildProcessModifier([FileSizeLimit] {
            // Exceeding the limit raises SIGXFSZ, which by default ends the process. Ignored, a
            // disposition that survives exec, it lets the write fail with an error instead.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit Limit { rlim_t(FileSizeLimit), rlim_t(FileSizeLimit) };
            setrlimit(RLIMIT_FSIZE, &Limit);
        });
    Process.start(QStringLiteral(KIVO_CLI_PATH), Arguments);
    TCliRun Run;
    if (!Process.waitForFinished(120000)) {
        Run.Errors = QStringLiteral("kivo-cli did not finish: ") + Process.errorString();
        return Run;
    }
    // A crash is reported as -1, like a run that did not finish.
    Run.ExitCode = Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1;
    Run.Output = Process.readAllStandardOutput();
    Run.Errors = QString::fromUtf8(Process.readAllStandardError());
    Run.JsonProblem = JsonProblem(Run.Output, Run.Json);
    return Run;
}
