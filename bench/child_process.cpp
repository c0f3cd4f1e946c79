/*
 * Runs external programs and measures them from outside. A command is turned into encoded words,
 * spawned, and then reaped with wait4, which yields its exit status and resource usage together.
 * RunChild is the case of a single command, so both entry points share one way of measuring.
 */
#include "child_process.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

std::vector<QByteArray> CommandLine(const QString &Program, const QStringList &Arguments)
{
    std::vector<QByteArray> Words { QFile::encodeName(Program) };
    for (const QString &Argument : Arguments)
        Words.push_back(QFile::encodeName(Argument));
    return Words;
}

// Starts Program with its standard output on /dev/null; its id, or -1.
pid_t Spawn(const QString &Program, const QStringList &Arguments)
{
    // Argv points into these byte arrays, so Words must stay alive and unchanged until the spawn
    // call returns.
    std::vector<QByteArray> Words = CommandLine(Program, Arguments);
    std::vector<char *> Argv;
    for (QByteArray &Word : Words)
        Argv.push_back(Word.data());
    // The argument array must end with a null pointer.
    Argv.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t Child = -1;
    if (posix_spawnp(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ) != 0)
        Child = -1;
    posix_spawn_file_actions_destroy(&Actions);
    return Child;
}

} // namespace

TChildCost RunChild(const QString &Program, const QStringList &Arguments)
{
    return RunChildrenTogether({ { Program, Arguments } });
}

TChildCost RunChildrenTogether(const std::vector<TCommand> &Commands)
{
    TChildCost Cost;
    Cost.Ok = true;
    const auto Start = std::chrono::steady_clock::now();
    std::vector<pid_t> Children;
    for (const TCommand &Command : Commands)
        Children.push_back(Spawn(Command.Program, Command.Arguments));
    // Waiting in start order does not lengthen the total, as a child that ended earlier is reaped
    // at once. After a failure the loop goes on, so the remaining children are still waited for.
    for (const pid_t Child : Children) {
        int Status = 0;
        rusage Usage {};
        if (Child < 0 || wait4(Child, &Status, 0, &Usage) != Child) {
            Cost.Ok = false;
            continue;
        }
        // Linux gives ru_maxrss in kilobytes: 2048 becomes 2,097,152 bytes.
        Cost.PeakBytes = std::max(Cost.PeakBytes, double(Usage.ru_maxrss) * 1024);
        Cost.Ok = Cost.Ok && WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
    }
    Cost.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    return Cost;
}
