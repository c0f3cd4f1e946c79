/*
 * Runs the action in a forked child under a file size limit and passes its result back as the exit
 * code. Files it wrote remain for the caller; its changes to memory are lost with the child.
 */
#include "fulldisk.h"

#include <QThreadPool>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Distinct from 0 and 1, so that an ordinary exit inside the action counts as Crashed.
constexpr int ExitActionTrue = 10;
constexpr int ExitActionFalse = 11;
constexpr int ExitNoLimit = 12;

[[noreturn]] void RunChild(qint64 LimitBytes, const std::function<bool()> &Action)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit Limit { rlim_t(LimitBytes), rlim_t(LimitBytes) };
    if (setrlimit(RLIMIT_FSIZE, &Limit) != 0)
        _exit(ExitNoLimit);
    // Unlike exit, _exit skips exit handlers and static destructors inherited from the parent.
    _exit(Action() ? ExitActionTrue : ExitActionFalse);
}

} // namespace

// The child has none of the pool's threads; with them gone first, the pool
// starts new ones there.
TChildOutcome RunOnFullDisk(qint64 LimitBytes, const std::function<bool()> &Action)
{
    QThreadPool::globalInstance()->waitForDone();
    const pid_t Child = fork();
    if (Child == 0)
        RunChild(LimitBytes, Action);
    if (Child < 0)
        return TChildOutcome::Unavailable;
    int Status = 0;
    if (waitpid(Child, &Status, 0) != Child || !WIFEXITED(Status))
        return TChildOutcome::Crashed;
    switch (WEXITSTATUS(Status)) {
    case ExitActionTrue:
        return TChildOutcome::ActionTrue;
    case ExitActionFalse:
        return TChildOutcome::ActionFalse;
    case ExitNoLimit:
        return TChildOutcome::Unavailable;
    default:
        return TChildOutcome::Crashed;
    }
}
