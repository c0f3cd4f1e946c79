#include "memoryprobe.h"

#include <QFile>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long PeakKilobytes()
{
    rusage Usage {};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_maxrss;
}

// A "Vm...:" value of /proc/self/status in kilobytes; -1 when missing.
long StatusKilobytes(const QByteArray &Key)
{
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &Line : Status.readAll().split('\n'))
        if (Line.startsWith(Key + ':'))
            return Line.mid(Key.size() + 1).trimmed().split(' ').front().toLong();
    return -1;
}

// Lets the kernel count the peak resident memory anew from now on.
bool ResetPeakKilobytes()
{
    QFile ClearRefs(QStringLiteral("/proc/self/clear_refs"));
    return ClearRefs.open(QIODevice::WriteOnly) && ClearRefs.write("5") == 1;
}

} // namespace

long PeakMemoryGrowthInChild(const std::function<void()> &Work)
{
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return -1;
    const pid_t Child = fork();
    if (Child == 0) {
        close(Pipe[0]);
        const long Before = PeakKilobytes();
        Work();
        const long Growth = PeakKilobytes() - Before;
        const bool Sent = write(Pipe[1], &Growth, sizeof Growth) == sizeof Growth;
        _exit(Sent ? 0 : 1);
    }
    close(Pipe[1]);
    long Growth = -1;
    if (Child < 0 || read(Pipe[0], &Growth, sizeof Growth) != sizeof Growth)
        Growth = -1;
    close(Pipe[0]);
    int Status = 0;
    if (Child > 0)
        waitpid(Child, &Status, 0);
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0 ? Growth : -1;
}

long PeakMemoryGrowthInProcess(const std::function<void()> &Work)
{
    if (!ResetPeakKilobytes())
        return -1;
    const long Before = StatusKilobytes("VmHWM");
    if (Before < 0)
        return -1;
    Work();
    const long Peak = StatusKilobytes("VmHWM");
    return Peak < 0 ? -1 : Peak - Before;
}
